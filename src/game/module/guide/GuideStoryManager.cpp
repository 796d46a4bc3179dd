#include "game/module/guide/GuideStoryManager.h"

#include "game/vo/story/TargetVO.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideStoryManager, "game.module.guide.GuideStoryManager") {
    c.var(u"newStoryId", &GuideStoryManager::newStoryId)
        .var(u"newTargetId", &GuideStoryManager::newTargetId)
        .var(u"storyTargetVO", &GuideStoryManager::storyTargetVO);
}

}  // namespace game::module::guide
