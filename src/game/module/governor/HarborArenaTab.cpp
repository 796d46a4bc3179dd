/*
 * Runs the harbour arena tab: the ladder, the chosen rival, the player's harbour share and the
 * challenge cool-down. Bindings on the shared models push new data into ranksUpdate, rivalUpdate,
 * harborChange and challengeCDChange, and a tap on a row also goes through rivalUpdate. A
 * challenge starts either from the fight button, with the rival kept in the shared state, or from
 * a row's link, with the target that row posted; both pass through checkChallenge, which hands the
 * cool-down manager the function that sends the request. Bindings last as long as the tab, but the
 * button listeners are added in startup and dropped in reset.
 */
#include "game/module/governor/HarborArenaTab.h"

#include "game/common/CDRequestManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/governor/GetHarborArenaEvent.h"
#include "game/events/governor/HarborChallengeEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/governor/CoolDownRow.h"
#include "game/module/governor/HarborArenaRankItem.h"
#include "game/module/governor/PrerogativePanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/governor/HarborArenaRankSimpleVO.h"
#include "game/vo/governor/HarborArenaVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/Matrix.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/TimerEvent.h"
#include "rt/Transform.h"
#include "rt/Weakly.h"

namespace game::module::governor {

RT_DEFINE_CLASS(HarborArenaTab, "game.module.governor.HarborArenaTab") {
    using T = HarborArenaTab;
    // The constructor's layout builds fill these fields by name, so a name here has to match its
    // layout element. cdText and clearCDBtn are not assigned anywhere else in this class.
    c.var(u"fightBtn", &T::fightBtn)
        .var(u"rankBtn", &T::rankBtn)
        .var(u"cancelBtn", &T::cancelBtn)
        .var(u"occupancyText", &T::occupancyText)
        .var(u"nicknameText", &T::nicknameText)
        .var(u"titleText", &T::titleText)
        .var(u"levelText", &T::levelText)
        .var(u"rankText", &T::rankText)
        .var(u"prerogativeLink", &T::prerogativeLink)
        .var(u"cdText", &T::cdText)
        .var(u"timesText", &T::timesText)
        .var(u"rightdownarrow", &T::rightdownarrow)
        .var(u"downarrow", &T::downarrow)
        .var(u"clearCDBtn", &T::clearCDBtn);
}

using common::lang;
using vo::governor::HarborArenaRankSimpleVO;
using vo::main::CoolDownSimpleVO;

namespace {

// Reset with the registry, like the client's other statics.
struct HarborArenaTabState : rt::Object {
    // Both start as null and become empty strings after clear; isEmptyOrNull treats the two alike
    // as "no rival chosen".
    rt::Value roleID = rt::null;
    rt::Value roleRank = rt::null;
};

HarborArenaTabState& state() {
    return *rt::Singletons::instance<HarborArenaTabState>([] { return rt::make<HarborArenaTabState>(); });
}

bool isEmptyOrNull(const rt::Value& v) { return v.isNullish() || rt::toString(v).isEmpty(); }

}  // namespace

// A reference into the shared state, so callers assign through it, and every holder sees the
// change.
rt::Value& HarborArenaTab::arenaRoleID() { return state().roleID; }
rt::Value& HarborArenaTab::arenaRoleRank() { return state().roleRank; }

HarborArenaTab::HarborArenaTab() {
    using components::velmarComponents::List;
    _topTernDate = rt::make<utils::HashMap>();
    _myDate = rt::make<utils::HashMap>();
    const auto config = ui::Layout::of(common::Constants::UIC_GOVERNOR(), u"harborArenaTab");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text,
                                ui::Layout::Kind::Button});
    _HarborArenaVO = model::GovernorModelLocator::getInstance()->harborArenaVO;
    // Takes the layout's own view when it is of the right class; otherwise an empty clip is put in
    // its place, so roleHead can be used below without a test. overImg is handled the same way.
    roleHead = rt::as<rt::MovieClip>(config.view(u"roleHead", *this, u"roleHead"));
    if (!roleHead) roleHead = config.place(rt::make<rt::MovieClip>(), u"roleHead", *this, u"roleHead");
    // The 10 goes with the ten-row stretch cut out in ranksUpdate and the row index 9 used there.
    _rankList = config.place(rt::make<List>(10, 1, &HarborArenaRankItem::staticClassInfo()), u"rankList", *this,
                             u"_rankList");
    overImg = rt::as<rt::Sprite>(config.view(u"overImg", *this, u"overImg"));
    if (!overImg) overImg = config.place(rt::make<rt::Sprite>(), u"overImg", *this, u"overImg");
    _topnameText = config.place(rt::make<display::GameTextField>(), u"topnameText", *overImg, u"_topnameText");
    _topnameText->setTextColor(0);
    _topnameText->setSelectable(false);
    _topnameText->setMultiline(false);
    _topnameText->setAutoSize(u"left");
    // Stays hidden until ranksUpdate finds the player at rank 1.
    overImg->setVisible(false);
    auto window = rt::make<rt::Sprite>();
    window->setName(u"headWindow");
    window->setX(1);
    window->setY(1);
    // Crops whatever the loader shows to 50 by 50; onImageComplete relies on this when it places
    // pictures larger than the frame.
    window->setScrollRect(rt::make<rt::Rectangle>(0, 0, 50, 50));
    roleHead->addChild(window);
    roleHeadLoader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    roleHeadLoader->setName(u"roleHeadLoader");
    window->addChild(roleHeadLoader);
    _listeners.on(*roleHeadLoader, rt::Event::COMPLETE, this, &HarborArenaTab::onImageComplete);
    prerogativeLink->setHtmlText(u"<a href='event:#'>" + lang(u"200904") + u"</a>");
    for (const auto& arrow : {rightdownarrow, downarrow}) arrow->setVisible(false);

    // Each binding is made only if its model object exists at this moment; one that appears later
    // is not picked up here.
    if (const auto& main = mainVO()) _bindings.setter(main, u"harbor", this, &HarborArenaTab::harborChange);
    if (_HarborArenaVO) {
        _bindings.setter(_HarborArenaVO, u"ranks", this, &HarborArenaTab::ranksUpdate);
        _bindings.setter(_HarborArenaVO, u"rival",
                         [this](const rt::Value& v) { rivalUpdate(v.as<HarborArenaRankSimpleVO>()); });
    }
    if (const auto& cd = model::MainModelLocator::getInstance()->coolDown)
        _bindings.setter(cd, u"challenge", this, &HarborArenaTab::challengeCDChange);
    // Row links report on the main dispatcher and not through the list, so they need this listener
    // of their own.
    _listeners.on(*mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN), HarborArenaRankItem::TO_FIGHT,
                  this, &HarborArenaTab::onRankItemFightClick);

    // The cool-down widgets and the two text styles come from the game UI document, not from the
    // governor's.
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/sailor")
        .build(*this, *this, {ui::Layout::Kind::DisplayObject});
    const auto normal = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
    clearCDBtn->setVisible(false);
}

void HarborArenaTab::startup() {
    GameSprite::startup();
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GOVERNOR,
                                                    rt::make<events::governor::GetHarborArenaEvent>());
    // Shows the share already known without waiting for the harbour to change.
    if (const auto& main = mainVO()) harborChange(rt::Value(main->harbor()));
    using rt::MouseEvent;
    // Added on every show, so reset must clear them before the next one, or a click would be
    // handled twice.
    _shownListeners.on(*clearCDBtn, MouseEvent::CLICK, this, &HarborArenaTab::click_clearCDBtn);
    _shownListeners.on(*fightBtn, MouseEvent::CLICK, this, &HarborArenaTab::fightHandle);
    _shownListeners.on(*cancelBtn, MouseEvent::CLICK, this, &HarborArenaTab::backHandle);
    _shownListeners.on(*prerogativeLink, MouseEvent::CLICK, this, &HarborArenaTab::prerogatClick);
    _shownListeners.on(*_rankList, components::velmarComponents::events::ListEvent::ITEM_SELECTED, this,
                       &HarborArenaTab::arenaListClic);
    _shownListeners.on(*rankBtn, MouseEvent::CLICK, this, &HarborArenaTab::doRankHandle);
}

void HarborArenaTab::reset() {
    GameSprite::reset();
    _shownListeners.clear();
    // The flag and the label describe the same state and are set together, here as in
    // doRankHandle.
    _isInTern = false;
    rankBtn->setLabel(lang(u"200214"));
    clear();
}

void HarborArenaTab::clear() {
    for (const auto& f : {levelText, nicknameText, titleText, rankText}) f->setText(u"");
    // With id and rank emptied, fightHandle does nothing until rivalUpdate stores a rival again.
    arenaRoleID() = rt::Value(rt::String(u""));
    arenaRoleRank() = rt::Value(rt::String(u""));
    for (const auto& arrow : {rightdownarrow, downarrow}) arrow->setVisible(false);
}

// The share is kept in tenths of a percent, so an equity of 255 reads "25.5%", and no harbour
// reads "0%".
void HarborArenaTab::harborChange(const rt::Value& value) {
    const auto harbour = value.as<vo::harbor::HarborSimpleVO>();
    // Without a current harbour the player holds nothing here.
    occupancyText->setText(rt::numberToString((harbour ? harbour->equity : 0) / 10.0) + u"%");
}

// Keeps the whole ladder in _topTernDate and the stretch around the player in _myDate, the two
// lists doRankHandle switches between. When the player is among the first ten entries both are the
// same map.
void HarborArenaTab::ranksUpdate(const rt::Value& value) {
    const auto map = value.as<utils::HashMap>();
    _topTernDate = map;
    if (!map) {
        _rankList->setData(nullptr);
        return;
    }
    const auto& main = mainVO();
    // Without a role no entry can match, and the player is treated as not on the ladder.
    const auto role = main ? main->role() : nullptr;
    const int n = map->length();
    int mine = -1;
    bool top = false;
    for (int i = 0; i < n; ++i) {
        const auto e = map->getValueByIndex(i).as<HarborArenaRankSimpleVO>();
        if (!e || !role || e->user_id != role->uid) continue;
        mine = i;
        // First place is read from the entry's rank, not from its position in the map.
        if (e->rank == 1) top = true;
    }
    if (mine >= 0 && mine < 10) {
        _myDate = map;
        _rankList->setData(map);
    } else {
        // The stretch ends with the player and holds up to ten entries: at index 12 it runs from 3
        // to 12, so the player is in row 9 and row 8 is selected. For a player not found among 30
        // entries it runs from 20 to 29. An empty map gives last = -1, and the loop adds nothing.
        const int last = mine >= 0 ? mine : n - 1;
        const int first = last - 9 < 0 ? 0 : last - 9;
        _myDate = rt::make<utils::HashMap>();
        for (int i = first; i <= last; ++i) _myDate->add(map->getValueByIndex(i));
        _rankList->setData(_myDate);
        // The row before the player's own, or the last row when the player is not on the ladder.
        _rankList->setSelectedIndex(mine >= 0 ? 8 : 9);
    }
    overImg->setVisible(top);
    _topnameText->setVisible(top);
    if (top) _topnameText->setText(lang(u"201018"));
}

// _isInTern is true while the whole ladder is shown; each branch changes the list, the label and
// the flag together, as the next click decides by the flag.
void HarborArenaTab::doRankHandle(rt::MouseEvent&) {
    if (_isInTern) {
        _rankList->setData(_myDate);
        rankBtn->setLabel(lang(u"200214"));
        _isInTern = false;
    } else {
        _rankList->setData(_topTernDate);
        rankBtn->setLabel(lang(u"200216"));
        _isInTern = true;
    }
}

// Reached from the model's binding and from a tap on a row. A null entry leaves the rival shown,
// and the stored target, as they were.
void HarborArenaTab::rivalUpdate(const rt::Ref<HarborArenaRankSimpleVO>& e) {
    if (!e) return;
    // An entry without a picture keeps the one already loaded.
    if (!e->header.isEmpty()) roleHeadLoader->loadElement(utils::ImgUrlUtil::getTargetImg(e->header));
    levelText->setHtmlText(utils::StringUtil::substitute(lang(u"201010"), rt::numberToString(e->shownForce())));
    nicknameText->setText(e->nickname);
    titleText->setHtmlText(utils::StringUtil::substitute(lang(u"201019"), e->morale));
    const rt::String rank = rt::numberToString(e->rank);
    // Stored here for requestFun, so the fight button challenges the rival on display.
    arenaRoleID() = rt::Value(e->user_id);
    arenaRoleRank() = rt::Value(rank);
    rankText->setHtmlText(utils::StringUtil::substitute(lang(u"201011"), rank));
    const std::int32_t m = e->moraleValue();
    // Both arrows are set each time, so nothing remains from the last rival: 75 shows the
    // right-down one, 20 the down one, and 0 or 100 neither.
    rightdownarrow->setVisible(m >= 50 && m <= 99);
    downarrow->setVisible(m >= 1 && m <= 49);
    const rt::String tip = utils::StringUtil::substitute(lang(u"201020"), e->morale);
    for (const auto& arrow : {rightdownarrow, downarrow}) utils::ToolTipUtil::getInstance(arrow)->setToolTip(tip);
}

void HarborArenaTab::onImageComplete(rt::Event&) {
    // One loader serves all pictures, so the size and mirroring left by the last one must be
    // undone before new values are set.
    roleHeadLoader->transform()->setMatrix(rt::Matrix());
    if (roleHeadLoader->url().indexOf(u"ships") != -1) {
        roleHeadLoader->setWidth(270);
        roleHeadLoader->setHeight(270);
        // With these offsets the 50 by 50 window shows the part of a ship picture from 100 to 150
        // across and from 90 to 140 down.
        roleHeadLoader->setX(-100);
        roleHeadLoader->setY(-90);
    } else {
        roleHeadLoader->setWidth(50);
        roleHeadLoader->setHeight(50);
        roleHeadLoader->setX(52);
        roleHeadLoader->setY(0);
        // Mirrors the portrait. A negative scale draws to the left of x, so from x = 52 the 50
        // wide picture covers 2 to 52; without that offset it would fall outside the window.
        roleHeadLoader->setScaleX(-roleHeadLoader->scaleX());
    }
}

void HarborArenaTab::arenaListClic(rt::Event& e) {
    // The cast is unchecked, so this handler may be attached only to events that are ListEvents.
    // Their data is the row, and the entry is taken from it.
    const auto& le = static_cast<components::velmarComponents::events::ListEvent&>(e);
    const auto row = le.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    if (row) rivalUpdate(row->data().as<HarborArenaRankSimpleVO>());
}

void HarborArenaTab::fightHandle(rt::MouseEvent&) {
    if (isEmptyOrNull(arenaRoleID()) || isEmptyOrNull(arenaRoleRank())) return;
    checkChallenge(false);
}

void HarborArenaTab::onRankItemFightClick(rt::Event& e) {
    // Kept in a member because the request function receives just the autoCD flag. It is separate
    // from the shared rival, so a challenge from a row does not change the rival on display.
    if (const auto* m = dynamic_cast<mvc::control::MvcEvent*>(&e)) _rankItemFightObj = m->data;
    checkChallenge(true);
}

void HarborArenaTab::checkChallenge(bool fromRow) {
    auto& cd = model::MainModelLocator::getInstance()->coolDown;
    if (!cd) return;
    // A missing record is replaced by an empty one before it is read, since the calls below work
    // on a record.
    if (!cd->challenge()) cd->challenge(rt::make<CoolDownSimpleVO>());
    const auto record = cd->challenge();
    // Nothing is sent to the server from here; the manager is given the request function, and
    // fromRow picks which target that function will read.
    common::CDRequestManager::getInstance()->checkCDDO(
        lang(u"201000"), record, _challengeTime, CoolDownSimpleVO::CHALLENGE_TYPE, vo::main::firstQueueOrdinal(record),
        fromRow ? common::CDRequestManager::RequestFun(rt::weakly(this, &HarborArenaTab::requestFun2))
                : common::CDRequestManager::RequestFun(rt::weakly(this, &HarborArenaTab::requestFun)),
        true);
}

// The target is read when the request goes out, not when the button was pressed.
void HarborArenaTab::requestFun(bool autoCD) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_GOVERNOR, rt::make<events::governor::HarborChallengeEvent>(
                                            rt::toString(arenaRoleRank()), rt::toString(arenaRoleID()), autoCD));
}

void HarborArenaTab::requestFun2(bool autoCD) {
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_GOVERNOR,
        rt::make<events::governor::HarborChallengeEvent>(rt::toString(rt::getProperty(_rankItemFightObj, u"rank")),
                                                         rt::toString(rt::getProperty(_rankItemFightObj, u"userID")),
                                                         autoCD));
}

void HarborArenaTab::click_clearCDBtn(rt::MouseEvent&) {
    const auto& record = _challengeCoolDownSimpleVO;
    // Passes the seconds counted down so far, not the record's left_time, which the tab does not
    // lower as it ticks.
    gameUI::BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(lang(u"201000"), record, _challengeTime,
                                                                         CoolDownSimpleVO::CHALLENGE_TYPE,
                                                                         vo::main::firstQueueOrdinal(record)),
                                  {}, false, false);
}

void HarborArenaTab::challengeCDChange(const rt::Value& value) {
    _challengeCoolDownSimpleVO = value.as<CoolDownSimpleVO>();
    // Must come before the review, which draws _challengeTime. A null record stops the tick and
    // gives 0, but the review then returns early and the texts stay as they were.
    _challengeTime = _ticks.follow(_challengeCoolDownSimpleVO);
    professionReview();
}

// Counts locally from the last record: a left_time of 90 stands at 60 after 30 ticks. The tick
// ends only with a record that has no time left, so the count can pass below 0, which CoolDownRow
// shows as "00:00:00".
void HarborArenaTab::professionTimer(rt::TimerEvent&) {
    _challengeTime -= 1;
    professionReview();
}

void HarborArenaTab::professionReview() {
    const auto& cd = _challengeCoolDownSimpleVO;
    if (!cd) return;
    timesText->setText(utils::StringUtil::substitute(lang(u"201007"), rt::numberToString(cd->tokens),
                                                     rt::numberToString(cd->token_total)));
    // The row just refers to this tab's widgets and styles, so it is made for this one call and
    // not stored. With no place given, the button stays at the measured position.
    CoolDownRow{*cdText, *clearCDBtn, _style2, _style3}.show(cd, _challengeTime, u"201000");
}

void HarborArenaTab::prerogatClick(rt::MouseEvent&) { PrerogativePanel::showPanel(); }

// The governor window listens for this event on each of its tabs and closes itself.
void HarborArenaTab::backHandle(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

rt::Ref<rt::Point> HarborArenaTab::getFightBtnPoint() {
    if (!fightBtn->visible()) return nullptr;
    // The point is on the button's top edge, 4 left of its middle, turned into global coordinates:
    // x = 200 and width 80 give 236 before the conversion.
    return rt::make<rt::Point>(localToGlobal(rt::Point(fightBtn->x() + fightBtn->width() / 2 - 4, fightBtn->y())));
}

}  // namespace game::module::governor
