#pragma once
// flash.filesystem.FileStream: reads and writes a File, synchronously (open) or with its
// completions through the event loop (openAsync).
//
// Sync: open() throws IOError #3003 for a missing file in READ mode, and #3001 for any other
// failure to open. Reads past the end throw EOFError and leave the position where it was.
// Async: openAsync() never throws for the file itself: a failure arrives as IO_ERROR on a later
// turn. In READ and UPDATE modes the file is made available in chunks, one per turn, each with a
// PROGRESS (bytesLoaded, bytesTotal), then COMPLETE; reads may use what has arrived
// (bytesAvailable). close() of an async stream dispatches CLOSE on a later turn. Writes go to
// the file at once in both modes.
// A mode other than the four FileMode texts throws ArgumentError #2008; a null file TypeError.
// Reading in a write-only mode, writing in READ mode, or any use of a closed stream throws
// IOError.
#include <cstdint>
#include <memory>

#include "rt/EventDispatcher.h"

namespace rt {

class ByteArray;
class File;

class FileStream : public EventDispatcher {
    RT_CLASS(FileStream, EventDispatcher)
public:
    // Bytes made available per turn in async mode.
    static constexpr std::uint32_t kAsyncChunk = 64 * 1024;

    FileStream();
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    void open(const Ref<File>& file, const String& fileMode);
    void openAsync(const Ref<File>& file, const String& fileMode);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    // Readable bytes from the position on (in async mode: of those that have arrived).
    std::uint32_t bytesAvailable() const;
    double position() const { return static_cast<double>(pos_); }
    void setPosition(double p);

    // Copies `length` bytes (0: all available) into dest at `offset`.
    void readBytes(ByteArray& dest, std::uint32_t offset = 0, std::uint32_t length = 0);
    void readBytes(const Ref<ByteArray>& dest, std::uint32_t offset = 0, std::uint32_t length = 0);
    // Writes `length` bytes (0: all from `offset` on) of src.
    void writeBytes(const ByteArray& src, std::uint32_t offset = 0, std::uint32_t length = 0);
    void writeBytes(const Ref<ByteArray>& src, std::uint32_t offset = 0, std::uint32_t length = 0);
    String readUTFBytes(std::uint32_t length);
    void writeUTFBytes(const String& s);
    // Character sets as ByteArray's readMultiByte / writeMultiByte.
    String readMultiByte(std::uint32_t length, const String& charSet);
    void writeMultiByte(const String& s, const String& charSet);

private:
    void openImpl(const Ref<File>& file, const String& fileMode, bool async);
    void requireOpen() const;
    std::uint64_t fileSize() const;
    std::uint64_t readLimit() const;
    // Reads exactly n bytes at the position (EOFError when fewer are available).
    std::string readRaw(std::uint32_t n);
    void writeRaw(const std::uint8_t* p, std::size_t n);
    void loadNextChunk(std::uint64_t session);
    void post(std::function<void()> fn);

    int fd_ = -1;
    bool readable_ = false, writable_ = false, append_ = false, async_ = false;
    std::uint64_t pos_ = 0;
    std::uint64_t loaded_ = 0;   // async: bytes made available so far
    std::uint64_t session_ = 0;  // bumped by every open and close: stale tasks compare it
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace rt
