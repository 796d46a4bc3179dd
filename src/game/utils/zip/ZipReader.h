#pragma once
// An opened ZIP archive whose entries are handed out by name:
//
//   auto zip = rt::make<ZipReader>(bytes);
//   rt::Ref<rt::ByteArray> vip = zip->getFile(u"vip.gz");   // extracted on first request
//
// Each entry's content is extracted once and kept; later requests return the same array.
#include <unordered_map>

#include "game/utils/zip/ZipFile.h"
#include "rt/Forward.h"

namespace game::utils::zip {

class FileEntryVO;

class ZipReader : public ZipFile {
    RT_CLASS(ZipReader, ZipFile)
public:
    // Fails with rt::IOError when the bytes are not a readable archive.
    explicit ZipReader(const rt::Ref<rt::ByteArray>& data);

    // The names of all entries in central-directory order, directories and repeats included
    // (the array itself).
    const rt::Ref<rt::Array>& names() const { return _names; }
    // The content of the entry of that name, at position 0 when extracted for the first time;
    // null for a directory. A name the archive does not hold fails with rt::ArgumentError;
    // damaged entry data fails with rt::IOError (on every request).
    rt::Ref<rt::ByteArray> getFile(const rt::String& name);
    // Whether the archive holds an entry of that name.
    bool has(const rt::String& name) const { return _dict.count(name) > 0; }

private:
    rt::Ref<rt::Array> _names;
    std::unordered_map<rt::String, rt::Ref<FileEntryVO>> _dict;
};

}  // namespace game::utils::zip
