#pragma once
// A game entry of the assistant.
#include "rt/Reflection.h"

namespace game::vo::assistent {

class AssistentGameSimpleVO : public rt::Object {
    RT_CLASS(AssistentGameSimpleVO, rt::Object)
public:
    // The category of the invite reward activity.
    static constexpr const char16_t* ACTIVITY_INVITE = u"A_INVITE";

    // A new entry copied by name.
    static rt::Ref<AssistentGameSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::assistent
