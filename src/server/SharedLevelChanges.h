#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "hub/unlocks/FanfareSpec.h"

namespace flonk {

class WebManager;
struct LevelData;

// What the player asks of the server about one of their own levels.
enum class SharedLevelAction { share, sync, unshare };

// The changes to the player's shared levels that wait for the server's word. Sending one books it in the local record
// at once, together with the change itself, and any reply but success puts the record back. A client's requests end
// with its scene, and all of them with the game, so a change sent on a home screen that was left, or by a game that
// quit, before the reply came waits in the record: the next home screen sends it again, and tells the player how it
// went.
namespace SharedLevelChanges {

// Whether the server took the change; the record is settled by then.
using Reply = Callback<bool>;

// Books the change and sends it through the client. The reply goes to onReply, which may be skipped with its owner.
void Send(WebManager& client, SharedLevelAction action, std::shared_ptr<const LevelData> level, Reply onReply);

// Sends again each change whose client has gone, and calls back once for each reply, with a notice for the player.
void Resume(WebManager& client, Callback<const FanfareSpec&> onNotice);

// How many levels the record counts as shared.
unsigned CountShared();

// Changes that wait for a reply, sent or left behind.
std::size_t CountWaiting();

} // namespace SharedLevelChanges
} // namespace flonk
