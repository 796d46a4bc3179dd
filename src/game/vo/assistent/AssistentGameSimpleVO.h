#pragma once
// A game entry of the assistant.
#include "rt/Reflection.h"

namespace game::vo::assistent {

class AssistentGameSimpleVO : public rt::Object {
    RT_CLASS(AssistentGameSimpleVO, rt::Object)
public:
    // A new entry copied by name.
    static rt::Ref<AssistentGameSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
