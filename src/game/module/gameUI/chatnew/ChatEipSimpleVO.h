#pragma once
// One emoticon of the palette: its number (id, the key) and the class name of its picture
// ("eip" + the number).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::module::gameUI::chatnew {

class ChatEipSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(ChatEipSimpleVO, rt::Object)
public:
    explicit ChatEipSimpleVO(const rt::String& _name = u"", std::int32_t _id = 0) : id(_id), name(_name) {}
    std::int32_t id = 0;
    rt::String name = rt::String::empty();
    rt::Value hashMapKey() const override { return rt::Value(id); }
};

}  // namespace game::module::gameUI::chatnew
