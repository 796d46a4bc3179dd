#include "com/norrik/utils/MyAction.h"

#include "game/utils/Log.h"
#include "rt/DynObject.h"
#include "rt/Navigate.h"
#include "rt/URLRequest.h"

namespace com::norrik::utils {

void MyAction::gotoWebPage(const rt::String& _url, const rt::String& window) {
    if (_url.isNull()) return;
    rt::navigateToURL(rt::make<rt::URLRequest>(_url), window);
}

void MyAction::GC() {
    // Memory here is released as soon as it is unreferenced; only the log line remains.
    game::utils::Log::print(u"MyAction", u"执行了内存清除GC，clear!");
}

rt::String MyAction::traceObject(const rt::Value& o) {
    rt::String text = u"";
    if (!o.isObject()) return text;
    if (const rt::DynObject* members = o.asObject()->dynamicMembers())
        for (const auto& [key, value] : members->members()) text += key + u" => " + rt::toString(value) + u"\n";
    return text;
}

}  // namespace com::norrik::utils
