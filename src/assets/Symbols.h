#pragma once
// Typed help for views that use asset symbols:
//
//   auto box = Symbols::create<rt::MovieClip>(u"gameUI.view.ChestBox");  // null + one log line on
//                                                                        // a miss or another kind
//   auto txt = Symbols::child<rt::TextField>(box, u"txtLayer_1_Holder.theText");  // null on a miss
//   auto btn = Symbols::requireChild<rt::SimpleButton>(box, u"btn");     // rt::Error naming both
//   auto bg = Symbols::createBitmap(u"mainCity.Geyser");                  // default size, or (w, h)
//   Symbols::call(movie, u"playMc");                                      // a method of the symbol
//   auto pic = Symbols::createFromData<rt::MovieClip>(Symbols::idName(u"navigate.Harbor_", id));
//   auto icon = Symbols::createFromData<rt::MovieClip>(Symbols::patternName(lang(u"010607"), level));
//
// A name that comes from outside data (a static record's text, an id of a server's reply) goes
// through createFromData: only a symbol of a loaded catalogue answers it, never a compiled class
// of the program, and idName builds a name from an id only when the id is a plain one.
//
// A path's segments are named children (dynamic members, then display children by name).
#include <cstdint>
#include <vector>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace assets {

class Symbols {
public:
    template <class T>
    static rt::Ref<T> create(const rt::String& name) {
        return typed<T>(createObject(name), name);
    }
    // A symbol named by outside data: null and one log line when no loaded catalogue defines the
    // name (a compiled class of that name included) or it is another kind.
    template <class T>
    static rt::Ref<T> createFromData(const rt::String& name) {
        return typed<T>(createDataObject(name), name);
    }
    // prefix + id, for an id from outside data: a whole number 0..4294967295 in plain decimal
    // (u"navigate.Harbor_" and 7 give "navigate.Harbor_7"), or a text of ASCII letters, digits
    // and "_"; "" (which names nothing) for any other id.
    static rt::String idName(const rt::String& prefix, const rt::Value& id);
    // A name pattern of outside data (a language text such as "QQ.Yellow{0}Icon") with each
    // "{0}" replaced by a plain id as idName takes it; "" when the id is not plain or the
    // pattern has no "{0}" (so a bad level never names the pattern's bare stem).
    static rt::String patternName(const rt::String& pattern, const rt::Value& id);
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
    // A new instance of a catalogue symbol; null and one log line on a miss.
    static rt::Ref<rt::Object> createDataObject(const rt::String& name);

private:
    template <class T>
    static rt::Ref<T> typed(const rt::Ref<rt::Object>& made, const rt::String& name) {
        if (!made) return nullptr;
        rt::Ref<T> typed = rt::as<T>(made);
        if (!typed) reportKind(name, T::staticClassInfo().qualifiedName());
        return typed;
    }
    static void reportKind(const rt::String& name, const rt::String& wanted);
    [[noreturn]] static void throwMissing(const rt::Ref<rt::Object>& obj, const rt::String& path,
                                          const rt::String& wanted);
};

}  // namespace assets
