#include "driver/Gallery.h"

#include "kit/Backdrop.h"
#include "kit/Chuff.h"
#include "kit/Modal.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

class SampleCard : public Modal {
public:
    SampleCard() : Modal(720) {
        AddTitle("¿empezar de nuevo?");
        AddCloseButton({this, &SampleCard::Close});
        auto ui = Ui(card);
        ui.Well().Paragraph("bodyText", "Съешь же ещё этих мягких французских булок, да выпей чаю, пока уровень ждёт.");
        auto buttons = ui.Row();
        buttons.Button("noButton", "no", palette::navy).Grow().OnClick({this, &SampleCard::Close});
        buttons.Button("yesButton", "sí, por favor", palette::green).Icon("check").Grow();
    }

private:
    void Close() { SetActive(false); }
};

void AddButtons(Ui<Widget> column, Ref<SampleCard> card) {
    column.Title("logoText", "flOnk!").FontSize(72)->SetGradient({palette::gold, palette::coral});
    column.Button("cardButton", "open a card").Subtitle("chapter 1").OnClick({card, [card] { card->SetActive(true); }});
    column.Button("glowButton", "play", palette::green).Icon("play")->glowColor = palette::gold;
    column.Button("longButton", "продолжить игру без ограничений", palette::pink);
    column.Button("disabledButton", "locked", palette::orange).Icon("lock")->SetInteractable(false);

    auto panel = column.Panel();
    panel.Caption("iconsText", "icons");
    auto grid = panel.Grid(3);
    unsigned count = 0;
    for (const std::string icon : {"bolt", "shuffle", "heart", "key", "gift", "settings"})
        grid.IconButton(icon + "Button", icon, palette::purple, 80).Badge("badge")->SetCount(count = count * 3 + 1);
}

void AddList(Ui<Widget> column) {
    auto entries = Ui(column.Panel().Pad(4).Grow().List("list").Grow()->Content());
    for (int number = 1; number <= 16; ++number) {
        auto entry = entries.Button("entryButton", "", number < 4 ? palette::green : palette::navy);
        entry.Text("nameText", "level " + std::to_string(number)).Left().Grow();
        auto tick = entry.Picture("tickImage", Icon(number < 4 ? "check" : "star"), 36);
        entry.OnClick({tick, [tick] { Chuff(*tick); }});
    }
}

void AddControls(Ui<Widget> column) {
    auto panel = column.Panel().Gap(14);
    panel.Switch("soundToggle", "sonido")->SetOn(true);
    panel.Switch("musicToggle", "музыка");
    auto bar = panel.Bar("bar", palette::gold);
    panel.Slider("slider").OnChange(&*bar, [bar](float value) { bar->SetFraction(value); })->SetValue(0.6f);
    panel.LabeledRow("moves").Stepper("stepper")->valueText->SetText("25");
    panel.Dropdown("dropdown", {"English", "Español", "Русский", "Igpay Atinlay"});
    panel.Field("nameField", "your name");
    panel.Field("infoField", "a hint for the player", 3);
    panel.Paragraph("richText", "¡haz <color=#ffd648>zap</color> a 30 fichas rojas y gánate una llave!").Rich();

    auto mask = column.Stack().Height(70).Mask();
    mask.Picture("maskedImage", Icon("star"), 140).Tint(palette::gold).Pin(anchor::top);
}

} // namespace

void BuildGallery(Node& root) {
    root.Add<Backdrop>("backdrop", Color::Hex(0x4a74b4));
    auto columns = Ui(root.Add<Canvas>("canvas")).AsRow(24).Pad(32);
    AddButtons(columns.Column().Grow().MaxWidth(420).Align(anchor::top), root.AddHidden<SampleCard>("card"));
    AddList(columns.Column().Grow().MaxWidth(540));
    AddControls(columns.Column().Grow().MaxWidth(460).Align(anchor::top));
}

} // namespace flonk
