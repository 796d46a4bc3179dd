/*
 * Builds a movie from a table row. The id is copied by name, and the two line lists are converted
 * by the lines helper, which gives each a StoryMovieDialogSimpleVO array.
 */
#include "game/vo/story/StoryMovieVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/story/StoryMovieDialogSimpleVO.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StoryMovieVO, "game.vo.story.StoryMovieVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"m_id", &StoryMovieVO::m_id)
        .var(u"after_data", &StoryMovieVO::after_data)
        .var(u"before_data", &StoryMovieVO::before_data)
        .getter(u"hashMapKey", &StoryMovieVO::hashMapKey)
        .constructible();
}

rt::Value StoryMovieVO::hashMapKey() const {
    return rt::Value(m_id);
}

namespace {

rt::Ref<rt::Array> lines(const rt::Value& object, const char16_t* key) {
    auto list = VOUtil::listOf<StoryMovieDialogSimpleVO>(VOUtil::member(object, key));
    // A null list becomes a new empty array, so both fields can be walked without a null test, and
    // they never share that array.
    return list ? list : rt::make<rt::Array>();
}

}  // namespace

rt::Ref<StoryMovieVO> StoryMovieVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<StoryMovieVO>();
    VOUtil::copyRow(*vo, object, {u"after_data", u"before_data"});
    vo->after_data = lines(object, u"after_data");
    vo->before_data = lines(object, u"before_data");
    return vo;
}

}  // namespace game::vo::story
