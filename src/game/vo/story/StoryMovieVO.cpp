#include "game/vo/story/StoryMovieVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StoryMovieVO, "game.vo.story.StoryMovieVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"m_id", &StoryMovieVO::m_id)
        .getter(u"hashMapKey", &StoryMovieVO::hashMapKey)
        .constructible();
}

rt::Value StoryMovieVO::hashMapKey() const {
    return rt::Value(m_id);
}

rt::Ref<StoryMovieVO> StoryMovieVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<StoryMovieVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::story
