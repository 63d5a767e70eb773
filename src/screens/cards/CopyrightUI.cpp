#include "screens/cards/CopyrightUI.h"

#include <fmt/core.h>

#include "engine/data/Text.h"
#include "engine/platform/Config.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr int firstYear = 2018;

} // namespace

CopyrightUI::CopyrightUI() : Modal(640) {
    auto ui = Ui(card);
    ui.Paragraph("copyrightText")->SetText(Notice(fmt::format("{}-{}", firstYear, DateTime::Now().Year())));
    versionText = ui.Caption("versionText");
    ShowVersion();
    GameManager::AddUpdateLanguageListener({this, &CopyrightUI::ShowVersion});

    if (!Config::Get().termsLink.empty())
        ui.Button("touButton", "terms of use", palette::navy).OnClick({this, &CopyrightUI::TouButtonPressed});
    if (!Config::Get().privacyLink.empty())
        ui.Button("ppButton", "privacy policy", palette::navy).OnClick({this, &CopyrightUI::PpButtonPressed});
    ui.Button("doneButton", "done", palette::green).OnClick({this, &CopyrightUI::DoneButtonPressed});
}

std::string CopyrightUI::Notice(const std::string& years) {
    // The configured text may already hold a sign, so that is taken out before one is put in
    // front: "© Studio" with "2018-2027" becomes "© 2018-2027 Studio". Trimming drops the space
    // left behind.
    return fmt::format("© {} {}", years, Text::Trim(Text::Replace(Config::Get().copyrightText, "©", "")));
}

void CopyrightUI::ShowVersion() {
    versionText->SetText(Localize("version") + " " + GameManager::GetAppVersion());
}

void CopyrightUI::TouButtonPressed() {
    Device::OpenLink(Config::Get().termsLink);
}

void CopyrightUI::PpButtonPressed() {
    Device::OpenLink(Config::Get().privacyLink);
}

} // namespace flonk
