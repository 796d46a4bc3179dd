#pragma once
// flash.net.Socket: a TCP connection driven by the event loop (non-blocking; polled as an
// IoSource, one poller per loop).
//
// Events (all from loop turns, never inside connect()):
//   Event.CONNECT                    the connection is up;
//   ProgressEvent.SOCKET_DATA        bytes arrived (bytesLoaded = how many in this batch);
//   Event.CLOSE                      the peer closed or reset the connection (not for close());
//   IOErrorEvent.IO_ERROR            the connection failed: refused, unresolved host, or the
//                                    connect time-out (`timeout`, default 20000 ms, on the
//                                    loop's clock); text "Error #2031: Socket Error.", 2031;
//   SecurityErrorEvent.SECURITY_ERROR  a port outside 1..65535 (errorID 2048).
// Reads take from the received bytes (what arrived before a close stays readable); reading
// past bytesAvailable throws EOFError. Writes collect in an output buffer that flush() sends;
// writing or flushing while not connected throws IOError 2002.
// The received bytes not yet read are bounded (maxUnreadBytes, 16 MiB by default): a peer that
// sends past it ends the connection with IO_ERROR ("Error #2031: Socket Error. (more than N
// unread bytes arrived)"); the bytes that fitted stay readable.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "rt/EventDispatcher.h"

namespace rt {

class ByteArray;
namespace detail {
struct SocketCore;
}

class Socket : public EventDispatcher {
    RT_CLASS(Socket, EventDispatcher)
public:
    // Connects at once when host is given.
    explicit Socket(const String& host = String::null(), int port = 0);
    ~Socket() override;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Closes a previous connection (without CLOSE) and starts a new one.
    void connect(const String& host, int port);
    // Drops the connection and unread bytes; no CLOSE event. Harmless when not open.
    void close();
    bool connected() const;

    static constexpr std::uint32_t kDefaultMaxUnreadBytes = std::uint32_t(16) << 20;
    std::uint32_t maxUnreadBytes() const { return maxUnread_; }
    void setMaxUnreadBytes(std::uint32_t n);

    std::uint32_t timeout() const { return timeoutMs_; }
    void setTimeout(std::uint32_t ms) { timeoutMs_ = ms; }
    String endian() const;
    void setEndian(const String& e);  // "bigEndian" / "littleEndian", else ArgumentError

    // ---- input ----
    std::uint32_t bytesAvailable() const;
    String readUTFBytes(std::uint32_t length);
    // length 0: all available.
    void readBytes(ByteArray& dest, std::uint32_t offset = 0, std::uint32_t length = 0);
    void readBytes(const Ref<ByteArray>& dest, std::uint32_t offset = 0, std::uint32_t length = 0);
    String readUTF();
    bool readBoolean();
    std::int32_t readByte();
    std::uint32_t readUnsignedByte();
    std::int32_t readShort();
    std::uint32_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    double readDouble();

    // ---- output ----
    void writeUTFBytes(const String& s);
    void writeUTF(const String& s);
    void writeBytes(const ByteArray& src, std::uint32_t offset = 0, std::uint32_t length = 0);
    void writeBytes(const Ref<ByteArray>& src, std::uint32_t offset = 0, std::uint32_t length = 0);
    void writeBoolean(bool b);
    void writeByte(std::int32_t v);
    void writeShort(std::int32_t v);
    void writeInt(std::int32_t v);
    void writeUnsignedInt(std::uint32_t v);
    void writeDouble(double v);
    // Hands the buffered output to the connection (sent as the peer takes it).
    void flush();
    // Bytes written but not yet handed to the system (buffered plus flushed-but-unsent).
    std::uint32_t bytesPending() const;

    // How many sockets of the current loop have an exchange on the way: connecting, holding
    // flushed bytes the peer's end has not yet taken (unsent, or sent and not acknowledged), or
    // with input (bytes, the peer's close, an error) that has arrived and not yet been taken in
    // by the loop. Written bytes not flushed, and a connection merely open, are not counted. A
    // test holding a manual clock while the network works waits for 0, as for
    // Http::activeTransfers.
    static std::size_t exchangesInFlight();

private:
    friend struct detail::SocketCore;
    void requireOpen() const;
    ByteArray& in() const;
    ByteArray& out() const;

    std::shared_ptr<detail::SocketCore> core_;
    std::uint32_t timeoutMs_ = 20000;
    std::uint32_t maxUnread_ = kDefaultMaxUnreadBytes;
};

}  // namespace rt
