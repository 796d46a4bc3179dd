/*
 * Turns one task record into a row and carries its redeem offer from lookup to confirmed request.
 * dataChanged() fills the texts, finds the offer by task id and keeps it in redeem, which the
 * click, the confirmation and the tab's tip handler all read. A click on the icon opens the
 * payment panel, and only the panel's callback, confirmRedeem(), sends the event. Links in the
 * title take a separate path to the task guide.
 */
#include "game/module/assistent/AssistentItem.h"

#include <algorithm>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentRedeemEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/assistent/AssistentRedeemVO.h"
#include "game/vo/assistent/AssistentTaskVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/TextEvent.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::assistent {

using P = AssistentItem;
RT_DEFINE_CLASS(AssistentItem, "game.module.assistent.AssistentItem") {
    c.var(u"titleText", &P::titleText)
        .var(u"completeText", &P::completeText)
        .var(u"activityText", &P::activityText)
        .var(u"statusIcon", &P::statusIcon)
        .var(u"itemLine", &P::itemLine)
        .var(u"redeemIcon", &P::redeemIcon)
        .constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

namespace {

// Hover and roll-out differ only in alpha, 1 against 0, so switching off resets the same filter
// that switching on has set.
rt::Ref<rt::DynObject> glow(double alpha) { return utils::glow::vars(utils::glow::HOVER_COLOR, alpha, 5, 1); }

}  // namespace

AssistentItem::AssistentItem() {
    setItemWidth(250);
    setItemHeight(25);
    using Kind = ui::Layout::Kind;
    // Has to come before the listeners, since it fills redeemIcon and titleText, which they are
    // attached to.
    ui::Layout::of(common::Constants::UIC_ASSISTENT(), u"assistentTab/assistentItem")
        .build(*this, *this, {Kind::DisplayObject, Kind::Text});
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &P::clickHandler);
    _listeners.on(*redeemIcon, rt::MouseEvent::MOUSE_OVER, this, &P::redeemOver);
    _listeners.on(*redeemIcon, rt::MouseEvent::MOUSE_OUT, this, &P::redeemOut);
    _listeners.on(*redeemIcon, rt::MouseEvent::CLICK, this, &P::redeemClick);
    redeemIcon->setVisible(false);
    _listeners.on(*titleText, rt::TextEvent::LINK, this, &P::linkHandler);
}

rt::Ref<vo::assistent::AssistentTaskVO> AssistentItem::task() const {
    return data().as<vo::assistent::AssistentTaskVO>();
}

void AssistentItem::dataChanged() {
    const auto vo = task();
    // Cleared before anything else, so a row given null data cannot keep the offer of its former
    // task for a later click.
    redeem = nullptr;
    if (!vo) {
        redeemIcon->setVisible(false);
        return;
    }
    setName(u"task" + rt::toString(rt::Value(vo->task_id)));
    // Capped for display only: 5 steps done of 3 show as "3 / 3" and earn points for 3, while
    // finished below compares the raw numbers.
    const std::uint32_t done = std::min(vo->completes, vo->total);
    // Title, tip, points and finished icon depend on the basic task record; the step count further
    // down does not and is set either way.
    if (const auto basic = vo->taskBasicVO()) {
        const bool finished = vo->completes >= vo->total;
        statusIcon->setVisible(finished);
        const rt::String color = rt::String::fromUtf8(finished ? FINISHED_COLOR : UNFINISHED_COLOR);
        titleText->setHtmlText(task::TaskGuideManager::getInstance()->getTransferString(basic->title, color));
        titleText->setToolTip(basic->detail + u"," + utils::StringUtil::substitute(common::lang(u"2700007"), basic->activity));
        // For example, 2 steps done at 5 points each give "+10".
        activityText->setText(done == 0 ? rt::String(u"") : u"+" + rt::toString(rt::Value(done * basic->activity)));
    }
    completeText->setText(rt::toString(rt::Value(done)) + u" / " + rt::toString(rt::Value(vo->total)));
    const auto& model = model::AssistentModelLocator::getInstance()->assistentVO;
    const auto offers = model ? model->assistentRedeemHashMap() : nullptr;
    // A missing model or offer map ends as a null redeem, which hides the icon and makes
    // redeemClick() return early.
    redeem = offers ? offers->getValueByKey(rt::Value(vo->task_id)).as<vo::assistent::AssistentRedeemVO>() : nullptr;
    // Moved to the last child index so that no other part of the row lies over the icon and takes
    // its mouse events.
    if (redeem) setChildIndex(redeemIcon, numChildren() - 1);
    redeemIcon->setVisible(redeem != nullptr);
}

void AssistentItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void AssistentItem::redeemOver(rt::MouseEvent&) {
    // The duration of 0 applies the glow at once, with no fade. The roll event that follows is
    // what AssistentTab::rollOver() answers with the tip.
    rt::tween::TweenMax::to(redeemIcon, 0, {{u"glowFilter", rt::Value(glow(1))}});
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void AssistentItem::redeemOut(rt::MouseEvent&) {
    rt::tween::TweenMax::to(redeemIcon, 0, {{u"glowFilter", rt::Value(glow(0))}});
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

void AssistentItem::redeemClick(rt::MouseEvent& e) {
    // Keeps the click from reaching the row's own click listener, which would report the row as
    // selected as well.
    e.stopPropagation();
    if (!redeem) return;
    const rt::String text = utils::StringUtil::substitute(common::lang(u"2700024"), redeem->coins(), redeem->golds);
    // The callback is bound weakly, so an open panel does not keep alive a row whose list has
    // since been replaced.
    PayPanel::showPayPanel(text, static_cast<std::int32_t>(redeem->golds), rt::weakly(this, &P::confirmRedeem), u"",
                           u"", 1);
}

void AssistentItem::confirmRedeem() {
    // Tested again because dataChanged() may have cleared the offer between the click and the
    // confirmation.
    if (!redeem) return;
    auto event = rt::make<events::assistent::AssistentRedeemEvent>(redeem->category);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ASSISTENT, event);
}

void AssistentItem::linkHandler(rt::TextEvent& e) {
    // Only links carrying the guide marker are handled. The marker is cut out wherever it stands:
    // with M as the marker, "xMy" gives at = 1 and the link "xy", while a text without it gives a
    // negative index and is ignored.
    const rt::String marker = gameUI::chatnew::ChatItem::SHOW_LINK_GUIDE;
    const auto at = e.text.indexOf(marker);
    if (at < 0) return;
    const rt::String link = e.text.substring(0, at) + e.text.substring(at + marker.length());
    task::TaskGuideManager::getInstance()->checkLinkGuide(link);
}

}  // namespace game::module::assistent
