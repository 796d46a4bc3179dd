/*
 * Describes one file or directory of a ZIP archive and holds its content. The property setters go
 * through change, which stores a new value and announces it to listeners. An imported entry keeps
 * a link to its archive, and bytes() reads the content on first use; setBytes and createData
 * supply content directly and drop that link. createZipEntry turns the record back into an entry
 * for writing.
 */
#include "game/utils/zip/FileEntryVO.h"

#include "game/utils/gzip/CRC32Generator.h"
#include "game/utils/zip/PropertyChangeEvent.h"
#include "game/utils/zip/ZipEntry.h"
#include "game/utils/zip/ZipFile.h"
#include "rt/ByteArray.h"
#include "rt/Date.h"

namespace game::utils::zip {

RT_DEFINE_CLASS(FileEntryVO, "game.utils.zip.FileEntryVO") {
    c.accessor(u"name", &FileEntryVO::name, &FileEntryVO::setName)
        .accessor(u"size", &FileEntryVO::size, &FileEntryVO::setSize)
        .accessor(u"compressedSize", &FileEntryVO::compressedSize, &FileEntryVO::setCompressedSize)
        .accessor(u"time", &FileEntryVO::time, &FileEntryVO::setTime)
        .accessor(u"method", &FileEntryVO::method, &FileEntryVO::setMethod)
        .accessor(u"comment", &FileEntryVO::comment, &FileEntryVO::setComment)
        .var(u"crc", &FileEntryVO::crc)
        .var(u"isNew", &FileEntryVO::isNew);
}

FileEntryVO::FileEntryVO(const rt::String& name) : _name(name) {}

void FileEntryVO::announce(const char16_t* property, const rt::Value& oldValue, const rt::Value& newValue) {
    // Without a listener, no event object is built.
    if (!hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE)) return;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, rt::String(property), oldValue, newValue));
}

namespace {

// A value as its change announces it: a null text as null.
rt::Value announced(const rt::String& s) { return s.isNull() ? rt::Value(rt::null) : rt::Value(s); }
template <class N>
rt::Value announced(N n) {
    return rt::Value(n);
}

}  // namespace

template <class T>
void FileEntryVO::change(T& field, const T& value, const char16_t* property) {
    if (value == field) return;  // NaN differs from everything, itself included
    // The old value is copied before it is overwritten, and the field is set before the
    // announcement, so a listener reading the property sees the new value.
    T old = field;
    field = value;
    announce(property, announced(old), announced(value));
}

void FileEntryVO::setName(const rt::String& v) { change(_name, v, u"name"); }
void FileEntryVO::setSize(std::int32_t v) { change(_size, v, u"size"); }
void FileEntryVO::setCompressedSize(std::int32_t v) { change(_compressedSize, v, u"compressedSize"); }
void FileEntryVO::setTime(double v) { change(_time, v, u"time"); }
void FileEntryVO::setMethod(std::int32_t v) { change(_method, v, u"method"); }
void FileEntryVO::setComment(const rt::String& v) { change(_comment, v, u"comment"); }

rt::Ref<rt::ByteArray> FileEntryVO::bytes() {
    // A set zipEntry means the content is still to be read. An empty file needs no archive. Once
    // the content is there the link is dropped, and later calls return the same array.
    if (zipEntry) {
        rt::Ref<rt::ByteArray> content;
        if (_size != 0) {
            if (!zipFile) rt::throwNullReference();
            content = zipFile->getInput(zipEntry);  // a failure leaves the record pending
        } else {
            content = rt::make<rt::ByteArray>();
        }
        _bytes = content;
        zipFile = nullptr;
        zipEntry.reset();
    }
    return _bytes;
}

void FileEntryVO::setBytes(const rt::Ref<rt::ByteArray>& value) {
    _bytes = value;
    // A link left in place would make the next bytes() replace this value with the archive's
    // content.
    zipFile = nullptr;
    zipEntry.reset();
}

const rt::String& FileEntryVO::checkedName() const {
    if (_name.isNull()) rt::throwNullReference();
    return _name;
}

rt::String FileEntryVO::localName() const {
    std::vector<rt::String> parts = checkedName().split(u"/");
    // A directory name ends in a slash, so its last part is empty and the one before it is wanted:
    // "a/b/" splits into "a", "b" and "" and gives "b", while "a/b.txt" gives "b.txt".
    if (isDirectory() && parts.size() >= 2) return parts[parts.size() - 2];
    return parts.back();
}

double FileEntryVO::compressedPerent() const {
    // Avoids dividing by zero. The result is a fraction: 25 of 100 bytes gives 0.25.
    if (_size == 0) return 0;
    return static_cast<double>(_compressedSize) / static_cast<double>(_size);
}

bool FileEntryVO::isDirectory() const { return checkedName().endsWith(u"/"); }

bool FileEntryVO::isBackDirectory() const { return checkedName().endsWith(u"/../"); }

// Tests for a name prefix, so deeper levels count too: "a/b/c.txt" is a child of "a/". An entry is
// not its own child.
bool FileEntryVO::isChild(const rt::Ref<FileEntryVO>& parent) const {
    const rt::String& mine = checkedName();
    const rt::String& theirs = parent->checkedName();
    if (mine == theirs) return false;
    return mine.startsWith(theirs);
}

void FileEntryVO::importFromZipEntry(const rt::Ref<ZipEntry>& source, ZipFile* file) {
    setName(source->name());
    // A directory takes over just its name; the remaining fields keep their values.
    if (source->isDirectory()) return;
    setSize(static_cast<std::int32_t>(source->size()));
    setCompressedSize(static_cast<std::int32_t>(source->compressedSize()));
    setTime(source->time());
    setMethod(source->method());
    crc = source->crc();
    setComment(source->comment());
    // Set after the properties, so a listener running during the import does not yet see the new
    // source. The content itself is not read here.
    zipEntry = source;
    zipFile = file;
}

// Requires a non-null array and keeps that array itself. Size and checksum are taken now, so later
// changes to the array do not reach them.
void FileEntryVO::createData(const rt::Ref<rt::ByteArray>& data) {
    setBytes(data);
    setSize(static_cast<std::int32_t>(data->length()));
    setTime(rt::Date::now());
    crc = gzip::CRC32Generator::crc32(data->data(), data->size());
    isNew = true;
}

rt::Ref<ZipEntry> FileEntryVO::createZipEntry() const {
    auto entry = rt::make<ZipEntry>(_name);
    // Method 0 stores the bytes uncompressed, so the record's own size and checksum already
    // describe the data to be written.
    if (_method == 0) {
        entry->setSize(_size);
        entry->setTime(_time);
        entry->setCrc(crc);
    }
    entry->setMethod(_method);
    entry->setComment(_comment);
    return entry;
}

}  // namespace game::utils::zip
