/*
 * Wraps each archive entry in a FileEntryVO and looks records up by name, leaving extraction to
 * the record's bytes().
 */
#include "game/utils/zip/ZipReader.h"

#include "game/utils/zip/FileEntryVO.h"
#include "game/utils/zip/ZipEntry.h"
#include "rt/Array.h"
#include "rt/ByteArray.h"
#include "rt/Error.h"

namespace game::utils::zip {

RT_DEFINE_CLASS(ZipReader, "game.utils.zip.ZipReader") {}

// The base constructor must finish first, since it fills entries(). Records get this reader as a
// raw pointer.
ZipReader::ZipReader(const rt::Ref<rt::ByteArray>& data) : ZipFile(data), _names(rt::make<rt::Array>()) {
    for (const rt::Ref<ZipEntry>& entry : entries()) {
        auto record = rt::make<FileEntryVO>();
        record->importFromZipEntry(entry, this);
        _names->push(record->name());
        // A repeated name replaces the earlier record, though names() lists both.
        _dict[record->name()] = record;
    }
}

rt::Ref<rt::ByteArray> ZipReader::getFile(const rt::String& name) {
    auto it = _dict.find(name);
    if (it == _dict.end())
        throw rt::ArgumentError(u"The archive holds no entry named \"" + name + u"\".");
    return it->second->bytes();
}

}  // namespace game::utils::zip
