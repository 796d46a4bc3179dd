#pragma once
// The player's state of one story as the story list reports it. The story commands change the
// quick-attack fields in place; nothing is announced for that.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::story {

class StoryListStateVO : public rt::Object {
    RT_CLASS(StoryListStateVO, rt::Object)
public:
    std::uint32_t story_id = 0;
    std::uint32_t progress = 0;
    // The server's text (HTML) of what opens the story.
    rt::String condition = rt::String::empty();
    double military_multiply = 0;
    bool is_enable_auto_quickattack = false;
    bool is_enable_quickattack_double_military = false;

    static rt::Ref<StoryListStateVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
