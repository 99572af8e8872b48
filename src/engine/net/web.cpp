/*
 * Fetches web addresses with libcurl, one thread for each transfer, and hands the answers to
 * callbacks on the thread that calls deliverAnswers(). start() launches fetch() on a worker with
 * its own copy of the address and limits, and the result comes back through a future. The list of
 * transfers has no lock, so starting and delivering belong on the same thread.
 */
#include <algorithm>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/net/web_system.h"

namespace umber {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kStopCheckMs = 50;

struct Download {
    std::string body;
    std::size_t maxBytes;
};

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
    Download& download = *static_cast<Download*>(target);
    // Returning fewer bytes than offered makes curl end with CURLE_WRITE_ERROR, which fetch()
    // reports as too large an answer. A body of exactly maxBytes still passes.
    if (download.body.size() + count > download.maxBytes) return 0;
    download.body.append(bytes, count);
    return count;
}

/// Like curl_easy_perform, but gives up promptly when asked to.
CURLcode perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(driver.get(), request);
    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(driver.get(), nullptr, 0, kStopCheckMs, nullptr);

    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &running);
    // A message exists only for a transfer that has ended, so a stop midway leaves none. The
    // result is copied out because removing the handle invalidates the message.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), request);
    return code;
}

WebResponse fetch(const std::stop_token& stop, const std::string& url, WebLimits limits) {
    if (!web::isWebAddress(url)) return {.error = "not an http or https address"};
    [[maybe_unused]] static const CURLcode libraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT);

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* request = owner.get();
    Download download{.maxBytes = limits.maxBytes};
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    // Without this curl may use signals for its timeouts, which does not suit worker threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, long(limits.timeout * 1000));
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &download);

    const CURLcode code = perform(request, stop);
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    switch (code) {
        case CURLE_OK: return {.body = std::move(download.body)};
        case CURLE_HTTP_RETURNED_ERROR: return {.error = fmt::format("the server answered with status {}", status)};
        case CURLE_WRITE_ERROR: return {.error = fmt::format("the answer is larger than {} bytes", limits.maxBytes)};
        default: return {.error = curl_easy_strerror(code)};
    }
}

}  // namespace

WebSystem::~WebSystem() {
    // All are asked first, so they wind down side by side; the threads are joined afterwards, when
    // transfers_ is destroyed.
    for (Transfer& transfer : transfers_) transfer.worker.request_stop();
    current_ = nullptr;
}

void WebSystem::start(std::string url, Callback<const WebResponse&> answer, WebLimits limits) {
    std::packaged_task<WebResponse(std::stop_token)> task(
        [url = std::move(url), limits](std::stop_token stop) { return fetch(stop, url, limits); });
    // Braces evaluate from left to right, so the future is taken before the task moves into the
    // thread. The jthread passes its own stop token to the task.
    transfers_.push_back({std::move(answer), task.get_future(), std::jthread(std::move(task))});
}

void WebSystem::deliverAnswers() {
    auto transfer = transfers_.begin();
    // Counted beforehand, so a transfer that a callback starts waits for the next call; list
    // iterators stay valid meanwhile.
    for (std::size_t left = transfers_.size(); left > 0; --left) {
        const auto present = transfer++;
        if (present->response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        present->answer(present->response.get());
        transfers_.erase(present);
    }
}

void web::get(std::string url, Callback<const WebResponse&> answer, WebLimits limits) {
    WebSystem::current().start(std::move(url), std::move(answer), limits);
}

bool web::isWebAddress(std::string_view url) {
    const bool plain = std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
    return plain && (url.starts_with("http://") || url.starts_with("https://"));
}

std::string web::encode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Bytes from 128 up are escaped one by one: "é" in UTF-8 becomes %C3%A9.
        const bool safe = (byte < 128 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != text.npos;
        encoded += safe ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace umber
