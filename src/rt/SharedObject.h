#pragma once
// flash.net.SharedObject: a local store of values, one per (name, localPath), persisted as JSON
// under the storage root (RuntimeSettings::storageRoot()/"SharedObjects").
//
// - getLocal returns the same object for the same (name, localPath) within a run; the first
//   call reads the store's file. A file that cannot be read or does not decode gives empty data
//   and is renamed to "<file>.corrupt-<n>" (the first free n), so it is never overwritten.
// - The file name is one reversible mapping of (localPath, name): every UTF-8 byte outside
//   [A-Za-z0-9_-] is written as %XX, and the two parts are joined by "~" with ".json" after;
//   so no name reaches outside the folder and two stores never share a file.
// - Values come back as themselves: Boolean, Number (NaN and infinities included), String,
//   null, undefined, Date, Array, ByteArray, Dictionary and plain objects. An object of a class
//   registered with registerClassAlias is written with its tag and its public read-write
//   members (and dynamic members) and comes back as an object of that class; an object of an
//   unregistered class comes back as a plain object with those members. Functions are left
//   out. A cyclic value cannot be written (flush fails).
// - flush() writes a temporary file and renames it over the store's file. It returns "flushed";
//   on failure it logs the cause and throws Error #2130, and the data in memory stays as it is.
#include <cstdint>
#include <string>

#include "rt/EventDispatcher.h"

namespace rt {

class DynObject;

class SharedObject : public EventDispatcher {
    RT_CLASS(SharedObject, EventDispatcher)
public:
    static constexpr const char16_t* kFlushed = u"flushed";

    // A null or empty name, or one too long for a file name, throws Error #2134.
    static Ref<SharedObject> getLocal(const String& name, const String& localPath = String(),
                                      bool secure = false);

    const Ref<DynObject>& data() const { return data_; }
    // Writes the store; "flushed" or throws Error #2130 (see above). minDiskSpace is ignored.
    String flush(int minDiskSpace = 0);
    // Empties data and deletes the store's file. A file that cannot be deleted throws
    // Error #2130 (data is empty all the same).
    void clear();
    // The size in bytes of the stored form of data (0 when data is empty).
    std::uint32_t size() const;
    // The platform's close(): nothing to release here.
    void close() {}

    // The store's file (UTF-8 native path).
    const std::string& path() const { return path_; }
    // The file name of a store (no folder).
    static std::string fileNameFor(const String& name, const String& localPath);

    // Drops every store from memory without writing, as a restart of the client would: the
    // next getLocal reads the file again. Objects already handed out keep working on their own.
    static void dropCacheForRestart();

    struct Private {};
    SharedObject(Private, const String& name, const String& localPath, std::string path);

private:
    void read();
    // Renames an unreadable or undecodable file aside; false when it could not be moved.
    bool moveAside(const char* why);
    std::string serialise() const;

    String name_;
    String localPath_;
    std::string path_;
    Ref<DynObject> data_;
    // A bad file is still in place (it could not be renamed): flush must not replace it.
    bool badFileInPlace_ = false;
};

}  // namespace rt
