#pragma once

#include <deque>

#include "kit/Modal.h"
#include "screens/ScreenDelegates.h"

namespace flonk {

class AudioSource;

// What the two cards at the end of a chapter share: a message, a row of keys that light up one by one, and the way
// on to the next chapter. They only report: it is the level column that unlocks a chapter.
class ChapterEndCard : public Modal {
public:
    void NextChapterButtonPressed();
    void CancelButtonPressed() { SetActive(false); }

    void OnFixedStep() override;

protected:
    // The log knows the card by this name.
    explicit ChapterEndCard(std::string logName);

    // An Init starts with Reset, which empties the card, and ends with Show.
    void Reset(LevelDataSourceChangedCallback newCallback, Ref<AudioSource> audioSource);
    void Show();

    void SetTitle(const std::string& english);
    void AddKey(const std::string& label, bool isCollected);
    void AnimateInTurn(Ref<Image> image) { animImages.push_back(std::move(image)); }

    // For a chapter that is done: picks the title, and offers the next chapter if there is one.
    void Congratulate(const std::string& nextChapterTitle, const std::string& lastChapterTitle);
    static bool IsLastChapter();

    Ref<Widget> progressPanel; // the column for the subclass's rows, under the keys
    Ref<Widget> keyContainer;

private:
    const std::string logName;
    Ref<Label> titleText;
    Ref<GlossButton> nextChapterButton;

    LevelDataSourceChangedCallback callback;
    Ref<AudioSource> soundAudioSource;
    std::deque<Ref<Image>> animImages; // still to light up
    double animTime = 0;
};

} // namespace flonk
