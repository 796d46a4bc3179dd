/*
 * Loads a picked file into memory in two steps: load() checks that a file is set and queues a
 * task, and that task does the reading on a later turn. The task reads through a local synchronous
 * FileStream, so its errors surface as exceptions and are turned into one IO_ERROR event. On
 * success data_ is replaced before COMPLETE is dispatched, so a listener already sees the new
 * content.
 */
#include "rt/FileReference.h"

#include <exception>

#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/FileMode.h"
#include "rt/FileStream.h"
#include "rt/IOErrorEvent.h"
#include "rt/Reflection.h"
#include "rt/Timing.h"

namespace rt {

RT_DEFINE_CLASS(FileReference, "flash.net.FileReference") {
    c.getter(u"name", &FileReference::name).constructible();
}

FileReference::FileReference() = default;
FileReference::FileReference(const Ref<File>& file) : file_(file) {}

String FileReference::name() const { return file_ ? file_->name() : String(); }

void FileReference::load() {
    if (!file_) throw IllegalOperationError(u"Error #2037: Functions called in incorrect sequence, or earlier call was unsuccessful.", 2037);
    // A load in progress keeps the reference alive until its event is sent.
    Ref<FileReference> keep = self<FileReference>();
    Ref<File> file = file_;
    callLater([this, keep, file] {
        Ref<ByteArray> bytes;
        try {
            FileStream stream;
            stream.open(file, FileMode::READ);
            bytes = make<ByteArray>();
            // An empty file skips the read and still completes, with an empty ByteArray.
            if (stream.bytesAvailable() > 0) stream.readBytes(*bytes);
            stream.close();
            bytes->setPosition(0);
        } catch (const std::exception&) {
            dispatchEvent(make<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, u"Error #2038: File I/O Error.", 2038));
            return;
        }
        // Runs outside the try block, so an exception thrown by a COMPLETE listener is not
        // reported as a file error.
        data_ = bytes;
        dispatchEvent(make<Event>(Event::COMPLETE));
    });
}

}  // namespace rt
