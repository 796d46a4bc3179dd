/*
 * Fills one invitation reward row and sends its two actions. The constructor builds the layout and
 * hooks up the button and the link in the title; dataChanged then writes the texts, the button
 * state and the reward strip from the row's data. Taking a reward goes out as an event for the
 * assistant module, while the link goes through JSManager.
 */
#include "game/module/assistent/ActivityInviteItem.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentTakeInviteRewardsEvent.h"
#include "game/module/assistent/ActivityOnlineItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/JSManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentInviteRewardSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/TextEvent.h"

namespace game::module::assistent {

using P = ActivityInviteItem;
RT_DEFINE_CLASS(ActivityInviteItem, "game.module.assistent.ActivityInviteItem") {
    c.var(u"rewardText", &P::rewardText)
        .var(u"timeText", &P::timeText)
        .var(u"amountText", &P::amountText)
        .var(u"rewardBtn", &P::rewardBtn)
        .var(u"itemBG", &P::itemBG)
        .var(u"chest", &P::chest)
        .constructible();
}

using vo::assistent::AssistentInviteRewardSimpleVO;

ActivityInviteItem::ActivityInviteItem() {
    // Kept as a member because dataChanged still needs the icon and numtxt entries for
    // drawRewardStrip.
    _local1 = ui::Layout::of(common::Constants::UIC_ASSISTENT(), u"activityTab/onlineIcon/activityInviteItem");
    using Kind = ui::Layout::Kind;
    _local1.build(*this, *this, {Kind::DisplayObject, Kind::Button, Kind::Text});
    _rewardIcon = _local1.place(rt::make<rt::Sprite>(), u"icon", *this, u"rewardIcon");
    _listeners.on(*rewardBtn, rt::MouseEvent::CLICK, this, &P::clickHandler);
    _listeners.on(*timeText, rt::TextEvent::LINK, this, &P::timeTextClickHandler);
}

void ActivityInviteItem::dataChanged() {
    const auto vo = data().as<AssistentInviteRewardSimpleVO>();
    if (!vo) return;
    setName(rt::String(u"invite") + rt::numberToString(vo->level));
    // For current 3 and amount 5 the text reads "3 / 5".
    amountText->setHtmlText(rt::numberToString(vo->current) + u" / " + rt::numberToString(vo->amount));
    const auto chestVO = common::StaticData::getInstance()->chestsStaticData()->getValueByKey(rt::Value(vo->chest_id))
                             .as<vo::item::ItemChestVO>();
    if (chestVO) utils::ToolTipUtil::getInstance(chest)->setToolTip(chestVO->introduction);
    timeText->setHtmlText(vo->title);
    // The link is appended to the title just set, so the order matters: setting the title
    // afterwards would wipe the link out. Its event text INVITE is what timeTextClickHandler looks
    // for.
    if (vo->level == 0) {
        const rt::String link = com::norrik::utils::MyString::getEventHtmlString(
            vo::item::ItemBasicVO::getColor(rt::String(u"<u>") + common::lang(u"2700034") + u"</u>", u"0b7200", false), INVITE);
        timeText->setHtmlText(timeText->htmlText() + u"  " + link);
    }
    // Only current decides: "0 / 5" hides the button and "2 / 5" shows it.
    const bool takable = vo->current != 0;
    rewardBtn->setVisible(takable);
    const bool dayLimit = vo->level == 0 && vo->limit == AssistentInviteRewardSimpleVO::DAY_LIMIT;
    // Written on every call, empty if need be, so a limit notice from earlier data cannot linger.
    // The notice needs level 0, current 0 and DAY_LIMIT together.
    rewardText->setHtmlText(!takable && dayLimit ? common::lang(u"2700041") : rt::String(u""));
    drawRewardStrip(*_rewardIcon, _local1, vo->rewards);
}

void ActivityInviteItem::clickHandler(rt::MouseEvent&) {
    const auto vo = data().as<AssistentInviteRewardSimpleVO>();
    // Reads the data again at the click and sends nothing while current is 0; the event names the
    // tier by its level alone.
    if (!vo || vo->current == 0) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ASSISTENT,
                                                    rt::make<events::assistent::AssistentTakeInviteRewardsEvent>(vo->level));
}

void ActivityInviteItem::timeTextClickHandler(rt::TextEvent& e) {
    // Links with any other event text are ignored.
    if (e.text.contains(INVITE)) utils::JSManager::getInstance()->invite();
}

}  // namespace game::module::assistent
