/*
 * Fills three lists from the game's assets: bug bounties, sound clips and tip panels. Each screen
 * builds its list in its constructor, and the tips can also be cleared and built again from
 * outside. Pressing a sound plays it through the one audio source of its screen.
 */
#include "developer/screens/TestAssetScreens.h"

#include <ranges>

#include "developer/DevKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/data/Crypto.h"
#include "engine/data/Resources.h"
#include "engine/scene/Templates.h"
#include "events/rewards/BugBountyData.h"
#include "hub/GameManager.h"
#include "hub/unlocks/TipPanelManager.h"

namespace flonk {

TestBugBountyUI::TestBugBountyUI() {
    const auto ui = Ui<Widget>(this).AsColumn();
    const auto head = ui.Row();
    const Ref<TextField> guidText = head.Field("guidText").Grow();
    // The id is only put in the field; nothing is stored. The lambda copies the reference, since
    // the local variable is gone by the time of a press.
    dev::Button(head, "guidButton", "new id", {this, [=] { guidText->SetText(Crypto::NewUuid()); }});

    RefreshBounties(ui.List("bountyList").Grow()->Content());
}

void TestBugBountyUI::RefreshBounties(Ref<Widget> container) {
    const std::vector<std::string> names = Resources::List("BugBounties");
    // Walks the names backwards, so the latest bounty leads as long as List returns the oldest
    // first.
    for (const std::string& name : std::views::reverse(names)) {
        const auto bounty = Resources::Load<BugBountyData>("BugBounties/" + name);
        if (!bounty)
            continue;
        const auto button = Ui(container).Add<GlossButton>("bountyButton", palette::navy).AsColumn(6);
        button.OnClick({this, [] { Log("boo"); }});
        dev::Text(button, "flavorText",
                  fmt::format("{} • {} {} • player {}", name,
                              bounty->bountyFlavor.empty() ? "bug" : bounty->bountyFlavor, bounty->rewardId,
                              bounty->playerId));
        button.Field("descText")->SetText(bounty->bugDesc);
    }
}

TestSoundUI::TestSoundUI() {
    audioSource = Add<AudioSource>("audioSource");
    CreateSoundButtons(Ui<Widget>(this).List("soundList").Fill()->Content());
}

// Starts a heading and a grid whenever the folder differs from the previous clip's, so the clips
// of a folder must come one after another to share a heading. "Audio/Sounds/Wood/Tap" falls under
// "Audio/Sounds/Wood". The first clip that passes the filter always differs from the empty start
// value, so grid is set before a button needs it.
void TestSoundUI::CreateSoundButtons(Ref<Widget> themes) {
    std::string folder;
    Ref<Widget> grid;
    for (const AudioClip audioClip : AudioClip::All()) {
        const std::string path = audioClip.Path();
        if (!path.starts_with("Audio/Sounds/"))
            continue;
        if (const std::string clipFolder = path.substr(0, path.rfind('/')); clipFolder != folder) {
            dev::Text(themes, "folderText", folder = clipFolder);
            grid = Ui(themes).Grid(0, 8);
        }
        dev::Button(grid, "soundButton", audioClip.Name(),
                    {this, [this, audioClip] { audioSource->PlayOneShot(audioClip); }})
            .Width(262);
    }
}

TestTipPanelUI::TestTipPanelUI() {
    tipPanelContainer = Ui<Widget>(this).List("tipList").Fill()->Content();
    CreateTipPanels();
}

// Appends to what is there, so DestroyTipPanels must come first when the list is built again.
void TestTipPanelUI::CreateTipPanels() {
    for (const ObjectTemplate* tip : GameManager::GetTipPanelManager().GetTipPanelTemplateList())
        tip->Create(*Ui(tipPanelContainer).Panel().Hug());
}

void TestTipPanelUI::DestroyTipPanels() {
    tipPanelContainer->DestroyChildren();
}

} // namespace flonk
