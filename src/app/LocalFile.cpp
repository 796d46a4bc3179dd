/*
 * Wraps file work for the request handlers so that errors become replies instead of exceptions.
 * serve settles the name and path, runs the caller's work and turns a failure into an error reply;
 * answer then delivers whichever reply came out.
 */
#include "app/LocalFile.h"

#include <exception>

#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/utils/debug/DebugManager.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/Function.h"

namespace app::LocalFile {

using game::vo::AppReadFileVO;

rt::Ref<rt::File> fileOf(const rt::String& name) {
    const rt::String& dir = game::common::AppConfig::localDir();
    if (dir.isEmpty()) throw rt::IOError(u"No local storage folder is set.");
    return rt::make<rt::File>(dir)->resolvePath(name);
}

rt::Ref<AppReadFileVO> serve(rt::DynObject& data, const rt::String& type, const Work& work) {
    rt::String name = data.getString(u"url");
    // A first guess that is refined below as more is known, so the failure text names the best
    // path so far. With folder "/d/" and url "a.txt", a failure in storageName reports "/d/a.txt_"
    // plus the reason.
    rt::String path = game::common::AppConfig::localDir() + name;
    rt::String reason;
    try {
        name = game::common::AppFileManager::storageName(name);
        data.set(u"url", name);
        path = game::common::AppConfig::localDir() + name;
        const rt::Ref<rt::File> file = fileOf(name);
        path = file->nativePath();
        return work(name, file);
    } catch (const rt::Error& e) {
        reason = e.message();
    } catch (const std::exception& e) {
        reason = rt::String::fromUtf8(e.what());
    }
    game::utils::debug::DebugManager::getInstance()->addDebug(path + u"||" + reason);
    return rt::make<AppReadFileVO>(name, type, false, nullptr, path + u"_" + reason);
}

void answer(const rt::DynObject& data, const rt::Ref<AppReadFileVO>& reply) {
    // Runs outside serve's try block, so an exception from the completion reaches the caller and
    // is not turned into a second reply.
    if (auto complete = data.getAs<rt::Function>(u"complete")) complete->call({rt::Value(reply)});
}

}  // namespace app::LocalFile
