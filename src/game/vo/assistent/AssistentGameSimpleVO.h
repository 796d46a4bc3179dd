#pragma once
// A game entry of the assistant.
#include <cstdint>

#include "rt/Reflection.h"

namespace rt {
class Array;
}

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
    // The schedule: the activity's kind, its introduction (HTML), its daily time text and the
    // week days it runs on (numbers; null when the reply names none).
    rt::String category;
    rt::String introduction;
    rt::String time;
    rt::Ref<rt::Array> weekly;
    // The number of "0" characters in time (8 for an all-day time).
    std::int32_t count() const;
};

}  // namespace game::vo::assistent
