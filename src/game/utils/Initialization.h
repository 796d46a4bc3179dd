#pragma once
// Making and dressing objects: creation by class name, member-by-member copies from
// attribute objects and JSON texts (logging and skipping what cannot be set), and placing a
// dressed display object in its parent.
//
// Note: getInstance makes a new object of the named class on every call; it is not a
// singleton accessor.
#include <utility>
#include <vector>

#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Value.h"

namespace game::utils {

class Initialization {
public:
    // Copies attribute onto source (initObject), then the JSON text config (initJsonString,
    // when config is not ""), so members of config win; then, when parent is given and source
    // is a display object, adds source to parent as its top-most child (parent is not kept).
    // Returns source (null for a null source, which touches nothing). A null or malformed config fails as
    // initJsonString does.
    static rt::Ref<rt::Object> init(const rt::Ref<rt::Object>& source,
                                    rt::DisplayObjectContainer* parent = nullptr,
                                    const rt::Value& attribute = rt::null, const rt::String& config = u"");
    template <class T>
    static rt::Ref<T> init(const rt::Ref<T>& source, rt::DisplayObjectContainer* parent = nullptr,
                           const rt::Value& attribute = rt::null, const rt::String& config = u"") {
        static_assert(rt::Registered<T>, "an object dressed by name needs its own RT_CLASS(T, Base)");
        init(rt::Ref<rt::Object>(source), parent, attribute, config);
        return source;
    }

    // Decodes dataString strictly and copies its members onto targetObject. "" does nothing;
    // a null text fails with the null-reference error and a decoding failure passes up
    // (rt::JSONError), leaving the target as it was.
    static void initJsonString(const rt::Ref<rt::Object>& targetObject, const rt::String& dataString);
    // The same onto an object that is not kept (a view dressing itself in its constructor).
    static void initJsonString(rt::Object& targetObject, const rt::String& dataString);

    // Assigns each member of object (a dynamic object's members in their order, a list's
    // positions; nothing for null or a value without members) to the property of that name on
    // targetObject, converted to the property's declared type. Nothing is copied deeply. A
    // write that fails is logged under "Initialization" and skipped; it never stops the copy.
    static void initObject(const rt::Ref<rt::Object>& targetObject, const rt::Value& object);
    static void initObject(rt::Object& targetObject, const rt::Value& object);

    // A new instance of the named class (made with no arguments); null when no known class
    // bears the name or its constructor fails.
    static rt::Ref<rt::Object> getInstance(const rt::String& className);
    // The same as a T, for a class a layout or style may leave unnamed: null (nothing asked for,
    // nothing reported) for "", and null when the instance is no T.
    template <class T>
    static rt::Ref<T> instanceOf(const rt::String& className) {
        return className.isEmpty() ? nullptr : rt::as<T>(getInstance(className));
    }

private:
    static void copyMembers(rt::Object* targetObject, const rt::Value& object);
    static void writeMembers(rt::Object* targetObject, const std::vector<std::pair<rt::String, rt::Value>>& members);
};

}  // namespace game::utils
