#pragma once
// The handler of "readFile" requests (AppFileManager::dispatchReadFileEvent): reads the whole
// file of the request's storage name in the local storage folder (see LocalFile.h) and calls
// the request's `complete` once with an AppReadFileVO: succeed, the bytes at position 0 and the
// request's type; or, on any failure, succeed false, no data and "<path>_<reason>".
//
// Requests are served one at a time in arrival order. One that arrives while another is being
// served (also one posted from inside a completion) waits and is served as soon as the current
// completion has returned.
#include <deque>

#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace app {

class ReadFileManager : public rt::EventDispatcher, public rt::Singleton<ReadFileManager> {
    RT_CLASS(ReadFileManager, rt::EventDispatcher)
public:
    explicit ReadFileManager(Token);

private:
    void readFile(const rt::Ref<rt::DynObject>& data);
    void airReadFile(rt::DynObject& data);
    void readFileAddToList(rt::Event& e);
    void readNext();
    void init();

    bool _isRead = false;
    std::deque<rt::Ref<rt::DynObject>> _readList;
    rt::Connections listeners_;
};

}  // namespace app
