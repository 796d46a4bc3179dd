#pragma once
// The HTTP transport under URLLoader (and anything else that fetches over HTTP): libcurl's
// multi interface, one multi handle per event loop, polled by the loop as an IoSource. No
// thread per request; every callback runs from a turn of the loop, never inside start().
//
//   HttpHandle h = Http::start(std::move(request), {
//       .onOpen = [] { ... },
//       .onProgress = [](std::uint64_t loaded, std::uint64_t total) { ... },
//       .onDone = [](HttpResponse& r) { ... } });
//   h.cancel();   // aborts at once: the connection is dropped, no callback runs any more
//
// Per loop: one connection cache (connections are reused), an in-memory cookie jar, a DNS and
// TLS session cache. Redirects are followed (http and https only, at most kMaxRedirects),
// gzip and deflate replies are accepted, HTTPS certificates are verified. Every transfer ends
// after the safety time-out (a setting, default 60 s) with an error.
//
// Every reply body is bounded (HttpRequest::maxBodyBytes, 64 MiB unless the request says
// otherwise): a Content-Length over the limit ends the transfer before the body is read, and a
// body (as decoded) that grows past it ends the transfer at that point; both fail with
// HttpResponse::tooLarge and no body. Bodies are collected in blocks, so a body near the limit
// never needs twice its size while it arrives.
//
// When the loop goes away (Singletons::reset, EventLoop::install) its transfers are aborted
// and dropped without callbacks; handles to them become inactive.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct HttpRequest {
    std::string url;
    std::string method = "GET";        // "GET", "POST", "PUT", "DELETE", "HEAD", "OPTIONS"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;                  // sent when hasBody (POST and PUT)
    bool hasBody = false;
    bool followRedirects = true;
    // The largest reply body taken (decoded bytes); at most ByteArray::kMaxLength.
    static constexpr std::uint64_t kDefaultMaxBodyBytes = std::uint64_t(64) << 20;
    std::uint64_t maxBodyBytes = kDefaultMaxBodyBytes;
    // Set: the reply body is written to this file as it arrives (the file created or emptied
    // when the transfer starts) and none of it is kept in memory: HttpResponse::body stays
    // empty and bodyBytes counts what was written. A file that cannot be opened or written
    // fails the transfer (ok false, the error naming the file). The file is the caller's to
    // keep or remove, whatever the outcome.
    std::string bodyFile;
};

struct HttpResponse {
    // Transport outcome: false when no complete reply arrived (refused, reset, truncated,
    // time-out, too many redirects, a bad certificate). An HTTP error status is a transport
    // success with that status.
    bool ok = false;
    bool timedOut = false;
    bool blocked = false;              // not an http or https URL: nothing was sent
    bool tooLarge = false;             // the body was over maxBodyBytes: ended, body dropped
    std::string error;                 // libcurl's text (or the limit's) when !ok
    int status = 0;                    // 0 when no reply status was received
    std::string url;                   // the final URL (after redirects)
    bool redirected = false;
    // The final reply's headers in arrival order (names as sent).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;                  // decoded (gzip/deflate undone); kept on errors too
    std::uint64_t bodyBytes = 0;       // the decoded body's length (also with a bodyFile)
};

struct HttpCallbacks {
    std::function<void()> onOpen;                                    // the first turn after start
    std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;  // total 0: unknown
    std::function<void(HttpResponse&)> onDone;                       // last callback
};

namespace detail {
struct HttpTransfer;
}

// A started transfer. Move-only; destroying an active handle cancels the transfer.
class HttpHandle {
public:
    HttpHandle() = default;
    HttpHandle(HttpHandle&&) noexcept = default;
    HttpHandle& operator=(HttpHandle&& o) noexcept;
    HttpHandle(const HttpHandle&) = delete;
    HttpHandle& operator=(const HttpHandle&) = delete;
    ~HttpHandle();

    // Still running (no onDone yet, not cancelled, loop still there)?
    bool active() const;
    // Removes the transfer from the multi handle and closes its connection if the reply was
    // not complete; no callback runs afterwards. Safe from inside a callback; no effect when
    // inactive.
    void cancel();

private:
    friend class Http;
    explicit HttpHandle(std::weak_ptr<detail::HttpTransfer> t) : t_(std::move(t)) {}
    std::weak_ptr<detail::HttpTransfer> t_;
};

class Http {
public:
    static constexpr long kMaxRedirects = 10;
    static constexpr double kDefaultSafetyTimeoutMs = 60000;

    // Starts a transfer on the current loop's multi handle (made on first use). A URL that is
    // not http or https, or a malformed one, fails on the next turn through onDone.
    static HttpHandle start(HttpRequest request, HttpCallbacks callbacks);

    // The transport safety time-out for transfers started from now on; values <= 0 or NaN
    // restore the default. Back to the default at every Singletons::reset.
    static double safetyTimeoutMs();
    static void setSafetyTimeoutMs(double ms);

    // Transfers running on the current loop (0 without a multi handle).
    static std::size_t activeTransfers();
};

}  // namespace rt
