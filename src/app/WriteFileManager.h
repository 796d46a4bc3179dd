#pragma once
// The handler of "writeFile" requests (AppFileManager::dispatchWriteFileEvent): replaces the
// file of the request's storage name in the local storage folder (see LocalFile.h) with all
// bytes of the request's `data` (or with the file of its `file`, moved in) and calls `complete` once with an AppReadFileVO (succeed, or
// succeed false with "<path>_<reason>"). Writes are served at once, they do not queue.
//
// The bytes go to a temporary file beside the target, which then replaces the target in one
// rename: a failed write (no data, a full disk) leaves the old file as it was and no torn one.
//
// It also serves "deleteFile" requests: the file of the storage name goes (an absent one is no
// failure), answered the same way.
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace app {

class WriteFileManager : public rt::EventDispatcher, public rt::Singleton<WriteFileManager> {
    RT_CLASS(WriteFileManager, rt::EventDispatcher)
public:
    explicit WriteFileManager(Token);

private:
    void writeFile(rt::Event& e);
    void airWriteFile(rt::DynObject& data);
    void deleteFile(rt::Event& e);
    void init();

    rt::Connections listeners_;
};

}  // namespace app
