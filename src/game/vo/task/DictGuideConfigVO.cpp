/*
 * Registers the fields of a parsed task link; storyId, fortId and harborId are kept as text, empty
 * by default, while skillId is a number, 0 by default.
 */
#include "game/vo/task/DictGuideConfigVO.h"

namespace game::vo::task {

RT_DEFINE_CLASS(DictGuideConfigVO, "game.vo.task.DictGuideConfigVO") {
    c.var(u"id", &DictGuideConfigVO::id)
        .var(u"scene", &DictGuideConfigVO::scene)
        .var(u"tab", &DictGuideConfigVO::tab)
        .var(u"storyId", &DictGuideConfigVO::storyId)
        .var(u"fortId", &DictGuideConfigVO::fortId)
        .var(u"harborId", &DictGuideConfigVO::harborId)
        .var(u"key", &DictGuideConfigVO::key)
        .var(u"skillId", &DictGuideConfigVO::skillId)
        .constructible();
}

}  // namespace game::vo::task
