/*
 * Runs the bar that names the current level source and has an arrow on either side for its
 * neighbours. Refresh takes the title, chapter line and colour from the game's current source and
 * makes the buttons usable, while SetLevelDataSourceLoadingMode greys them out until the next
 * Refresh. The sources form a ring held in levelDataSourceList, in which one place is rewritten to
 * whichever versus source was last looked up. Colours already shown are remembered per source.
 */
#include "screens/home/SourceSwitcher.h"

#include <fmt/core.h>

#include "engine/data/Text.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Ui.h"
#include "screens/home/SourceFace.h"

namespace flonk {
namespace {

using namespace levelSources;

// The arrow stands on a dark disc, where any colour shows.
Ref<Image> AddArrow(Ref<GlossButton> button, const std::string& name, const std::string& icon) {
    auto disc = Ui(button).Width(68).Pad({0, 0, 0, 6}).Add<Image>("disc", palette::darkText.WithAlpha(0.8f), 24.0f);
    return disc.Size(48, 48).Picture(name, Icon(icon), 30);
}

std::string ChapterFlavor(const std::string& dataSource) {
    if (dataSource == cloud)
        return GameManager::GetLevelDataManager().GetCloudChapterName();
    const unsigned maxUnlockedChapter = GameManager::GetPlayerDataManager().GetMaxUnlockedChapter(dataSource);
    // A main chapter before the newest unlocked one counts as completed: chapter 3 with 5 unlocked
    // does, chapter 5 itself does not.
    return dataSource == mainChapters && GameManager::GetLevelChapter() < maxUnlockedChapter ? "completed" : "";
}

// Extends the second half of the title. For a source with chapters, an empty start gives "chapter
// 4" without a leading space, in the player's language.
std::string ChapterLine(const std::string& start) {
    const LevelDataManager& levels = GameManager::GetLevelDataManager();
    if (GameManager::LevelDataSourceHasChapters(levels.GetLevelDataSource()))
        return fmt::format("{}{}{} {}", start, start.empty() ? "" : " ", Localize("chapter"), levels.GetLevelChapter());
    // Beyond chapters, just the cloud chapters whose name begins with "creator" get an addition:
    // the creator's name or, while that is empty, the chapter's own name.
    if (levels.GetLevelDataSource() != cloud || !levels.GetCloudChapterName().starts_with("creator"))
        return start;
    const std::string creatorName = levels.GetCloudCreatorName();
    return start + ": " + (creatorName.empty() ? levels.GetCloudChapterName() : creatorName);
}

} // namespace

// The order of this list is the order in which the arrows step through the sources.
SourceSwitcher::SourceSwitcher() : levelDataSourceList{mainChapters, zapbot2, cloud, player} {
    auto ui = Ui(this).AsRow(10).Height(86);
    levelDataSourceDecButton = ui.Button("levelDataSourceDecButton", "");
    levelDataSourceButton = ui.Button("levelDataSourceButton", "").Grow().Pad({12, 12, 4, 10});
    levelDataSourceIncButton = ui.Button("levelDataSourceIncButton", "");
    levelDataSourceDecImage = AddArrow(levelDataSourceDecButton, "levelDataSourceDecImage", "left");
    levelDataSourceIncImage = AddArrow(levelDataSourceIncButton, "levelDataSourceIncImage", "right");
    levelDataSourceTitleText = Ui(levelDataSourceButton->TitleText()).Named("levelDataSourceTitleText");
    levelDataSourceChapterText = Ui(levelDataSourceButton->SubtitleText()).Named("levelDataSourceChapterText");
}

void SourceSwitcher::Refresh() {
    RefreshLevelDataSourceButtonTitle();
    const std::string dataSource = GameManager::GetLevelDataSource();
    const Color color = GameManager::GetDataSourceColor(dataSource, ChapterFlavor(dataSource));
    // Kept so that LastColorOf can give this source's real colour after the player has moved on,
    // instead of a default.
    levelDataSourceColorMap[dataSource] = color;
    PaintButtons(color, true);
    levelDataSourceDecImage->SetColor(GetDecDataSourceColor());
    levelDataSourceIncImage->SetColor(GetIncDataSourceColor());
}

// A suite's title of the form "versus levels: zapbot rematch!" is spread over both lines.
void SourceSwitcher::RefreshLevelDataSourceButtonTitle() {
    const std::string desc = Localize(GameManager::GetLevelDataSourceDesc());
    // The text is split after translation, so a language whose wording lacks the ": " falls back
    // to a single title line. So does one with two of them, which yields three pieces.
    std::vector<std::string> parts = Text::Split(Text::Replace(desc, ": ", "\n"), '\n', Text::EmptyPieces::Drop);
    if (parts.size() != 2)
        parts = {desc, ""};
    const std::string chapterLine = ChapterLine(parts[1]);
    levelDataSourceTitleText->SetText(parts[0]);
    levelDataSourceChapterText->SetText(chapterLine);
    levelDataSourceChapterText->SetActive(!chapterLine.empty());
}

// The remembered colours are left alone, so the grey never turns up as the colour of a source.
void SourceSwitcher::SetLevelDataSourceLoadingMode() {
    levelDataSourceTitleText->SetText(Localize("...loading..."));
    levelDataSourceChapterText->SetActive(false);
    const Color gray = GameManager::GetDataSourceColor("main", "locked");
    PaintButtons(gray, false);
    levelDataSourceDecImage->SetColor(gray);
    levelDataSourceIncImage->SetColor(gray);
}

void SourceSwitcher::PaintButtons(Color color, bool interactable) {
    for (const Ref<GlossButton>& button : {levelDataSourceButton, levelDataSourceDecButton, levelDataSourceIncButton}) {
        PaintSourceFace(*button, color);
        button->SetInteractable(interactable);
    }
}

// A source not shown yet gets its default colour, for which the cloud is asked about as "featured"
// because its colour depends on the chapter.
Color SourceSwitcher::LastColorOf(const std::string& dataSource) const {
    if (levelDataSourceColorMap.contains(dataSource))
        return levelDataSourceColorMap.at(dataSource);
    return GameManager::GetDataSourceColor(dataSource, dataSource == cloud ? "featured" : "");
}

// An unknown name yields the first source in the list. A versus name comes back unchanged, since
// the lookup writes it into the shared place.
std::string SourceSwitcher::KnownSource(const std::string& dataSource) {
    return levelDataSourceList[DataSourceNameToIndex(dataSource)];
}

std::string SourceSwitcher::Neighbor(int direction) {
    const std::size_t count = levelDataSourceList.size();
    // Adding the count first keeps a step back from the first entry in range: (0 + 4 - 1) % 4 = 3,
    // the last one.
    return levelDataSourceList[(DataSourceNameToIndex(GameManager::GetLevelDataSource()) + count + direction) % count];
}

// The versus sources share one place in the cycle, which goes to the one last shown.
std::size_t SourceSwitcher::DataSourceNameToIndex(const std::string& dataSource) {
    for (std::size_t index = 0; index < levelDataSourceList.size(); ++index) {
        std::string& entry = levelDataSourceList[index];
        // The lookup changes the list: asking for any name that starts with "zapbot" puts that
        // name in the versus place, and the comparison below then matches it. Stepping away and
        // back thus returns to the same versus source.
        if (entry.starts_with("zapbot") && dataSource.starts_with("zapbot"))
            entry = dataSource;
        if (entry == dataSource)
            return index;
    }
    // Unknown names count as the first entry, so callers can use the result as an index without a
    // check.
    return 0;
}

} // namespace flonk
