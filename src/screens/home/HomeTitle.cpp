#include "screens/home/HomeTitle.h"

#include "engine/draw/Painter.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "kit/Chuff.h"
#include "kit/Ui.h"
#include "screens/cards/ItemParade.h"

namespace flonk {
namespace {

// Fat letters with a dark rim and a lip, like the buttons. The font has one weight, so the fat is drawn on.
class LogoLabel : public Label {
public:
    LogoLabel() : Label("", FittingText(92)) {}

protected:
    void Paint(Painter& painter) override {
        constexpr int stamps = 20;
        const auto around = [&](float radius, float drop, const Gradient& fill) {
            for (int i = 0; i < stamps; ++i)
                painter.DrawText(Lines(), Bounds().min + Direction(360.0f * i / stamps) * radius - Vec2{0, drop}, fill);
        };
        around(6.5f, 6, palette::darkText);
        around(6.5f, 0, palette::darkText);
        around(2.2f, 0, PaintedGradient());
    }
};

} // namespace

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
