/*
 * Shows the server's totals of the bots' tries at the current level, one text for all bots
 * together and one block for each bot. Choosing the web view recolours the two buttons and sends a
 * request; its reply fills both texts, or puts an error in the list. Choosing the local view
 * changes just the colours, so texts that are already there stay.
 */
#include "developer/level/LevelDevStatsUI.h"

#include "developer/DevKit.h"
#include "engine/base/Log.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelData.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

// Averages are worked out from sums, so one struct serves a single bot and all of them. Bots with
// 10 tries scoring 1000 and 30 tries scoring 6000 give 7000 / 40 = 175, not the 150 that averaging
// their averages would give.
struct Totals {
    long tries = 0;
    long wins = 0;
    long score = 0;
    long leftoverMoves = 0;

    Totals& Add(const WebBotLevelTrySpec& bot) {
        tries += bot.totaltrycount;
        wins += bot.totalvictorycount;
        score += bot.totalscore;
        leftoverMoves += bot.totalvictoryleftovermovecount;
        return *this;
    }

    // Divides in whole numbers, dropping the fraction, and gives 0 where there are no tries or
    // wins to divide by.
    std::string Describe() const {
        return fmt::format("tries {}, wins {}\navg score {}, avg leftover moves {}", tries, wins,
                           tries > 0 ? score / tries : 0, wins > 0 ? leftoverMoves / wins : 0);
    }
};

} // namespace

LevelDevStatsUI::LevelDevStatsUI() {
    const auto ui = Ui<Widget>(this).AsColumn(14);
    const auto views = ui.Row();
    const auto addView = [&](const std::string& name, bool web) {
        const auto onClick = [this, web] {
            // Pressing the button of the view already shown sends no second request.
            if (useWebStats != web)
                ChooseView(web);
        };
        return dev::Button(views, name + "StatsButton", name, {this, onClick}, palette::blue).Grow();
    };
    webStatsButton = addView("web", true);
    localStatsButton = addView("local", false);
    overallStatsText = dev::Text(dev::Row(this, "all bots"), "overallStatsText").Grow();
    statListText = dev::Text(ui.List("statList").Height(380)->Content(), "statListText");
}

void LevelDevStatsUI::ChooseView(bool web) {
    useWebStats = web;
    UpdateStatsButtons();
    if (useWebStats)
        UpdateStatsDisp();
}

void LevelDevStatsUI::UpdateStatsButtons() {
    webStatsButton->SetColor(useWebStats ? palette::blue : palette::slate);
    localStatsButton->SetColor(useWebStats ? palette::slate : palette::blue);
}

void LevelDevStatsUI::UpdateStatsDisp() {
    statListText->SetText("loading...");
    const auto onReply = [this](const WebBotLevelTryData& reply, const std::string& error) {
        if (error.empty())
            UpdateStatsDisp4Realz(reply);
        else
            statListText->SetText("server error: " + error);
    };
    const auto level = GameManager::GetLevelData();
    if (const auto webManager = WebManager::FindInScene(); webManager && level)
        webManager->GetBotLevelTryData(GameManager::GetLevelDataSource(), level->levelId, WhileAlive(onReply));
}

void LevelDevStatsUI::UpdateStatsDisp4Realz(const WebBotLevelTryData& reply) {
    Totals overall;
    std::string list;
    for (const WebBotLevelTrySpec& bot : reply.botleveltries) {
        overall.Add(bot);
        list += fmt::format("{}: {}\n\n", bot.botname, Totals().Add(bot).Describe());
    }
    // This goes by tries and the list by entries, so a bot without tries is still listed under an
    // overall "(none)".
    overallStatsText->SetText(overall.tries != 0 ? overall.Describe() : "(none)");
    statListText->SetText(list.empty() ? "(none)" : list);
}

} // namespace flonk
