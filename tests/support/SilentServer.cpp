/*
 * Opens a listening loopback socket for the object's lifetime and never accepts from it, so
 * clients connect but get no answer.
 */
#include "support/SilentServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testsupport {

SilentServer::SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then writes into addr.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(fd_, SOMAXCONN) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        // The error text is taken before close, which may change errno.
        const std::string cause = std::strerror(errno);
        if (fd_ >= 0) ::close(fd_);
        throw std::runtime_error("SilentServer: cannot listen on 127.0.0.1: " + cause);
    }
    port_ = ntohs(addr.sin_port);
}

// Runs only after a constructor that succeeded, so fd_ is a valid descriptor here.
SilentServer::~SilentServer() { ::close(fd_); }

std::string SilentServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace testsupport
