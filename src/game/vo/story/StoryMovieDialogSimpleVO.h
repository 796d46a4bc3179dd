#pragma once
// One line of a dialogue movie: the speaker, the text, or a picture to show ("hide" hides it).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::story {

class StoryMovieDialogSimpleVO : public rt::Object {
    RT_CLASS(StoryMovieDialogSimpleVO, rt::Object)
public:
    static constexpr const char16_t* HIDE = u"hide";

    std::int32_t type = 0;
    rt::String head_image = rt::String::empty();
    rt::String nick_name = rt::String::empty();
    rt::String text = rt::String::empty();
    rt::String image_url = rt::String::empty();

    static rt::Ref<StoryMovieDialogSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::story
