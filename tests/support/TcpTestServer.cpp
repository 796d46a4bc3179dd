/*
 * Runs a loopback listener for tests, with one accept thread and one further thread per accepted
 * connection. The accept thread gives a connection its index and a copy of its script, so a script
 * counts only if it was added before that moment. The connection's thread then alternates between
 * playing the script and recording what the client sends. Tests read the records through accessors
 * and timed waits that share mu_ and cv_ with these threads, while fdMu in each connection covers
 * sending and closing.
 */
#include "support/TcpTestServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {

using Clock = std::chrono::steady_clock;

TcpScript& TcpScript::send(std::string bytes) {
    steps_.push_back({Step::Kind::Send, std::move(bytes), 0, 0});
    return *this;
}
TcpScript& TcpScript::delay(int ms) {
    steps_.push_back({Step::Kind::Delay, {}, ms, 0});
    return *this;
}
// The count runs from the start of the connection, not of this step: waitForBytes(3) followed
// later by waitForBytes(5) needs only two more bytes. When maxWaitMs runs out the script goes on
// anyway.
TcpScript& TcpScript::waitForBytes(std::size_t n) {
    steps_.push_back({Step::Kind::WaitForBytes, {}, 0, n});
    return *this;
}
TcpScript& TcpScript::close() {
    steps_.push_back({Step::Kind::Close, {}, 0, 0});
    return *this;
}

struct TcpTestServer::Conn {
    std::mutex fdMu;  // guards fd against a close while the test sends
    int fd = -1;
    std::string received;  // guarded by the server's mu_
    bool peerClosed = false;
    std::atomic<bool> closing{false};  // shut by the server side
    TcpScript script;
    std::thread thread;

    // Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a broken connection
    // into a false result instead of a SIGPIPE that would end the test process.
    bool sendAll(const std::string& bytes) {
        std::lock_guard lock(fdMu);
        std::size_t off = 0;
        while (fd >= 0 && off < bytes.size()) {
            ssize_t n = ::send(fd, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return false;
            off += static_cast<std::size_t>(n);
        }
        return fd >= 0;
    }
    // Shuts the socket down but leaves the descriptor open: the serving thread sees the end of the
    // stream and closes it itself. The flag goes up first, so that thread does not take this end
    // for the client's.
    void shut() {
        closing = true;
        std::lock_guard lock(fdMu);
        if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    }
};

TcpTestServer::TcpTestServer() : TcpTestServer(Options{}) {}

TcpTestServer::TcpTestServer(Options options) : options_(options) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The port in the address is still 0, so bind picks a free one, and getsockname writes it back
    // for port_.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd_, 16) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        throw std::runtime_error("TcpTestServer: cannot listen on 127.0.0.1");
    port_ = ntohs(a.sin_port);
    if (::pipe(wakeFd_) != 0) throw std::runtime_error("TcpTestServer: pipe");
    // Started last, because run() uses both the listening socket and the pipe.
    thread_ = std::thread([this] { run(); });
}

TcpTestServer::~TcpTestServer() { stop(); }

void TcpTestServer::stop() {
    if (stopping_.exchange(true)) return;
    // The accept thread polls without a timeout, so a byte in the pipe is what wakes it.
    [[maybe_unused]] ssize_t w = ::write(wakeFd_[1], "x", 1);
    // Once this thread is joined conns_ can no longer grow, so the copy below holds every
    // connection. The later joins happen without mu_, which the serving threads need to finish.
    if (thread_.joinable()) thread_.join();
    std::vector<std::shared_ptr<Conn>> conns;
    {
        std::lock_guard lock(mu_);
        conns = conns_;
    }
    for (auto& c : conns) c->shut();
    cv_.notify_all();
    for (auto& c : conns)
        if (c->thread.joinable()) c->thread.join();
    ::close(listenFd_);
    ::close(wakeFd_[0]);
    ::close(wakeFd_[1]);
}

void TcpTestServer::addScript(TcpScript script) {
    std::lock_guard lock(mu_);
    scripts_.push_back(std::move(script));
}

void TcpTestServer::run() {
    while (!stopping_) {
        pollfd p[2] = {{listenFd_, POLLIN, 0}, {wakeFd_[0], POLLIN, 0}};
        if (::poll(p, 2, -1) <= 0) continue;
        if (p[1].revents) break;
        if (!(p[0].revents & POLLIN)) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mu_);
        // Entries are never removed from conns_, so closed connections count towards the limit
        // too, and an index stays valid for the server's lifetime.
        if (conns_.size() >= options_.maxConnections) {
            ::close(fd);
            continue;
        }
        auto c = std::make_shared<Conn>();
        c->fd = fd;
        // The size before the push is the new connection's index, which pairs the first connection
        // with scripts_[0].
        if (conns_.size() < scripts_.size()) c->script = scripts_[conns_.size()];
        conns_.push_back(c);
        c->thread = std::thread([this, c] { serve(c); });
        cv_.notify_all();
    }
}

void TcpTestServer::serve(const std::shared_ptr<Conn>& c) {
    const auto& steps = c->script.steps();
    std::size_t step = 0;
    Clock::time_point stepStart = Clock::now();
    bool closedByUs = false;
    while (!stopping_) {
        // Run the script as far as it can go now.
        while (step < steps.size() && !closedByUs) {
            const auto& s = steps[step];
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - stepStart).count();
            bool next = false;
            switch (s.kind) {
                case TcpScript::Step::Kind::Send:
                    c->sendAll(s.bytes);
                    next = true;
                    break;
                case TcpScript::Step::Kind::Delay:
                    // Time is measured from the end of the previous step, and a delay above
                    // maxWaitMs is cut to it.
                    next = waited >= std::min(s.ms, options_.maxWaitMs);
                    break;
                case TcpScript::Step::Kind::WaitForBytes: {
                    std::lock_guard lock(mu_);
                    next = c->received.size() >= s.count || c->peerClosed || waited >= options_.maxWaitMs;
                    break;
                }
                case TcpScript::Step::Kind::Close:
                    c->shut();
                    closedByUs = true;
                    next = true;
                    break;
            }
            // A step that is not due yet leaves the script loop so the socket can be read; the
            // same step is tried again on the next round.
            if (!next) break;
            ++step;
            stepStart = Clock::now();
        }
        pollfd p{c->fd, POLLIN, 0};
        // The short timeout brings the loop back about every 5 ms to check delays and stopping_
        // even when the client is silent.
        int r = ::poll(&p, 1, 5);
        if (r <= 0) continue;
        char buf[65536];
        ssize_t n = ::recv(c->fd, buf, sizeof buf, 0);
        std::lock_guard lock(mu_);
        if (n > 0) {
            // With a limit of 100 and 98 bytes stored, a read of 10 keeps 2. Once full, room is 0
            // but reading continues, so the client is not held up.
            const std::size_t room = options_.maxReceivedBytes - std::min(options_.maxReceivedBytes, c->received.size());
            c->received.append(buf, std::min(room, static_cast<std::size_t>(n)));
        } else {
            if (!closedByUs && !c->closing) c->peerClosed = true;
            cv_.notify_all();
            break;
        }
        cv_.notify_all();
    }
    // Resetting fd under the lock makes a later sendAll return false rather than write to a
    // descriptor number that may have been reused.
    std::lock_guard lock(c->fdMu);
    ::close(c->fd);
    c->fd = -1;
}

// The predicate runs with mu_ held, so it reads conns_ directly; calling an accessor that locks
// mu_ would deadlock.
bool TcpTestServer::wait(const std::function<bool()>& pred, int timeoutMs) const {
    std::unique_lock lock(mu_);
    return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), pred);
}

std::size_t TcpTestServer::connectionCount() const {
    std::lock_guard lock(mu_);
    return conns_.size();
}

bool TcpTestServer::waitForConnections(std::size_t n, int timeoutMs) const {
    return wait([&] { return conns_.size() >= n; }, timeoutMs);
}

std::string TcpTestServer::received(std::size_t i) const {
    std::lock_guard lock(mu_);
    return i < conns_.size() ? conns_[i]->received : std::string();
}

bool TcpTestServer::waitForReceived(std::size_t i, std::size_t n, int timeoutMs) const {
    return wait([&] { return i < conns_.size() && conns_[i]->received.size() >= n; }, timeoutMs);
}

bool TcpTestServer::peerClosed(std::size_t i) const {
    std::lock_guard lock(mu_);
    return i < conns_.size() && conns_[i]->peerClosed;
}

bool TcpTestServer::waitForPeerClose(std::size_t i, int timeoutMs) const {
    return wait([&] { return i < conns_.size() && conns_[i]->peerClosed; }, timeoutMs);
}

bool TcpTestServer::send(std::size_t i, const std::string& bytes) {
    std::shared_ptr<Conn> c;
    {
        std::lock_guard lock(mu_);
        if (i >= conns_.size()) return false;
        c = conns_[i];
    }
    // Sent after mu_ is released, since a blocking send would otherwise stop the serving threads
    // from recording.
    return c->sendAll(bytes);
}

void TcpTestServer::closeConnection(std::size_t i) {
    std::shared_ptr<Conn> c;
    {
        std::lock_guard lock(mu_);
        if (i >= conns_.size()) return;
        c = conns_[i];
    }
    c->shut();
}

}  // namespace testsupport
