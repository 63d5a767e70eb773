/*
 * Shows one level as a card with its summary, its JSON and a row of actions. The card is built
 * once, without a level; each Init stores a number and a level, refills the texts and shows the
 * card. The buttons read the stored values when they are pressed, so they act on the level of the
 * latest Init.
 */
#include "developer/screens/TestLevelDetailUI.h"

#include "developer/DevKit.h"
#include "developer/LevelSummary.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelSuite.h"

namespace flonk {

TestLevelDetailUI::TestLevelDetailUI() : Modal(1060) {
    AddCloseButton({this, [this] { SetActive(false); }}, "cancelButton");
    nameText = AddTitle();
    numberText = dev::Text(card, "numberText");
    descText = dev::Text(card, "descText");
    jsonText = dev::Text(Ui(card).List("jsonList").Height(300)->Content(), "jsonText").FontSize(15);
    jsonText->EditStyle().minSize = 0;
    BuildButtons();
}

void TestLevelDetailUI::BuildButtons() {
    const auto buttons = Ui(card).Row(10);
    const auto add = [&](const std::string& name, const std::string& text, Color face, VoidDelegate action) {
        dev::Button(buttons, name, text, {this, std::move(action)}, face).Grow();
    };
    // Play, edit and clone pass on the number alone, while export passes the level itself, so the
    // two values given to Init must belong together.
    add("playButton", "play", palette::green, [this] { GameManager::BeginLevelTry(levelNumber, SceneChange::AtOnce); });
    add("editLevelButton", "edit", palette::blue,
        [this] { GameManager::BeginEditLevel(levelNumber, false, SceneChange::AtOnce); });
    // Differs from edit just by the true flag.
    add("cloneLevelButton", "clone", palette::blue,
        [this] { GameManager::BeginEditLevel(levelNumber, true, SceneChange::AtOnce); });
    add("saveLevelButton", "export", palette::blue,
        [this] { LevelDataManager::SaveSingleLevelToJsonFile(*levelData); });
    add("saveResourceLevelButton", "to assets", palette::slate, {});
    add("uploadButton", "upload", palette::slate, {});
    // The test screen deletes nothing: a level is deleted from its own card at home. The button only says so.
    add("deleteLevelButton", "delete", palette::slate, [] { Log("DeleteLevelButtonPressed handler not implemented"); });
}

// Needs a level that is not null and a loaded suite, as both are dereferenced here or in
// GetLevelSummary. The members are set first because the text helpers read them.
void TestLevelDetailUI::Init(unsigned number, std::shared_ptr<const LevelData> level) {
    levelNumber = number;
    // Sharing ownership keeps the level alive for the card even if the suite lets go of it.
    levelData = std::move(level);
    // The log gets the escaped JSON, the card the plain one.
    Log("{}", Utils::EscapeJsonDataForWeb(GetLevelJson()));
    numberText->SetText(fmt::format("level {}  •  {}", levelNumber, GameManager::GetLevelDataSourceDesc()));
    nameText->SetText(LevelSummary(*levelData).title);
    descText->SetText(GetLevelSummary());
    jsonText->SetText(GetLevelJson());
    SetActive(true);
}

std::string TestLevelDetailUI::GetLevelJson() const {
    return ToJson(*levelData);
}

std::string TestLevelDetailUI::GetLevelSummary() const {
    const LevelSummary parts(*levelData);
    // The title is left out, since nameText already shows it.
    std::vector summary{parts.size, parts.moves, parts.prefill, parts.goals, parts.info, parts.id};
    // The extra part is added only when the suite holds extra data for this level's id.
    if (const LevelExtraData* extra = GameManager::GetLevelSuite()->GetLevelExtraData(levelData->levelId))
        summary.push_back(fmt::format("extra: {} {}", extra->flavor, extra->config));
    return LevelSummary::Join(summary, " • ");
}

} // namespace flonk
