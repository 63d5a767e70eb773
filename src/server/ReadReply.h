#pragma once

#include "foundation/utils/Utils.h"
#include "server/WebManager.h"

namespace flonk {

// Names and lists that screens show as they come are cut down to sizes that a screen can hold. The level library does
// the same for the levels that it takes in.
void PinToLimits(WebActionStatusSpec& status);
void PinToLimits(WebPlayerNameSpec& player);
void PinToLimits(CloudCreatorData& creatorData);
void PinToLimits(WebLevelStatsData& statsData);

// Turns a callback that wants a record into one that takes a reply's body. No callback stays no callback.
template <class Reply>
ServerRawDataListenerCallback ReadReply(ServerTypedDataListenerCallback<Reply> callback) {
    if (!callback)
        return {};
    return [callback](const std::string& body, std::string error) {
        Reply reply;
        if (error.empty() && !FromJson(Utils::UnescapeJsonDataFromWeb(body), reply, error))
            error = "json exception parsing server response: " + error;
        if constexpr (requires { PinToLimits(reply); })
            PinToLimits(reply);
        callback(reply, error);
    };
}

} // namespace flonk
