#include "game/vo/story/StorySimpleVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/story/FortsVO.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StorySimpleVO, "game.vo.story.StorySimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"story_id", &StorySimpleVO::story_id)
        .var(u"name", &StorySimpleVO::name)
        .var(u"forts", &StorySimpleVO::forts)
        .getter(u"hashMapKey", &StorySimpleVO::hashMapKey)
        .constructible();
}

rt::Value StorySimpleVO::hashMapKey() const {
    return rt::Value(story_id);
}

rt::Ref<StorySimpleVO> StorySimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<StorySimpleVO>();
    VOUtil::copyRow(*vo, object, {u"forts"});
    rt::Value list = VOUtil::member(object, u"forts");
    // A row without forts has none (an empty list).
    vo->forts = list.isNullish() ? rt::make<game::utils::HashMap>() : game::utils::HashMap::getHashMapWithArray<FortsVO>(list);
    return vo;
}

}  // namespace game::vo::story
