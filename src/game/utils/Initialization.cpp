#include "game/utils/Initialization.h"

#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "rt/Array.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Reflection.h"

namespace game::utils {

using rt::String;
using rt::Value;

namespace {

constexpr const char16_t* kTag = u"Initialization";

// Reports a failed creation by name while debugging: the log line, and the "TraceDebug"
// request on the "main" channel.
void traceDebug(const String& text) {
    if (!common::CommonNew::debug()) return;
    Log::print(kTag, u"TraceDebug", text);
    mvc::control::MvcEventDispatcher::dispatchEvent(
        u"main", rt::make<mvc::control::MvcEvent>(u"TraceDebug", Value(text)));
}

void logFailedWrite(const rt::Object* target, const String& name, const Value& value, const String& error) {
    Log::print(kTag, u"\n-=-=-=-=-=-=-=-=-=Initialization Error-=-=-=-=-=-=-=-=-=-");
    Log::print(kTag, u"instance:", target ? target->toString() : String(u"null"));
    Log::print(kTag, u"property:", name);
    Log::print(kTag, u"   value:", value);
    Log::print(kTag, u"   error:", error);
    Log::print(kTag, u"-=-=-=-=-=-=-=-=-=-=-=-=-=END=-=-=-=-=-=-=-=-=-=-=-=-=-=-\n");
}

// The enumerable members of a value, in its own order (taken before anything is written, so
// a target that is the source itself cannot disturb the walk).
std::vector<std::pair<String, Value>> membersOf(const Value& object) {
    std::vector<std::pair<String, Value>> out;
    if (!object.isObject()) return out;
    const rt::Ref<rt::Object>& o = object.asObject();
    if (auto list = rt::as<rt::Array>(o)) {
        out.reserve(list->length());
        for (std::size_t i = 0; i < list->length(); ++i)
            out.emplace_back(rt::numberToString(static_cast<double>(i)), list->get(i));
    } else if (const rt::DynObject* d = o->dynamicMembers()) {
        out.assign(d->members().begin(), d->members().end());
    }
    return out;
}

using Members = std::vector<std::pair<String, Value>>;

// The members of a layout's property text, decoded once: the same few texts dress many parts
// (each ship of a harbour row, each cell of a list). Only flat records are kept (numbers, texts,
// Booleans, null), so no two parts ever share a decoded list or record; null: any other text,
// left decoded in `decoded`.
std::shared_ptr<const Members> flatMembersOf(const String& text, Value& decoded) {
    static std::unordered_map<String, std::shared_ptr<const Members>> known;  // kept while written
    constexpr std::size_t kKept = 1024;
    if (auto it = known.find(text); it != known.end()) return it->second;
    decoded = MyJson::parse(text, true);  // throws as before on a bad text
    if (!decoded.isObject() || rt::as<rt::Array>(decoded.asObject())) return nullptr;
    Members members = membersOf(decoded);
    for (const auto& member : members)
        if (member.second.isObject()) return nullptr;
    if (known.size() >= kKept) known.clear();
    return known.emplace(text, std::make_shared<const Members>(std::move(members))).first->second;
}

// Adds a dressed display object to its parent as the top-most child (taking it from any former
// parent); anything else is left where it is.
void addToParent(const rt::Ref<rt::Object>& source, rt::DisplayObjectContainer* parent) {
    if (!parent) return;
    auto display = rt::as<rt::DisplayObject>(source);
    if (!display) return;
    parent->addChild(display);
}

}  // namespace

rt::Ref<rt::Object> Initialization::init(const rt::Ref<rt::Object>& source, rt::DisplayObjectContainer* parent,
                                         const Value& attribute, const String& config) {
    if (!source) return nullptr;
    if (!attribute.isNullish()) initObject(source, attribute);
    if (config.isNull() || config.length() != 0) initJsonString(source, config);
    addToParent(source, parent);
    return source;
}

void Initialization::initJsonString(const rt::Ref<rt::Object>& targetObject, const String& dataString) {
    if (dataString.isNull()) rt::throwNullReference();
    if (dataString.length() == 0) return;
    Value decoded;
    if (const auto flat = flatMembersOf(dataString, decoded)) {
        writeMembers(targetObject.get(), *flat);
        return;
    }
    copyMembers(targetObject.get(), decoded);
}

void Initialization::initJsonString(rt::Object& targetObject, const String& dataString) {
    if (dataString.isNull()) rt::throwNullReference();
    if (dataString.length() == 0) return;
    Value decoded;
    if (const auto flat = flatMembersOf(dataString, decoded)) {
        writeMembers(&targetObject, *flat);
        return;
    }
    copyMembers(&targetObject, decoded);
}

void Initialization::initObject(const rt::Ref<rt::Object>& targetObject, const Value& object) {
    copyMembers(targetObject.get(), object);
}

void Initialization::initObject(rt::Object& targetObject, const Value& object) { copyMembers(&targetObject, object); }

void Initialization::copyMembers(rt::Object* targetObject, const Value& object) { writeMembers(targetObject, membersOf(object)); }

void Initialization::writeMembers(rt::Object* targetObject, const std::vector<std::pair<String, Value>>& members) {
    for (const auto& [name, value] : members) {
        try {
            if (!targetObject) rt::throwNullReference();
            rt::setProperty(*targetObject, name, value);
        } catch (const rt::Error& e) {
            logFailedWrite(targetObject, name, value, e.toString());
        } catch (const std::exception& e) {
            logFailedWrite(targetObject, name, value, String::fromUtf8(e.what()));
        }
    }
}

rt::Ref<rt::Object> Initialization::getInstance(const String& className) {
    String error;
    const rt::ClassInfo* c = rt::getDefinitionByName(className);
    if (!c) {
        error = String(u"ReferenceError: Error #1065: Variable ") + rt::toString(Value(className)) +
                String(u" is not defined.");
    } else if (!c->constructible()) {
        error = String(u"TypeError: Error #1007: Instantiation attempted on a non-constructor.");
    } else if (rt::Ref<rt::Object> made = c->create()) {
        return made;
    } else {
        error = String(u"Error: the constructor of ") + c->name() + String(u" failed.");
    }
    traceDebug(String(u"资源获取出错className:") + rt::toString(Value(className)) + String(u"\n") + error);
    return nullptr;
}

}  // namespace game::utils
