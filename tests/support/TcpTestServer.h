#pragma once
// A scripted TCP server on 127.0.0.1 (port 0, its own thread, bounded, stopped by the
// destructor). It records the bytes each connection sends and plays a script per connection
// (the n-th script for the n-th accepted connection; connections beyond the scripts stay
// silent and just record). Tests can also send and close by hand.
//
//   TcpTestServer server;
//   server.addScript(TcpScript().waitForBytes(3).send("{\"a\":").delay(50).send("1}"));
//   ... socket->connect("127.0.0.1", server.port()) ...
//   server.waitForReceived(0, 3);  server.received(0) == "key";
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/WaitLimit.h"

namespace testsupport {

class TcpScript {
public:
    struct Step {
        enum class Kind { Send, Delay, WaitForBytes, Close };
        Kind kind;
        std::string bytes;
        int ms = 0;
        std::size_t count = 0;
    };
    TcpScript& send(std::string bytes);
    TcpScript& delay(int ms);
    // Waits until the connection has received at least n bytes in all (or the peer closed).
    TcpScript& waitForBytes(std::size_t n);
    TcpScript& close();
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

class TcpTestServer {
public:
    struct Options {
        std::size_t maxConnections = 8;            // later ones are closed at once
        std::size_t maxReceivedBytes = 1u << 20;   // per connection; beyond it is dropped
        int maxWaitMs = 10000;                     // a script wait never holds longer
    };

    TcpTestServer();
    explicit TcpTestServer(Options options);
    ~TcpTestServer();
    TcpTestServer(const TcpTestServer&) = delete;
    TcpTestServer& operator=(const TcpTestServer&) = delete;

    int port() const { return port_; }
    void addScript(TcpScript script);

    std::size_t connectionCount() const;
    bool waitForConnections(std::size_t n, int timeoutMs = kWaitLimitMs) const;
    // What connection i (in accept order) has sent so far.
    std::string received(std::size_t i) const;
    bool waitForReceived(std::size_t i, std::size_t n, int timeoutMs = kWaitLimitMs) const;
    // Has the client closed connection i?
    bool peerClosed(std::size_t i) const;
    bool waitForPeerClose(std::size_t i, int timeoutMs = kWaitLimitMs) const;

    // Sends bytes on connection i now (false when it is gone).
    bool send(std::size_t i, const std::string& bytes);
    // Closes connection i from the server side.
    void closeConnection(std::size_t i);

    void stop();

private:
    struct Conn;
    void run();
    void serve(const std::shared_ptr<Conn>& c);
    bool wait(const std::function<bool()>& pred, int timeoutMs) const;

    Options options_;
    int listenFd_ = -1;
    int wakeFd_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;

    mutable std::mutex mu_;
    mutable std::condition_variable cv_;
    std::vector<TcpScript> scripts_;
    std::vector<std::shared_ptr<Conn>> conns_;
};

}  // namespace testsupport
