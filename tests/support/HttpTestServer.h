#pragma once
// A scripted HTTP/1.1 server on 127.0.0.1 (port 0: the system picks; port() reports it), on
// its own threads (cpp-httplib), bounded in connections and body size, stopped by stop() or
// the destructor (which joins every thread).
//
//   HttpTestServer server;
//   server.enqueue("/login/signin", HttpReply::json(R"({"uid":1})"));   // FIFO per path
//   server.setDefault("/login/time", HttpReply::json("{}"));             // when the FIFO is empty
//   server.setResponder("/echo", [](const RecordedRequest& r) { return HttpReply::text(r.query); });
//   server.enqueue("/slow", HttpReply::json("{}").gated("g1"));          // held until released
//   ... server.releaseGate("g1");
//   auto log = server.requests();                                         // every request seen
//
// A path with neither queued replies nor a default gets the fallback (404, "{}" unless set).
// Replies can wait (before headers, before the body, between chunks), wait behind a gate that
// the test opens, send a body in chunks, claim a longer body than they send and close (a
// truncated body), close before any byte, redirect, or send a gzip-encoded body. A reply
// that waits (delay or gate) watches its connection: a client that goes away meanwhile is
// counted as an abort (aborts(), waitForAborts()), and the waiting reply is dropped.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "rt/Value.h"
#include "support/WaitLimit.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testsupport {

struct HttpReply {
    enum class Fault {
        None,
        CloseBeforeHeaders,  // the connection is shut without a byte of reply
        CloseMidBody,        // Content-Length of the whole body, half of it sent, then closed
        ClaimLength,         // Content-Length claimedLength, the body sent, then closed
        Endless,             // chunked, the body repeated until the client goes (or maxWaitMs)
    };

    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    int delayBeforeHeadersMs = 0;
    int delayBeforeBodyMs = 0;
    std::string gate{};        // wait for releaseGate(gate) before the headers
    std::size_t chunkSize = 0;  // > 0: chunked transfer encoding, chunks of this size
    int delayBetweenChunksMs = 0;
    bool gzip = false;         // body sent gzip-encoded with Content-Encoding: gzip
    Fault fault = Fault::None;
    std::uint64_t claimedLength = 0;

    static HttpReply json(std::string body, int status = 200);
    static HttpReply text(std::string body, int status = 200);
    static HttpReply bytes(std::string body, std::string contentType = "application/octet-stream");
    static HttpReply error(int status, std::string body = "");
    static HttpReply redirect(const std::string& location, int status = 302);
    static HttpReply closeBeforeHeaders();
    static HttpReply closeMidBody(std::string body);
    // A Content-Length of `length` (say, a terabyte) before the few bytes of body that follow.
    static HttpReply claimingLength(std::uint64_t length, std::string body = "{");
    // A chunked body that never ends: `piece` again and again (sent as it is, not compressed).
    static HttpReply endless(std::string piece = std::string(64 << 10, ' '));

    HttpReply&& gated(std::string name) && { gate = std::move(name); return std::move(*this); }
    HttpReply&& delayed(int ms) && { delayBeforeHeadersMs = ms; return std::move(*this); }
    HttpReply&& chunked(std::size_t size, int delayMs = 0) && {
        chunkSize = size;
        delayBetweenChunksMs = delayMs;
        return std::move(*this);
    }
    HttpReply&& gzipped() && { gzip = true; return std::move(*this); }
    HttpReply&& header(std::string name, std::string value) && {
        headers.emplace_back(std::move(name), std::move(value));
        return std::move(*this);
    }
};

struct RecordedRequest {
    std::size_t index = 0;              // arrival order from 0
    std::string method;
    std::string path;                   // without the query
    std::string query;                  // raw, without "?"
    std::string target;                 // as on the request line
    std::multimap<std::string, std::string> headers;  // names as sent
    std::string body;                   // raw
    std::multimap<std::string, std::string> params;  // query and form values, decoded
    std::string remoteAddr;
    int remotePort = 0;                 // tells connections apart
    std::chrono::steady_clock::time_point at;

    // The first header of that name (case-insensitive); "" when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
    // The body parsed as JSON (rt::JSON); undefined when it does not parse.
    rt::Value json() const;
    // Query or form value by name (decoded); "" when absent.
    std::string param(const std::string& name) const;
};

class HttpTestServer {
public:
    struct Options {
        std::size_t maxConnections = 16;         // worker threads, one per connection
        std::size_t maxBodyBytes = 16u << 20;    // larger request bodies get 413
        int keepAliveSeconds = 5;
        int maxWaitMs = 30000;                   // a delay or gate never holds longer
    };

    HttpTestServer();
    explicit HttpTestServer(Options options);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/"
    std::string baseUrl() const;
    // baseUrl() + path (a leading "/" is dropped).
    std::string url(const std::string& path) const;

    void enqueue(const std::string& path, HttpReply reply);
    void setDefault(const std::string& path, HttpReply reply);
    void setFallback(HttpReply reply);
    // A reply made for each request of the path (when nothing is queued for it); runs on the
    // server's threads.
    using Responder = std::function<HttpReply(const RecordedRequest&)>;
    void setResponder(const std::string& path, Responder responder);
    // Opens a gate (now or before anyone waits at it); gated replies then go out.
    void releaseGate(const std::string& name);
    // Replies waiting at a gate now.
    std::size_t waitingAt(const std::string& name) const;
    bool waitForWaiting(const std::string& name, std::size_t n, int timeoutMs = kWaitLimitMs) const;

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    bool waitForRequests(std::size_t n, int timeoutMs = kWaitLimitMs) const;
    // Clients that closed their connection while a reply waited for them.
    std::size_t aborts() const;
    bool waitForAborts(std::size_t n, int timeoutMs = kWaitLimitMs) const;

    // Stops accepting, drops open connections, joins the threads. Idempotent.
    void stop();

    // A loopback port where nothing listens (a connection is refused).
    static int refusedPort();

private:
    void handle(const httplib::Request& req, httplib::Response& res);
    HttpReply take(const std::string& path);
    // Waits up to ms (or for a gate when gate is non-empty); false when the client went away
    // or the server stops.
    bool hold(const httplib::Request& req, int ms, const std::string& gate);

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};

    mutable std::mutex mu_;
    mutable std::condition_variable cv_;
    std::map<std::string, std::vector<HttpReply>> queued_;
    std::map<std::string, HttpReply> defaults_;
    std::map<std::string, Responder> responders_;
    HttpReply fallback_;
    std::set<std::string> openGates_;
    std::map<std::string, std::size_t> waiting_;
    std::vector<RecordedRequest> log_;
    std::size_t aborts_ = 0;
};

// Shuts down (both directions) every connected socket of this process whose local port is
// `port`: the server side of each connection to a loopback server on that port.
void shutdownConnectionsOnPort(int port);
// The process's socket for one server-side connection (local port, peer port); -1 if none.
int findConnection(int localPort, int peerPort);

}  // namespace testsupport
