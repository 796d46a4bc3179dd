#pragma once
// The one way in which portable code reads or writes a file of the local storage folder. The
// bridge touches no file itself: each request becomes an MvcEvent ("readFile" or "writeFile")
// on the channel "AppMain", whose data object carries, in this order, `url`, `type` (read) or
// `data` (write), and `complete`, an rt::Function taking one AppReadFileVO. The platform side
// registers one handler per request type (addReadFileEvent, addWriteFileEvent) that serves the
// requests one at a time and calls `complete` exactly once; the reply may arrive before the
// posting call returns.
//
// A "deleteFile" request (url, complete) removes the stored file of the url; a file that is not
// there is no failure.
//
// A request posted while no handler of its type is registered is answered at once with
// succeed false and the error "no handler for readFile" (or "writeFile"), so that a requester
// never waits for a reply that cannot come.
//
// Storage names. A URL becomes the name of one file directly inside the storage folder through
// storageName: every byte of its UTF-8 form outside A-Z a-z 0-9 "-" "_" "." "~" is written as
// "%XX", and so is a leading "."; urlOfStorageName reverses it. Different URLs give different
// names, and no name contains "/", "\" or NUL or is "." or "..", so a name from outside data
// can never reach another file or folder.
#include <functional>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class AppFileManager : public rt::Object, public rt::Singleton<AppFileManager> {
    RT_CLASS(AppFileManager, rt::Object)
public:
    using Complete = std::function<void(const rt::Ref<game::vo::AppReadFileVO>&)>;
    using Handler = std::function<void(rt::Event&)>;

    static constexpr const char16_t* CHANNEL = u"AppMain";

    explicit AppFileManager(Token);

    // Posts a read request; readComplete gets the reply.
    void dispatchReadFileEvent(const rt::String& url, const rt::String& type, Complete readComplete);
    // Posts a write request of all bytes of data; writeComplete gets the reply.
    void dispatchWriteFileEvent(const rt::String& url, const rt::Ref<rt::ByteArray>& data,
                                Complete writeComplete);
    // Posts a write request whose content is a whole file (a download written as it arrived):
    // the file is moved into storage under url (`file` in place of `data`).
    void dispatchWriteFileEvent(const rt::String& url, const rt::Ref<rt::File>& file, Complete writeComplete);
    // Posts a delete request; deleteComplete gets the reply.
    void dispatchDeleteFileEvent(const rt::String& url, Complete deleteComplete);
    // Registers the handler of "readFile" / "writeFile" requests for the rest of the run.
    void addReadFileEvent(Handler fun);
    void addWriteFileEvent(Handler fun);
    // The same, held by `listeners`: the handler goes when its owner does.
    void addReadFileEvent(rt::Connections& listeners, Handler fun);
    void addWriteFileEvent(rt::Connections& listeners, Handler fun);
    void addDeleteFileEvent(rt::Connections& listeners, Handler fun);

    // The file name in the storage folder of a URL (see above); rt::ArgumentError for a null
    // or empty URL.
    static rt::String storageName(const rt::String& url);
    // The URL of a storage name; rt::ArgumentError for a text that storageName cannot give.
    static rt::String urlOfStorageName(const rt::String& name);

private:
    static constexpr const char16_t* READ_FILE = u"readFile";
    static constexpr const char16_t* WRITE_FILE = u"writeFile";
    static constexpr const char16_t* DELETE_FILE = u"deleteFile";

    void init() {}
    // Posts a request of that type whose data object holds url, field (none when null) with
    // value, and complete; answers at once when no handler of the type is registered.
    void post(const rt::String& type, const rt::String& url, const char16_t* field, const rt::Value& value,
              const Complete& complete);
};

}  // namespace game::common
