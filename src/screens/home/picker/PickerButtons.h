#pragma once

#include "kit/GlossButton.h"
#include "screens/ScreenDelegates.h"

// The entries of the source and chapter picker. Each calls its handler, if it has one, with what it stands for.
namespace flonk {

// What the entries for a source and a chapter of it share.
class SourceChoiceButton : public GlossButton {
public:
    void OnPress() { callback(dataSource, chapter); }

protected:
    SourceChoiceButton(std::string dataSource, unsigned chapter, LevelDataSourceChangedCallback callback);

    // A chapter beyond the player's reach says so and takes no presses.
    bool LockIfAbove(unsigned maxUnlockedChapter);

    const std::string dataSource;
    const unsigned chapter;

private:
    LevelDataSourceChangedCallback callback;
};

// A whole level source, at the chapter that the player has reached.
class DataSourceButton : public SourceChoiceButton {
public:
    DataSourceButton(const std::string& dataSource, const std::string& dataSourceDesc, unsigned chapter,
                     LevelDataSourceChangedCallback callback);
};

// A chapter of the main challenge.
class ChapterButton : public SourceChoiceButton {
public:
    ChapterButton(const std::string& dataSource, unsigned chapter, LevelDataSourceChangedCallback callback);
};

// The original versus suite, or a rematch chapter.
class ChapterZapbotButton : public SourceChoiceButton {
public:
    ChapterZapbotButton(const std::string& dataSource, unsigned chapter, LevelDataSourceChangedCallback callback);
};

// A shared chapter, a top creator or, without a handler, a notice in their place.
class ChapterCloudButton : public GlossButton {
public:
    ChapterCloudButton(std::string chapterName, const std::string& chapterTitle, Color buttonColor,
                       CloudLevelChapterChangedCallback callback);

    void OnPress() { callback(chapterName); }

private:
    std::string chapterName;
    CloudLevelChapterChangedCallback callback;
};

} // namespace flonk
