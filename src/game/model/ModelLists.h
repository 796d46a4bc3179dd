#pragma once
// The list builders of the model locators: a reply's list becomes a new ordered map of value
// objects, one per element in list order, each keyed by its hashMapKey. The builders differ in
// what a missing list gives and whether an element that yields no value object is kept.
#include "game/utils/HashMap.h"
#include "rt/Array.h"
#include "rt/Reflection.h"

namespace game::model {

class ModelLists {
public:
    enum class Missing { Null, Empty };
    enum class NullVO { Append, Skip };

    // A value that is not a list counts as missing. "Required" lists answer an empty map.
    template <class VO>
    static rt::Ref<utils::HashMap> build(const rt::Value& list, Missing missing = Missing::Empty,
                                         NullVO nullVO = NullVO::Append) {
        static_assert(rt::Registered<VO>, "a value object class needs its own RT_CLASS(VO, Base)");
        auto arr = list.as<rt::Array>();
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
