#pragma once
// Opening a web page, a memory-collection hint and a text listing of an object's members.
#include "rt/Value.h"

namespace com::norrik::utils {

class MyAction {
public:
    // Opens _url in the browser window or target `window`; only http and https pages are
    // opened (the runtime refuses any other scheme). A null _url opens nothing.
    static void gotoWebPage(const rt::String& _url = rt::String(), const rt::String& window = u"_blank");
    // A hint to collect unreferenced memory; logs "执行了内存清除GC，clear!" under "MyAction".
    static void GC();
    // "key => value\n" for each enumerable member, in order.
    static rt::String traceObject(const rt::Value& o);
};

}  // namespace com::norrik::utils
