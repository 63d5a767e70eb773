#pragma once

#include "screens/home/announcements/CalloutUI.h"

namespace flonk {

// Offers the device's language, under that language's own name.
class CalloutLanguageUI : public CalloutUI {
public:
    explicit CalloutLanguageUI(CalloutSpec spec);

    void OnStart() override;

private:
    Ref<Label> languageText;
};

} // namespace flonk
