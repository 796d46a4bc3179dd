/*
 * Shows the player's investment in the current harbour and sends new investments. Bindings made in
 * the constructor carry model changes to the update methods, which write the texts, the
 * shareholders list and the cool-down row, also while the tab is hidden. startup requests fresh
 * data and attaches the shown-only listeners; reset drops them. An investment goes from
 * investedHandle through the cool-down check to requestFun, and the new total comes back through
 * investmentUpdate, which counts the figure up on a timer. _isOpen separates the first record
 * after opening from later ones.
 */
#include "game/module/governor/InvestTab.h"

#include <cmath>
#include <cstdio>

#include "com/norrik/utils/MyNumber.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/governor/GetInvestEvent.h"
#include "game/events/governor/InvestEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/governor/CoolDownRow.h"
#include "game/module/governor/InvestItem.h"
#include "game/module/governor/PrerogativePanel.h"
#include "game/module/guide/GuideGovernorManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/governor/HarborEconomyVO.h"
#include "game/vo/governor/InvestVO.h"
#include "game/vo/governor/InvestmentVO.h"
#include "game/vo/governor/ShareholderSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/TextField.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::governor {

RT_DEFINE_CLASS(InvestTab, "game.module.governor.InvestTab") {
    using T = InvestTab;
    c.var(u"rankBtn", &T::rankBtn)
        .var(u"investedBtn", &T::investedBtn)
        .var(u"cancelBtn", &T::cancelBtn)
        .var(u"clearToken", &T::clearToken)
        .var(u"occupancyText", &T::occupancyText)
        .var(u"scopeText", &T::scopeText)
        .var(u"developmentalText", &T::developmentalText)
        .var(u"totalInvestedText", &T::totalInvestedText)
        .var(u"nextNeedText", &T::nextNeedText)
        .var(u"timesText", &T::timesText)
        .var(u"cdText", &T::cdText)
        .var(u"maxCoins", &T::maxCoins)
        .var(u"prerogativeLink", &T::prerogativeLink)
        .var(u"inputBox", &T::inputBox)
        .var(u"clearCDBtn", &T::clearCDBtn)
        .var(u"coinsIcon", &T::coinsIcon);
}

using common::lang;
using utils::GameFormat;
using vo::main::CoolDownSimpleVO;

namespace {

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

rt::Ref<vo::main::RoleVO> role() {
    const auto& main = mainVO();
    return main ? main->role() : nullptr;
}

rt::String percent(std::uint32_t tenths) {
    // 125 -> "12.5%", 120 -> "12%".
    return rt::numberToString(tenths / 10.0) + u"%";
}

// Uses the layout's own clip when the entry yields a MovieClip and otherwise places an empty one,
// so callers can use the result without a null check.
rt::Ref<rt::MovieClip> viewOf(const ui::Layout& config, const rt::String& entry, rt::DisplayObjectContainer& into) {
    auto clip = rt::as<rt::MovieClip>(config.view(entry, into, entry));
    if (!clip) clip = config.place(rt::make<rt::MovieClip>(), entry, into, entry);
    return clip;
}

}  // namespace

// Reads a whole number from the front of the text: leading blanks, one optional sign, then digits
// up to the first other character. "12.9" gives 12 and "+7" gives 7; "-5", "abc" and an empty text
// give 0. Callers therefore treat 0 as no amount typed.
std::uint32_t InvestTab::amountOf(const rt::String& text) {
    const std::string s = com::norrik::utils::MyNumber::changeFullNumberToNumer(text).toUtf8();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    double n = 0;
    bool any = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        any = true;
        n = n * 10 + (s[i] - '0');
        // Tested after each digit, so a very long text stops here before n can grow out of range:
        // 2147483647 is accepted, 2147483648 gives 0. It also keeps the final cast within its
        // type.
        if (n > 2147483647.0) return 0;
    }
    if (!any || negative) return 0;
    return static_cast<std::uint32_t>(n);
}

InvestTab::InvestTab() {
    using components::velmarComponents::List;
    _topTernDate = rt::make<utils::HashMap>();
    _myDate = rt::make<utils::HashMap>();
    const auto config = ui::Layout::of(common::Constants::UIC_GOVERNOR(), u"investTab");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Pic});
    bloodBar = viewOf(config, u"bloodBar", *this);
    rewardIcon = viewOf(config, u"rewardIcon", *this);
    config.build(*this, *this, {ui::Layout::Kind::StaticText, ui::Layout::Kind::Text, ui::Layout::Kind::Button});
    // The text field sits inside the input frame, so it has to be looked up there; _inputUint
    // stays null when the frame is absent or holds no field of that name.
    if (const auto box = rt::as<rt::DisplayObjectContainer>(inputBox))
        _inputUint = rt::as<rt::TextField>(box->getChildByName(u"inputTxt"));
    if (!_inputUint) {
        // A layout without the input frame still takes an amount.
        _inputUint = rt::make<rt::TextField>();
        _inputUint->setName(u"inputTxt");
        _inputUint->setType(u"input");
        addChild(_inputUint);
    }
    _investVO = model::GovernorModelLocator::getInstance()->investVO;
    _list = config.place(rt::make<List>(10, 1, &InvestItem::staticClassInfo()), u"list", *this, u"_list");
    fullLink = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"fullLink", *this, u"fullLink");
    fullLink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(u"200913"), u"#"));
    chastLoad = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    chastLoad->setName(u"chastLoad");
    chastLoad->setX(1);
    chastLoad->setY(1);
    rewardIcon->addChild(chastLoad);
    // With its children closed to the mouse, the icon itself is the target, so moving across the
    // loaded picture does not count as leaving it.
    rewardIcon->setMouseChildren(false);
    prerogativeLink->setHtmlText(u"<a href='event:#'>" + lang(u"200904") + u"</a>");

    // These bindings belong to the tab rather than to a showing, so the update methods must work
    // while it is hidden. A model that is absent now is not bound later.
    if (const auto& cd = model::MainModelLocator::getInstance()->coolDown)
        _bindings.setter(cd, u"invest", this, &InvestTab::investCDChange);
    if (const auto& main = mainVO()) _bindings.setter(main, u"harbor", this, &InvestTab::harborChange);
    if (_investVO) {
        _bindings.setter(_investVO, u"max_coins", this, &InvestTab::max_coinsUpdate);
        _bindings.setter(_investVO, u"harborEconomyVO", this, &InvestTab::harborEconomyUpdate);
        _bindings.setter(_investVO, u"shareholders", this, &InvestTab::shareholdersUpdate);
        _bindings.setter(_investVO, u"investmentVO", this, &InvestTab::investmentUpdate);
    }

    // The clear button comes from the game UI's layout, not the governor's, and the cool-down
    // styles are read from there too.
    const auto row = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/invest");
    row.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Button});
    const auto normal = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal");
    _style1 = normal.json(u"style1");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
    clearCDBtn->setVisible(false);
    clearToken->setVisible(false);
}

void InvestTab::startup() {
    GameSprite::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GOVERNOR,
                                                    rt::make<events::governor::GetInvestEvent>());
    // Writes the present equity at each opening, without waiting for the harbour binding to report
    // a change.
    if (const auto& main = mainVO()) harborChange(rt::Value(main->harbor()));
    using rt::MouseEvent;
    _shownListeners.on(*cancelBtn, MouseEvent::CLICK, this, &InvestTab::backHandle);
    _shownListeners.on(*fullLink, MouseEvent::CLICK, this, &InvestTab::fullLinkHandle);
    _shownListeners.on(*prerogativeLink, MouseEvent::CLICK, this, &InvestTab::prerogatClick);
    _shownListeners.on(*investedBtn, MouseEvent::CLICK, this, &InvestTab::investedHandle);
    _shownListeners.on(*rankBtn, MouseEvent::CLICK, this, &InvestTab::doRankHandle);
    _shownListeners.on(*clearCDBtn, MouseEvent::CLICK, this, &InvestTab::click_clearCDBtn);
    // The token button's listener stays once added; adding it again adds no second call.
    if (!_tokenListening) {
        _tokenListening = true;
        _tokenListener.on(*clearToken, MouseEvent::CLICK, this, &InvestTab::click_clearTokenBtn);
    }
    _shownListeners.on(*rewardIcon, MouseEvent::MOUSE_MOVE, this, &InvestTab::rewardOverHandler);
    _shownListeners.on(*rewardIcon, MouseEvent::MOUSE_OUT, this, &InvestTab::rewardOutHandler);
    // Makes the next investmentUpdate write the total at once instead of counting up from a figure
    // of the previous showing.
    _isOpen = true;
    _shownListeners.on(*_inputUint, rt::Event::CHANGE, this, &InvestTab::inputTextChangeHandler);
}

void InvestTab::reset() {
    GameSprite::reset();
    _inputUint->setText(u"");
    // The flag and the button's label go back together, because doRankHandle picks the next list
    // and label from the flag alone.
    _isInTern = false;
    _isOpen = false;
    rankBtn->setLabel(lang(u"200214"));
    _shownListeners.clear();
}

void InvestTab::harborChange(const rt::Value& value) {
    const auto harbour = value.as<vo::harbor::HarborSimpleVO>();
    // Without a current harbour the player holds nothing here.
    occupancyText->setText(percent(harbour ? harbour->equity : 0));
}

// Kept as well as shown, since fullLinkHandle uses it as the upper limit of the amount it fills
// in.
void InvestTab::max_coinsUpdate(const rt::Value& value) {
    _MaxCoins = rt::toUint32(value);
    maxCoins->setText(u"/ " + GameFormat::getMyriadNumber2(_MaxCoins));
}

void InvestTab::harborEconomyUpdate(const rt::Value& value) {
    const auto e = value.as<vo::governor::HarborEconomyVO>();
    if (!e) return;
    scopeText->setText(rt::numberToString(e->scale));
    developmentalText->setText(rt::numberToString(e->prosperity) + u"/" + rt::numberToString(e->next_scale_prosperity));
    developmentalText->setWidth(224);
    developmentalText->setHeight(20);
    // No next scale: the bar rests at its first frame rather than dividing by 0.
    const double frame =
        e->next_scale_prosperity == 0 ? 0 : std::floor(double(e->prosperity) / e->next_scale_prosperity * 100);
    // The frame is the whole per cent, rounded down: 150 of 400 is 37.5 and gives 37. The division
    // is done in doubles, as whole numbers would give 0 for anything below the full amount.
    bloodBar->gotoAndStop(rt::Value(frame));
}

void InvestTab::shareholdersUpdate(const rt::Value& value) {
    const auto map = value.as<utils::HashMap>();
    // Stored before the checks, so the full list is up to date for doRankHandle even when there is
    // no role to look for.
    _topTernDate = map;
    const auto r = role();
    if (!r || !map) return;
    const int n = map->length();
    int mine = -1;
    for (int i = 0; i < n; ++i) {
        const auto s = map->getValueByIndex(i).as<vo::governor::ShareholderSimpleVO>();
        if (s && s->user_id == r->uid) mine = i;
    }
    // The full map already has the player in its first ten rows, so both views can share it.
    if (mine >= 0 && mine < 10) {
        _myDate = map;
    } else {
        // Takes ten entries ending with the player's, or the last ten when the player is not
        // listed. With the player at index 23 the rows are 14 to 23; absent from 50 entries, 40 to
        // 49; absent from 4, 0 to 3. An empty map gives last = -1, so the loop does not run and
        // the list is empty.
        const int last = mine >= 0 ? mine : n - 1;
        const int first = last - 9 < 0 ? 0 : last - 9;
        _myDate = rt::make<utils::HashMap>();
        for (int i = first; i <= last; ++i) _myDate->add(map->getValueByIndex(i));
    }
    _list->setData(_myDate);
}

void InvestTab::investmentUpdate(const rt::Value& value) {
    const auto record = value.as<vo::governor::InvestmentVO>();
    if (!record) return;
    _investmentVo = record;
    if (_isOpen) {
        totalInvestedText->setText(GameFormat::getMyriadNumber2(record->coins));
        _isOpen = false;
        // This figure is the starting point from which the next record is counted up.
        _oldCoins = record->coins;
    } else {
        // At least one coin a step, so a small difference still reaches the total.
        const double step = std::floor((double(record->coins) - double(_oldCoins)) / 30 + 0.5);
        // The difference is spread over about 30 ticks of 100 ms: 3000 more coins give 100 a tick,
        // about three seconds. A difference of 10 rounds to 0 and is raised to 1, so it takes 10
        // ticks. A smaller total makes the step negative; it also becomes 1, and the first tick
        // then jumps to the target.
        _addCoins = step < 1 ? 1 : static_cast<std::uint32_t>(step);
        // A count still running is stopped first, or two timers would both advance _oldCoins.
        resteTimer();
        _myTimer = rt::make<rt::Timer>(100);
        _timerListeners.on(*_myTimer, rt::TimerEvent::TIMER, this, &InvestTab::setTotalInvested);
        _myTimer->start();
        // The earlier tween has to end before the new one starts, as both would write the same
        // colour transform.
        _totalInvestedTweenMx.kill();
        using rt::tween::props;
        // With yoyo, a repeat of 5 makes six runs of 0.6 seconds, alternately to the tint and
        // back. The sixth is a return, so the text ends untinted; an even repeat count would leave
        // it coloured.
        _totalInvestedTweenMx = rt::tween::TweenMax::fromTo(
            totalInvestedText, 0.6, {{u"colorTransform", rt::Value(props({{u"tint", 0xFFFFFF}, {u"tintAmount", 0}}))}},
            {{u"colorTransform", rt::Value(props({{u"tint", 0x33CC00}, {u"tintAmount", 0.6}}))},
             {u"yoyo", true},
             {u"repeat", 5}});
    }
    nextNeedText->setText(GameFormat::getMyriadNumber2(rt::toNumber(rt::Value(record->reward_require))));
    // A record without a chest leaves the earlier picture and tip in place.
    if (const auto chest = record->chest()) {
        chastLoad->loadElement(utils::ImgUrlUtil::getGoodPic(chest->name));
        _rewardChest = chest;
    }
    guide::GuideManager::getInstance()->checkData();
}

void InvestTab::setTotalInvested(rt::TimerEvent&) {
    if (!_investmentVo) return resteTimer();
    // Read anew on each tick, so the count always heads for the latest record.
    const std::uint32_t target = _investmentVo->coins;
    if (_oldCoins < target) {
        // Added in 64 bits, because a total near the 32-bit limit plus a step would wrap round to
        // a small number and the count would never arrive.
        const std::uint64_t next = std::uint64_t(_oldCoins) + _addCoins;
        // The last step shows the exact total.
        _oldCoins = next >= target ? target : static_cast<std::uint32_t>(next);
        totalInvestedText->setText(GameFormat::getMyriadNumber2(_oldCoins));
        if (_oldCoins < target) return;
    }
    // Reached after the last step, and straight away when the shown figure is already at or above
    // the target.
    totalInvestedText->setText(GameFormat::getMyriadNumber2(target));
    _oldCoins = target;
    resteTimer();
}

// Also called from inside the timer's own tick. Clearing the listeners as well as stopping the
// timer makes sure no further tick arrives, and the null pointer marks that no count is running,
// so a second call does nothing.
void InvestTab::resteTimer() {
    if (!_myTimer) return;
    _myTimer->stop();
    _timerListeners.clear();
    _myTimer = nullptr;
}

// _isInTern tells which view is showing; list, label and flag change together so that the next
// click goes back.
void InvestTab::doRankHandle(rt::MouseEvent&) {
    if (_isInTern) {
        _list->setData(_myDate);
        rankBtn->setLabel(lang(u"200214"));
        _isInTern = false;
    } else {
        _list->setData(_topTernDate);
        rankBtn->setLabel(lang(u"200216"));
        _isInTern = true;
    }
}

void InvestTab::fullLinkHandle(rt::MouseEvent&) {
    const auto r = role();
    if (!r) return;
    // The smaller of the role's coins and the limit, as a whole number: 800.5 coins with a limit
    // of 1000 fill in 800, and 5000 coins fill in 1000. A negative balance fills in 0.
    const double amount = r->coins >= _MaxCoins ? double(_MaxCoins) : r->coins;
    _inputUint->setText(rt::numberToString(amount < 0 ? 0 : std::floor(amount)));
}

void InvestTab::investedHandle(rt::MouseEvent&) {
    const auto& record = _invesCoolDownSimpleVO;
    // Nothing to check against before the first cool-down record with a queue.
    if (!record || !record->queues || record->queues->length() == 0) return;
    // Nothing is sent here: requestFun is handed over as the callback and sends the investment
    // when the check calls it.
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"200915"), record, _invesTime,
                                                       CoolDownSimpleVO::INVEST_TYPE, vo::main::firstQueueOrdinal(record),
                                                       rt::weakly(this, &InvestTab::requestFun), true);
}

// The harbour and the amount are read when the check calls back, so what is sent is the text at
// that moment, not at the click.
void InvestTab::requestFun(bool autoCD) {
    const auto r = role();
    if (!r) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_GOVERNOR,
        rt::make<events::governor::InvestEvent>(r->harbor_id, amountOf(_inputUint->text()), autoCD));
}

void InvestTab::click_clearCDBtn(rt::MouseEvent&) {
    const auto& record = _invesCoolDownSimpleVO;
    // The panel's request names the first queue, so a record without queues has nothing to clear.
    if (!record || !record->queues || record->queues->length() == 0) return;
    gameUI::BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(lang(u"200915"), record, _invesTime,
                                                                         CoolDownSimpleVO::INVEST_TYPE,
                                                                         vo::main::firstQueueOrdinal(record)),
                                  {}, false, false);
}

void InvestTab::click_clearTokenBtn(rt::MouseEvent&) {
    const auto purchase = rt::make<events::role::PurchaseTokenEvent>(lang(u"200915"), CoolDownSimpleVO::INVEST_TYPE,
                                                                     _invesCoolDownSimpleVO, 1);
    // With automatic buying switched on for this type, the purchase goes out at once; otherwise
    // the panel receives the same event to put to the player.
    if (gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(
            CoolDownSimpleVO::INVEST_TYPE, gameUI::setting::AutoBuySettingManager::TOKEN))
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, purchase);
    else
        gameUI::BuyTokenPanel::showPanel(purchase);
}

void InvestTab::investCDChange(const rt::Value& value) {
    _invesCoolDownSimpleVO = value.as<CoolDownSimpleVO>();
    // follow gives the starting time for this record, and professionTimer counts it down from
    // there. Both fields must be set before professionReview, which draws from them.
    _invesTime = _ticks.follow(_invesCoolDownSimpleVO);
    professionReview();
}

void InvestTab::professionTimer(rt::TimerEvent&) {
    _invesTime -= 1;
    professionReview();
}

void InvestTab::professionReview() {
    const auto& cd = _invesCoolDownSimpleVO;
    if (!cd) return;
    timesText->setText(utils::StringUtil::substitute(lang(u"200912"), rt::numberToString(cd->tokens),
                                                     rt::numberToString(cd->token_total)));
    // The token button appears only when no tokens are left and the role's vip is at least 4.
    if (cd->tokens != 0) {
        clearToken->setVisible(false);
    } else if (const auto r = role(); r && r->vip > 3) {
        // Placed after the text is set, since its width depends on the numbers in it: 10 pixels to
        // the right, rounded down to whole pixels.
        clearToken->setX(std::floor(timesText->x() + timesText->width() + 10));
        clearToken->setY(std::floor(timesText->y()));
        clearToken->setVisible(true);
    }
    CoolDownRow{*cdText, *clearCDBtn, _style2, _style3, CoolDownRow::Place::WholePixels}.show(cd, _invesTime,
                                                                                            u"200915");
}

void InvestTab::rewardOverHandler(rt::MouseEvent&) {
    if (_rewardChest) gameUI::ItemTipPanel::getInstance()->setItemData(_rewardChest, u"", false);
}

void InvestTab::rewardOutHandler(rt::MouseEvent&) {
    // Asking whether the panel exists first avoids creating one merely to take it away.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

void InvestTab::prerogatClick(rt::MouseEvent&) { PrerogativePanel::showPanel(); }

void InvestTab::backHandle(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

void InvestTab::inputTextChangeHandler(rt::Event&) {
    // A readable amount moves the guide on to the invest button; clearing the field lets the guide
    // decide its step again.
    if (amountOf(_inputUint->text()) != 0)
        guide::GuideGovernorManager::getInstance()->guideInvest(getInvestBtnPoint());
    else
        guide::GuideManager::getInstance()->checkData();
}

rt::Ref<rt::Point> InvestTab::getInputPoint() {
    if (amountOf(_inputUint->text()) > 0) {
        guide::GuideGovernorManager::getInstance()->guideInvest(getInvestBtnPoint());
        return nullptr;
    }
    // Without the input frame the bare text field gives the position. A frame at (100, 200) gives
    // (90, 210), which is then converted to stage coordinates.
    const double x = inputBox ? inputBox->x() : _inputUint->x();
    const double y = inputBox ? inputBox->y() : _inputUint->y();
    return rt::make<rt::Point>(localToGlobal(rt::Point(x - 10, y + 10)));
}

rt::Ref<rt::Point> InvestTab::getInvestBtnPoint() {
    if (!investedBtn->visible()) return nullptr;
    // Near the middle of the button's top edge: x 100 and width 80 give 100 + 40 - 4 = 136.
    return rt::make<rt::Point>(
        localToGlobal(rt::Point(investedBtn->x() + investedBtn->width() / 2 - 4, investedBtn->y())));
}

}  // namespace game::module::governor
