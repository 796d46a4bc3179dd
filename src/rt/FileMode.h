#pragma once
// flash.filesystem.FileMode: how FileStream opens a file.
namespace rt {

struct FileMode {
    // Reading; the file must exist.
    static constexpr const char16_t* READ = u"read";
    // Writing; the file is created (with its folders) or emptied.
    static constexpr const char16_t* WRITE = u"write";
    // Writing at the end; the file is created when missing.
    static constexpr const char16_t* APPEND = u"append";
    // Reading and writing anywhere; the file is created when missing, never emptied.
    static constexpr const char16_t* UPDATE = u"update";
};

}  // namespace rt
