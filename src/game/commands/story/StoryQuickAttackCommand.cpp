/*
 * Stores the result of a quick attack in the story model and reports back through the event's
 * callFun. A failure of type ERROR_STORY_DAILY_ATTACK_LIMIT takes another path: buyToken opens the
 * purchase panel and callFun is not called. Other failures store nothing but still reach callFun,
 * with isSuccessful false.
 */
#include "game/commands/story/StoryQuickAttackCommand.h"

#include "game/commands/story/StoryReplies.h"
#include "game/common/Lang.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/story/StoryQuickAttackVO.h"
#include "game/vo/story/StoryVO.h"

namespace game::commands::story {

namespace {

// The token purchase of a story's daily attack limit: the cool-down of the stories that have
// one, none for the others.
void buyToken(std::uint32_t storyID) {
    using vo::main::CoolDownSimpleVO;
    rt::String name;
    // Stays null for a story without a case below, and also when the main model has no coolDown.
    rt::Ref<CoolDownSimpleVO> record;
    auto cd = model::MainModelLocator::getInstance()->coolDown;
    // Story 9, for example, gives the name STORY_9 and the record from story_9(). Story 6 matches
    // no case, so the panel still opens but gets no record.
    switch (storyID) {
        case 5: name = CoolDownSimpleVO::STORY_5; if (cd) record = cd->story_5(); break;
        case 9: name = CoolDownSimpleVO::STORY_9; if (cd) record = cd->story_9(); break;
        case 10: name = CoolDownSimpleVO::STORY_10; if (cd) record = cd->story_10(); break;
        case 11: name = CoolDownSimpleVO::STORY_11; if (cd) record = cd->story_11(); break;
        case 12: name = CoolDownSimpleVO::STORY_12; if (cd) record = cd->story_12(); break;
        default: break;
    }
    module::gameUI::BuyTokenPanel::showPanel(
        rt::make<events::role::PurchaseTokenEvent>(common::lang(u"110600"), name, record, 1));
}

}  // namespace

void StoryQuickAttackCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) {
        model::StoryModelLocator::getInstance()->story->StoryQuickAttack(
            vo::story::StoryQuickAttackVO::getInstanceByObject(rt::Value(data)));
    } else if (isErrorType(data, u"ERROR_STORY_DAILY_ATTACK_LIMIT")) {
        buyToken(event().story_id);
        return;
    }
    // callFun is optional; without one, a successful result is still stored above.
    if (event().callFun) event().callFun(isSuccessful, data);
}

}  // namespace game::commands::story
