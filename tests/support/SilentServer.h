#pragma once
// A server address on 127.0.0.1 that takes every request and never answers: a listening socket
// nobody accepts from (the system completes the connections and keeps what the client sends).
// For fixtures whose views send requests that no test replies to: such a request stays pending
// for the whole test, whatever the machine's load, where an unreachable host name would fail
// after a name look-up that takes real time.
//
//   testsupport::SilentServer silent;
//   CommonNew::service() = silent.url("/game/");   // "http://127.0.0.1:<port>/game/"
#include <cstdint>
#include <string>

namespace testsupport {

class SilentServer {
public:
    SilentServer();  // throws std::runtime_error when no socket can listen
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by path.
    std::string url(const std::string& path = "/") const;

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace testsupport
