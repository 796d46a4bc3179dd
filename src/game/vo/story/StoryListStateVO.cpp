/*
 * Registers the fields of a story's state and fills a new one from a source object by name. Each
 * call makes a separate object, so a later change to one state does not reach a state built from
 * another call.
 */
#include "game/vo/story/StoryListStateVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StoryListStateVO, "game.vo.story.StoryListStateVO") {
    c.var(u"story_id", &StoryListStateVO::story_id)
        .var(u"progress", &StoryListStateVO::progress)
        .var(u"condition", &StoryListStateVO::condition)
        .var(u"military_multiply", &StoryListStateVO::military_multiply)
        .var(u"is_enable_auto_quickattack", &StoryListStateVO::is_enable_auto_quickattack)
        .var(u"is_enable_quickattack_double_military", &StoryListStateVO::is_enable_quickattack_double_military)
        .constructible();
}

rt::Ref<StoryListStateVO> StoryListStateVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<StoryListStateVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::story
