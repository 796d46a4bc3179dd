#pragma once
// One dialogue line of a non-player character.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::main {

class NpcSingleMsgVO : public rt::Object {
    RT_CLASS(NpcSingleMsgVO, rt::Object)
public:
    std::uint32_t position = 0;
    rt::String actor = rt::String::empty();
    rt::String head = rt::String::empty();
    rt::Ref<rt::Array> talks;

    NpcSingleMsgVO();

    // position, actor and head by name; talks holds each entry of the row's "talks" once.
    static rt::Ref<NpcSingleMsgVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
