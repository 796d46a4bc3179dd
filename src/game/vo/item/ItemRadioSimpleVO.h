#pragma once
// One entry of a radio-button filter: the text shown (label), the value sent (data, also its
// key) and the group it belongs to (unused by the filters built so far).
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::item {

class ItemRadioSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ItemRadioSimpleVO, rt::Object)
public:
    explicit ItemRadioSimpleVO(const rt::String& _label = u"", const rt::Value& _data = rt::null,
                               const rt::Value& _group = rt::null)
        : label(_label), data(_data), group(_group) {}

    rt::String label;
    rt::Value data;
    rt::Value group;

    rt::Value hashMapKey() const override { return data; }
};

}  // namespace game::vo::item
