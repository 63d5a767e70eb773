/*
 * Runs HTTPS requests through one curl multi handle without blocking the caller. Creating a
 * request builds its transfer, which lists itself as under way; Http::Poll then lets curl work,
 * and a transfer that ends is given its error text and taken off the list. Received bytes gather
 * in the transfer's body through a curl callback. Transfers share a client that holds the
 * connections, the cookies and the list, and finishing or destroying a transfer detaches it from
 * that client.
 */
#include "engine/platform/Http.h"

#include <algorithm>
#include <optional>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/Reset.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"

namespace flonk {

namespace {

constexpr double defaultTimeoutSeconds = 15;
// Several times the largest honest reply, a page of a hundred shared levels.
constexpr std::size_t maxBodyBytes = 16 << 20;

// What requests share: connections and cookies. Each request keeps it alive, past a reset too.
struct Client {
    Client() { curl_share_setopt(cookies, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE); }
    Client(const Client&) = delete;

    ~Client() {
        curl_multi_cleanup(multi);
        curl_share_cleanup(cookies);
    }

    CURLM* multi = curl_multi_init();
    CURLSH* cookies = curl_share_init();
    std::vector<HttpRequest::Transfer*> underWay;
};

std::shared_ptr<Client> currentClient;
double timeoutSeconds = defaultTimeoutSeconds;

const OnReset reset([] {
    currentClient.reset();
    timeoutSeconds = defaultTimeoutSeconds;
});

std::shared_ptr<Client> SharedClient() {
    // A local static runs curl's global set-up once per process, before the first client is made;
    // later clients reuse it.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!currentClient)
        currentClient = std::make_shared<Client>();
    return currentClient;
}

std::string Escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

std::string EncodeForm(const HttpForm& form) {
    std::string text;
    // The fields a = "1 2" and b = "x&y" become a=1%202&b=x%26y, so a separator inside a value
    // cannot split it.
    for (const auto& [key, value] : form)
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", Escape(key), Escape(value));
    return text;
}

} // namespace

struct HttpRequest::Transfer {
    Transfer(const std::string& url, const std::optional<std::string>& postBody) {
        // Listed even when offline, so that the next Poll finds the transfer without a handle and
        // finishes it with an error.
        client->underWay.push_back(this);
        if (!Device::IsInternetReachable())
            return;
        handle = curl_easy_init();
        Configure(url);
        // Curl copies the text, which may be gone before the transfer runs, and this option also
        // turns the request into a POST.
        if (postBody)
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
        curl_multi_add_handle(client->multi, handle);
    }

    ~Transfer() { Detach(); }

    void Configure(const std::string& url) {
        const Config& config = Config::Get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_SHARE, client->cookies);
        curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");
        // Read here once, so a later SetTimeout affects only requests made after it; 15 seconds
        // become 15000 milliseconds.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        // Abandoning a request must not wait for a slow name lookup.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
        if (config.IsServerOnThisMachine())
            curl_easy_setopt(handle, CURLOPT_PROXY, "");
        if (!config.serverCaFile.empty()) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, config.serverCaFile.c_str());
            curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
        }
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        // Taking fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which
        // Describe words as an oversized reply. What came earlier stays in the body.
        if (body.size() + count > maxBodyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    std::string Describe(CURLcode outcome) const {
        if (outcome == CURLE_WRITE_ERROR)
            return "The reply is too large";
        if (outcome != CURLE_OK)
            return curl_easy_strerror(outcome);
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // A 404 is a completed transfer to curl, so the status has to be checked here; the result
        // is then "HTTP error 404".
        return status >= 400 ? fmt::format("HTTP error {}", status) : std::string();
    }

    void Finish(std::string outcome) {
        error = std::move(outcome);
        isDone = true;
        Detach();
    }

    // Runs on finishing and again on destruction; the emptied handle makes the second call
    // harmless. The easy handle must leave the multi handle before it is cleaned up.
    void Detach() {
        std::erase(client->underWay, this);
        if (!handle)
            return;
        curl_multi_remove_handle(client->multi, handle);
        curl_easy_cleanup(std::exchange(handle, nullptr));
    }

    const std::shared_ptr<Client> client = SharedClient();
    // None for a request made while the device is offline.
    CURL* handle = nullptr;
    bool isDone = false;
    std::string body;
    std::string error;
};

HttpRequest::HttpRequest(const std::string& url) : transfer(std::make_unique<Transfer>(url, std::nullopt)) {}

HttpRequest::HttpRequest(const std::string& url, const HttpForm& form)
    : transfer(std::make_unique<Transfer>(url, EncodeForm(form))) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const {
    return transfer->isDone;
}

const std::string& HttpRequest::Body() const {
    return transfer->body;
}

const std::string& HttpRequest::Error() const {
    return transfer->error;
}

void Http::Poll() {
    if (!currentClient || currentClient->underWay.empty())
        return;
    // Finish erases from underWay, so the loop goes over a copy.
    for (HttpRequest::Transfer* transfer : std::vector(currentClient->underWay)) {
        if (!transfer->handle)
            transfer->Finish("The device is offline");
    }

    int count = 0;
    curl_multi_perform(currentClient->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(currentClient->multi, &count)) {
        HttpRequest::Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Describe reads the result and the status first, since Finish frees the handle that they
        // depend on.
        transfer->Finish(transfer->Describe(message->data.result));
    }
}

void Http::WaitForAll() {
    // Polling comes first, because an offline transfer gives curl nothing to wait for. Each wait
    // ends on network activity or after 100 milliseconds.
    for (Poll(); currentClient && !currentClient->underWay.empty(); Poll())
        curl_multi_poll(currentClient->multi, nullptr, 0, 100, nullptr);
}

void Http::SetTimeout(double seconds) {
    timeoutSeconds = seconds;
}

} // namespace flonk
