#pragma once

#include "foundation/Utils.h"
#include "server/WebManager.h"

namespace flonk {

// Turns a callback that wants a record into one that takes a reply's body. No callback stays no callback.
template <class Reply>
ServerRawDataListenerCallback ReadReply(ServerTypedDataListenerCallback<Reply> callback) {
    if (!callback)
        return {};
    return [callback](const std::string& body, std::string error) {
        Reply reply;
        if (error.empty() && !FromJson(Utils::UnescapeJsonDataFromWeb(body), reply, error))
            error = "json exception parsing server response: " + error;
        callback(reply, error);
    };
}

} // namespace flonk
