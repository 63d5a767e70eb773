#pragma once

#include "kit/Modal.h"
#include "screens/ScreenDelegates.h"

namespace flonk {

class ScrollView;
struct CloudCreatorData;

// The picker of what the level column shows: a source, one of its chapters, or a top creator's shared levels.
class LevelDataSourceUI : public Modal {
public:
    LevelDataSourceUI();

    // Builds the buttons afresh and shows the picker. It hides itself before it calls either handler.
    void Init(LevelDataSourceChangedCallback onSourceChosen, CloudLevelChapterChangedCallback onCloudChapterChosen);

    void DataSourceButtonPressed(const std::string& dataSource, unsigned chapter);
    void CloudChapterButtonPressed(const std::string& cloudLevelChapter);
    void CancelButtonPressed() { SetActive(false); }

private:
    // A caption and the row under it, named after what the row holds.
    Ref<ScrollView> AddRow(const std::string& name, const std::string& englishCaption);
    LevelDataSourceChangedCallback SourceHandler();
    CloudLevelChapterChangedCallback CloudHandler();

    void FillSources();
    // Answers the button of the chapter that the player has reached, if the source has it.
    template <class Entry>
    Ref<Widget> AddChapters(ScrollView& row, const std::string& dataSource);
    // Show the chapter reached in its row.
    void RestoreMainChapterScrollPos();
    void RestoreZapbotChapterScrollPos();
    void FillCloudChapters();
    void RequestCreators();
    void ShowCreators(const CloudCreatorData& reply, const std::string& error);
    void ShowCreatorNotice(const std::string& english);

    Ref<Widget> dataSourceButtonContainer;
    Ref<ScrollView> mainChapterButtonContainer;
    Ref<ScrollView> zapbotChapterButtonContainer;
    Ref<Widget> cloudChapterButtonContainer;
    Ref<ScrollView> cloudCreatorButtonContainer;
    Ref<Widget> infiniKeyPanel;
    Ref<Widget> targetScrollChapterButton;
    Ref<Widget> targetScrollZapbotChapterButton;

    LevelDataSourceChangedCallback levelDataSourceChangedCallback;
    CloudLevelChapterChangedCallback cloudLevelChapterChangedCallback;
    std::string cloudTitle = "shared levels: featured";
    bool needChapterScrollRestore = true; // later openings leave the rows where the player left them
};

} // namespace flonk
