/*
 * Shows the new-player packs of QQ diamond members, with one button that takes the first pack or
 * just closes the panel. setValue copies the packs from the model into _qqNewGift, draws them and
 * picks the membership button and label; cancelBtnClick later works from that same list. As
 * nothing here follows the model, a changed pack list appears only at the next setValue. Click
 * listeners are added in startup and dropped in reset.
 */
#include "game/module/gameUI/QQNewGiftPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/QQManager.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/item/gift/TakeGiftEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/QQGiftItem.h"
#include "game/module/gameUI/QQLayout.h"
#include "game/ui/Layout.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/StringUtil.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/vo/qq/QQPacksVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(QQNewGiftPanel, "game.module.gameUI.QQNewGiftPanel") {
    using P = QQNewGiftPanel;
    c.var(u"cancelBtn", &P::cancelBtn)
        .var(u"titleTxt", &P::titleTxt)
        .var(u"infoTxt", &P::infoTxt)
        .var(u"yellowBox", &P::yellowBox)
        .var(u"blueBox", &P::blueBox);
}

using common::lang;
using utils::StringUtil;
using vo::compass::QQCompassBasicVO;
namespace L = qqlayout;

void QQNewGiftPanel::showPanel(const rt::Value& value) { open<QQNewGiftPanel>(value); }

QQNewGiftPanel::QQNewGiftPanel(Token)
    : SinglePanel1(StringUtil::substitute(lang(u"010601"), common::QQManager::diamondWord()),
                   common::WindowName::GOVERNOR_CERTAIN_WINDOW, 500, 350, u"singlePanel2") {}

void QQNewGiftPanel::onCreated(Token) {
    using Kind = ui::Layout::Kind;
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"qqNewGifPanel");
    layout.build(*this, *this, {Kind::DisplayObject, Kind::Button, Kind::Text});
    // Created once and kept; setValue only replaces its children.
    _giftSprit = layout.place(rt::make<rt::Sprite>(), u"giftSprit", *this);
    upYellowBtn = layout.view(u"UpYellowBtn", *this, u"upYellowBtn");
    openYellowBtn = layout.view(u"OpenYellowBtn", *this, u"openYellowBtn");
    upBlueBtn = layout.view(u"UpBlueBtn", *this, u"upBlueBtn");
    openBlueBtn = layout.view(u"OpenBlueBtn", *this, u"openBlueBtn");
    L::show(infoTxt, false);
}

void QQNewGiftPanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    // The one panel is used again for each opening, so the items of the last one have to go before
    // new ones are added.
    _giftSprit->removeChildren();
    // Kept for cancelBtnClick, which reads the membership from the same object the packs came
    // from.
    _qqVO = model::MainModelLocator::getInstance()->qq;
    _qqNewGift.clear();
    // Null entries and entries of another type are left out, so every element of _qqNewGift can be
    // used without a null check.
    if (_qqVO && _qqVO->yellow_packs())
        for (const rt::Value& v : _qqVO->yellow_packs()->items())
            if (auto pack = v.as<vo::qq::QQPacksVO>()) _qqNewGift.push_back(pack);

    const rt::String word = common::QQManager::diamondWord();
    titleTxt->setText(StringUtil::substitute(lang(u"010602"), word, word));
    infoTxt->setText(lang(u"010603"));
    for (std::size_t i = 0; i < _qqNewGift.size(); ++i) {
        auto item = rt::make<QQGiftItem>();
        // False hides the level icon and, with it, the row's own take link: packs are taken here
        // through cancelBtn.
        item->setData(_qqNewGift[i], false);
        // Packs stand 50 apart: the third one, i = 2, starts at x 100.
        item->setX(static_cast<double>(i) * 50);
        item->setY(0);
        _giftSprit->addChild(item);
    }

    const auto info = _qqVO ? _qqVO->info() : nullptr;
    // One platform's pair: the member's upgrade button, or the non-member's opening button.
    auto choose = [this](bool member, const rt::Ref<rt::DisplayObject>& up, const rt::Ref<rt::DisplayObject>& open) {
        cancelBtn->setLabel(lang(member ? u"1300001" : u"1300004"));
        // Runs over all four buttons so that one left from an earlier opening is hidden too. A
        // yellow member sees only upYellowBtn, a non-member there only openYellowBtn.
        for (const auto& b : {upYellowBtn, openYellowBtn, upBlueBtn, openBlueBtn}) L::show(b, b == (member ? up : open));
    };
    // A missing info counts as not being a member. Each choose call sets the label and all four
    // buttons anew, so a later call replaces an earlier one.
    if (QQCompassBasicVO::isYellow()) choose(info && info->is_yellow_vip == 1, upYellowBtn, openYellowBtn);
    if (QQCompassBasicVO::isBule()) choose(info && info->is_blue_vip == 1, upBlueBtn, openBlueBtn);
}

void QQNewGiftPanel::startup() {
    SinglePanel1::startup();
    const bool blue = QQCompassBasicVO::isBule();
    L::show(yellowBox, !blue);
    L::show(blueBox, blue);
    if (cancelBtn) _clicks.on(*cancelBtn, rt::MouseEvent::CLICK, this, &QQNewGiftPanel::cancelBtnClick);
    // All four buttons lead to the same page, so they share one handler; a button missing from the
    // layout is skipped.
    for (const auto& b : {upYellowBtn, openYellowBtn, upBlueBtn, openBlueBtn})
        if (b) _clicks.on(*b, rt::MouseEvent::CLICK, this, &QQNewGiftPanel::openYellowClick);
}

void QQNewGiftPanel::reset() {
    SinglePanel1::reset();
    L::show(yellowBox, false);
    L::show(blueBox, false);
    // Pairs with startup, which subscribes the buttons again; without this a reopened panel would
    // gather listeners.
    _clicks.clear();
}

void QQNewGiftPanel::openYellowClick(rt::MouseEvent&) { L::openMembershipPage(false); }

void QQNewGiftPanel::cancelBtnClick(rt::MouseEvent&) {
    // The membership is read at the click, so it may be newer than the label that setValue chose.
    const auto info = _qqVO ? _qqVO->info() : nullptr;
    const bool member = info && (info->is_yellow_vip == 1 || info->is_blue_vip == 1);
    // A member with no new-player pack left has nothing to take: the button only closes.
    if (member && !_qqNewGift.empty())
        mvc::control::MvcEventDispatcher::dispatchEvent(
            common::Constants::MAIN, rt::make<events::item::gift::TakeGiftEvent>(_qqNewGift.front()->pack_id));
    // Reached on every path: a member's take request is dispatched first, then the panel closes
    // without waiting here for a result.
    click_closeBtn();
}

}  // namespace game::module::gameUI
