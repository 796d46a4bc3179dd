/*
 * Queues read requests and serves them one by one. An event's data goes into _readList, readNext
 * drains the list, and airReadFile loads the file through LocalFile::serve and answers. _isRead
 * marks a request in progress and stays set while its completion runs.
 */
#include "app/ReadFileManager.h"

#include "app/LocalFile.h"
#include "game/common/AppFileManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/File.h"
#include "rt/FileMode.h"
#include "rt/FileStream.h"

namespace app {

using game::vo::AppReadFileVO;

RT_DEFINE_CLASS(ReadFileManager, "app.ReadFileManager") {}

ReadFileManager::ReadFileManager(Token) {
    init();
}

void ReadFileManager::init() {
    game::common::AppFileManager::getInstance()->addReadFileEvent(
        listeners_, [this](rt::Event& e) { readFileAddToList(e); });
}

void ReadFileManager::readFileAddToList(rt::Event& e) {
    auto data = static_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>();
    if (!data) return;  // not a request of AppFileManager: nobody to answer
    _readList.push_back(data);
    readNext();
}

void ReadFileManager::readNext() {
    // A loop rather than recursion, so a long queue cannot grow the stack.
    while (!_readList.empty() && !_isRead) {
        // Copied out before the pop, so the request object stays alive while it is served.
        rt::Ref<rt::DynObject> data = _readList.front();
        _readList.pop_front();
        readFile(data);
    }
}

void ReadFileManager::readFile(const rt::Ref<rt::DynObject>& data) {
    _isRead = true;
    // Resets the flag on every way out, even when the completion throws. Otherwise _isRead would
    // stay true and no later request would be served.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_isRead};
    airReadFile(*data);
}

void ReadFileManager::airReadFile(rt::DynObject& data) {
    const rt::String type = data.getString(u"type");
    auto reply = LocalFile::serve(data, type, [&](const rt::String& name, const rt::Ref<rt::File>& file) {
        auto stream = rt::make<rt::FileStream>();
        stream->open(file, rt::FileMode::READ);
        auto bytes = rt::make<rt::ByteArray>();
        // An empty file skips the read and still succeeds, with an empty byte array.
        if (stream->bytesAvailable() > 0) stream->readBytes(bytes, 0, stream->bytesAvailable());
        stream->close();
        bytes->setPosition(0);
        return rt::make<AppReadFileVO>(name, type, true, bytes, u"");
    });
    LocalFile::answer(data, reply);
}

}  // namespace app
