/*
 * Shows the daily and yearly gift packs of QQ diamond members and lets a yearly member take the
 * first yearly pack. The layout and the model bindings are set up once in onCreated; setValue then
 * passes the current QQ state through the same three update methods that the bindings call, so an
 * opening and a later model change draw alike. yearDaliyPackUpdate keeps the first yearly pack in
 * yearGift, which the take click later reads. Click listeners are added in startup and dropped in
 * reset, while the bindings stay for the life of the panel.
 */
#include "game/module/gameUI/QQDailyGiftPanel.h"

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
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/vo/qq/QQPacksVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(QQDailyGiftPanel, "game.module.gameUI.QQDailyGiftPanel") {
    using P = QQDailyGiftPanel;
    c.var(u"takeBtn", &P::takeBtn)
        .var(u"titleTxt", &P::titleTxt)
        .var(u"titleTxt2", &P::titleTxt2)
        .var(u"takeGift", &P::takeGift)
        .var(u"yellowBg", &P::yellowBg)
        .var(u"blueBg", &P::blueBg)
        .var(u"yellowBox", &P::yellowBox)
        .var(u"blueBox", &P::blueBox)
        .var(u"dalyBox", &P::dalyBox)
        .var(u"yearBox", &P::yearBox)
        .var(u"yellowSprit", &P::yellowSprit)
        .var(u"yearGift", &P::yearGift);
}

using common::lang;
using utils::StringUtil;
using vo::compass::QQCompassBasicVO;
namespace L = qqlayout;

namespace {

// Reads the info from the model on each call instead of keeping a copy; null when the model has no
// QQ state or that state has no info.
rt::Ref<vo::qq::QQInfoVO> playerInfo() {
    const auto& qq = model::MainModelLocator::getInstance()->qq;
    return qq ? qq->info() : nullptr;
}

}  // namespace

void QQDailyGiftPanel::showPanel(const rt::Value& value) { open<QQDailyGiftPanel>(value); }

QQDailyGiftPanel::QQDailyGiftPanel(Token)
    : SinglePanel1(StringUtil::substitute(lang(u"010606"), common::QQManager::diamondWord()),
                   common::WindowName::GOVERNOR_CERTAIN_WINDOW, 660, 440, u"singlePanel2") {}

void QQDailyGiftPanel::onCreated(Token) {
    using Kind = ui::Layout::Kind;
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"qqDailyGifPanel");
    // takeBtn, titleTxt, titleTxt2 and takeGift are assigned nowhere else in this class: this
    // build supplies them, so it has to run before the texts and labels below are set.
    layout.build(*this, *this, {Kind::DisplayObject, Kind::Button, Kind::Text, Kind::StaticText});

    // The update methods use these three sprites without a null check, so they have to exist
    // before the bindings below can call any of them.
    dalyBox = layout.place(rt::make<rt::Sprite>(), u"dalyBox", *this);
    yearBox = layout.place(rt::make<rt::Sprite>(), u"yearBox", *this);
    yellowSprit = layout.place(rt::make<rt::Sprite>(), u"yellowSprit", *this);

    const auto& qq = model::MainModelLocator::getInstance()->qq;
    if (qq) {
        _bindings.setter(qq, u"yellow_daily_packs", this, &QQDailyGiftPanel::daliyPackUpdate);
        _bindings.setter(qq, u"yellow_year_daily_packs", this, &QQDailyGiftPanel::yearDaliyPackUpdate);
        _bindings.setter(qq, u"info", this, &QQDailyGiftPanel::qqInfoUpdate);
    }

    takeGift->setText(lang(u"010609"));
    takeBtn->setLabel(lang(u"1300001"));

    upYellowBtn = layout.view(u"UpYellowBtn", *this, u"upYellowBtn");
    openYearYellowBtn = layout.view(u"OpenYearYellowBtn", *this, u"openYearYellowBtn");
    upYearYellowBtn = layout.view(u"upYearYellowBtn", *this);
    upBlueBtn = layout.view(u"UpBlueBtn", *this, u"upBlueBtn");
    openYearBlueBtn = layout.view(u"OpenYearBlueBtn", *this, u"openYearBlueBtn");
    upYearBlueBtn = layout.view(u"upYearBlueBtn", *this);
    // All six start hidden because setValue touches only the buttons of the current platform;
    // those of the other one would otherwise stay visible.
    for (const auto& b : {upYellowBtn, openYearYellowBtn, upYearYellowBtn, upBlueBtn, openYearBlueBtn, upYearBlueBtn})
        L::show(b, false);
}

void QQDailyGiftPanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    const rt::String word = common::QQManager::diamondWord();
    titleTxt->setText(StringUtil::substitute(lang(u"010614"), word, word));
    titleTxt2->setText(StringUtil::substitute(lang(u"010608"), word));
    const auto& qq = model::MainModelLocator::getInstance()->qq;
    // Draws the state as it stands now, since the bindings report only later changes.
    if (qq) {
        daliyPackUpdate(rt::Value(qq->yellow_daily_packs()));
        yearDaliyPackUpdate(rt::Value(qq->yellow_year_daily_packs()));
        qqInfoUpdate(rt::Value(qq->info()));
    }
    const auto info = playerInfo();
    // A yearly yellow member gets the two upgrade buttons; anyone else, a missing info included,
    // gets the yearly opening button. With is_yellow_year_vip 1, upYearYellowBtn and upYellowBtn
    // show; with 0, only openYearYellowBtn does.
    if (QQCompassBasicVO::isYellow()) {
        if (info && info->is_yellow_year_vip == 1) {
            L::show(upYearYellowBtn, true);
            L::show(upYellowBtn, true);
            L::show(openYearYellowBtn, false);
        } else {
            L::show(openYearYellowBtn, true);
        }
    }
    // A test of its own, not an else: where neither platform applies, no membership button is
    // shown.
    if (QQCompassBasicVO::isBule()) {
        if (info && info->is_blue_year_vip == 1) {
            L::show(upYearBlueBtn, true);
            L::show(upBlueBtn, true);
            L::show(openYearBlueBtn, false);
        } else {
            L::show(openYearBlueBtn, true);
        }
    }
}

void QQDailyGiftPanel::startup() {
    SinglePanel1::startup();
    const bool blue = QQCompassBasicVO::isBule();
    // Blue is the special case: whatever is not blue gets the yellow background and box.
    if (!blue) {
        L::show(yellowBg, true);
        L::show(yellowBox, true);
        L::show(blueBox, false);
    } else {
        L::show(yellowBg, false);
        L::show(blueBg, true);
        L::show(blueBox, true);
    }
    if (takeBtn) _clicks.on(*takeBtn, rt::MouseEvent::CLICK, this, &QQDailyGiftPanel::takeYearGiftClick);
    for (const auto& b : {upYellowBtn, upBlueBtn})
        if (b) _clicks.on(*b, rt::MouseEvent::CLICK, this, &QQDailyGiftPanel::upYellowClick);
    // The yearly upgrade and yearly opening buttons of both colours share one handler, as they
    // lead to the same yearly page.
    for (const auto& b : {openYearYellowBtn, upYearYellowBtn, openYearBlueBtn, upYearBlueBtn})
        if (b) _clicks.on(*b, rt::MouseEvent::CLICK, this, &QQDailyGiftPanel::openYearYellowClick);
}

void QQDailyGiftPanel::reset() {
    SinglePanel1::reset();
    // Hides the buttons again because setValue shows one set without hiding every other: a player
    // who became a yearly member between two openings must not see leftovers.
    for (const auto& b : {yellowBox, blueBox, upYellowBtn, openYearYellowBtn, upYearYellowBtn, upBlueBtn, openYearBlueBtn,
                          upYearBlueBtn})
        L::show(b, false);
    // Drops the listeners that startup added, so that they do not pile up when the panel is opened
    // again.
    _clicks.clear();
    if (takeBtn) {
        takeBtn->setLabel(lang(u"1300001"));
        takeBtn->setEnabled(true);
    }
}

void QQDailyGiftPanel::qqInfoUpdate(const rt::Value& value) {
    // Emptied before the checks, so a null info or a player without a level leaves no old icon
    // behind.
    yellowSprit->removeChildren();
    const auto info = value.as<vo::qq::QQInfoVO>();
    if (!info) return;
    const char16_t* classId = nullptr;
    const char16_t* wordId = nullptr;
    std::uint32_t level = 0;
    // Yellow wins when both levels are above 0: yellow 2 and blue 5 give the class text "010607"
    // with 2, and the tip word "010617".
    if (info->yellow_vip_level > 0) {
        classId = u"010607", wordId = u"010617", level = info->yellow_vip_level;
    } else if (info->blue_vip_level > 0) {
        classId = u"010616", wordId = u"010618", level = info->blue_vip_level;
    } else {
        return;
    }
    const rt::String className = StringUtil::substitute(lang(classId), level);
    auto icon = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(className));
    // Without an instance of the class there is no icon and no tip; the place stays empty.
    if (!icon) return;
    icon->setName(u"levelIcon");
    utils::Initialization::init(rt::Ref<rt::Object>(icon), yellowSprit.get());
    utils::ToolTipUtil::getInstance(icon)->setToolTip(StringUtil::substitute(lang(u"010610"), lang(wordId), level));
}

void QQDailyGiftPanel::daliyPackUpdate(const rt::Value& value) {
    dalyBox->removeChildren();
    const auto list = value.as<rt::Array>();
    if (!list) return;
    for (std::size_t i = 0; i < list->length(); ++i) {
        auto item = rt::make<QQGiftItem>();
        item->setData(list->get(i).as<vo::qq::QQPacksVO>(), true);
        // Fills left to right, then down: item 3 is odd, so x is 165, and 3 / 2 is 1 in whole
        // numbers, so y is 60.
        item->setX(i % 2 == 0 ? 0 : 165);
        item->setY(static_cast<double>(i / 2) * 60);
        dalyBox->addChild(item);
    }
}

void QQDailyGiftPanel::yearDaliyPackUpdate(const rt::Value& value) {
    const auto list = value.as<rt::Array>();
    // Only the first pack can be taken through takeBtn. An empty or missing list clears yearGift,
    // so a click cannot send a pack of an earlier list.
    yearGift = list && list->length() > 0 ? list->get(0).as<vo::qq::QQPacksVO>() : nullptr;
    yearBox->removeChildren();
    if (list)
        for (std::size_t i = 0; i < list->length(); ++i) {
            auto item = rt::make<QQGiftItem>();
            item->setData(list->get(i).as<vo::qq::QQPacksVO>(), false);
            item->setY(static_cast<double>(i) * 25);
            yearBox->addChild(item);
        }
    const auto info = playerInfo();
    // No yearly pack: nothing to take and nothing taken.
    const bool member = info && info->is_yellow_year_vip == 1 && yearGift;
    // yearGift is read only after member has shown that it is not null. A yearly member whose pack
    // may be taken sees takeBtn, one whose pack may not sees takeGift, and a non-member sees
    // neither.
    const bool takeable = member && yearGift->is_allow_take;
    L::show(takeBtn, takeable);
    L::show(takeGift, member && !takeable);
}

void QQDailyGiftPanel::takeYearGiftClick(rt::MouseEvent&) {
    if (!yearGift) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::item::gift::TakeGiftEvent>(yearGift->pack_id));
}

void QQDailyGiftPanel::upYellowClick(rt::MouseEvent&) { L::openMembershipPage(false); }

void QQDailyGiftPanel::openYearYellowClick(rt::MouseEvent&) { L::openMembershipPage(true); }

}  // namespace game::module::gameUI
