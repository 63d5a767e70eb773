#pragma once

#include "screens/events/common/EventButton.h"

namespace flonk {

class CoinEventManager;

// The home button of an event whose coins are spent at home, in the colours and picture of the occurrence that is
// running or due. Its badge counts the coins there are to spend.
class CoinEventButton : public EventButton {
public:
    void Init() override;

protected:
    CoinEventButton(CoinEventManager& event, const std::string& englishTitle);

    // Localised.
    virtual std::string TitleOf() const = 0;

    unsigned AvailableCount() const override;
    std::string ActiveTimerSuffix() const override;
    void OnUpdateLanguage() override;

    CoinEventManager& event;
};

} // namespace flonk
