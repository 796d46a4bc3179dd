#pragma once
// Typed help for views that use asset symbols:
//
//   auto box = Symbols::create<rt::MovieClip>(u"gameUI.view.ChestBox");  // null + one log line on
//                                                                        // a miss or another kind
//   auto txt = Symbols::child<rt::TextField>(box, u"txtLayer_1_Holder.theText");  // null on a miss
//   auto btn = Symbols::requireChild<rt::SimpleButton>(box, u"btn");     // rt::Error naming both
//   auto bg = Symbols::createBitmap(u"mainCity.Geyser");                  // default size, or (w, h)
//   Symbols::call(movie, u"playMc");                                      // a method of the symbol
//
// A path's segments are named children (dynamic members, then display children by name).
#include <cstdint>
#include <vector>

#include "rt/Reflection.h"

namespace rt {
class BitmapData;
}

namespace assets {

class Symbols {
public:
    template <class T>
    static rt::Ref<T> create(const rt::String& name) {
        rt::Ref<rt::Object> made = createObject(name);
        if (!made) return nullptr;
        rt::Ref<T> typed = rt::as<T>(made);
        if (!typed) reportKind(name, T::staticClassInfo().qualifiedName());
        return typed;
    }
    template <class T>
    static rt::Ref<T> child(const rt::Ref<rt::Object>& obj, const rt::String& path) {
        return rt::as<T>(findChild(obj, path));
    }
    template <class T>
    static rt::Ref<T> requireChild(const rt::Ref<rt::Object>& obj, const rt::String& path) {
        rt::Ref<T> found = child<T>(obj, path);
        if (!found) throwMissing(obj, path, T::staticClassInfo().qualifiedName());
        return found;
    }
    // width, height 0: the symbol's default size. Null (and one log line) when the name is no
    // BitmapData symbol.
    static rt::Ref<rt::BitmapData> createBitmap(const rt::String& name, std::int32_t width = 0,
                                                std::int32_t height = 0);
    // Calls a function member (a symbol's method); undefined, and one log line, when there is none.
    static rt::Value call(const rt::Ref<rt::Object>& obj, const rt::String& method,
                          const std::vector<rt::Value>& args = {});

    // The object at a dotted path below obj; null on a miss.
    static rt::Ref<rt::Object> findChild(const rt::Ref<rt::Object>& obj, const rt::String& path);
    // A new instance by name; null and one log line on a miss.
    static rt::Ref<rt::Object> createObject(const rt::String& name);

private:
    static void reportKind(const rt::String& name, const rt::String& wanted);
    [[noreturn]] static void throwMissing(const rt::Ref<rt::Object>& obj, const rt::String& path,
                                          const rt::String& wanted);
};

}  // namespace assets
