/*
 * Turns the star section of a reply into an object: the two numbers are read key by key, and each
 * entry of the star list is handed to StarsItemSimpleVO, which fills its own fields.
 */
#include "game/vo/main/StarinfoSimpleVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/main/StarsItemSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::main {

RT_DEFINE_CLASS(StarinfoSimpleVO, "game.vo.main.StarinfoSimpleVO") {
    c.var(u"stars", &StarinfoSimpleVO::stars)
        .var(u"max_star", &StarinfoSimpleVO::max_star)
        .var(u"current_star", &StarinfoSimpleVO::current_star)
        .constructible();
}

StarinfoSimpleVO::StarinfoSimpleVO() = default;

rt::Ref<StarinfoSimpleVO> StarinfoSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<StarinfoSimpleVO>(object);
    auto vo = rt::make<StarinfoSimpleVO>();
    vo->max_star = rt::toUint32(VOUtil::member(object, u"max_star"));
    vo->current_star = rt::toUint32(VOUtil::member(object, u"current_star"));
    // Made before the list test, so an object built here has a map even when "stars" is missing or
    // no array; the plain constructor leaves stars null.
    vo->stars = rt::make<utils::HashMap>();
    if (auto list = VOUtil::member(object, u"stars").as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            vo->stars->add(rt::Value(StarsItemSimpleVO::getInstanceByObject(list->get(i))));
    return vo;
}

}  // namespace game::vo::main
