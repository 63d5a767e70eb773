/*
 * Builds the picker's buttons, whose captions, colours and locks are settled in their
 * constructors. Nothing updates them later, so a change in progress shows only on newly made
 * buttons. The source and chapter buttons share a base that keeps what a press reports and can
 * lock the button; the cloud button stands apart, as it reports just a name.
 */
#include "screens/home/picker/PickerButtons.h"

#include <fmt/core.h>

#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Ui.h"
#include "screens/home/SourceFace.h"

namespace flonk {
namespace {

unsigned MaxUnlockedChapter(const std::string& dataSource) {
    return GameManager::GetPlayerDataManager().GetMaxUnlockedChapter(dataSource);
}

} // namespace

SourceChoiceButton::SourceChoiceButton(std::string dataSource, unsigned chapter,
                                       LevelDataSourceChangedCallback callback)
    : dataSource(std::move(dataSource)), chapter(chapter), callback(std::move(callback)) {
    // In this body the bare names mean the parameters, which have been moved from. Code that needs
    // the values here has to read the members through this.
    Ui(this).Pad({12, 12, 4, 10}).OnClick({this, &SourceChoiceButton::OnPress});
}

// With 5 unlocked, chapter 5 stays open and 6 is locked. True means that the button already has
// its locked colour, so callers paint only on false.
bool SourceChoiceButton::LockIfAbove(unsigned maxUnlockedChapter) {
    if (chapter <= maxUnlockedChapter)
        return false;
    Ui(SubtitleText()).Named("chapterDetailText").FontSize(16)->SetText(Localize("locked"));
    PaintSourceFace(*this, GameManager::GetDataSourceColor(dataSource, "locked"));
    SetInteractable(false);
    return true;
}

DataSourceButton::DataSourceButton(const std::string& dataSource, const std::string& dataSourceDesc, unsigned chapter,
                                   LevelDataSourceChangedCallback callback)
    : SourceChoiceButton(dataSource, chapter, std::move(callback)) {
    SetHeight(116);
    Ui(TitleText()).Named("dataSourceNameText").FontSize(25).Wrap().MaxHeight(64)->SetText(dataSourceDesc);
    // The chapter is printed only where it means something, yet a press reports it in either case.
    if (GameManager::LevelDataSourceHasChapters(dataSource))
        Ui(SubtitleText()).Named("dataSourceAddlText")->SetText(fmt::format("{} {}", Localize("chapter"), chapter));

    const std::string& cloudChapter = GameManager::GetLevelDataManager().GetCloudChapterName();
    // Only the cloud source is coloured by its current chapter, and "featured" stands in when none
    // is set.
    const std::string flavor = dataSource != levelSources::cloud ? ""
                               : cloudChapter.empty()            ? "featured"
                                                                 : cloudChapter;
    PaintSourceFace(*this, GameManager::GetDataSourceColor(dataSource, flavor));
}

ChapterButton::ChapterButton(const std::string& dataSource, unsigned chapter, LevelDataSourceChangedCallback callback)
    : SourceChoiceButton(dataSource, chapter, std::move(callback)) {
    Ui(this).Width(96).Pad({6, 6, 4, 10});
    Ui(TitleText()).Named("chapterNameText")->SetText(std::to_string(chapter));
    const unsigned limit = MaxUnlockedChapter(dataSource);
    // With a limit of 5, chapters 1 to 4 are painted as completed, 5 in the plain colour of the
    // source, and 6 onwards are locked.
    if (!LockIfAbove(limit))
        PaintSourceFace(*this, GameManager::GetDataSourceColor(dataSource, chapter < limit ? "completed" : ""));
}

ChapterZapbotButton::ChapterZapbotButton(const std::string& dataSource, unsigned chapter,
                                         LevelDataSourceChangedCallback callback)
    : SourceChoiceButton(dataSource, chapter, std::move(callback)) {
    const bool isOriginal = dataSource == levelSources::zapbot1;
    Ui(TitleText())
        .Named("chapterNameText")
        .FontSize(21)
        ->SetText(isOriginal ? Localize("original zapbot levels")
                             : fmt::format("{} {}", Localize("rematch chapter"), chapter));
    // The original suite has a fixed limit of 1, so its first chapter is open whatever the player
    // has unlocked. Rematch chapters follow the player's progress.
    if (!LockIfAbove(isOriginal ? 1 : MaxUnlockedChapter(dataSource)))
        PaintSourceFace(*this, GameManager::GetDataSourceColor(dataSource));
}

// The caller supplies the colour and a caption that is ready to show, because shared chapters,
// creators and notices differ in both.
ChapterCloudButton::ChapterCloudButton(std::string chapterName, const std::string& chapterTitle, Color buttonColor,
                                       CloudLevelChapterChangedCallback callback)
    : chapterName(std::move(chapterName)), callback(std::move(callback)) {
    Ui(this).MinSize(120, 66).OnClick({this, &ChapterCloudButton::OnPress});
    Ui(TitleText()).Named("chapterTitleText").FontSize(22)->SetText(chapterTitle);
    PaintSourceFace(*this, buttonColor);
}

} // namespace flonk
