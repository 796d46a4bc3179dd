/*
 * Reads and writes a file through a POSIX descriptor, keeping its own position in pos_ rather than
 * relying on the kernel's. Both open calls meet in openImpl, which sets the mode flags and, for
 * async reading, starts a chain of loadNextChunk tasks. The typed reads and writes go through
 * readRaw and writeRaw, which check the mode and move pos_. Async loading only raises loaded_, the
 * limit up to which reads may go; the bytes themselves are read from the file on demand. Tasks on
 * the event loop are guarded by alive_ against destruction and, except for CLOSE, by session_
 * against a close or reopen.
 */
#include "rt/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/EventLoop.h"
#include "rt/File.h"
#include "rt/FileMode.h"
#include "rt/IOErrorEvent.h"
#include "rt/ProgressEvent.h"

namespace rt {

RT_DEFINE_CLASS(FileStream, "flash.filesystem.FileStream") {
    c.getter(u"bytesAvailable", &FileStream::bytesAvailable);
}

namespace {

[[noreturn]] void notOpen() { throw IOError(u"Error #2029: The file stream is not open.", 2029); }

String missingText(const std::string& path) {
    return u"Error #3003: File or directory does not exist. " + String::fromUtf8(path);
}

}  // namespace

FileStream::FileStream() = default;

// Closes the descriptor directly instead of calling close(), so destruction posts no CLOSE event.
FileStream::~FileStream() {
    if (fd_ >= 0) ::close(fd_);
}

// The task holds only a weak pointer to alive_, so it doesn't prolong the stream's life: once the
// stream is destroyed the lock fails and the task does nothing. Pending events, CLOSE included,
// are then dropped.
void FileStream::post(std::function<void()> fn) {
    std::weak_ptr<int> alive = alive_;
    EventLoop::current().post([alive, fn = std::move(fn)] {
        if (alive.lock()) fn();
    });
}

void FileStream::open(const Ref<File>& file, const String& fileMode) { openImpl(file, fileMode, false); }
void FileStream::openAsync(const Ref<File>& file, const String& fileMode) { openImpl(file, fileMode, true); }

// Arguments are checked before close(), so a null file or an unknown mode throws and leaves the
// current session open. Any later failure finds the old file already closed.
void FileStream::openImpl(const Ref<File>& file, const String& fileMode, bool async) {
    if (!file) throw TypeError(u"Error #2007: Parameter file must be non-null.", 2007);
    int flags = O_CLOEXEC;
    bool r = false, w = false, a = false, create = false;
    if (fileMode == String(FileMode::READ)) {
        flags |= O_RDONLY;
        r = true;
    } else if (fileMode == String(FileMode::WRITE)) {
        flags |= O_WRONLY | O_CREAT | O_TRUNC;
        w = create = true;
    } else if (fileMode == String(FileMode::APPEND)) {
        flags |= O_WRONLY | O_CREAT | O_APPEND;
        w = a = create = true;
    } else if (fileMode == String(FileMode::UPDATE)) {
        flags |= O_RDWR | O_CREAT;
        r = w = create = true;
    } else {
        throw ArgumentError(u"Error #2008: Parameter fileMode must be one of the accepted values.", 2008);
    }
    // Must come before async_ is overwritten, because close() reads the old value to decide
    // whether to post CLOSE.
    close();
    // close() of an async stream posted CLOSE: that belongs to the old session and still comes.
    ++session_;
    // Set even when opening then fails, so state from the previous file can't carry over.
    async_ = async;
    readable_ = r;
    writable_ = w;
    append_ = a;
    pos_ = 0;
    loaded_ = 0;

    std::string path = file->nativePathUtf8();
    String error;
    int errorId = 0;
    int fd = -1;
    if (path.empty()) {
        error = missingText(path);
        errorId = 3003;
    } else {
        if (create) {
            std::error_code ec;
            // Creating modes also make the parent directories. A failure here is ignored, since
            // the open below then fails and reports the error.
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        }
        fd = ::open(path.c_str(), flags, 0644);
        struct stat st {};
        // POSIX lets a directory be opened read-only, so it is turned into a failure here and
        // reported as #3001. errno is set after the descriptor is closed because that call may
        // change it.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(fd);
            fd = -1;
            errno = EISDIR;
        }
        if (fd < 0) {
            if (errno == ENOENT) {
                error = missingText(path);
                errorId = 3003;
            } else {
                error = u"Error #3001: File or directory access denied. " +
                        String::fromUtf8(path + ": " + std::strerror(errno));
                errorId = 3001;
            }
        }
    }
    if (fd < 0) {
        if (!async) throw IOError(error, errorId);
        std::uint64_t s = session_;
        // The number is captured so that a close or reopen before the next turn can be detected. A
        // failed open leaves fd_ at -1, where close() does nothing, so it is the increment in
        // openImpl that retires this event when the stream is reopened.
        post([this, s, error, errorId] {
            if (s != session_) return;
            dispatchEvent(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, error, errorId));
        });
        return;
    }
    fd_ = fd;
    // Appending starts at the current end, so position() reports the file's size from the outset.
    if (append_) pos_ = fileSize();
    if (async_ && readable_) {
        std::uint64_t s = session_;
        post([this, s] { loadNextChunk(s); });
    }
}

// Each turn raises loaded_ by at most kAsyncChunk and queues the next. A file of 150000 bytes
// gives PROGRESS at 65536, 131072 and 150000, with COMPLETE in the same turn as the last. An empty
// file gives one PROGRESS of 0 of 0, then COMPLETE. The size is read anew each turn, so a file
// that grows meanwhile is followed to its new end.
void FileStream::loadNextChunk(std::uint64_t session) {
    if (session != session_ || fd_ < 0) return;
    std::uint64_t total = fileSize();
    loaded_ = std::min<std::uint64_t>(total, loaded_ + kAsyncChunk);
    dispatchEvent(make<ProgressEvent>(ProgressEvent::PROGRESS, false, false, static_cast<double>(loaded_),
                                      static_cast<double>(total)));
    if (session != session_ || fd_ < 0) return;  // closed by a listener
    if (loaded_ >= total) {
        dispatchEvent(make<Event>(Event::COMPLETE));
    } else {
        post([this, session] { loadNextChunk(session); });
    }
}

// Does nothing on a closed stream, so repeated calls post a single CLOSE. Raising session_ stops a
// load still in progress.
void FileStream::close() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ++session_;
    if (async_) post([this] { dispatchEvent(make<Event>(Event::CLOSE)); });
}

void FileStream::requireOpen() const {
    if (fd_ < 0) notOpen();
}

std::uint64_t FileStream::fileSize() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
    return static_cast<std::uint64_t>(st.st_size);
}

// Returns an absolute file offset, not a count; bytesAvailable() subtracts the position from it.
std::uint64_t FileStream::readLimit() const {
    std::uint64_t size = fileSize();
    if (async_) {
        // Bytes written by this stream are readable at once; the rest as it arrives.
        return std::max(std::min(size, loaded_), std::min(size, pos_));
    }
    return size;
}

std::uint32_t FileStream::bytesAvailable() const {
    if (fd_ < 0 || !readable_) return 0;
    std::uint64_t limit = readLimit();
    // The position may lie beyond the limit, where an unsigned subtraction would wrap to a huge
    // count. The result is also capped at 4294967295, so a 5 GiB file reports that figure.
    std::uint64_t n = limit > pos_ ? limit - pos_ : 0;
    return n > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(n);
}

void FileStream::setPosition(double p) {
    requireOpen();
    // Written as a negation so that NaN becomes 0 along with negative values.
    if (!(p >= 0)) p = 0;
    // In append mode the request is ignored, as writes go to the end anyway.
    if (!append_) pos_ = static_cast<std::uint64_t>(p);
}

std::string FileStream::readRaw(std::uint32_t n) {
    requireOpen();
    if (!readable_) throw IOError(u"Error #2029: The file stream was not opened for reading.", 2029);
    // Checked before anything is allocated or read, so asking for too much has no effect on the
    // stream.
    if (bytesAvailable() < n) throw EOFError(messages::endOfFile, 2030);
    std::string buf(n, '\0');
    std::size_t done = 0;
    // pread may return fewer bytes than asked, so the loop goes on from where it stopped and
    // retries after a signal. Zero bytes here means the file shrank after the check above.
    while (done < n) {
        ssize_t got = ::pread(fd_, buf.data() + done, n - done, static_cast<off_t>(pos_ + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw IOError(u"Error #2030: Reading the file failed: " + String::fromUtf8(std::strerror(errno)));
        if (got == 0) throw EOFError(messages::endOfFile, 2030);
        done += static_cast<std::size_t>(got);
    }
    // Moves only once all n bytes are in, so a failed read can be repeated from the same place.
    pos_ += n;
    return buf;
}

void FileStream::writeRaw(const std::uint8_t* p, std::size_t n) {
    requireOpen();
    if (!writable_) throw IOError(u"Error #2029: The file stream was not opened for writing.", 2029);
    std::size_t done = 0;
    while (done < n) {
        // In append mode O_APPEND makes the kernel choose the end for each write; otherwise pos_
        // gives the offset explicitly.
        ssize_t put = append_ ? ::write(fd_, p + done, n - done)
                              : ::pwrite(fd_, p + done, n - done, static_cast<off_t>(pos_ + done));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) throw IOError(u"Writing the file failed: " + String::fromUtf8(std::strerror(errno)));
        done += static_cast<std::size_t>(put);
    }
    // After an append the size is asked again, since another writer may have extended the file
    // too.
    pos_ = append_ ? fileSize() : pos_ + n;
}

void FileStream::readBytes(ByteArray& dest, std::uint32_t offset, std::uint32_t length) {
    requireOpen();
    // In a write-only mode bytesAvailable() is 0, but readRaw still rejects the call.
    std::uint32_t n = length ? length : bytesAvailable();
    // Read before dest is touched, so a failed read leaves dest as it was.
    std::string bytes = readRaw(n);
    // The caller's position in dest is restored afterwards: with position 10 and offset 4 the
    // bytes go in from 4 and the position is 10 again.
    std::uint32_t keep = dest.position();
    dest.setPosition(offset);
    dest.writeRaw(bytes);
    dest.setPosition(keep);
}

void FileStream::readBytes(const Ref<ByteArray>& dest, std::uint32_t offset, std::uint32_t length) {
    readBytes(*dest, offset, length);
}

void FileStream::writeBytes(const ByteArray& src, std::uint32_t offset, std::uint32_t length) {
    // The offset is tested first so that the subtraction can't wrap, and comparing with the
    // remainder avoids overflow in offset + length. With 10 bytes, offset 8 and length 4, 4
    // exceeds the 2 left and it throws.
    if (offset > src.length() || (length && length > src.length() - offset))
        throw RangeError(u"Error #2006: The supplied index is out of bounds.", 2006);
    std::uint32_t n = length ? length : src.length() - offset;
    writeRaw(src.data() + offset, n);
}

void FileStream::writeBytes(const Ref<ByteArray>& src, std::uint32_t offset, std::uint32_t length) {
    writeBytes(*src, offset, length);
}

// length counts bytes, not characters; decoding is left to ByteArray.
String FileStream::readUTFBytes(std::uint32_t length) {
    Ref<ByteArray> b = ByteArray::fromBytes(readRaw(length));
    return b->readUTFBytes(length);
}

String FileStream::readMultiByte(std::uint32_t length, const String& charSet) {
    Ref<ByteArray> b = ByteArray::fromBytes(readRaw(length));
    return b->readMultiByte(length, charSet);
}

// Writes the bare UTF-8 bytes without a length prefix, so a reader must know the byte count.
void FileStream::writeUTFBytes(const String& s) {
    std::string u = s.toUtf8();
    writeRaw(reinterpret_cast<const std::uint8_t*>(u.data()), u.size());
}

void FileStream::writeMultiByte(const String& s, const String& charSet) {
    ByteArray b;
    b.writeMultiByte(s, charSet);
    writeRaw(b.data(), b.size());
}

}  // namespace rt
