#pragma once

#include "kit/Modal.h"

namespace flonk {

// The language picker, which opens over the settings card. A choice takes effect at once.
class LanguageUI : public Modal {
public:
    LanguageUI();

    void DoneButtonPressed() { SetActive(false); }
};

} // namespace flonk
