#include "screens/home/HomeTitle.h"

#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "kit/Chuff.h"
#include "kit/LogoLabel.h"
#include "kit/Ui.h"
#include "screens/cards/ItemParade.h"

namespace flonk {

HomeTitle::HomeTitle() {
    auto ui = Ui(this).AsColumn(4);
    logoText = ui.Add<LogoLabel>("logoText").Height(104);
    ui.Add<ItemParade>("itemParade", 46.0f, 6.0f);
    clicked.Add({this, [this] { Chuff(*logoText); }});
}

void HomeTitle::InitLogoAlt() {
    logoText->SetText(Localize(GameManager::GetAppName()));
    logoText->SetColor(Color::White());
}

void HomeTitle::SetLogoGradient(Gradient gradient) {
    logoText->SetGradient(gradient);
}

} // namespace flonk
