#pragma once
// flash.net.FileReference: a file the user picked, whose content can be loaded into memory.
// Headless there is no picker: whoever makes the reference names the file.
//
//   auto ref = rt::make<rt::FileReference>(rt::make<rt::File>(path));
//   ref->addEventListener(rt::Event::COMPLETE, this, u"fr", [ref](rt::Event&) { use(ref->data()); });
//   ref->load();
//
// load() reads the whole file on a later turn of the loop, then dispatches COMPLETE with data()
// set, or IOErrorEvent::IO_ERROR ("Error #2038: File I/O Error.", id 2038) with data() left as
// it was. A load in progress keeps the reference alive until then. A reference without a file
// throws IllegalOperationError #2037 from load().
#include "rt/EventDispatcher.h"

namespace rt {

class ByteArray;
class File;

class FileReference : public EventDispatcher {
    RT_CLASS(FileReference, EventDispatcher)
public:
    FileReference();
    explicit FileReference(const Ref<File>& file);

    // The file's name; null without a file.
    String name() const;
    // The loaded content; null until a load completes.
    const Ref<ByteArray>& data() const { return data_; }
    void load();

private:
    Ref<File> file_;
    Ref<ByteArray> data_;
};

}  // namespace rt
