#pragma once

#include "screens/home/announcements/CalloutUI.h"

namespace flonk {

// Gives an hour of unlimited tries, with an excuse for each day of the week.
class CalloutFreePlayUI : public CalloutUI {
public:
    using CalloutUI::CalloutUI;

    void OnStart() override;

private:
    void OnChosen() override;
};

} // namespace flonk
