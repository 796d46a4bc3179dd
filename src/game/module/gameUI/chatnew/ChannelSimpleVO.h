#pragma once
// One channel tab of the chat window: the channel number (id, the key; ChatManager's channels)
// and the tab's caption (HTML allowed).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::module::gameUI::chatnew {

class ChannelSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(ChannelSimpleVO, rt::Object)
public:
    explicit ChannelSimpleVO(std::int32_t id = 0, const rt::String& name = u"") : id(id), name(name) {}
    std::int32_t id = 0;
    rt::String name = rt::String::empty();
    rt::Value hashMapKey() const override { return rt::Value(id); }
};

}  // namespace game::module::gameUI::chatnew
