#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "hub/levels/CloudChapterDataSpec.h"
#include "hub/levels/LevelSuite.h"

namespace flonk {

struct LevelTrySpec;
struct WebActionStatusSpec;

// A reply and an error text, which is empty on success. With an error the reply is an empty record.
template <class Reply>
using ServerTypedDataListenerCallback = Callback<const Reply&, const std::string&>;

// What the hub asks of the game server. The client is a node of the current scene, and a scene may have none.
class IServerClient {
public:
    virtual void PlayerLevelTryNew(const LevelTrySpec& playerLevelTrySpec,
                                   ServerTypedDataListenerCallback<WebActionStatusSpec> callback) = 0;
    virtual void GetLevelSuiteData(const std::string& levelSuiteName,
                                   ServerTypedDataListenerCallback<LevelSuite> callback) = 0;
    virtual void GetCloudChapterData(const std::string& chapterName, unsigned chapterChunk,
                                     ServerTypedDataListenerCallback<CloudChapterDataSpec> callback) = 0;

    // The statistics of the levels of the current suite.
    virtual void GetLevelSuiteStatsData(ServerTypedDataListenerCallback<WebLevelStatsData> callback) = 0;

protected:
    ~IServerClient() = default;
};

} // namespace flonk
