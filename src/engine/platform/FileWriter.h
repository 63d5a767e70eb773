#pragma once

#include <memory>
#include <string>

// Whole files written by one background thread, so that no frame waits for the disk. Writes are done in the order
// they were asked for, each with Files::Write (a temporary file, synced, then renamed), and a newer write of a path
// replaces one that the writer has not begun. The writer never logs: its failures are logged on the main thread, at
// the next call here.
namespace flonk::FileWriter {

// What a write puts in the file. Its bytes are asked for on the writer's thread, so making them must not touch the
// game or the configuration.
class Contents {
public:
    virtual ~Contents() = default;
    virtual std::string Bytes() const = 0;
};

// `failure` begins the line logged if the write fails. The temporary path is Files::Write's unless given.
void Write(std::string path, std::shared_ptr<const Contents> contents, std::string failure,
           std::string temporaryPath = {});

// The newest contents asked for the path and not yet in place, if any.
std::shared_ptr<const Contents> Pending(const std::string& path);

// Waits until nothing of the path is waiting or being written. Dropping forgets what has not begun.
void Settle(const std::string& path, bool drop = false);

// As Settle, and gives the failure of the path's last write, if it failed, instead of logging it.
std::string SettleAndTakeFailure(const std::string& path);

// Waits until every write asked for is in place. The engine does so as it stops, and a reset again after that.
void Flush();

} // namespace flonk::FileWriter
