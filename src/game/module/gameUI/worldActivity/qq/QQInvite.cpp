/*
 * Puts the invitation icon on the HUD while inviting still pays, and handles its click and hover.
 * Unlike the two gift icons it does not consult _qqVO: show() asks the assistant model's reward
 * list through checkCanInvite(). The parts are built and the listeners attached in the
 * constructor, before the tip and captions are written.
 */
#include "game/module/gameUI/worldActivity/qq/QQInvite.h"

#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/QQLayout.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentInviteRewardSimpleVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/module/assistent/AssistentOpener.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::gameUI::worldActivity::qq {

RT_DEFINE_CLASS(QQInvite, "game.module.gameUI.worldActivity.qq.QQInvite") {
    c.var(u"activity", &QQInvite::activity)
        .var(u"titleText", &QQInvite::titleText)
        .var(u"title2Text", &QQInvite::title2Text)
        .constructible();
}

using common::lang;

QQInvite::QQInvite() : QQActivityIcon(u"qqInvite") {
    // Text is built as well as DisplayObject because the captions are fields of this class too.
    // The lines below use all three fields directly, so the layout has to supply them.
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    attach();
    utils::ToolTipUtil::getInstance(activity)->setToolTip(lang(u"3000103"));
    titleText->setHtmlText(lang(u"3000104"));
    title2Text->setHtmlText(lang(u"3000105"));
}

void QQInvite::attach() {
    pointer.on(*activity, rt::MouseEvent::CLICK, this, &QQInvite::mouseClickHandler);
    pointer.on(*activity, rt::MouseEvent::MOUSE_OVER, this, &QQInvite::mouseOverHandler);
    pointer.on(*activity, rt::MouseEvent::MOUSE_OUT, this, &QQInvite::mouseOutHandler);
}

void QQInvite::glow(double alpha) { utils::glow::hover(activity, alpha); }

void QQInvite::mouseOverHandler(rt::MouseEvent&) { glow(1); }

void QQInvite::mouseOutHandler(rt::MouseEvent&) { glow(0); }

void QQInvite::mouseClickHandler(rt::MouseEvent&) {
    module::assistent::showAssistent(common::WindowName::ASSISTENT_ACTIVITY_WEEK_TAB, vo::assistent::AssistentGameSimpleVO::ACTIVITY_INVITE);
}

bool QQInvite::checkCanInvite() {
    using vo::assistent::AssistentInviteRewardSimpleVO;
    const auto& assistent = model::AssistentModelLocator::getInstance()->assistentVO;
    // A missing assistant state gives a null list, which counts as nothing left to invite for, the
    // same as an empty one.
    const auto rewards = assistent ? assistent->inviteRewards() : nullptr;
    if (!rewards || rewards->length() == 0) return false;
    for (int i = 0; i < rewards->length(); ++i) {
        auto reward = rewards->getValueByIndex(i).as<AssistentInviteRewardSimpleVO>();
        // Entries of another type and those of a nonzero level are passed over and do not affect
        // the answer.
        if (!reward || reward->level != 0) continue;
        // Returns at the first level 0 entry, so later ones are not looked at. With amount and
        // limit both at DAY_LIMIT and current 0 the answer is false; with current 1, or amount one
        // short of the limit, it is true.
        return !(reward->amount == reward->limit && reward->limit == AssistentInviteRewardSimpleVO::DAY_LIMIT &&
                 reward->current == 0);
    }
    // A list without a level 0 entry offers no invitation.
    return false;
}

void QQInvite::show() {
    // The tests run from left to right, so the reward list is searched only while the invitation
    // is on.
    if (common::CommonNew::isInvite() && checkCanInvite() &&
        model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::ASSISTANT_GAMES))
        setVisible(true);
    else
        hide();
}

}  // namespace game::module::gameUI::worldActivity::qq
