#pragma once
// Objects as text: an indented member-by-member description down to a depth limit (for the
// log), simple members as request pairs, and the short class name. Static operations only;
// none of them raises an error.
#include <cstdint>

#include "rt/Value.h"

namespace com::norrik::utils {

class MyObjectUtils {
public:
    // One line per member ("name:Type = value" for a simple member, "name:Type #level" and the
    // nested lines, four spaces deeper, for any other), nested objects expanded while their
    // level does not exceed maxLeave (a negative maxLeave counts as 0). A member that holds an
    // object already being listed above it (a cycle) gets its header line only. A failure gives "getObjectString()方法错误". traceName
    // puts the short class name and a line feed in front.
    static rt::String getObjectString(const rt::Value& obj, std::int32_t maxLeave = 1, bool traceName = false);
    // "name=value" of every simple public field and property, joined by "&"; names and values
    // are percent-encoded, so that a value cannot add parameters of its own.
    static rt::String getRequestDataString(const rt::Value& obj);
    // The class name without its package: "Logic" for game.utils::Logic, "int", "Number",
    // "String", "null".
    static rt::String getClassName(const rt::Value& object);

private:
    static rt::String getObjectStringInside(const rt::Value& obj, std::int32_t level);
    static rt::String getObjString(const rt::Value& obj, const rt::String& str, const rt::String& gap,
                                   std::int32_t leave);
    static rt::String getArrayString(const rt::Value& obj, const rt::String& str, const rt::String& gap,
                                     std::int32_t leave);
    static rt::String getVoString(const rt::Value& obj, const rt::String& str, const rt::String& gap,
                                  std::int32_t leave);

    static std::uint32_t _maxLevel;
};

}  // namespace com::norrik::utils
