/*
 * Registers the fields of one dialogue line and fills a new one from a source object by name.
 * Nothing here interprets the type or compares image_url with HIDE; that is left to whoever plays
 * the line.
 */
#include "game/vo/story/StoryMovieDialogSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StoryMovieDialogSimpleVO, "game.vo.story.StoryMovieDialogSimpleVO") {
    c.var(u"type", &StoryMovieDialogSimpleVO::type)
        .var(u"head_image", &StoryMovieDialogSimpleVO::head_image)
        .var(u"nick_name", &StoryMovieDialogSimpleVO::nick_name)
        .var(u"text", &StoryMovieDialogSimpleVO::text)
        .var(u"image_url", &StoryMovieDialogSimpleVO::image_url)
        .constructible();
}

rt::Ref<StoryMovieDialogSimpleVO> StoryMovieDialogSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<StoryMovieDialogSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::story
