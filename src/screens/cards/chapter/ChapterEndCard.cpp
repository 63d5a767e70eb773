/*
 * Runs the message, the keys and the next-chapter button that the chapter cards build on. A
 * subclass calls Reset, fills the card with SetTitle, AddKey or Congratulate, and then calls Show.
 * Images queued on the way wait in animImages, and OnFixedStep takes them off one at a time once
 * Show has set the clock. The button hands the chosen chapter to the callback given to Reset.
 */
#include "screens/cards/chapter/ChapterEndCard.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Chuff.h"
#include "kit/Ui.h"
#include "screens/cards/chapter/ChapterKeys.h"

namespace flonk {
namespace {

// Waits in seconds before the first image and between later ones: three images play about 0.2,
// 0.55 and 0.9 s after Show.
constexpr double animStartDeltaTime = 0.2;
constexpr double animDeltaTime = 0.35;

unsigned ChapterCount() {
    return GameManager::LevelDataSourceGetChapterCount(GameManager::GetLevelDataSource());
}

unsigned MaxUnlockedChapter() {
    return GameManager::GetPlayerDataManager().GetMaxUnlockedChapter(GameManager::GetLevelDataSource());
}

} // namespace

ChapterEndCard::ChapterEndCard(std::string logName) : Modal(780), logName(std::move(logName)) {
    const auto ui = Ui(card);
    titleText = Ui(AddTitle()).FontSize(32).Wrap();
    const auto progress = ui.Well().Pad(20, 22);
    keyContainer = progress.Row(30).Named("keyContainer");
    progressPanel = progress;
    nextChapterButton = ui.Button("nextChapterButton", "next chapter", palette::green)
                            .Icon("right")
                            .Height(84)
                            .OnClick({this, &ChapterEndCard::NextChapterButtonPressed});
    nextChapterButton->glowColor = palette::gold;
    AddCloseButton({this, &ChapterEndCard::CancelButtonPressed}, "cancelButton");
}

// The queue is emptied along with the keys, or images from the last showing would still play. The
// button stays hidden unless Congratulate offers it.
void ChapterEndCard::Reset(LevelDataSourceChangedCallback newCallback, Ref<AudioSource> audioSource) {
    callback = std::move(newCallback);
    soundAudioSource = std::move(audioSource);
    keyContainer->DestroyChildren();
    animImages.clear();
    nextChapterButton->SetActive(false);
}

void ChapterEndCard::Show() {
    animTime = Time::Now() + animStartDeltaTime;
    SetActive(true);
}

void ChapterEndCard::SetTitle(const std::string& english) {
    titleText->SetText(GameManager::GetLanguageManager().LocalizeNewlineString(english));
}

// A key starts out gray even when it is collected; OnFixedStep turns it gold when its turn comes.
// An empty label adds no caption.
void ChapterEndCard::AddKey(const std::string& label, bool isCollected) {
    const auto key = Ui(keyContainer).Column(0).Grow().MaxWidth(320);
    const Ref<Image> keyImage = key.Picture("keyImage", KeySprite(false), 124);
    if (!label.empty())
        key.Caption("keyText")->SetText(label);
    if (isCollected)
        AnimateInTurn(keyImage);
}

bool ChapterEndCard::IsLastChapter() {
    return GameManager::GetLevelChapter() == ChapterCount();
}

void ChapterEndCard::Congratulate(const std::string& nextChapterTitle, const std::string& lastChapterTitle) {
    const unsigned chapter = GameManager::GetLevelChapter();
    // Winning chapter 3 unlocks 4, which still earns the congratulation (4 < 4 is false). With 5
    // unlocked, the player has been past this point before.
    if (GameManager::IsInfiniKeysEnabled() || chapter + 1 < MaxUnlockedChapter())
        SetTitle("you already unlocked the next chapter, awww yeah!");
    else
        SetTitle(IsLastChapter() ? lastChapterTitle : nextChapterTitle);
    nextChapterButton->SetActive(chapter < ChapterCount());
}

void ChapterEndCard::OnFixedStep() {
    if (animImages.empty() || !Time::IsReached(animTime))
        return;
    animTime = Time::Now() + animDeltaTime;
    const Ref<Image> image = animImages.front();
    animImages.pop_front();

    // The queue can also hold pictures from outside the key row, such as prizes. Those get the
    // puff but keep their sprite.
    if (image->IsInside(*keyContainer))
        image->SetSprite(KeySprite(true));
    Chuff(*image);
    // Read after the pop, so it is true just for the last image, and then only if the card offers
    // a next chapter.
    const bool opensNextChapter = animImages.empty() && nextChapterButton->IsActive();
    GameManager::PlaySound(opensNextChapter ? "celebrate" : "goal1", soundAudioSource);
}

void ChapterEndCard::NextChapterButtonPressed() {
    SetActive(false);
    unsigned nextChapter = GameManager::GetLevelChapter() + 1;
    // Lowers nextChapter to the limit if it is above it. On chapter 5 of 5, the 6 becomes 5; if
    // only 4 are unlocked, the second call makes it 4.
    const auto pinAt = [&](unsigned limit, const char* limitName) {
        if (nextChapter <= limit)
            return;
        Log("***{}.NextChapterButtonPressed when curr chapter >= {}, pinning at limit", logName, limitName);
        nextChapter = limit;
    };
    pinAt(ChapterCount(), "max chapter");
    pinAt(MaxUnlockedChapter(), "max unlocked chapter");
    callback(GameManager::GetLevelDataSource(), nextChapter);
}

} // namespace flonk
