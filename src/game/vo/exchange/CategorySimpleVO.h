#pragma once
// A commodity category, keyed by its id.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/String.h"

namespace game::vo::exchange {

class CategorySimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CategorySimpleVO, rt::Object)
public:
    std::uint32_t id = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new CategorySimpleVO from one source row (members copied by name).
    static rt::Ref<CategorySimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::exchange
