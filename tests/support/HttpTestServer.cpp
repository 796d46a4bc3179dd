/*
 * Runs a real HTTP server on a loopback port and answers from replies the test has scripted,
 * including delayed, gated, cut-off and endless ones. A request is logged first, then its reply is
 * chosen (queued, responder, default, fallback), then held if asked, and last written out in the
 * way its fault or timing needs. The test thread and the server's workers share the log, the reply
 * tables, the gates and the counters under one mutex, and one condition variable signals changes
 * to both sides. Connection faults are made by finding the server's own socket in the process's
 * descriptor table and shutting it down.
 */
#include "support/HttpTestServer.h"

#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "rt/JSON.h"

namespace testsupport {

namespace {

// Window bits 15 + 16 make zlib write a gzip wrapper instead of a zlib one. The output buffer is
// sized from deflateBound, so a single deflate call with Z_FINISH has room for the whole stream,
// and total_out then gives the real length.
std::string gzipBytes(const std::string& in) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    std::string out(deflateBound(&zs, in.size()) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// ASCII-style case folding for header names. The cast to unsigned char is needed because tolower
// is undefined for negative values, which bytes above 127 would give where char is signed.
bool iequals(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The port in host byte order, or -1 for a socket that is neither IPv4 nor IPv6, such as a Unix
// socket, so that it matches no real port.
int portOf(const sockaddr_storage& ss) {
    if (ss.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(ss).sin_port);
    if (ss.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(ss).sin6_port);
    return -1;
}

// Calls fn(fd, localPort, peerPort) for every connected socket of the process.
template <class F>
void forEachConnection(F&& fn) {
    // The descriptors are collected before any is examined, so the callback never runs while the
    // directory is being read. The directory's own descriptor is left out, as it is closed by
    // then.
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return;
    std::vector<int> fds;
    while (dirent* e = readdir(dir)) {
        char* end = nullptr;
        long fd = std::strtol(e->d_name, &end, 10);
        // Accepts names that are wholly a number, which drops "." and "..".
        if (end && *end == 0 && e->d_name[0] != 0 && fd != dirfd(dir)) fds.push_back(static_cast<int>(fd));
    }
    closedir(dir);
    for (int fd : fds) {
        sockaddr_storage local{}, peer{};
        socklen_t ll = sizeof local, pl = sizeof peer;
        // getsockname fails on descriptors that are not sockets, and getpeername on sockets
        // without a peer, such as the listening one. Both are passed over, which leaves the
        // connected sockets.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &ll) != 0) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;
        // A true result from the callback ends the walk.
        if (fn(fd, portOf(local), portOf(peer))) return;
    }
}

}  // namespace

// Both ports are compared because a client in the same process has a socket with the pair
// reversed. With the server on 40000 and the client on 51000, (40000, 51000) finds the server's
// end and (51000, 40000) the client's. The result is -1 if there is none; the descriptor stays
// owned by whoever opened it.
int findConnection(int localPort, int peerPort) {
    int found = -1;
    forEachConnection([&](int fd, int lp, int pp) {
        if (lp == localPort && pp == peerPort) {
            found = fd;
            return true;
        }
        return false;
    });
    return found;
}

void shutdownConnectionsOnPort(int port) {
    forEachConnection([&](int fd, int lp, int) {
        // Shut down but not closed: the descriptor still belongs to its owner, and closing it here
        // could let its number be reused while the owner holds it. Returning false afterwards
        // makes the walk reach every connection.
        if (lp == port) ::shutdown(fd, SHUT_RDWR);
        return false;
    });
}

// ---- HttpReply ----

HttpReply HttpReply::json(std::string body, int status) {
    HttpReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}
HttpReply HttpReply::text(std::string body, int status) {
    HttpReply r = json(std::move(body), status);
    r.contentType = "text/plain; charset=utf-8";
    return r;
}
HttpReply HttpReply::bytes(std::string body, std::string contentType) {
    HttpReply r = json(std::move(body));
    r.contentType = std::move(contentType);
    return r;
}
HttpReply HttpReply::error(int status, std::string body) {
    HttpReply r = text(std::move(body), status);
    return r;
}
HttpReply HttpReply::redirect(const std::string& location, int status) {
    HttpReply r = text("", status);
    r.headers.emplace_back("Location", location);
    return r;
}
HttpReply HttpReply::closeBeforeHeaders() {
    HttpReply r;
    r.fault = Fault::CloseBeforeHeaders;
    return r;
}
// The body given is the full one; handle() announces its whole length and sends only the first
// half.
HttpReply HttpReply::closeMidBody(std::string body) {
    HttpReply r = json(std::move(body));
    r.fault = Fault::CloseMidBody;
    return r;
}

HttpReply HttpReply::claimingLength(std::uint64_t length, std::string body) {
    HttpReply r = json(std::move(body));
    r.fault = Fault::ClaimLength;
    r.claimedLength = length;
    return r;
}

HttpReply HttpReply::endless(std::string piece) {
    HttpReply r = bytes(std::move(piece));  // not a type the server compresses
    r.fault = Fault::Endless;
    return r;
}

// ---- RecordedRequest ----

std::string RecordedRequest::header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (iequals(k, name)) return v;
    return "";
}

bool RecordedRequest::hasHeader(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (iequals(k, name)) return true;
    return false;
}

// A body that does not parse gives a default-constructed value instead of an exception, so a test
// can examine any request.
rt::Value RecordedRequest::json() const {
    try {
        return rt::JSON::parse(std::string_view(body));
    } catch (const std::exception&) {
        return rt::Value();
    }
}

std::string RecordedRequest::param(const std::string& name) const {
    auto it = params.find(name);
    return it == params.end() ? "" : it->second;
}

// ---- HttpTestServer ----

HttpTestServer::HttpTestServer() : HttpTestServer(Options{}) {}

// The order matters: the handlers are in place before the port is bound, and the port is known
// before the listening thread starts, so port_ is settled by the time a request can arrive.
HttpTestServer::HttpTestServer(Options options) : options_(options) {
    fallback_ = HttpReply::json("{}", 404);
    server_ = std::make_unique<httplib::Server>();
    // A worker stays with its connection through keep-alive and through a held reply, so this
    // number bounds how many connections are served at once. At least one is needed for anything
    // to be answered.
    const std::size_t workers = std::max<std::size_t>(1, options_.maxConnections);
    server_->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    server_->set_keep_alive_timeout(options_.keepAliveSeconds);
    server_->set_tcp_nodelay(true);  // headers and body go out without waiting for an ACK
    server_->set_payload_max_length(options_.maxBodyBytes);
    auto h = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    server_->Get(".*", h);
    server_->Post(".*", h);
    server_->Put(".*", h);
    server_->Delete(".*", h);
    server_->Options(".*", h);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("HttpTestServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits up to about five seconds for the accept loop, so that the object is normally ready for
    // requests, and for stop(), once constructed.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpTestServer::~HttpTestServer() { stop(); }

// The first caller does the stopping and later ones only join, so an explicit stop() followed by
// the destructor is fine. The flag is set before the notify so that replies in hold() see it when
// they wake. Connections are shut down before the join, since a worker waiting on an idle one
// would otherwise delay it until the keep-alive timeout.
void HttpTestServer::stop() {
    if (stopping_.exchange(true)) {
        if (thread_.joinable()) thread_.join();
        return;
    }
    cv_.notify_all();
    server_->stop();
    shutdownConnectionsOnPort(port_);  // idle keep-alive connections end now
    if (thread_.joinable()) thread_.join();
}

std::string HttpTestServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

// baseUrl() ends in a slash, so one leading slash is dropped: "a/b" and "/a/b" give the same
// address.
std::string HttpTestServer::url(const std::string& path) const {
    return baseUrl() + (path.starts_with("/") ? path.substr(1) : path);
}

// Queue and default keys carry a leading slash because they are looked up by the request's path,
// which has one.
static std::string withSlash(const std::string& path) { return path.starts_with("/") ? path : "/" + path; }

void HttpTestServer::enqueue(const std::string& path, HttpReply reply) {
    std::lock_guard lock(mu_);
    queued_[withSlash(path)].push_back(std::move(reply));
}

void HttpTestServer::setDefault(const std::string& path, HttpReply reply) {
    std::lock_guard lock(mu_);
    defaults_[withSlash(path)] = std::move(reply);
}

void HttpTestServer::setFallback(HttpReply reply) {
    std::lock_guard lock(mu_);
    fallback_ = std::move(reply);
}

// The name stays in the set, so a gate once released also lets later replies through without a
// wait. The notify comes after the lock is dropped, so woken threads can take the mutex at once.
void HttpTestServer::releaseGate(const std::string& name) {
    {
        std::lock_guard lock(mu_);
        openGates_.insert(name);
    }
    cv_.notify_all();
}

std::size_t HttpTestServer::waitingAt(const std::string& name) const {
    std::lock_guard lock(mu_);
    auto it = waiting_.find(name);
    return it == waiting_.end() ? 0 : it->second;
}

// Counts the replies held at the gate right now, not those that have passed it. A true result
// means the requests have arrived and are still unanswered; false means the timeout ran out.
bool HttpTestServer::waitForWaiting(const std::string& name, std::size_t n, int timeoutMs) const {
    std::unique_lock lock(mu_);
    return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        auto it = waiting_.find(name);
        return it != waiting_.end() && it->second >= n;
    });
}

std::vector<RecordedRequest> HttpTestServer::requests() const {
    std::lock_guard lock(mu_);
    return log_;
}

std::size_t HttpTestServer::requestCount() const {
    std::lock_guard lock(mu_);
    return log_.size();
}

// Counts from the start of the log, so n is a total and not a number of new requests.
bool HttpTestServer::waitForRequests(std::size_t n, int timeoutMs) const {
    std::unique_lock lock(mu_);
    return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return log_.size() >= n; });
}

std::size_t HttpTestServer::aborts() const {
    std::lock_guard lock(mu_);
    return aborts_;
}

bool HttpTestServer::waitForAborts(std::size_t n, int timeoutMs) const {
    std::unique_lock lock(mu_);
    return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return aborts_ >= n; });
}

// Binding to port 0 lets the kernel pick a free port, which getsockname then reads back. The
// result is 0 if either call fails.
int HttpTestServer::refusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);  // bound but never listening, now closed: connections are refused
    return port;
}

// The path is kept as given, without the slash the other setters add, so it must match the
// request's path exactly.
void HttpTestServer::setResponder(const std::string& path, Responder responder) {
    std::lock_guard lock(mu_);
    responders_[path] = std::move(responder);
}

// A queued reply is moved out and used once, while a default is copied and serves any number of
// requests. With two replies queued and a default set, the third request gets the default.
HttpReply HttpTestServer::take(const std::string& path) {
    std::lock_guard lock(mu_);
    if (auto it = queued_.find(path); it != queued_.end() && !it->second.empty()) {
        HttpReply r = std::move(it->second.front());
        it->second.erase(it->second.begin());
        return r;
    }
    if (auto it = defaults_.find(path); it != defaults_.end()) return it->second;
    return fallback_;
}

// Keeps a reply back until its time is up or its gate opens. Returns false if the server is
// stopping or the client has left, and the caller then drops the connection. Running into the
// limit still returns true, so a gate that nobody opens delays the reply by maxWaitMs and then
// lets it go. For a timed hold, ms is itself capped by maxWaitMs.
bool HttpTestServer::hold(const httplib::Request& req, int ms, const std::string& gate) {
    using clock = std::chrono::steady_clock;
    const int limit = gate.empty() ? std::min(ms, options_.maxWaitMs) : options_.maxWaitMs;
    const auto deadline = clock::now() + std::chrono::milliseconds(limit);
    int fd = -1;
    std::unique_lock lock(mu_);
    if (!gate.empty()) ++waiting_[gate];
    // Lets waitForWaiting see the new count.
    cv_.notify_all();
    bool ok = true;
    while (true) {
        if (stopping_) { ok = false; break; }
        if (!gate.empty() && openGates_.count(gate)) break;
        if (clock::now() >= deadline) break;
        // The short wait doubles as the polling interval: a client's departure signals nothing on
        // the condition variable, so it has to be looked for every few milliseconds.
        cv_.wait_for(lock, std::chrono::milliseconds(5));
        // Has the client gone away meanwhile?
        lock.unlock();
        // The lookup walks the descriptor table, so it is done without the lock, and its result is
        // kept for the later rounds.
        if (fd < 0) fd = findConnection(port_, req.remote_port);
        bool gone = false;
        if (fd >= 0) {
            // POLLRDHUP reports that the peer has closed its sending side. Readable data alone
            // does not mean that, so one byte is peeked: 0 is end of stream, while real data stays
            // in the socket for the next read.
            pollfd p{fd, static_cast<short>(POLLIN | POLLRDHUP), 0};
            if (::poll(&p, 1, 0) > 0) {
                char c;
                gone = (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) ||
                       ((p.revents & POLLIN) && ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0);
            }
        }
        lock.lock();
        if (gone) {
            ++aborts_;
            ok = false;
            break;
        }
    }
    // Reached from every way out of the loop, so the count cannot keep a reply that is no longer
    // held.
    if (!gate.empty()) --waiting_[gate];
    cv_.notify_all();
    return ok;
}

// The request is logged and announced before its reply is chosen, so waitForRequests returns even
// while the reply is held at a gate.
void HttpTestServer::handle(const httplib::Request& req, httplib::Response& res) {
    {
        std::lock_guard lock(mu_);
        RecordedRequest r;
        r.index = log_.size();
        r.method = req.method;
        r.path = req.path;
        r.target = req.target;
        if (auto q = req.target.find('?'); q != std::string::npos) r.query = req.target.substr(q + 1);
        for (const auto& [k, v] : req.headers) r.headers.emplace(k, v);
        for (const auto& [k, v] : req.params) r.params.emplace(k, v);
        r.body = req.body;
        r.remoteAddr = req.remote_addr;
        r.remotePort = req.remote_port;
        r.at = std::chrono::steady_clock::now();
        log_.push_back(std::move(r));
    }
    cv_.notify_all();

    Responder responder;
    RecordedRequest seen;
    {
        std::lock_guard lock(mu_);
        auto q = queued_.find(req.path);
        auto it = responders_.find(req.path);
        // A queued reply goes ahead of the responder, which in turn goes ahead of the path's
        // default. The responder is copied here and called after the lock is released, so it may
        // use the server's own methods without deadlock.
        if (it != responders_.end() && (q == queued_.end() || q->second.empty())) {
            responder = it->second;
            seen = log_.back();
        }
    }
    HttpReply reply = responder ? responder(seen) : take(req.path);
    // The socket is shut down first, so the status set afterwards does not reach the client, which
    // sees the connection end without a response.
    auto dropConnection = [&] {
        int fd = findConnection(port_, req.remote_port);
        if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
        res.status = 500;
    };
    // Gate, delay and early close are applied in this order, so one reply can combine them, for
    // example a connection that is dropped only when its gate opens.
    if (!reply.gate.empty() && !hold(req, 0, reply.gate)) return dropConnection();
    if (reply.delayBeforeHeadersMs > 0 && !hold(req, reply.delayBeforeHeadersMs, "")) return dropConnection();
    if (reply.fault == HttpReply::Fault::CloseBeforeHeaders) return dropConnection();

    res.status = reply.status;
    for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    // The providers below run after this function has returned, when the local reply is gone, so
    // they share ownership of the body.
    auto body = std::make_shared<std::string>(reply.gzip ? gzipBytes(reply.body) : reply.body);
    if (reply.gzip) res.set_header("Content-Encoding", "gzip");
    const int bodyDelay = reply.delayBeforeBodyMs;
    if (reply.fault == HttpReply::Fault::CloseMidBody) {
        // The full size is announced but half is written: of a 10-byte body the client gets 5.
        // With gzip on, it is half of the compressed bytes.
        res.set_content_provider(body->size(), reply.contentType,
                                 [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(body->data(), body->size() / 2);
                                     return false;  // the connection is closed mid-body
                                 });
    } else if (reply.fault == HttpReply::Fault::ClaimLength) {
        res.set_content_provider(static_cast<std::size_t>(reply.claimedLength), reply.contentType,
                                 [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(body->data(), body->size());
                                     return false;  // closed long before the claimed end
                                 });
    } else if (reply.fault == HttpReply::Fault::Endless) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.maxWaitMs);
        res.set_chunked_content_provider(reply.contentType, [this, body, until](std::size_t, httplib::DataSink& sink) {
            // Ends on stop() or after maxWaitMs, so a client that never hangs up cannot hold the
            // worker for good.
            if (stopping_ || std::chrono::steady_clock::now() > until) return false;
            return sink.write(body->data(), body->size());
        });
    } else if (reply.chunkSize > 0) {
        const std::size_t chunk = reply.chunkSize;
        const int gap = reply.delayBetweenChunksMs;
        res.set_chunked_content_provider(
            reply.contentType, [this, body, chunk, gap, bodyDelay](std::size_t offset, httplib::DataSink& sink) {
                // The first piece waits for the body delay, and later calls, the closing one
                // included, wait for the gap. A 10-byte body in chunks of 4 goes out as 4, 4 and 2
                // bytes, and the call at offset 10 ends the stream.
                int wait = offset == 0 ? bodyDelay : gap;
                if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::min(wait, options_.maxWaitMs)));
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                std::size_t n = std::min(chunk, body->size() - offset);
                return sink.write(body->data() + offset, n);
            });
    } else if (bodyDelay > 0 || reply.gzip) {
        res.set_content_provider(
            body->size(), reply.contentType,
            [this, body, bodyDelay](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                // Waits only on the first call, because the library calls again with a higher
                // offset if part of the body is left. The cap bounds the sleep, which stop() does
                // not interrupt.
                if (offset == 0 && bodyDelay > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(bodyDelay, options_.maxWaitMs)));
                return sink.write(body->data() + offset, length);
            });
    } else {
        res.set_content(*body, reply.contentType);
    }
}

}  // namespace testsupport
