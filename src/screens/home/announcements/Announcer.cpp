/*
 * Builds the callouts of the home screen and picks which one, if any, a visit shows. Each spec
 * function below bundles texts with a condition, and AddCallouts turns the specs into hidden
 * modals. CheckCallouts then asks them in list order and stops at the first that shows itself. The
 * remaining ten-day and start-up limits are applied by CalloutUI, so a condition here only says
 * whether the callout suits the player. The same canvas owns the full-screen fader behind
 * AnimAnnouncement.
 */
#include "screens/home/announcements/Announcer.h"

#include "engine/draw/Screen.h"
#include "engine/platform/Config.h"
#include "foundation/components/ImageFader.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Ui.h"
#include "screens/home/HomeUI.h"
#include "screens/home/ReportFailures.h"
#include "screens/home/announcements/CalloutFreePlayUI.h"
#include "screens/home/announcements/CalloutLanguageUI.h"

namespace flonk {
namespace {

// Shared by the two conditions that look back at what the player did lately, in DataSource and
// VersusRematch.
constexpr int recentDays = 7;

PlayerDataManager& Player() {
    return GameManager::GetPlayerDataManager();
}

// The threshold counts itself: HasMainWins(5) fails at 4 wins and holds at 5. Wins from other
// sources are not asked for.
bool HasMainWins(unsigned count) {
    return Player().GetLevelWinCount(levelSources::mainChapters, count) >= count;
}

// An invitation to a store page stops once it has been followed.
bool IsInvitationOpen(const std::string& link, const std::string& usageStat) {
    // A configuration without a link closes the invitation too, so its button is never offered
    // with nowhere to go.
    return !link.empty() && Player().GetPlayerData().GetUsageStat(usageStat) != "1";
}

// The lambda captures copies because it is stored in a spec and runs long after this call has
// returned. The usage stat has to be the one that the condition of the same spec reads, or
// following the link would not end the invitation.
VoidDelegate FollowInvitation(std::string usageStat, VoidDelegate openStore) {
    return [=] {
        Player().GetPlayerData().SetUsageStat(usageStat, "1");
        openStore();
    };
}

CalloutSpec Mossglade() {
    return {
        .calloutName = "CalloutMossglade",
        .picture = "home/glade",
        .title = "fancy a walk in the woods?",
        .desc = "if you like flOnk!, you might like our other game, Mossglade",
        .actionTitle = "take a look",
        .doneTitle = "not now",
        .condition = [] { return IsInvitationOpen(Config::Get().mossgladeStoreLink, "mossgladeed") && HasMainWins(5); },
        .action = FollowInvitation("mossgladeed", Utils::LaunchAppStoreMossglade)};
}

// The date alone is not enough: the pig latin display name has to be active as well. A player who
// uses another language on 1 April is therefore not told about a joke that they cannot see.
bool IsAprilFoolsJokeOn() {
    const DateTime today = DateTime::Now();
    return today.Month() == 4 && today.Day() == 1 &&
           GameManager::GetLanguageManager().GetActiveLanguageDisplayName() == "Igpay Atinlay";
}

CalloutSpec AprilFools() {
    return {.calloutName = "CalloutAprilFools",
            .picture = "home/piglet",
            .title = "april fools!",
            .desc = "nothing is broken: today the game speaks pig latin",
            .actionTitle = "back to english",
            .doneTitle = "keep it",
            .condition = IsAprilFoolsJokeOn,
            .action = [] { GameManager::SetLanguageCode("en"); }};
}

// Without an action title the callout gets a single button that closes it. At 10 main wins it is
// due only if no level outside the main chapters was tried in the last 7 days, since a recent try
// shows that the player has found the arrows.
CalloutSpec DataSource() {
    return {
        .calloutName = "CalloutDataSource",
        .picture = "home/signpost",
        .title = "there's more to play!",
        .desc =
            "the arrows above the level list lead to versus levels, to levels shared by other players, and to your own",
        .doneTitle = "got it",
        .condition = [] { return HasMainWins(10) && !Player().AnyRecentNonMainLevelTries(recentDays); }};
}

// Title, text and button caption are left out because CalloutFreePlayUI fills them in when it
// starts. The gift itself is made in its OnChosen, so no action is needed, and players who already
// have unlimited tries are passed over.
CalloutSpec FreePlay() {
    return {.calloutName = "CalloutFreePlay", .picture = "home/livesunlimited", .condition = [] {
                return HasMainWins(7) && !GameManager::IsInfiniTriesEnabled();
            }};
}

bool CanOfferDeviceLanguage() {
    return GameManager::GetLanguageManager().ActiveLanguageIsDefault() &&
           LanguageManager::CanSwitchToNonDefaultLanguageCode(LanguageManager::GetDeviceLanguageCode());
}

// The description breaks off on purpose: CalloutLanguageUI puts the name of the language on a line
// of its own below it. The condition requires the default language to be active, so a player who
// has picked another is not asked.
CalloutSpec Language() {
    return {.calloutName = "CalloutLanguage",
            .picture = "home/globe",
            .title = "we speak your language!",
            .desc = "would you like to switch to",
            .actionTitle = "yes, switch",
            .doneTitle = "not now",
            .condition = CanOfferDeviceLanguage,
            .action = [] { GameManager::SetLanguageCode(LanguageManager::GetDeviceLanguageCode()); }};
}

CalloutSpec RateApp() {
    return {.calloutName = "CalloutRateApp",
            .picture = "home/star",
            .title = "having fun?",
            .desc = "a rating takes a moment, and helps other players to find the game",
            .actionTitle = "rate the game",
            .doneTitle = "not now",
            .condition = [] { return IsInvitationOpen(Config::Get().storeLink, "apprated") && HasMainWins(21); },
            .action = FollowInvitation("apprated", Utils::LaunchAppStore)};
}

// The handler for its action button comes from CheckCallouts, because it needs the home screen,
// which a spec does not know.
CalloutSpec VersusRematch() {
    return {.calloutName = "CalloutVersusRematch",
            .picture = "home/zapbotmark",
            .title = "zapbot wants a rematch!",
            .desc = "every first victory over the easy, medium and hard zapbot wins you a prize",
            .actionTitle = "bring it on",
            .doneTitle = "not now",
            .condition = [] { return HasMainWins(15) && !Player().AnyRecentZapbot2Victories(recentDays); }};
}

} // namespace

Announcer::Announcer(Ref<HomeUI> homeUI) : Canvas(Modal::defaultOrder - 1), homeUI(homeUI) {
    // The panel reaches past the canvas, into the margins of a very wide or tall window.
    const auto announcementPanel =
        Ui(this).AddHidden<Image>("announcementPanel", Color::Hex(0xfff3c4, 0.55f)).Fill(-Screen::canvasHeight);
    // While the panel is up, presses do not reach the controls beneath it.
    announcementPanel->blocksPointer = true;
    announcementFader =
        announcementPanel->Add<ImageFader>("fader", ImageFade{.delay = 0.05f, .duration = 0.3f, .steps = 20});
    AddCallouts();
}

void Announcer::AddCallouts() {
    // The order sets the priority. With 21 wins, no infinite tries and an open store link, the
    // rating request gets its turn only once free play, tried earlier, was shown in the last 10
    // days.
    callouts = {AddHidden<CalloutUI>("calloutMossgladeCanvas", Mossglade()),
                AddHidden<CalloutUI>("calloutAprilFoolsCanvas", AprilFools()),
                AddHidden<CalloutUI>("calloutDataSourceCanvas", DataSource()),
                AddHidden<CalloutFreePlayUI>("calloutFreePlayCanvas", FreePlay()),
                AddHidden<CalloutLanguageUI>("calloutLanguageCanvas", Language()),
                AddHidden<CalloutUI>("calloutRateAppCanvas", RateApp())};
    calloutVersusChangesCanvas = AddHidden<CalloutUI>("calloutVersusChangesCanvas", VersusRematch());
}

void Announcer::CheckCallouts() {
    // The flag is set before any callout is asked, so a visit's check is used up even when nothing
    // turns out to be due.
    if (std::exchange(checkedCallout, true))
        return;
    ReportFailures("callout", [this] {
        // Asking is not free of effects: a callout that answers true has already stored its time
        // and started to show. Leaving the lambda at once keeps a second one from doing the same.
        for (const Ref<CalloutUI>& callout : callouts)
            if (callout->CheckCallout(homeUI))
                return;
        // Reached only when the whole list has declined. The handler captures this object, hence
        // WhileAlive, and switches the level column to the rematch source when the action button
        // is pressed.
        calloutVersusChangesCanvas->CheckCallout(
            homeUI, WhileAlive([this] { homeUI->LevelDataSourceChanged(levelSources::zapbot2, 0); }));
    });
}

void Announcer::AnimAnnouncement(VoidDelegate callback) {
    announcementFader->Init(std::move(callback));
}

} // namespace flonk
