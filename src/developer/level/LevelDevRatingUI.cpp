/*
 * Takes a tester's rating of the current level, sends it to the web server and lists the ratings
 * the server returns, with an overall average. A showing notes the level's source and id, clears
 * the form and requests the list; a successful save clears the form and requests the list again.
 * Replies come later, so each callback is bound with WhileAlive to a widget it needs.
 */
#include "developer/level/LevelDevRatingUI.h"

#include "developer/DevKit.h"
#include "engine/base/Log.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelData.h"
#include "server/TesterReports.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

std::string GetDifficultyValueDesc(long value) {
    constexpr const char* words[] = {"super easy", "easy", "medium", "hard"};
    // 1 to 4 pick a word from the table, and 5, the top of the slider, gets the last one.
    return value >= 1 && value <= 4 ? words[value - 1] : "super hard";
}

std::string GetFunValueDesc(long value) {
    constexpr const char* words[] = {"super frustrating", "frustrating", "meh", "fun"};
    // The scale starts at -2, so 2 is added to get an index: -2 gives "super frustrating", 0 gives
    // "meh", and 2 is past the table and gives "super fun".
    return value >= -2 && value <= 1 ? words[value + 2] : "super fun";
}

std::string Describe(long difficulty, long fun) {
    return GetDifficultyValueDesc(difficulty) + ", " + GetFunValueDesc(fun);
}

int WholeValue(const Slider& slider) {
    // The sliders move in steps of 1, so the cast drops no fraction.
    return static_cast<int>(slider.Value());
}

} // namespace

LevelDevRatingUI::LevelDevRatingUI() {
    const auto ui = Ui<Widget>(this).AsColumn(10);
    // Both scales have five steps, hence the maximum of minValue + 4: 1 to 5 for difficulty, -2 to
    // 2 for fun. The label comes by reference so that the member itself is set.
    const auto addSlider = [&](const std::string& name, float minValue, Ref<Label>& valueText) {
        const auto row = dev::Row(this, name);
        const auto slider = row.Slider(name + "Slider", minValue, minValue + 4).Grow();
        slider.OnChange(this, [this](float) { UpdateSliderValueTexts(); })->step = 1;
        valueText = dev::Text(row, name + "ValueText").Width(210);
        return slider;
    };
    playerNameText = dev::Row(this, "name").Field("playerNameText").Grow();
    difficultySlider = addSlider("difficulty", 1, difficultyValueText);
    funSlider = addSlider("fun", -2, funValueText);
    commentText = dev::Row(this, "notes").Field("commentText").Grow();

    const auto saveRow = ui.Row();
    dev::Button(saveRow, "saveButton", "save", {this, &LevelDevRatingUI::SaveButtonPressed}, palette::green).Width(150);
    webActionStatusText = dev::Text(saveRow, "webActionStatusText").Grow();
    overallRatingText = dev::Text(dev::Row(this, "overall"), "overallRatingText").Grow();
    ratingGridPanel = ui.List("ratingList", 0).Height(220)->Content();
}

void LevelDevRatingUI::OnShown() {
    const auto level = GameManager::GetLevelData();
    // Source and id are kept from here on, so saving and listing refer to the level that was
    // current at this showing.
    dataSourceName = GameManager::GetLevelDataSource();
    levelId = level ? level->levelId : "";
    webActionStatusText->SetText("");
    ClearForm();
    UpdateCommentList();
}

void LevelDevRatingUI::ClearForm() {
    playerNameText->SetText("");
    commentText->SetText("");
    // The middle of each scale, which reads "medium" and "meh".
    difficultySlider->SetValue(3);
    funSlider->SetValue(0);
    // Called directly, so that the words are right even if setting a slider reports no change.
    UpdateSliderValueTexts();
}

void LevelDevRatingUI::UpdateSliderValueTexts() {
    difficultyValueText->SetText(GetDifficultyValueDesc(WholeValue(*difficultySlider)));
    funValueText->SetText(GetFunValueDesc(WholeValue(*funSlider)));
}

void LevelDevRatingUI::SaveButtonPressed() {
    const LevelRatingSpec rating{.playerName = playerNameText->Text().empty() ? "anonymous" : playerNameText->Text(),
                                 .dataSourceName = dataSourceName,
                                 .levelId = levelId,
                                 .difficultyRating = WholeValue(*difficultySlider),
                                 .funRating = WholeValue(*funSlider),
                                 .notes = commentText->Text()};
    webActionStatusText->SetText("saving to web server...");
    const auto onReply = [this](const WebActionStatusSpec& status, const std::string& error) {
        // An error returns before ClearForm, so the tester's entries stay and can be saved again.
        if (!error.empty())
            return webActionStatusText->SetText("server error: " + error);
        webActionStatusText->SetText(fmt::format("saved to web server successfully: actionstatus {} txt {}",
                                                 status.actionstatustype, status.actionstatustext));
        ClearForm();
        UpdateCommentList();
    };
    if (const auto webManager = WebManager::FindInScene())
        webManager->LevelDevRatingNew(rating, WhileAlive(onReply));
}

void LevelDevRatingUI::UpdateCommentList() {
    ratingGridPanel->DestroyChildren();
    const Ref<Label> loadingText = dev::Text(ratingGridPanel, "loadingText", "loading...");
    // The row goes when a newer request starts, and takes this one's reply with it.
    const auto onReply = [this, loadingText](const WebLevelDevRatingData& reply, const std::string& error) {
        // The error takes the place of "loading..." in the same row, which then stays.
        if (!error.empty())
            return loadingText->SetText("server error: " + error);
        loadingText->Destroy();
        ShowRatings(reply);
    };
    if (const auto webManager = WebManager::FindInScene())
        webManager->GetLevelDevRatingData(dataSourceName, levelId, loadingText->WhileAlive(onReply));
}

void LevelDevRatingUI::ShowRatings(const WebLevelDevRatingData& reply) {
    // The count is signed because the fun sum can be negative; dividing that by an unsigned size
    // could turn it into a huge number.
    const long count = std::ssize(reply.levelratings);
    // Must return here, as the averages below would divide by zero.
    if (count == 0) {
        dev::Text(ratingGridPanel, "ratingText", "(none)");
        return overallRatingText->SetText("(none)");
    }

    long difficultySum = 0, funSum = 0;
    for (const WebLevelRatingSpec& rating : reply.levelratings) {
        difficultySum += rating.difficultyrating;
        funSum += rating.funrating;
        // Difficulty 4 and fun 1 from "ann" with the notes "too long" start the row as "ann: hard,
        // fun, too long"; without notes the last comma goes too.
        dev::Text(ratingGridPanel, "ratingText",
                  fmt::format("{}: {}{} ({})\n\n", rating.playername,
                              Describe(rating.difficultyrating, rating.funrating),
                              rating.notes.empty() ? "" : ", " + rating.notes,
                              Utils::TimestampStringToDateTime(rating.createtimestamp).ToShortDateString()));
    }
    // Whole-number division rounds the averages toward zero. Difficulties 3 and 4 give 7 / 2 = 3,
    // and fun of -1 and -2 gives -3 / 2 = -1, so the text is "medium, frustrating (2 ratings)".
    overallRatingText->SetText(fmt::format("{} ({} {})", Describe(difficultySum / count, funSum / count), count,
                                           count == 1 ? "rating" : "ratings"));
}

} // namespace flonk
