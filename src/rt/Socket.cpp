/*
 * Runs non-blocking TCP client connections on the event loop. Each connect() makes a new
 * SocketCore, which holds the descriptor, buffers and state, and adds it to the thread's
 * SocketPoller. The poller waits on the descriptors and passes results to SocketCore::handle,
 * which completes the connection, reads input and dispatches events to the owning Socket. Writes
 * gather in out until flush() moves them to sendBuf, from which pushOut sends what the system
 * takes. A listener may close or reconnect the socket during any dispatch, so the steps after one
 * must check what is still valid.
 */
#include "rt/Socket.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/EventLoop.h"
#include "rt/IOErrorEvent.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Singletons.h"

namespace rt {

RT_DEFINE_CLASS(Socket, "flash.net.Socket") {
    c.getter(u"connected", &Socket::connected)
        .getter(u"bytesAvailable", &Socket::bytesAvailable)
        .getter(u"bytesPending", &Socket::bytesPending)
        .accessor(u"timeout", &Socket::timeout, &Socket::setTimeout)
        .accessor(u"endian", &Socket::endian, &Socket::setEndian)
        .constructible();
}

namespace detail {

class SocketPoller;

// The state of one connection, shared by its Socket and the poller so that neither leaves the
// other with a dangling core. A reconnect replaces the core, which cuts late results of the old
// connection off from the Socket.
struct SocketCore {
    enum class State { Idle, Connecting, Connected, Closed };
    // A failure found inside connect() waits here until the next poll, so connect() dispatches
    // nothing itself and listeners added right after it still hear the error.
    enum class Pending { None, IoError, SecurityError };

    // Not owning: ~Socket and connect() set it to null before they let go of the core.
    Socket* owner = nullptr;
    int fd = -1;
    State state = State::Idle;
    Pending pending = Pending::None;
    String host;
    int port = 0;
    ByteArray in;
    ByteArray out;
    std::string sendBuf;
    EventLoop::TimerId timer = 0;
    std::uint64_t loopSerial = 0;
    std::uint32_t maxUnread = Socket::kDefaultMaxUnreadBytes;

    // A core that is not live no longer keeps the poller active and is removed at its next poll.
    bool live() const { return fd >= 0 || pending != Pending::None; }

    void closeFd() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        sendBuf.clear();
    }
    void cancelTimer() {
        if (!timer) return;
        // A timer id has meaning only on the loop that issued it, and that loop may be gone or
        // replaced by now.
        if (EventLoop* loop = EventLoop::currentIfAny(); loop && loop->serial() == loopSerial)
            loop->cancelTimer(timer);
        timer = 0;
    }
    // Ends the connection without an event.
    void shut() {
        // in and out are left alone, so bytes that already arrived stay readable; Socket::close()
        // empties them itself.
        cancelTimer();
        closeFd();
        pending = Pending::None;
        if (state != State::Idle) state = State::Closed;
    }
    // Sends what the system takes now; false on a broken connection.
    bool pushOut() {
        while (!sendBuf.empty() && fd >= 0) {
            // MSG_NOSIGNAL makes a send to a closed peer return an error instead of raising
            // SIGPIPE, which would end the process by default.
            ssize_t n = ::send(fd, sendBuf.data(), sendBuf.size(), MSG_NOSIGNAL);
            if (n > 0) {
                // A send may take only a part: 60 of 100 bytes leaves 40 at the front for the next
                // round.
                sendBuf.erase(0, static_cast<std::size_t>(n));
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                // The rest waits in sendBuf, and the poller asks for POLLOUT as long as it is not
                // empty.
                return true;
            } else {
                return false;
            }
        }
        return true;
    }
    void appendInput(const char* data, std::size_t n) {
        // Drop what was read once it is most of the buffer, so a long session stays small.
        if (in.position() > 65536 && in.position() * 2 > in.length()) {
            // With position 70000 and length 100000 the 30000 unread bytes are kept and moved to
            // position 0; with length 200000 nothing is moved yet.
            std::string rest(in.view().substr(in.position()));
            String e = in.endian();
            in.clear();
            in.setEndian(e);
            in.writeRaw(rest);
            in.setPosition(0);
        }
        // New bytes go to the end, then the reader's position is put back so that reading goes on
        // where it stopped.
        const std::uint32_t pos = in.position();
        in.setPosition(in.length());
        in.writeRaw(std::string_view(data, n));
        in.setPosition(pos);
    }

    // Whether an exchange is on the way (Socket::exchangesInFlight).
    bool inFlight() const {
        if (pending != Pending::None) return true;
        if (fd < 0) return false;
        if (state == State::Connecting || !sendBuf.empty()) return true;
        if (state != State::Connected) return false;
        int unacknowledged = 0;
        // SIOCOUTQ counts bytes the peer has not acknowledged, so flushed data is still in flight
        // after it has left sendBuf.
        if (::ioctl(fd, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0) return true;
        // A zero timeout only looks: input waiting to be read, or a hangup, also counts as in
        // flight.
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0 && p.revents != 0;
    }

    // Dispatches to the owner while it still uses this core; false when it stopped using it.
    bool dispatch(const Ref<Event>& e);
    void fail();
    void handle(short revents);
};

// Watches the cores of one event loop. It registers with that loop when made and, when destroyed,
// leaves it and shuts the remaining cores without events.
class SocketPoller final : public IoSource {
public:
    explicit SocketPoller(EventLoop& loop) : serial_(loop.serial()) { loop.addIoSource(this); }
    ~SocketPoller() override {
        if (EventLoop* loop = EventLoop::currentIfAny(); loop && loop->serial() == serial_)
            loop->removeIoSource(this);
        for (auto& c : cores_) c->shut();
    }
    std::uint64_t serial() const { return serial_; }
    void add(const std::shared_ptr<SocketCore>& c) { cores_.push_back(c); }
    std::size_t inFlight() const {
        return static_cast<std::size_t>(
            std::count_if(cores_.begin(), cores_.end(), [](const auto& c) { return c->inFlight(); }));
    }

    bool active() const override {
        for (const auto& c : cores_)
            if (c->live()) return true;
        return false;
    }

    void poll(int maxWaitMs) override {
        std::erase_if(cores_, [](const auto& c) { return !c->live(); });
        if (cores_.empty()) return;
        // A listener may call connect() during the loop below, which adds to cores_. The copy
        // keeps the iteration valid and each core alive while it is handled.
        std::vector<std::shared_ptr<SocketCore>> snapshot = cores_;
        std::vector<pollfd> fds;
        bool pendingNow = false;
        for (const auto& c : snapshot) {
            pollfd p{c->fd, 0, 0};
            // A waiting failure makes the poll return at once instead of after maxWaitMs.
            if (c->pending != SocketCore::Pending::None) pendingNow = true;
            if (c->fd >= 0) {
                if (c->state == SocketCore::State::Connecting)
                    p.events = POLLOUT;
                else
                    p.events = static_cast<short>(POLLIN | (c->sendBuf.empty() ? 0 : POLLOUT));
            } else {
                // poll() ignores negative descriptors; the entry is still added so that fds[i]
                // matches snapshot[i].
                p.fd = -1;
            }
            fds.push_back(p);
        }
        ::poll(fds.data(), fds.size(), pendingNow ? 0 : maxWaitMs);
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            SocketCore& c = *snapshot[i];
            // A listener run earlier in this loop may have closed this core, so a result counts
            // only while the core still has the descriptor that was polled.
            if (c.pending != SocketCore::Pending::None || (fds[i].fd >= 0 && fds[i].revents && c.fd == fds[i].fd))
                c.handle(fds[i].fd >= 0 ? fds[i].revents : 0);
        }
    }

private:
    std::uint64_t serial_;
    std::vector<std::shared_ptr<SocketCore>> cores_;
};

namespace {

thread_local SocketPoller* tlsPoller = nullptr;

void dropPoller() {
    delete tlsPoller;
    tlsPoller = nullptr;
}

SocketPoller& pollerForCurrentLoop() {
    EventLoop& loop = EventLoop::current();
    // A poller belongs to the loop it registered with. When the thread has a new loop, the old
    // poller goes, and its connections with it.
    if (tlsPoller && tlsPoller->serial() != loop.serial()) dropPoller();
    if (!tlsPoller) {
        tlsPoller = new SocketPoller(loop);
        // Registered anew for each poller; a leftover hook finds null, and deleting null does
        // nothing.
        Singletons::onReset(&dropPoller);
    }
    return *tlsPoller;
}

}  // namespace

bool SocketCore::dispatch(const Ref<Event>& e) {
    if (!owner || owner->core_.get() != this) return false;
    // Holds the Socket through the dispatch: a listener may drop the last other reference, and the
    // return line still reads it.
    Ref<Socket> keep = owner->self<Socket>();
    Socket* s = owner;
    s->dispatchEvent(e);
    // False after a listener called connect(). close() keeps the same core and gives true, so
    // handle() also checks state and fd after CONNECT.
    return s->core_.get() == this && owner == s;
}

void SocketCore::fail() {
    // Shut before the event, so the listener sees a closed socket and may connect again from
    // inside it.
    shut();
    dispatch(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, u"Error #2031: Socket Error.", 2031));
}

void SocketCore::handle(short revents) {
    if (pending == Pending::SecurityError) {
        pending = Pending::None;
        shut();
        dispatch(make<SecurityErrorEvent>(
            SecurityErrorEvent::SECURITY_ERROR, false, false,
            u"Error #2048: Security sandbox violation: cannot load data from " + host + u":" +
                numberToString(port) + u".",
            2048));
        return;
    }
    if (pending == Pending::IoError) {
        pending = Pending::None;
        fail();
        return;
    }
    if (state == State::Connecting) {
        int err = 0;
        socklen_t len = sizeof err;
        // For a non-blocking connect, SO_ERROR holds the outcome once the descriptor is ready; 0
        // means connected.
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
        if (err == EINPROGRESS) return;
        if (err != 0 || (revents & (POLLERR | POLLHUP))) {
            fail();
            return;
        }
        cancelTimer();
        state = State::Connected;
        if (!pushOut()) {
            fail();
            return;
        }
        if (!dispatch(make<Event>(Event::CONNECT))) return;
        // Input that came with the connection is not lost: poll() reports it again next time,
        // after listeners have had CONNECT.
        revents = 0;  // reads come on the next poll
    }
    if (state != State::Connected || fd < 0) return;
    if ((revents & POLLOUT) && !sendBuf.empty()) pushOut();
    if (!(revents & (POLLIN | POLLHUP | POLLERR))) return;
    std::size_t got = 0;
    bool ended = false;
    char buf[65536];
    // One pass stops once it has read 4194304 bytes, so a fast peer cannot hold the loop; what is
    // left is read on the next poll.
    while (got < (std::size_t(4) << 20)) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            // Summed in 64 bits so it cannot wrap. With a limit of 1000 and 900 unread, a read of
            // 200 makes 1100: those 200 are dropped and the connection ends. Exactly 1000 is still
            // accepted.
            if (std::uint64_t(in.length() - in.position()) + std::uint64_t(n) > maxUnread) {
                // The peer sends faster than the reader takes, or never stops: the connection
                // ends, what arrived before stays readable.
                shut();
                // Bytes stored earlier in this pass are announced before the error, and a listener
                // that reconnects here does not get the old connection's error.
                if (got > 0 && !dispatch(make<ProgressEvent>(ProgressEvent::SOCKET_DATA, false, false,
                                                             static_cast<double>(got), 0.0)))
                    return;
                dispatch(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false,
                                            u"Error #2031: Socket Error. (more than " + numberToString(maxUnread) +
                                                u" unread bytes arrived)",
                                            2031));
                return;
            }
            appendInput(buf, static_cast<std::size_t>(n));
            got += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            ended = true;  // orderly close (0) or a reset
            break;
        }
    }
    // Closed before the events go out, so connected() is already false when the last SOCKET_DATA
    // arrives; its bytes stay in the buffer.
    if (ended) {
        cancelTimer();
        closeFd();
        state = State::Closed;
    }
    // One event covers the whole pass, with got as its byte count, and CLOSE follows only after
    // it.
    if (got > 0 && !dispatch(make<ProgressEvent>(ProgressEvent::SOCKET_DATA, false, false,
                                                 static_cast<double>(got), 0.0)))
        return;
    if (ended) dispatch(make<Event>(Event::CLOSE));
}

}  // namespace detail

using detail::SocketCore;

Socket::Socket(const String& host, int port) : core_(std::make_shared<SocketCore>()) {
    core_->owner = this;
    if (!host.isNull()) connect(host, port);
}

Socket::~Socket() {
    // The poller may still hold the core, so the owner is cleared to keep it from dispatching to a
    // destroyed Socket.
    core_->owner = nullptr;
    core_->shut();
}

ByteArray& Socket::in() const { return core_->in; }
ByteArray& Socket::out() const { return core_->out; }

void Socket::setMaxUnreadBytes(std::uint32_t n) {
    // Kept on the Socket as well, because each connect() makes a new core that takes the limit
    // from here.
    maxUnread_ = n;
    core_->maxUnread = n;
}

void Socket::connect(const String& host, int port) {
    // Read before the old core goes: the byte order carries over to the new buffers, while unread
    // input and unflushed output do not.
    const String endianNow = endian();
    core_->owner = nullptr;
    core_->shut();
    core_ = std::make_shared<SocketCore>();
    SocketCore& c = *core_;
    c.maxUnread = maxUnread_;
    c.owner = this;
    c.in.setEndian(endianNow);
    c.out.setEndian(endianNow);
    c.host = host.isNull() ? String(u"null") : host;
    c.port = port;
    c.state = SocketCore::State::Connecting;
    EventLoop& loop = EventLoop::current();
    c.loopSerial = loop.serial();
    // Added before the checks below, because the failures they record are delivered by the poller.
    detail::pollerForCurrentLoop().add(core_);

    // 65535 is the last valid port; 0, -1 and 65536 all lead to the security error.
    if (port <= 0 || port > 65535) {
        c.pending = SocketCore::Pending::SecurityError;
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    const std::string name = host.toUtf8();
    const std::string service = std::to_string(port);
    if (host.isEmpty() || getaddrinfo(name.c_str(), service.c_str(), &hints, &res) != 0 || !res) {
        c.pending = SocketCore::Pending::IoError;
        return;
    }
    // IPv4 first: loopback servers listen on 127.0.0.1.
    addrinfo* pick = res;
    // Without an IPv4 result the first entry stays picked.
    for (addrinfo* a = res; a; a = a->ai_next)
        if (a->ai_family == AF_INET) {
            pick = a;
            break;
        }
    c.fd = ::socket(pick->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (c.fd >= 0) {
        int one = 1;
        // Turns off Nagle's algorithm, so small flushes are not held back to be joined with later
        // ones.
        setsockopt(c.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // EINPROGRESS is the usual answer of a non-blocking connect. One that succeeds at once
        // also stays Connecting until the poller sees it, so CONNECT is not dispatched from here.
        if (::connect(c.fd, pick->ai_addr, pick->ai_addrlen) != 0 && errno != EINPROGRESS) c.closeFd();
    }
    freeaddrinfo(res);
    if (c.fd < 0) {
        c.pending = SocketCore::Pending::IoError;
        return;
    }
    // Weak, so that a waiting timer does not keep a replaced or closed connection alive.
    std::weak_ptr<SocketCore> weak = core_;
    c.timer = loop.addTimer(timeoutMs_, [weak] {
        auto core = weak.lock();
        if (!core || core->state != SocketCore::State::Connecting || core->fd < 0) return;
        // Cleared first, so that shut() inside fail() does not cancel the timer that is running
        // now.
        core->timer = 0;
        core->fail();
    });
}

void Socket::close() {
    // No CLOSE event follows: that one is for an end seen while reading.
    core_->shut();
    core_->in.clear();
    core_->out.clear();
}

bool Socket::connected() const { return core_->state == SocketCore::State::Connected && core_->fd >= 0; }

String Socket::endian() const { return core_->in.endian(); }

void Socket::setEndian(const String& e) {
    // Both buffers change together, since endian() reads only in and the writes use out.
    core_->in.setEndian(e);
    core_->out.setEndian(e);
}

std::uint32_t Socket::bytesAvailable() const { return core_->in.bytesAvailable(); }

String Socket::readUTFBytes(std::uint32_t length) {
    // Checked first, so a short buffer throws before anything is taken: asking for 4 bytes with 3
    // available leaves the position as it was.
    if (length > bytesAvailable()) throw EOFError(messages::endOfFile, 2030);
    return in().readUTFBytes(length);
}
void Socket::readBytes(ByteArray& dest, std::uint32_t offset, std::uint32_t length) {
    if (length > bytesAvailable()) throw EOFError(messages::endOfFile, 2030);
    in().readBytes(dest, offset, length);
}
void Socket::readBytes(const Ref<ByteArray>& dest, std::uint32_t offset, std::uint32_t length) {
    readBytes(*dest, offset, length);
}
String Socket::readUTF() { return in().readUTF(); }
bool Socket::readBoolean() { return in().readBoolean(); }
std::int32_t Socket::readByte() { return in().readByte(); }
std::uint32_t Socket::readUnsignedByte() { return in().readUnsignedByte(); }
std::int32_t Socket::readShort() { return in().readShort(); }
std::uint32_t Socket::readUnsignedShort() { return in().readUnsignedShort(); }
std::int32_t Socket::readInt() { return in().readInt(); }
std::uint32_t Socket::readUnsignedInt() { return in().readUnsignedInt(); }
double Socket::readDouble() { return in().readDouble(); }

void Socket::requireOpen() const {
    // A socket that is still connecting counts as not open, so writes and flush() throw until the
    // connection is made.
    if (!connected()) throw IOError(u"Operation attempted on invalid socket.", 2002);
}

// The write methods only gather bytes in out; nothing is sent before flush().
void Socket::writeUTFBytes(const String& s) { requireOpen(); out().writeUTFBytes(s); }
void Socket::writeUTF(const String& s) { requireOpen(); out().writeUTF(s); }
void Socket::writeBytes(const ByteArray& src, std::uint32_t offset, std::uint32_t length) {
    requireOpen();
    out().writeBytes(src, offset, length);
}
void Socket::writeBytes(const Ref<ByteArray>& src, std::uint32_t offset, std::uint32_t length) {
    writeBytes(*src, offset, length);
}
void Socket::writeBoolean(bool b) { requireOpen(); out().writeBoolean(b); }
void Socket::writeByte(std::int32_t v) { requireOpen(); out().writeByte(v); }
void Socket::writeShort(std::int32_t v) { requireOpen(); out().writeShort(v); }
void Socket::writeInt(std::int32_t v) { requireOpen(); out().writeInt(v); }
void Socket::writeUnsignedInt(std::uint32_t v) { requireOpen(); out().writeUnsignedInt(v); }
void Socket::writeDouble(double v) { requireOpen(); out().writeDouble(v); }

void Socket::flush() {
    requireOpen();
    SocketCore& c = *core_;
    // Added behind what an earlier flush could not send yet, so bytes leave in the order they were
    // written.
    c.sendBuf.append(c.out.view());
    const String e = c.out.endian();
    c.out.clear();
    c.out.setEndian(e);
    // A broken connection shows up as CLOSE when the poller reads it.
    c.pushOut();
}

std::size_t Socket::exchangesInFlight() {
    EventLoop* loop = EventLoop::currentIfAny();
    // Counts only the poller of the thread's current loop and does not create one.
    if (!loop || !detail::tlsPoller || detail::tlsPoller->serial() != loop->serial()) return 0;
    return detail::tlsPoller->inFlight();
}

std::uint32_t Socket::bytesPending() const {
    // Unflushed bytes plus flushed ones the system has not taken: 10 in out and 40 in sendBuf give
    // 50.
    return static_cast<std::uint32_t>(core_->out.length() + core_->sendBuf.size());
}

}  // namespace rt
