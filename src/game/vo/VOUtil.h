#pragma once
// The by-name copies every value object's getInstanceByObject is made of:
//
//   auto vo = rt::make<ShipSimpleVO>();
//   VOUtil::copyRow(*vo, row);                              // the row's members, by name
//   VOUtil::completeFrom(*vo, ships->getValueByKey(vo->hashMapKey()), row);
#include <initializer_list>

#include "rt/Value.h"

namespace game::vo {

class VOUtil {
public:
    VOUtil() = delete;

    // Copies each member of row (a plain object; nothing for any other value) into the
    // writable declared member of the same name, converted to its declared type. Members the
    // class does not declare, the names in skip, and values that do not convert (an object of
    // the wrong class) are left out; the copy never stops on them.
    static void copyRow(rt::Object& target, const rt::Value& row,
                        std::initializer_list<const char16_t*> skip = {});
    // Completes target from entry, an object of target's class (or of a class derived from
    // it): every declared read-write variable that row does not hold itself takes entry's
    // value. Nothing when entry is not such an object or is target itself.
    static void completeFrom(rt::Object& target, const rt::Value& entry, const rt::Value& row);
    // The member name of row when row is a plain object; undefined otherwise.
    static rt::Value member(const rt::Value& row, const rt::String& name);
};

}  // namespace game::vo
