/*
 * Grants the free hour and words the callout to suit the day. OnChosen makes the gift when the
 * callout is found to be due, while OnStart replaces the empty texts of the spec.
 */
#include "screens/home/announcements/CalloutFreePlayUI.h"

#include "engine/base/Random.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Label.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"
#include "hub/language/Localize.h"
#include "kit/GlossButton.h"

namespace flonk {
namespace {

// The texts below promise one hour in words, so a change here needs a change there.
constexpr float freeMinutes = 60;

// From Sunday on.
constexpr std::pair<const char*, const char*> titleDescPairs[] = {
    {"random act of kindness!", "you just got one hour of unlimited level tries for no particular reason!"},
    {"got a case of the mondays?", "maybe this will help:\nyou just received one hour of unlimited level tries!"},
    {"it's taco tuesday!", "...except instead of tacos, you get one hour of unlimited level tries!"},
    {"happy hump day!", "it's all downhill from here:\nyou just got one hour of unlimited level tries!"},
    {"thursday's sun report", "due to a spike in solar flare activity, you get one hour of unlimited level tries!"},
    {"it's the friday afternoon club",
     "or morning, evening, whatever...\nanyway, you get one hour of unlimited level tries!"},
    {"weekend warrior special!", "you just got one hour of unlimited level tries!"}};

constexpr const char* buttonTitles[] = {"far out", "peachy", "gnarly", "rad", "cool", "noice"};

} // namespace

// Runs before the announcement flash, so the player has the time whichever way the panel is
// closed, and closing it grants nothing more.
void CalloutFreePlayUI::OnChosen() {
    GameManager::IncUnlimitedLivesTimer(freeMinutes);
}

void CalloutFreePlayUI::OnStart() {
    // The weekday is the index, with Sunday as 0: a Wednesday gives 3, "happy hump day!". The
    // table therefore needs exactly one entry for each day, in this order.
    const auto [title, desc] = titleDescPairs[DateTime::Now().DayOfWeek()];
    titleText->SetText(Localize(title));
    descText->SetText(GameManager::GetLanguageManager().LocalizeNewlineString(desc));
    doneButton->TitleText()->SetText(Localize(Random::Pick(buttonTitles)));
}

} // namespace flonk
