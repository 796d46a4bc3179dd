#pragma once
// The list builders of the model locators: a reply's list becomes a new ordered map of value
// objects, one per element in list order, each keyed by its hashMapKey. The builders differ in
// what a missing list gives and whether an element that yields no value object is kept.
//
// A builder is handed the list as its record's shape read it: its callers read the reply's key
// through common::readReply(..., ReplyShape::rowsOf(RECORD), ...) (or readShape, where the common
// update has read and logged the same key), so a list with a row that is none is refused there,
// logged once, and the model keeps the list it held.
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"
#include "rt/Reflection.h"

namespace game::model {

class ModelLists {
public:
    enum class Missing { Null, Empty };
    enum class NullVO { Append, Skip };

    // The list as a server writes it (VOUtil::listAsWritten: a list, {} for an empty one, an
    // object keyed by index in index order); any other value counts as missing. "Required"
    // lists answer an empty map.
    template <class VO>
    static rt::Ref<utils::HashMap> build(const rt::Value& list, Missing missing = Missing::Empty,
                                         NullVO nullVO = NullVO::Append) {
        static_assert(rt::Registered<VO>, "a value object class needs its own RT_CLASS(VO, Base)");
        auto arr = vo::VOUtil::listAsWritten(list);
        if (!arr) return missing == Missing::Null ? nullptr : rt::make<utils::HashMap>();
        auto map = rt::make<utils::HashMap>();
        for (std::size_t i = 0; i < arr->length(); ++i) {
            rt::Value vo(VO::getInstanceByObject(arr->get(i)));
            if (vo.isNullish() && nullVO == NullVO::Skip) continue;
            map->add(vo);
        }
        return map;
    }
};

}  // namespace game::model
