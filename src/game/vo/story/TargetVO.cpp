/*
 * Builds attack targets from reply rows and links them to the rest of the story data. The builder
 * copies the row, overrides the story, fort and last-target members with its arguments, then notes
 * the target's raider in the dictionary shared through StoryModelLocator. The chest is not stored
 * on the target but looked up from chest_id in the static data.
 */
#include "game/vo/story/TargetVO.h"

#include "game/common/StaticData.h"
#include "game/model/StoryModelLocator.h"
#include "game/vo/VOUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "rt/Dictionary.h"

namespace game::vo::story {

RT_DEFINE_CLASS(TargetVO, "game.vo.story.TargetVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"target_id", &TargetVO::target_id)
        .var(u"target_name", &TargetVO::target_name)
        .var(u"target_title", &TargetVO::target_title)
        .var(u"target_peerage", &TargetVO::target_peerage)
        .var(u"target_header", &TargetVO::target_header)
        .var(u"level", &TargetVO::level)
        .var(u"throwaway", &TargetVO::throwaway)
        .var(u"allow_battle_times", &TargetVO::allow_battle_times)
        .var(u"win_times", &TargetVO::win_times)
        .var(u"story_id", &TargetVO::story_id)
        .var(u"fort_id", &TargetVO::fort_id)
        .var(u"isLastTarget", &TargetVO::isLastTarget)
        .var(u"battle_times", &TargetVO::battle_times)
        .var(u"victory", &TargetVO::victory)
        .var(u"chest_id", &TargetVO::chest_id)
        .var(u"target_portrait", &TargetVO::target_portrait)
        .var(u"is_allow_fight", &TargetVO::is_allow_fight)
        .var(u"is_check_point", &TargetVO::is_check_point)
        .var(u"raider_id", &TargetVO::raider_id)
        .var(u"military", &TargetVO::military)
        .var(u"coins", &TargetVO::coins)
        .var(u"reputation", &TargetVO::reputation)
        .var(u"difficulty", &TargetVO::difficulty)
        .getter(u"hashMapKey", &TargetVO::hashMapKey)
        .constructible();
}

rt::Value TargetVO::hashMapKey() const {
    return rt::Value(target_id);
}

// The lookup runs on each call, so the result follows a later change of chest_id.
rt::Ref<item::ItemChestVO> TargetVO::chest() const {
    auto o = game::common::StaticData::getInstance()->getItemData(item::ItemBasicVO::CHESTS, rt::Value(chest_id));
    return rt::as<item::ItemChestVO>(o);
}

rt::Ref<TargetVO> TargetVO::getInstanceByObject(const rt::Value& object, std::uint32_t story_id, std::uint32_t fort_id,
                                                bool isLastTarget) {
    auto vo = rt::make<TargetVO>();
    // The three named members are left out of the copy because their values come from the caller,
    // which knows the target's place in its fort.
    VOUtil::copyRow(*vo, object, {u"story_id", u"fort_id", u"isLastTarget"});
    vo->story_id = story_id;
    vo->fort_id = fort_id;
    vo->isLastTarget = isLastTarget;
    auto& raiders = model::StoryModelLocator::getInstance()->raiderIdDict;
    // Must follow copyRow, which fills both ids; before it they would still be 0. The dictionary
    // may not exist yet, and then the target is built without recording its raider. Building a
    // target with the same id again replaces the entry.
    if (raiders) raiders->set(rt::Value(vo->target_id), rt::Value(vo->raider_id));
    return vo;
}

}  // namespace game::vo::story
