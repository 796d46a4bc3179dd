/*
 * Routes a story attack to the cool-down check of the activity fort, the token purchase panel or
 * the cool-down check of the shared story record. checkStoryAttack reads the records from the
 * model's coolDown, asks storyActivityAtFort and exhausted whether an earlier gate applies, and
 * returns after the first one that does, so a call starts at most one of them. The attack itself
 * is left to the two callbacks passed in.
 */
#include "game/module/story/StoryAttackCheck.h"

#include "game/common/CDRequestManager.h"
#include "game/common/Lang.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/cdList/StoryCD.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"

namespace game::module::story {

using vo::main::CoolDownSimpleVO;

StoryOwnRecord storyOwnRecord(std::uint32_t storyID) {
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    StoryOwnRecord r;
    switch (storyID) {
        case 5: r = {cd ? cd->story_5() : nullptr, CoolDownSimpleVO::STORY_5, u"110653"}; break;
        case 9: r = {cd ? cd->story_9() : nullptr, CoolDownSimpleVO::STORY_9, u"110654"}; break;
        case 10: r = {cd ? cd->story_10() : nullptr, CoolDownSimpleVO::STORY_10, u"110658"}; break;
        case 11: r = {cd ? cd->story_11() : nullptr, CoolDownSimpleVO::STORY_11, u"110655"}; break;
        case 12: r = {cd ? cd->story_12() : nullptr, CoolDownSimpleVO::STORY_12, u"110656"}; break;
        default: break;
    }
    return r;
}

bool storyActivityAtFort(std::uint32_t fortID) {
    using utils::WorldGameActivityManager;
    auto m = WorldGameActivityManager::getInstance();
    if (!m->checkWorldGameStart(WorldGameActivityManager::GAME_CATEGORY_STORY)) return false;
    auto game = m->getWorldGameVOByCategory(WorldGameActivityManager::GAME_CATEGORY_STORY);
    return game && game->target_id == fortID;
}

bool exhausted(const rt::Ref<CoolDownSimpleVO>& record) { return record && record->tokens == 0; }

void checkStoryAttack(std::uint32_t storyID, std::uint32_t fortID, const std::function<void(bool)>& request,
                      const std::function<void(bool)>& gameFortRequest) {
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    // Without the cool-down model neither callback is handed on, so the attack simply does not
    // happen.
    if (!cd) return;
    const auto own = storyOwnRecord(storyID);
    // Done ahead of the gates, so the shared record exists even when the call ends at an earlier
    // one.
    if (!cd->story()) cd->story(rt::make<CoolDownSimpleVO>());
    auto cdm = common::CDRequestManager::getInstance();
    if (storyActivityAtFort(fortID) && exhausted(cd->game_fort())) {
        const auto& fort = cd->game_fort();
        cdm->checkCDDO(common::lang(u"110659"), fort, fort->left_time, CoolDownSimpleVO::GAME_FORT, vo::main::firstQueueOrdinal(fort),
                       gameFortRequest, true);
        return;
    }
    // A null record or one with tokens left falls through to the shared check: story 9 with 3
    // tokens goes on, with 0 it stops at the purchase.
    if (!own.name.isEmpty() && exhausted(own.record)) {
        gameUI::BuyTokenPanel::showPanel(
            rt::make<events::role::PurchaseTokenEvent>(common::lang(u"110600"), own.name, own.record, 1));
        return;
    }
    const auto& story = cd->story();
    cdm->checkCDDO(common::lang(u"110600"), story, gameUI::cdList::StoryCD::LEFT_TIME(), CoolDownSimpleVO::STORY_TYPE,
                   vo::main::firstQueueOrdinal(story), request, true);
}

}  // namespace game::module::story
