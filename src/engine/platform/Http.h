#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace flonk {

// The fields of a form, in the order in which they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

// One HTTPS request, under way from its creation. It moves on only in Http::Poll, so it is never
// done inside the call that made it, and destroying it abandons it. Certificates are verified, and
// cookies are kept for the whole run.
class HttpRequest {
public:
    // A GET.
    explicit HttpRequest(const std::string& url);
    // A POST of the form, URL-encoded.
    HttpRequest(const std::string& url, const HttpForm& form);
    ~HttpRequest();

    bool IsDone() const;
    // What arrived, also when the request failed.
    const std::string& Body() const;
    // Empty on success. A status of 400 or more, a time-out and an oversized reply are errors.
    const std::string& Error() const;

    struct Transfer;

private:
    std::unique_ptr<Transfer> transfer;
};

namespace Http {

// Moves every request on, without waiting. The engine calls it once a frame.
void Poll();
// Waits until no request is under way: how virtual time stays independent of the network.
void WaitForAll();
// How long a request may take, in seconds of the system's clock. A reset makes it 15 again.
void SetTimeout(double seconds);

} // namespace Http

} // namespace flonk
