#pragma once
// The record of one ZIP entry: its name, sizes, time, method, comment and CRC, and its
// content, extracted from the archive on the first read of `bytes`.
//
// Writing name, size, compressedSize, time, method or comment to a different value announces
// the change with a "propertyChange" update event (when a listener for it is registered).
#include <cmath>
#include <cstdint>

#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace game::utils::zip {

class ZipEntry;
class ZipFile;

class FileEntryVO : public rt::EventDispatcher {
    RT_CLASS(FileEntryVO, rt::EventDispatcher)
public:
    explicit FileEntryVO(const rt::String& name = nullptr);

    const rt::String& name() const { return _name; }
    void setName(const rt::String& v);
    std::int32_t size() const { return _size; }
    void setSize(std::int32_t v);
    std::int32_t compressedSize() const { return _compressedSize; }
    void setCompressedSize(std::int32_t v);
    double time() const { return _time; }
    void setTime(double v);
    std::int32_t method() const { return _method; }
    void setMethod(std::int32_t v);
    const rt::String& comment() const { return _comment; }
    void setComment(const rt::String& v);

    std::uint32_t crc = 0;
    bool isNew = false;

    // The content: extracted on the first read while the record is pending (an empty array
    // for a zero-length entry, without touching the archive); null for a directory. A failed
    // extraction leaves the record pending.
    rt::Ref<rt::ByteArray> bytes();
    void setBytes(const rt::Ref<rt::ByteArray>& value);

    // The last part of the path (for a directory, the part before the final "/").
    rt::String localName() const;
    // compressedSize / size; 0 when size is 0.
    double compressedPerent() const;
    bool isDirectory() const;
    bool isBackDirectory() const;
    // Does this name start with the parent's (and differ from it)?
    bool isChild(const rt::Ref<FileEntryVO>& parent) const;

    // Fills the record from an archive entry; a file entry stays pending on zipFile, which
    // must outlive the record until its content is read.
    void importFromZipEntry(const rt::Ref<ZipEntry>& source, ZipFile* zipFile);
    // Fills the record from content: size, the current time, the CRC-32; isNew becomes true.
    void createData(const rt::Ref<rt::ByteArray>& bytes);
    // A new archive entry for this record (size, time and CRC only for a stored record).
    rt::Ref<ZipEntry> createZipEntry() const;

private:
    // Writes value to field; a different value announces the change of property.
    template <class T>
    void change(T& field, const T& value, const char16_t* property);
    void announce(const char16_t* property, const rt::Value& oldValue, const rt::Value& newValue);
    const rt::String& checkedName() const;

    rt::String _name;
    std::int32_t _size = 0;
    std::int32_t _compressedSize = 0;
    double _time = NAN;
    std::int32_t _method = -1;
    rt::String _comment;
    rt::Ref<rt::ByteArray> _bytes;
    ZipFile* zipFile = nullptr;
    rt::Ref<ZipEntry> zipEntry;
};

}  // namespace game::utils::zip
