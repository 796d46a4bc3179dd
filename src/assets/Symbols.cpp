/*
 * Makes asset symbols by name and reaches into the objects made. Creation takes one of two routes:
 * the runtime's class lookup, or the registry alone for names from outside data. An id that fails
 * the checks becomes an empty name, which the registry route turns into an ordinary logged miss.
 * Path lookup stays silent, so its callers decide whether a miss matters.
 */
#include "assets/Symbols.h"

#include <cmath>

#include "assets/SymbolBitmapData.h"
#include "assets/SymbolRegistry.h"
#include "game/utils/Log.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Function.h"

namespace assets {

using game::utils::Log;
using rt::String;

namespace {
constexpr const char16_t* kTag = u"Symbols";
}

rt::Ref<rt::Object> Symbols::createObject(const String& name) {
    const rt::ClassInfo* c = rt::getDefinitionByName(name);
    rt::Ref<rt::Object> made = c ? c->create() : nullptr;
    // Two different misses share this line: the name is unknown, or its class was found but its
    // factory gave nothing.
    if (!made) Log::print(kTag, c ? u"cannot make" : u"not defined:", name);
    return made;
}

rt::Ref<rt::Object> Symbols::createDataObject(const String& name) {
    rt::Ref<rt::Object> made = name.isEmpty() ? nullptr : SymbolRegistry::getInstance()->create(name);
    if (!made) Log::print(kTag, u"no symbol of a catalogue for outside data:", name.isEmpty() ? String(u"(a bad id)") : name);
    return made;
}

String Symbols::idName(const String& prefix, const rt::Value& id) {
    if (id.isNumber()) {
        const double d = id.asNumber();
        // The negated test also turns away NaN, for which every comparison is false. 7 passes,
        // while -1 fails the range and 2.5 fails the trunc check.
        if (!(d >= 0 && d <= 4294967295.0 && d == std::trunc(d))) return String::empty();
        return prefix + rt::numberToString(d);
    }
    if (!id.isString() || id.asString().isEmpty()) return String::empty();
    for (char16_t c : id.asString().view())
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'))
            return String::empty();
    return prefix + id.asString();
}

String Symbols::patternName(const String& pattern, const rt::Value& id) {
    // With an empty prefix idName gives back the bare id, so 3 turns "QQ.Yellow{0}Icon" into
    // "QQ.Yellow3Icon".
    const String plain = idName(String::empty(), id);
    if (plain.isEmpty() || pattern.indexOf(u"{0}") < 0) return String::empty();
    return pattern.replaceAll(u"{0}", plain);
}

void Symbols::reportKind(const String& name, const String& wanted) { Log::print(kTag, name, u"is not a", wanted); }

// Walks one segment per turn: for "a.b" it looks up "a" in obj, then "b" in that result. An empty
// path gives obj itself, and a null obj or a missed segment ends the walk with null.
rt::Ref<rt::Object> Symbols::findChild(const rt::Ref<rt::Object>& obj, const String& path) {
    rt::Ref<rt::Object> at = obj;
    if (path.isEmpty()) return at;
    int from = 0;
    while (at) {
        int dot = path.indexOf(u".", from);
        const String name = path.substring(from, dot < 0 ? path.length() : dot);
        rt::Ref<rt::Object> next;
        if (const rt::DynObject* d = at->dynamicMembers()) next = d->get(name).as<rt::Object>();
        // A dynamic member wins over a display child of the same name; the display list is asked
        // only when the first lookup gave no object.
        if (!next)
            if (auto container = rt::as<rt::DisplayObjectContainer>(at)) next = container->getChildByName(name);
        at = next;
        if (dot < 0) break;
        from = dot + 1;
    }
    return at;
}

void Symbols::throwMissing(const rt::Ref<rt::Object>& obj, const String& path, const String& wanted) {
    const String owner = obj ? obj->classInfo().name() : String(u"null");
    throw rt::Error(String(u"the symbol ") + owner + u" has no " + wanted + u" at \"" + path + u"\"");
}

rt::Ref<rt::BitmapData> Symbols::createBitmap(const String& name, std::int32_t width, std::int32_t height) {
    auto symbol = SymbolRegistry::getInstance()->definitionOf(name);
    if (!symbol || symbol->def.kind != SymbolKind::BitmapData) {
        Log::print(kTag, name, u"is not a BitmapData symbol");
        return nullptr;
    }
    try {
        return rt::make<SymbolBitmapData>(symbol, width, height);
    } catch (const rt::Error& e) {
        // An rt::Error from the constructor becomes a logged null, so callers have one kind of
        // failure to check.
        Log::print(kTag, name, e);
        return nullptr;
    }
}

rt::Value Symbols::call(const rt::Ref<rt::Object>& obj, const String& method, const std::vector<rt::Value>& args) {
    rt::Ref<rt::Function> fn;
    if (obj)
        if (const rt::DynObject* d = obj->dynamicMembers()) fn = d->get(method).as<rt::Function>();
    if (!fn) {
        Log::print(kTag, obj ? obj->classInfo().name() : String(u"null"), u"has no method", method);
        return rt::Value();
    }
    return fn->call(args);
}

}  // namespace assets
