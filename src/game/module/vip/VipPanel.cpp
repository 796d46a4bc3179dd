/*
 * Shows the player's VIP level, the progress towards a level and the privileges page by page, and
 * starts purchases. onCreated builds the layout, tip texts and timer; startup attaches the
 * listeners of one showing and calls showInit, which picks level and page from the role; reset
 * drops them. showInit and a page flip both use descPage for the text and setVIPShow for the
 * progress. setVIPShow leaves its level in _showVipLevel, which the upgrade link buys. Pages count
 * from 1: page 1 is level 0, or level 4 for QQ.
 */
#include "game/module/vip/VipPanel.h"

#include <cmath>
#include <utility>

#include "com/norrik/utils/MyAction.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/QQManager.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/MyScrollBar.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/role/RolePurchaseVipEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/vip/AppPay.h"
#include "game/module/vip/VipTipItem.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/Logic.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/vo/vip/VipTipVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/Singletons.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::vip {

RT_DEFINE_CLASS(VipPanel, "game.module.vip.VipPanel") {
    // The parts of the layout, stored by name.
    c.var(u"mainbg", &VipPanel::mainbg)
        .var(u"goldIcon", &VipPanel::goldIcon)
        .var(u"qqIcon", &VipPanel::qqIcon)
        .var(u"vipTreasureBox", &VipPanel::vipTreasureBox)
        .var(u"vipProgressBar", &VipPanel::vipProgressBar)
        .var(u"cancelBtn", &VipPanel::cancelBtn)
        .var(u"rechargeBtn", &VipPanel::rechargeBtn)
        .var(u"qqYellowTxt", &VipPanel::qqYellowTxt)
        .var(u"vipLevTxt", &VipPanel::vipLevTxt)
        .var(u"vipNextTxt", &VipPanel::vipNextTxt)
        .var(u"goldenTxt", &VipPanel::goldenTxt)
        .var(u"vipShowTxt", &VipPanel::vipShowTxt);
}

using common::CommonNew;
using common::lang;
using utils::StringUtil;

namespace {

// Null while the main model or its role is not there, so callers have to test the result.
rt::Ref<vo::main::RoleVO> role() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? main->role() : nullptr;
}

rt::String red(const rt::String& text) { return u"<font color='#FF3300'>" + text + u"</font>"; }

template <class T>
void shown(const rt::Ref<T>& d, bool v) {
    d->setVisible(v);
}

void setHtml(const rt::Ref<display::GameTextField>& t, const rt::String& html) {
    t->setHtmlText(html);
}

// The VIP level table; empty (logged) when the static data cannot give it.
rt::Ref<rt::Array> vipLevels() {
    // A null table and an exception both end in the empty array below, so a missing table looks
    // like one without rows to the length checks of the callers.
    try {
        if (auto levels = common::StaticData::getInstance()->vipLevels()) return levels;
    } catch (const std::exception& e) {
        utils::Log::print(u"VipPanel", u"no VIP level table:", rt::String::fromUtf8(e.what()));
    }
    return rt::make<rt::Array>();
}

rt::String num(double n) { return rt::toString(rt::Value(n)); }

// Two digits for a level below 10.
rt::String twoDigits(std::uint32_t n) {
    // The language keys built from this have a fixed width: 4 becomes "04", 12 stays "12".
    return n < 10 ? u"0" + num(n) : num(n);
}

}  // namespace

void VipPanel::showPanel(const rt::Value& value, bool isShowMovie, std::uint32_t oldCash, bool vipUp) {
    // Where paying is switched off the call does nothing, and no panel is created.
    if (!CommonNew::is_pay()) return;
    // The flags first: in the app build the panel has appeared (and drawn) inside setValue.
    open<VipPanel>(value, [&](VipPanel& panel) {
        panel._isShoeMovie = isShowMovie;
        panel._oldCash = oldCash;
        panel._isvipUp = vipUp;
    });
}

void VipPanel::hidePanel() {
    // Goes through existing(), so hiding does not create a panel that was never opened.
    if (auto panel = existing()) panel->click_closeBtn(nullptr);
}

void VipPanel::centreOnce() { common::Common::ui()->centerToStage(self<rt::DisplayObject>(), 526, 447); }

void VipPanel::addToLayer() {
    SinglePanel::addToLayer();
    SinglePanel::initPositionResize();
}

VipPanel::VipPanel(Token) : SinglePanel(lang(u"2600118"), common::WindowName::VI_PPANEL_WINDOW, 526, 447) {}

void VipPanel::onCreated(Token) {
    _layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"vip");
    _layout.build(*this, *this);
    // The background's own switch, where its art has one.
    if (const auto bg = rt::as<rt::DisplayObjectContainer>(mainbg))
        showVip = rt::as<rt::InteractiveObject>(bg->getChildByName(u"showVip"));

    const bool qq = CommonNew::is_QQ();
    // The number of tip pages built below, and the limit showInit compares the player's level
    // with.
    _totVip = qq ? 9 : 13;

    page = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this);
    scrollBar = _layout.place(rt::make<components::MyScrollBar>(), u"scrollBar", *this);
    vipUpLink = _layout.place(rt::make<components::TextLink>(true, rt::null, -1), u"vipUpLink", *this);
    // The controls placed above would otherwise cover the box. The parent test is needed because
    // setChildIndex accepts only a direct child, and the layout may have put the box elsewhere.
    if (vipTreasureBox->parent().get() == this) setChildIndex(vipTreasureBox, numChildren() - 1);
    vipUpLink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(u"2600114"), u"#"));
    // The line height is cut at 0 before the cast; a negative one would turn into a huge unsigned
    // number.
    scrollBar->setHeight(_layout.entry(u"scrollBar").integer(u"height"),
                         static_cast<std::uint32_t>(std::max(0, _layout.entry(u"vipTipList").integer(u"lineHeight"))));
    cashSp = _layout.place(rt::make<rt::Sprite>(), u"cashlay", *this, u"cashSp");
    buildPayButtons(_layout.entry(u"cashlay"), _layout.entry(u"mmcashlay"));

    // Ticks every 50 ms. setProgressBar sets the number of ticks before each run, so the 0 given
    // here does not make an endless one.
    _myTimer = rt::make<rt::Timer>(50, 0);
    _timerListeners.on(*_myTimer, rt::TimerEvent::TIMER, this, &VipPanel::goToBar);

    _bindings.setter(model::MainModelLocator::getInstance()->main, u"role", this, &VipPanel::changeRole);

    _vipTips = rt::make<rt::Array>();
    for (std::uint32_t i = 0; i < _totVip; ++i) {
        // One language entry holds one level's privileges, split at "_" into lines. QQ pages start
        // at level 4, so i = 0 reads 3100104 and i = 8 reads 3100112; the others run from 2600100
        // to 2600112.
        const rt::String id = qq ? u"31001" + twoDigits(i + 4) : u"26001" + twoDigits(i);
        const auto lines = lang(id).split(u"_");
        auto map = rt::make<utils::HashMap>();
        for (std::uint32_t j = 0; j < lines.size(); ++j) {
            auto tip = rt::make<vo::vip::VipTipVO>();
            tip->index = j;
            tip->disc = lines[j];
            map->add(rt::Value(tip));
        }
        _vipTips->push(rt::Value(map));
    }

    // The recharge button needs the setting and a player outside QQ; the tooltip goes on the icon
    // that belongs to the same case.
    if (!CommonNew::showRechargeBtn() || qq) {
        utils::ToolTipUtil::getInstance(qqIcon)->setToolTip(lang(u"2600113"));
        shown(rechargeBtn, false);
    } else {
        utils::ToolTipUtil::getInstance(goldIcon)->setToolTip(lang(u"810407"));
        shown(rechargeBtn, true);
    }
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &VipPanel::stageChange);
}

// Fills payBtns and _payNumbs under the same index. For FUID_MM there are eight buttons, with
// places and amounts from mmcashlay, but the skins still come from cashlay; otherwise there are
// six, all from cashlay.
void VipPanel::buildPayButtons(const ui::Layout& cashlay, const ui::Layout& mmcashlay) {
    const bool mm = CommonNew::FUID() == CommonNew::FUID_MM;
    const bool is91 = CommonNew::FUID() == CommonNew::FUID_91New;
    // The skin frame of each button in the six-button set: button 2 shows frame 4. The table has
    // six entries and is read only when mm is false, where n stops at 6; with mm the frame is n
    // itself.
    static constexpr std::int32_t kFrames[] = {1, 4, 5, 6, 7, 8};
    const std::uint32_t count = mm ? 8 : 6;
    for (std::uint32_t n = 1; n <= count; ++n) {
        const rt::String name = u"cash" + num(n);
        const auto viewEntry = cashlay.entry(name);
        const auto placeEntry = mm ? mmcashlay : cashlay;
        auto btn = rt::as<rt::MovieClip>(utils::Initialization::getInstance(viewEntry.key(u"view")));
        if (!btn) {
            utils::Log::print(this, u"pay button without its skin:", name);
            continue;
        }
        placeEntry.place(btn, name, *cashSp, u"pay" + num(n) + u"Btn");
        btn->gotoAndStop(rt::Value(mm ? static_cast<std::int32_t>(n) : kFrames[n - 1]));
        // The amount payClick will post; it is kept here so that paying does not rely on the
        // property set on the skin.
        _payNumbs[n - 1] = placeEntry.entry(name).key(u"numb");
        try {
            rt::setProperty(*btn, u"data", rt::Value(_payNumbs[n - 1]));
        } catch (const rt::Error&) {
            // a sealed skin keeps its amount here only
        }
        if (is91 && !mm) {
            auto label = rt::make<display::GameTextField>(0, false, false, u"left");
            label->setWidth(btn->width());
            label->setHeight(25);
            label->setColor(0xFF0000);
            label->setText(u"金额:" + num(viewEntry.integer(u"rmb91")) + u"元");
            label->setY(75);
            label->setMouseEnabled(false);
            btn->addChild(label);
        }
        payBtns[n - 1] = btn;
    }
}

void VipPanel::startup() {
    SinglePanel::startup();
    showInit();
    // Dropping the old listeners first keeps a repeated startup from doubling the handlers, and
    // with them the payments and purchases a click starts.
    _shownListeners.clear();
    // The treasure box is a plain picture in some skins: only an interactive one takes clicks.
    for (const auto& b : {rechargeBtn, rt::as<rt::InteractiveObject>(vipTreasureBox)})
        if (b) _shownListeners.on(*b, rt::MouseEvent::CLICK, this, &VipPanel::onRechargeBtn);
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &VipPanel::onCancelBtn);
    _shownListeners.on(*vipUpLink, rt::MouseEvent::CLICK, this, &VipPanel::vipUpLinkHandle);
    // The switch is found in the background's art: only where the art has it.
    if (showVip) _shownListeners.on(*showVip, rt::MouseEvent::CLICK, this, &VipPanel::vipShowHandle);
    for (const auto& b : payBtns)  // a skin missing leaves its button out
        if (b) _shownListeners.on(*b, rt::MouseEvent::CLICK, this, &VipPanel::payClick);
    _shownListeners.on(*page, events::core::PageEvent::FLIP, this, &VipPanel::pageChange);
    if (const auto r = role()) goldenTxt->setText(utils::GameFormat::getMyriadNumber2(r->gold));
}

void VipPanel::reset() {
    SinglePanel::reset();
    _shownListeners.clear();
    // Leaves the privileges showing, so the next opening does not start on the pay buttons of the
    // last one.
    showView(true);
}

void VipPanel::stageChange(rt::Event& e) {
    // Only the panel's own removal stops the bar, not that of some object inside it.
    if (e.target() != this) return;
    _completeListener.clear();
    _myTimer->stop();
}

// Switches between two views in the same frame: the privilege list with its page control, or the
// pay buttons.
void VipPanel::showView(bool privileges) {
    shown(scrollBar, privileges);
    shown(page, privileges);
    shown(vipShowTxt, privileges);
    shown(cashSp, !privileges);
}

// A QQ player without the diamond of the platform.
bool VipPanel::withoutDiamond() const {
    const auto& qq = model::MainModelLocator::getInstance()->qq;
    const auto info = qq ? qq->info() : nullptr;
    // Missing QQ data counts as 0, so on a yellow or blue platform such a player is treated as
    // having no diamond. On neither platform the result is false.
    const std::uint32_t yellow = info ? info->is_yellow_vip : 0;
    const std::uint32_t blue = info ? info->is_blue_vip : 0;
    using vo::compass::QQCompassBasicVO;
    return (QQCompassBasicVO::isYellow() && yellow == 0) || (QQCompassBasicVO::isBule() && blue == 0);
}

// Chooses what to show first from the role's level. Below the top level that is the next level and
// its progress, at the top the level itself with a full bar. Without a role the panel is left as
// it is.
void VipPanel::showInit() {
    const auto r = role();
    if (!r) return;
    const bool qq = CommonNew::is_QQ();
    const std::uint32_t vip = r->vip;
    const bool noDiamond = qq && withoutDiamond();
    vipLevTxt->setText(noDiamond ? rt::String(u"VIP0") : u"VIP" + num(vip));
    std::int32_t pageNo = 1;
    // Level 3 of 13 shows progress towards level 4 and opens page 5, which describes level 4.
    // Level 12 fails the test, since 13 is not below 13, and takes the next branch.
    if (!qq && vip + 1 < _totVip) {
        setVIPShow(static_cast<std::int32_t>(vip + 1));
        setHtml(vipShowTxt, StringUtil::substitute(lang(u"2600003"), vip + 1));
        shown(goldIcon, true);
        shown(vipUpLink, false);
        pageNo = static_cast<std::int32_t>(vip + 2);
    } else if (!qq) {
        stopBar(100);
        setHtml(vipNextTxt, red(lang(u"2600004")));
        setHtml(vipShowTxt, StringUtil::substitute(lang(u"2600003"), vip));
        shown(goldIcon, false);
        shown(vipUpLink, false);
        pageNo = static_cast<std::int32_t>(vip + 1);
    } else if (vip < _totVip + 3) {
        setVIPShow(noDiamond ? 0 : static_cast<std::int32_t>(vip) - 3);
        setHtml(vipShowTxt, StringUtil::substitute(lang(u"2600003"), vip + 1));
        if (!noDiamond) {
            shown(qqIcon, true);
            shown(goldIcon, false);
            shown(vipUpLink, true);
            pageNo = static_cast<std::int32_t>(vip) - 2;
        } else {
            // Must follow setVIPShow, which has just written its own progress text and bar; these
            // lines replace them for a player without the diamond.
            setHtml(vipNextTxt, red(lang(u"3100115")));
            stopBar(100);
            shown(qqIcon, false);
            setHtml(qqYellowTxt, u"");
            shown(vipUpLink, false);
            shown(goldIcon, false);
            pageNo = 1;
        }
    } else {
        stopBar(100);
        setHtml(vipNextTxt, red(lang(u"2600004")));
        setHtml(vipShowTxt, StringUtil::substitute(lang(u"2600003"), vip));
        shown(qqIcon, false);
        shown(goldIcon, false);
        shown(vipUpLink, false);
        pageNo = static_cast<std::int32_t>(vip) - 3;
    }
    const auto levels = vipLevels();
    page->setPageNum(qq ? 7 : static_cast<std::int32_t>(levels ? levels->length() : 0));
    page->setCurrentPage(pageNo);
    // The page number can fall to 0 or below for a low QQ level, so the index is held at 0 before
    // the cast to unsigned.
    descPage(static_cast<std::uint32_t>(std::max(0, pageNo - 1)));
    showVipTreasureBox();
}

// Takes a page index, not a level: QQ adds 4 to it. Sets the bar, the texts and the icons for that
// level, and keeps the level for the upgrade link.
void VipPanel::setVIPShow(std::int32_t showVip) {
    const bool qq = CommonNew::is_QQ();
    const std::int32_t level = qq ? showVip + 4 : showVip;
    _showVipLevel = static_cast<std::uint32_t>(std::max(0, level));
    const auto r = role();
    const auto levels = vipLevels();
    // A level outside the table gives undefined instead of a read past its end, and its need then
    // becomes 0.
    const rt::Value row = levels && level >= 0 && static_cast<std::size_t>(level) < levels->length()
                              ? levels->get(static_cast<std::size_t>(level))
                              : rt::Value(rt::undefined);
    const double needNumber = row.isObject() ? rt::toNumber(rt::getProperty(row, qq ? u"spends" : u"cash")) : 0;
    // A cost that is not a number fails the comparison and becomes 0, which the test below treats
    // as reached.
    const std::uint32_t need = needNumber > 0 ? rt::toUint32(needNumber) : 0;
    const std::uint32_t cash = r ? r->cash : 0;
    const std::uint32_t vip = r ? r->vip : 0;
    // A level that needs nothing (or has no row) counts as reached: no division by 0.
    const bool reached = level <= static_cast<std::int32_t>(vip) || need == 0;
    // The percentage where the movie starts: 200 of 1000 gives 20. After a level-up it starts at
    // 0, because the old cash counted towards a different level.
    _stopInt = need == 0 || _isvipUp ? 0 : static_cast<std::int32_t>(std::trunc(static_cast<double>(_oldCash) / need * 100));
    if (!reached) {
        // The number of percent points still to run. With a need of 1000, old cash 200 and cash
        // 500 this is 50 - 20 = 30.
        const auto delta = static_cast<std::int32_t>(std::trunc(static_cast<double>(cash) / need * 100)) - _stopInt;
        if (_isShoeMovie) setProgressBar(delta);
        else stopBar(delta);
        // Both are unsigned, so the test keeps the difference from wrapping when the cash already
        // exceeds the need.
        const std::uint32_t rest = need > cash ? need - cash : 0;
        if (!qq) {
            shown(qqIcon, false);
            shown(goldIcon, true);
            shown(vipUpLink, false);
            setHtml(vipNextTxt, StringUtil::substitute(lang(u"2600002"), rest, level));
            setHtml(qqYellowTxt, u"");
        } else if (withoutDiamond()) {
            using vo::compass::QQCompassBasicVO;
            setHtml(vipNextTxt, red(lang(QQCompassBasicVO::isYellow() ? u"3100115" : u"3100116")));
            stopBar(100);
            shown(qqIcon, false);
            setHtml(qqYellowTxt, u"");
            shown(vipUpLink, false);
            shown(goldIcon, false);
        } else {
            using vo::compass::QQCompassBasicVO;
            shown(qqIcon, true);
            shown(goldIcon, false);
            shown(vipUpLink, true);
            setHtml(vipNextTxt, StringUtil::substitute(lang(u"2600119"), rest, level));
            const auto price = common::QQManager::QDSale(static_cast<std::int32_t>(rest));
            if (QQCompassBasicVO::isYellow())
                setHtml(qqYellowTxt, StringUtil::substitute(lang(u"010613"), lang(u"010617"), price));
            else if (QQCompassBasicVO::isBule())
                setHtml(qqYellowTxt, StringUtil::substitute(lang(u"010613"), lang(u"010618"), price));
        }
    } else {
        if (_isShoeMovie) setProgressBar(100);
        else stopBar(100);
        setHtml(vipNextTxt, red(lang(u"2600005")));
        setHtml(qqYellowTxt, u"");
        shown(goldIcon, false);
        if (qq) {
            if (withoutDiamond()) setHtml(vipNextTxt, red(lang(u"3100115")));
            stopBar(100);
            shown(qqIcon, false);
            shown(goldIcon, false);
            setHtml(qqYellowTxt, u"");
        }
        shown(vipUpLink, false);
    }
    // The movie is good for one drawing; without this reset a page flip or role change would play
    // it again.
    _isShoeMovie = false;
}

void VipPanel::stopBar(std::int32_t frame) {
    // Frames count from 1, so 0 percent shows frame 1.
    vipProgressBar->gotoAndStop(rt::Value(std::max(1, frame)));
}

// Counts the bar up by num frames, one each tick, from _stopInt. With 20 and 30 it passes frames
// 21 to 50 and takes 30 x 50 ms = 1.5 s.
void VipPanel::setProgressBar(std::int32_t num) {
    _completeListener.clear();
    // reset also sets the tick count back to 0; otherwise the ticks of an earlier run would count
    // against the new repeat count.
    _myTimer->reset();
    // A delta of 0 or below has nothing to count: the bar stops where it is.
    if (num <= 0) {
        stopBar(_stopInt);
        return;
    }
    _myTimer->setRepeatCount(num);
    _completeListener.on(*_myTimer, rt::TimerEvent::TIMER_COMPLETE, this, &VipPanel::resteTimer);
    _myTimer->start();
}

void VipPanel::goToBar(rt::TimerEvent&) {
    ++_stopInt;
    stopBar(_stopInt);
}

void VipPanel::resteTimer(rt::TimerEvent&) {
    _stopInt = 0;
    _myTimer->stop();
    _completeListener.clear();
}

// Builds a new list for each page, since the number of rows is fixed when the list is made. An
// index without a tip map gives 0 rows.
void VipPanel::descPage(std::uint32_t index) {
    if (vipTipList && vipTipList->parent()) vipTipList->parent()->removeChild(vipTipList);  // made by the first page
    const bool qq = CommonNew::is_QQ();
    setHtml(vipShowTxt, StringUtil::substitute(lang(u"2600003"), qq ? index + 4 : index));
    const auto map = index < _vipTips->length() ? _vipTips->get(index).as<utils::HashMap>() : nullptr;
    const auto rows = static_cast<std::int32_t>(map ? map->length() : 0);
    vipTipList = rt::make<components::velmarComponents::List>(rows, 1, &VipTipItem::staticClassInfo(), 0, 0, u"", false);
    vipTipList->setName(u"vipTipList");
    _layout.place(vipTipList, u"vipTipList", *this);
    vipTipList->setData(map);
    // The scroll bar still points at the list of the page before, so it has to be given the new
    // one on each change.
    scrollBar->source(vipTipList);
    // Only a list taller than the scroll bar needs scrolling; its row backgrounds then take the
    // width given by the layout.
    if (vipTipList->height() > _layout.entry(u"scrollBar").integer(u"height")) {
        const double width = _layout.entry(u"vipTipList").integer(u"width");
        for (std::int32_t i = 0; i < vipTipList->numChildren(); ++i) {
            const auto item = rt::as<VipTipItem>(vipTipList->getChildAt(i));
            if (!item) continue;
            item->itemBg->setWidth(width);
            item->itemBg1->setWidth(width);
        }
    }
}

// Page 3 gives index 2 to both calls: level 2, or level 6 for QQ. The page must be set first,
// because the description and the treasure box read it back from the control.
void VipPanel::pageChange(events::core::PageEvent& e) {
    page->setCurrentPage(e.currentPage);
    descPage(static_cast<std::uint32_t>(std::max(0, page->currentPage() - 1)));
    setVIPShow(e.currentPage - 1);
    showVipTreasureBox();
}

// The box belongs to page 2, which is level 1 outside QQ, so it has to be checked again after each
// page change.
void VipPanel::showVipTreasureBox() {
    shown(vipTreasureBox,
               page->currentPage() == 2 && !CommonNew::is_QQ() && CommonNew::FUID() != CommonNew::FUID_91New);
}

// Picks the way to pay by build: the passport builds post an event, the app build shows its own
// pay buttons, and the others open the recharge page if an address is configured.
void VipPanel::onRechargeBtn(rt::MouseEvent&) {
    using common::AppConfig;
    if (AppConfig::isZanverPassport() || AppConfig::isZanverPassportIOS()) {
        mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<mvc::control::MvcEvent>(u"ZanverPay"));
    } else if (AppConfig::isApp()) {
        showView(false);
    } else {
        const rt::String url = common::Config::getInstance()->rechargeUrl;
        if (!url.isEmpty()) com::norrik::utils::MyAction::gotoWebPage(url, u"_blank");
    }
}

void VipPanel::vipShowHandle(rt::MouseEvent&) { showView(true); }

void VipPanel::payClick(rt::MouseEvent& e) {
    for (std::size_t i = 0; i < payBtns.size(); ++i) {
        // Finds the button by identity; its index then gives the amount stored by buildPayButtons.
        if (!payBtns[i] || payBtns[i].get() != e.currentTarget()) continue;
        postAppPay(*this, PAY_NAME, _payNumbs[i], rt::weakly(this, &VipPanel::completeFun));
    }
}

void VipPanel::completeFun() { click_closeBtn(nullptr); }

void VipPanel::onCancelBtn(rt::MouseEvent&) { click_closeBtn(nullptr); }

void VipPanel::vipUpLinkHandle(rt::MouseEvent&) {
    const auto r = role();
    // Nothing to buy when the level shown is already reached, which can happen after flipping back
    // to a lower page.
    if (!CommonNew::is_QQ() || !r || r->vip >= _showVipLevel) return;
    const auto levels = vipLevels();
    if (!levels || _showVipLevel >= levels->length()) return;
    const double spends = rt::toNumber(rt::getProperty(levels->get(_showVipLevel), u"spends"));
    // The price is worked out from the part still missing: with 1000 needed and 400 cash,
    // getQuickVipUpMoney gets 600.
    const auto diff = rt::toInt32(spends) - static_cast<std::int32_t>(r->cash);
    const auto price = static_cast<std::int32_t>(utils::Logic::getQuickVipUpMoney(diff));
    PayPanel::showPayPanel(lang(u"2600115"), price, rt::weakly(this, &VipPanel::checkUpVIPHandle), u"", u"",
                           BuyBasicSinglePanel::QD_TYPE);
}

// Runs as the pay panel's callback and sends the value _showVipLevel holds at that moment.
void VipPanel::checkUpVIPHandle() {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::role::RolePurchaseVipEvent>(_showVipLevel));
}

void VipPanel::changeRole(const rt::Value& value) {
    const auto r = value.as<vo::main::RoleVO>();
    if (!r) return;
    goldenTxt->setText(utils::GameFormat::getMyriadNumber2(r->gold));
    // A hidden panel only gets the new gold text, as startup calls showInit at the next opening. A
    // visible one is redrawn and goes back to the page that matches the role's level.
    if (isShow()) showInit();
}

}  // namespace game::module::vip
