#pragma once
// The reply of a local file read or write, the single argument of the completion function of
// the local file bridge (AppFileManager).
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo {

class AppReadFileVO : public rt::Object {
    RT_CLASS(AppReadFileVO, rt::Object)
public:
    // The path the handler used.
    rt::String url = u"";
    // The whole file, positioned at its start, when a read succeeded; null otherwise.
    rt::Ref<rt::ByteArray> data;
    // The label of the read request (empty in the reply to a write).
    rt::String type = u"";
    // The file was read (or written).
    bool succeed = false;
    // What failed; empty on success.
    rt::String error = u"";

    AppReadFileVO() = default;
    AppReadFileVO(const rt::String& url, const rt::String& type, bool succeed = false,
                  const rt::Ref<rt::ByteArray>& data = nullptr, const rt::String& error = u"");
};

}  // namespace game::vo
