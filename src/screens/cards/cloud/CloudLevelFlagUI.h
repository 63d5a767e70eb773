#pragma once

#include "kit/Modal.h"

namespace flonk {

class FlagForm;

// Takes true when flags were saved, and false on cancel.
using CloudLevelFlagDoneCallback = Callback<bool>;

// The dialog for flagging the shared level being played. It closes without waiting for the server; should the flags
// not get there, the player's record quietly returns to what it was.
class CloudLevelFlagUI : public Modal {
public:
    CloudLevelFlagUI();

    void Init(const std::string& newLevelId, CloudLevelFlagDoneCallback callback);
    void SaveFlagButtonPressed();
    void CancelButtonPressed() { Close(false); }

private:
    void Close(bool saved);

    Ref<FlagForm> flagForm;
    std::string levelId;
    CloudLevelFlagDoneCallback doneCallback;
};

} // namespace flonk
