#pragma once
// flash.filesystem.File: a path in the application folder ("app:/", RuntimeSettings::
// applicationRoot()), in the storage folder ("app-storage:/", RuntimeSettings::storageRoot()),
// or an absolute native path.
//
// Confinement. A File in one of the two folders stays in it: resolvePath refuses, with
// SecurityError #3001, an absolute path and any relative path whose ".." climbs above the
// folder ("a/../../x"), so a name that came from outside (a server URL, a file list) can never
// reach another place. Paths are resolved by their text; a symbolic link inside a folder is
// followed as the system follows it. new File(nativePath) needs an absolute path (ArgumentError
// #2004 otherwise); a native path inside one of the folders becomes a File of that folder, and
// one that begins with a folder's path but climbs out of it ("<storage>/../x") is refused with
// SecurityError #3001. Native paths elsewhere are unconfined (code that names them is trusted).
//
// Failing operations throw IOError: #3003 "File or directory does not exist.", #3002 "File or
// directory exists." (move or copy onto an existing target without overwrite), #3012 "Cannot
// delete file or directory.", #3001 for other system failures (with the system's reason).
#include <cstdint>
#include <string>
#include <vector>

#include "rt/EventDispatcher.h"

namespace rt {

class ByteArray;
class Date;

class File : public EventDispatcher {
    RT_CLASS(File, EventDispatcher)
public:
    enum class Root : std::uint8_t { None, Application, Storage };

    // A File without a path (nativePath "").
    File() = default;
    // An absolute native path, or an "app:/…", "app-storage:/…" or "file:///…" URL.
    explicit File(const String& pathOrUrl);
    File(Root root, std::string relative);

    static Ref<File> applicationDirectory();
    static Ref<File> applicationStorageDirectory();
    // A new empty file of a name nobody else has, in the system's temporary folder (TMPDIR, else
    // /tmp); the caller removes it. IOError #3001 when none can be made.
    static Ref<File> createTempFile();
    // The whole file of the application folder that a URL names ("app:/a/b.xml" or "a/b.xml";
    // a query is not part of the name), at position 0. IOError #3003 when it is missing or a
    // folder; SecurityError #3001 for a path that climbs out of the folder.
    static Ref<ByteArray> readApplicationFile(const String& url);
    static constexpr const char16_t* separator = u"/";

    Root root() const { return root_; }
    // The absolute path ("" for a File without a path).
    String nativePath() const;
    std::string nativePathUtf8() const;
    // "app:/a/b.txt", "app-storage:/x", "file:///tmp/x" (percent-encoded as encodeURI does).
    String url() const;
    // The last part of the path ("" for a folder root); extension: the text after the last
    // "." of the name, or null when there is none.
    String name() const;
    String extension() const;
    // The containing folder; null for the root of a folder (nothing above it is reachable)
    // and for "/".
    Ref<File> parent() const;
    // See the confinement rules above. A null or empty path gives a copy of this File.
    Ref<File> resolvePath(const String& path) const;

    bool exists() const;
    bool isDirectory() const;
    // Bytes (0 for a folder); IOError #3003 when missing.
    double size() const;
    // IOError #3003 when missing.
    Ref<Date> modificationDate() const;

    // Makes the folder and any missing parents; nothing when it exists as a folder.
    void createDirectory() const;
    void deleteFile() const;
    // A folder that is not empty needs deleteDirectoryContents.
    void deleteDirectory(bool deleteDirectoryContents = false) const;
    void moveTo(const Ref<File>& destination, bool overwrite = false) const;
    void copyTo(const Ref<File>& destination, bool overwrite = false) const;
    // The folder's entries sorted by name; IOError #3003 when this is not a folder.
    std::vector<Ref<File>> getDirectoryListing() const;

    String toString() const override { return nativePath(); }

private:
    Root root_ = Root::None;
    std::string rel_;  // under the root ("" = the root itself); the absolute path for Root::None
};

}  // namespace rt
