/*
 * Reads the reply of one quick attack key by key instead of by a copy of the whole row. Only the
 * five keys tested below are taken, so the panel's own fields keep their defaults even if a reply
 * has members of those names. A new result therefore has key 0 until indexId is set.
 */
#include "game/vo/story/StoryQuickAttackVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"
#include "rt/DynObject.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StoryQuickAttackVO, "game.vo.story.StoryQuickAttackVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"loss", &StoryQuickAttackVO::loss)
        .var(u"gets", &StoryQuickAttackVO::gets)
        .var(u"left_tokens", &StoryQuickAttackVO::left_tokens)
        .var(u"attack_interval", &StoryQuickAttackVO::attack_interval)
        .var(u"is_double_military", &StoryQuickAttackVO::is_double_military)
        .var(u"indexId", &StoryQuickAttackVO::indexId)
        .var(u"overClass", &StoryQuickAttackVO::overClass)
        .var(u"errorMassage", &StoryQuickAttackVO::errorMassage)
        .getter(u"hashMapKey", &StoryQuickAttackVO::hashMapKey)
        .constructible();
}

rt::Value StoryQuickAttackVO::hashMapKey() const {
    return rt::Value(indexId);
}

rt::Ref<StoryQuickAttackVO> StoryQuickAttackVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<StoryQuickAttackVO>(object);
    auto vo = rt::make<StoryQuickAttackVO>();
    auto row = object.as<rt::DynObject>();
    // A reply that is not an object gives a result with all defaults, not null.
    if (!row) return vo;
    // Only the key's presence is tested, so ResultVO receives whatever value it holds; without the
    // key, loss stays null.
    if (row->hasOwn(u"loss")) vo->loss = common::ResultVO::getInstanceByObject(row->get(u"loss"));
    if (row->hasOwn(u"gets")) vo->gets = common::ResultVO::getInstanceByObject(row->get(u"gets"));
    if (row->hasOwn(u"left_tokens")) vo->left_tokens = rt::toUint32(row->get(u"left_tokens"));
    if (row->hasOwn(u"attack_interval")) vo->attack_interval = rt::toUint32(row->get(u"attack_interval"));
    if (row->hasOwn(u"is_double_military")) vo->is_double_military = rt::toBoolean(row->get(u"is_double_military"));
    return vo;
}

}  // namespace game::vo::story
