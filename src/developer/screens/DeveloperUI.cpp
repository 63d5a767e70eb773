/*
 * Builds the developer scene: a backdrop, a row of tab buttons and a container that holds one page
 * at a time. A tab destroys the old page and builds its own, so pages keep no state between
 * visits. The constructor adds the levels page itself, so the scene opens on it without a press.
 */
#include "developer/screens/DeveloperUI.h"

#include "developer/DevKit.h"
#include "developer/screens/TestAssetScreens.h"
#include "developer/screens/TestLevelSuiteUI.h"
#include "developer/screens/TestPlayerDataUI.h"
#include "engine/scene/Stage.h"
#include "hub/SceneNames.h"
#include "kit/Backdrop.h"

namespace flonk {

template <class Page>
void DeveloperUI::AddTab(Ref<Widget> tabs, const std::string& name) {
    const auto open = [this] {
        // The open page's own tab does the same, which reloads that page.
        pageContainer->DestroyChildren();
        pageContainer->Add<Page>("page")->Fill();
    };
    dev::Button(tabs, name + "Button", name, {this, open}, palette::blue).Grow();
}

DeveloperUI::DeveloperUI() {
    Add<Backdrop>("backdrop", palette::slate);
    const auto ui = Ui<Widget>(this).AsColumn(16).Pad(24, 20);
    const auto tabs = ui.Row();
    pageContainer = ui.Stack().Grow();
    AddTab<TestLevelSuiteUI>(tabs, "levels");
    AddTab<TestPlayerDataUI>(tabs, "save record");
    AddTab<TestBugBountyUI>(tabs, "bounties");
    AddTab<TestSoundUI>(tabs, "sounds");
    AddTab<TestTipPanelUI>(tabs, "tips");
    dev::Button(tabs, "homeButton", "home", {this, [] { Stage::Load(sceneNames::home); }}).Grow();
    Ui(pageContainer).Add<TestLevelSuiteUI>("page").Fill();
}

} // namespace flonk
