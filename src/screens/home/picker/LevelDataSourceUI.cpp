/*
 * Fills and shows the picker from which the player chooses what the level column lists. The
 * constructor lays out empty containers once, and each Init puts new buttons for sources and
 * chapters into them, then asks the server for the top creators. Buttons do not call the owner's
 * handlers directly: their presses pass through DataSourceButtonPressed or
 * CloudChapterButtonPressed, which close the picker first. The creator row is filled last, when
 * the reply arrives, and shows a notice until then.
 */
#include "screens/home/picker/LevelDataSourceUI.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Ui.h"
#include "screens/home/picker/PickerButtons.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

using namespace levelSources;

// Also used by ScrollTo as the margin to the right of the target button.
constexpr float buttonGap = 10;

// A source without chapters counts as having a single one, so callers can treat both kinds alike.
unsigned LatestChapter(const std::string& dataSource) {
    if (!GameManager::LevelDataSourceHasChapters(dataSource))
        return 1;
    return GameManager::GetPlayerDataManager().GetMaxUnlockedChapter(dataSource);
}

// Moves a row that stands at its start just far enough to show the button.
void ScrollTo(ScrollView& row, const Widget& button) {
    // The button's right edge, measured from the left end of the content. In a row 600 wide, an
    // edge at 732 gives an offset of 732 + 10 - 600 = 142, which leaves the button at the right
    // end with a gap after it.
    const float right = row.Content()->CanvasToLocal(button.CanvasBounds().max).x - row.Content()->Bounds().min.x;
    row.SetOffset(right + buttonGap - row.Width());
}

} // namespace

LevelDataSourceUI::LevelDataSourceUI() : Modal(1080) {
    auto ui = Ui(card).Gap(8);
    AddCloseButton({this, &LevelDataSourceUI::CancelButtonPressed}, "cancelButton");
    // Four columns, one for each source that FillSources lists.
    dataSourceButtonContainer = ui.Grid(4, buttonGap).Named("dataSourceButtonContainer").Pad(0, 8);
    // Each row of chapters has a caption that says whose chapters they are.
    mainChapterButtonContainer = AddRow("mainChapter", "main challenge chapters");
    zapbotChapterButtonContainer = AddRow("zapbotChapter", "versus chapters");
    ui.Caption("cloudChapterTitleText", "shared levels").Left();
    cloudChapterButtonContainer = ui.Grid(5, buttonGap).Named("cloudChapterButtonContainer").Pad({0, 0, 0, 14});
    cloudCreatorButtonContainer = AddRow("cloudCreator", "top creators");
    cloudCreatorButtonContainer->SetHeight(80);

    auto notice = ui.Row(10).Named("infiniKeyPanel");
    notice.Picture("keyImage", Sprite("prizes/infinikeys"), 36);
    notice.Caption("infiniKeyText", "all chapters unlocked").Tint(palette::gold);
    infiniKeyPanel = notice;
}

// The name is a prefix: "mainChapter" yields "mainChapterTitleText" and
// "mainChapterButtonContainer".
Ref<ScrollView> LevelDataSourceUI::AddRow(const std::string& name, const std::string& englishCaption) {
    Ui(card).Caption(name + "TitleText", englishCaption).Left();
    const auto row =
        Ui(card).Add<ScrollView>(name + "ButtonContainer", ScrollView::Axis::Horizontal, palette::controls).Height(90);
    Ui(row->Content()).Gap(buttonGap).Pad({0, 0, 0, 14});
    return row;
}

// May be called for every opening. The handlers of the last call replace the earlier ones, and
// each container is emptied before it is filled, so buttons do not pile up and locks and colours
// follow the player's progress.
void LevelDataSourceUI::Init(LevelDataSourceChangedCallback onSourceChosen,
                             CloudLevelChapterChangedCallback onCloudChapterChosen) {
    levelDataSourceChangedCallback = std::move(onSourceChosen);
    cloudLevelChapterChangedCallback = std::move(onCloudChapterChosen);
    infiniKeyPanel->SetActive(GameManager::IsInfiniKeysEnabled());
    SetActive(true);

    FillSources();
    mainChapterButtonContainer->Content()->DestroyChildren();
    targetScrollChapterButton = AddChapters<ChapterButton>(*mainChapterButtonContainer, mainChapters);
    zapbotChapterButtonContainer->Content()->DestroyChildren();
    // Both versus sources share one row, which is why it is cleared once, before the first of
    // them. The result of this call is dropped, as the row scrolls to a rematch chapter and not to
    // the original suite.
    AddChapters<ChapterZapbotButton>(*zapbotChapterButtonContainer, zapbot1);
    targetScrollZapbotChapterButton = AddChapters<ChapterZapbotButton>(*zapbotChapterButtonContainer, zapbot2);
    // Has to come after the rows are filled, because the targets are buttons that were just made.
    // The exchange lets it happen at the first opening only.
    if (std::exchange(needChapterScrollRestore, false)) {
        RestoreMainChapterScrollPos();
        RestoreZapbotChapterScrollPos();
    }
    FillCloudChapters();
    RequestCreators();
}

// Buttons hold this wrapper and not the owner's callback, so a press always closes the picker on
// its way out.
LevelDataSourceChangedCallback LevelDataSourceUI::SourceHandler() {
    return WhileAlive(
        [this](const std::string& dataSource, unsigned chapter) { DataSourceButtonPressed(dataSource, chapter); });
}

CloudLevelChapterChangedCallback LevelDataSourceUI::CloudHandler() {
    return WhileAlive([this](const std::string& chapterName) { CloudChapterButtonPressed(chapterName); });
}

void LevelDataSourceUI::FillSources() {
    // An empty display name leaves the title as it was: the featured one at first, later the last
    // chapter that had a name.
    if (const std::string chapterTitle = GameManager::GetCloudChapterDisplayName(); !chapterTitle.empty())
        cloudTitle = "shared levels: " + chapterTitle;
    const std::pair<std::string, std::string> dataSourceNameMap[] = {{mainChapters, "main challenge"},
                                                                     {zapbot2, "versus levels:\nzapbot rematch!"},
                                                                     {cloud, cloudTitle},
                                                                     {player, "your levels"}};
    dataSourceButtonContainer->DestroyChildren();
    for (const auto& [dataSource, title] : dataSourceNameMap)
        dataSourceButtonContainer->Add<DataSourceButton>("dataSourceButton." + KeyOf(dataSource), dataSource,
                                                         GameManager::GetLanguageManager().LocalizeNewlineString(title),
                                                         LatestChapter(dataSource), SourceHandler());
}

// Entry is the button class, which must be constructible from a source, a chapter and a handler.
// The template is defined here, so only code in this .cpp can instantiate it.
template <class Entry>
Ref<Widget> LevelDataSourceUI::AddChapters(ScrollView& row, const std::string& dataSource) {
    Ref<Widget> latest;
    for (unsigned chapter = 1; chapter <= GameManager::LevelDataSourceGetChapterCount(dataSource); ++chapter) {
        const std::string name = fmt::format("chapterButton.{}.{}", KeyOf(dataSource), chapter);
        const Ref<Widget> button = row.Content()->Add<Entry>(name, dataSource, chapter, SourceHandler());
        // Chapters count from 1. With 12 chapters and 5 reached, the fifth button is returned; if
        // the number reached is outside 1 to 12, the result stays null and the row is not
        // scrolled.
        if (chapter == LatestChapter(dataSource))
            latest = button;
    }
    return latest;
}

void LevelDataSourceUI::RestoreMainChapterScrollPos() {
    if (targetScrollChapterButton)
        ScrollTo(*mainChapterButtonContainer, *targetScrollChapterButton);
}

void LevelDataSourceUI::RestoreZapbotChapterScrollPos() {
    if (targetScrollZapbotChapterButton)
        ScrollTo(*zapbotChapterButtonContainer, *targetScrollZapbotChapterButton);
}

void LevelDataSourceUI::FillCloudChapters() {
    cloudChapterButtonContainer->DestroyChildren();
    for (const auto& [name, title] : GameManager::GetCloudChapterNameMap())
        if (name != "creator")
            cloudChapterButtonContainer->Add<ChapterCloudButton>("cloudChapterButton." + name, name, Localize(title),
                                                                 GameManager::GetDataSourceColor(cloud, name),
                                                                 CloudHandler());
}

void LevelDataSourceUI::RequestCreators() {
    // Goes up before the request, so that it cannot wipe out the creators if the reply comes at
    // once.
    ShowCreatorNotice("...loading...");
    // The picker may be gone by the time the server answers, so the handler is bound to its
    // lifetime.
    if (const Ref<WebManager> webManager = WebManager::FindInScene())
        webManager->GetCloudCreatorData(WhileAlive(
            [this](const CloudCreatorData& reply, const std::string& error) { ShowCreators(reply, error); }));
}

void LevelDataSourceUI::ShowCreators(const CloudCreatorData& reply, const std::string& error) {
    // An empty error means success. Otherwise the reply is not looked at, and the notice takes the
    // place of the row's content.
    if (!error.empty()) {
        Log("cloud creator list server error {}", error);
        ShowCreatorNotice("sorry, an error occurred");
        return;
    }
    const Ref<Widget> row = cloudCreatorButtonContainer->Content();
    // Removes the loading notice, and also the creators of an earlier reply if the picker was
    // opened twice in quick succession.
    row->DestroyChildren();
    for (const CloudCreatorSpec& creator : reply.creators) {
        // This name is what the press hands on as the cloud chapter: a creatorSeq of 42 becomes
        // "creator42". The caption is the creator's own name and is not localized.
        const std::string name = "creator" + std::to_string(creator.creatorSeq);
        row->Add<ChapterCloudButton>("cloudChapterButton." + name, name, creator.creatorName,
                                     GameManager::GetDataSourceColor(cloud, "creator"), CloudHandler());
    }
}

void LevelDataSourceUI::ShowCreatorNotice(const std::string& english) {
    const Ref<Widget> row = cloudCreatorButtonContainer->Content();
    row->DestroyChildren();
    // A notice borrows the look of a creator button, but has no chapter name and no handler.
    row->Add<ChapterCloudButton>("creatorNotice", "", Localize(english), Color::Gray(0.5f), nullptr);
}

void LevelDataSourceUI::DataSourceButtonPressed(const std::string& dataSource, unsigned chapter) {
    // Closing comes first so that a handler which opens the picker again is not undone afterwards.
    SetActive(false);
    levelDataSourceChangedCallback(dataSource, chapter);
}

void LevelDataSourceUI::CloudChapterButtonPressed(const std::string& cloudLevelChapter) {
    SetActive(false);
    cloudLevelChapterChangedCallback(cloudLevelChapter);
}

} // namespace flonk
