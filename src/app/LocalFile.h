#pragma once
// What the two local file bridges (ReadFileManager, WriteFileManager) share: where a request's
// file lies and how a failed request is reported.
//
// A request's `url` becomes its storage name (AppFileManager::storageName: one file directly
// inside the folder, whatever the text holds), and the file is that name in
// AppConfig::localDir. A failure is added to the debug lines as "<path>||<reason>" and answered
// with the error "<path>_<reason>".
#include <functional>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace app::LocalFile {

// The file of a storage name in the local storage folder; rt::Error when no folder is set.
rt::Ref<rt::File> fileOf(const rt::String& name);

using Work = std::function<rt::Ref<game::vo::AppReadFileVO>(const rt::String& name,
                                                             const rt::Ref<rt::File>& file)>;

// Replaces the request's `url` by its storage name (the caller's data object changes, so it
// sees the name it was answered under) and runs `work` on that file; its result is the reply.
// Any error on the way (an empty url, no folder, a file error) gives the failure reply with
// `type` and a debug line.
rt::Ref<game::vo::AppReadFileVO> serve(rt::DynObject& data, const rt::String& type, const Work& work);

// Calls the request's `complete` function with the reply (nothing when it has none).
void answer(const rt::DynObject& data, const rt::Ref<game::vo::AppReadFileVO>& reply);

}  // namespace app::LocalFile
