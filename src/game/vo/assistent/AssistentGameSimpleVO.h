#pragma once
// A game entry of the assistant.
#include "rt/Reflection.h"

namespace game::vo::assistent {

class AssistentGameSimpleVO : public rt::Object {
    RT_CLASS(AssistentGameSimpleVO, rt::Object)
public:
    // The category of the invite reward activity.
    static constexpr const char16_t* ACTIVITY_INVITE = u"A_INVITE";
    // The category of the popular-goods activity's calendar entry.
    static constexpr const char16_t* ACTIVITY_POPULAR_NAME = u"A_POPULAR_02";

    // A new entry copied by name.
    static rt::Ref<AssistentGameSimpleVO> getInstanceByObject(const rt::Value& object);

    // The activity's start and stop announcements (server-written rich text) and its icon's
    // address.
    rt::String start_text;
    rt::String stop_text;
    rt::String icon_url;
};

}  // namespace game::vo::assistent
