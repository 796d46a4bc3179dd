/*
 * Runs the gambling hall: it asks for the gamble state, draws it, and turns clicks into inn
 * events, voyages or profile windows. show sends the request, and setGambleVO later redraws
 * everything from the state held in InnModelLocator: reward, talk line, log and token counts.
 * Throw results go on to one ChangeGambleSprite kept for the hall's life. Apart from this, the
 * host's idle animation loops through setTimeoutDo, playMc and playEnd. Log lines are
 * GambleEventItem rows, which share the player link handling with the talk line.
 */
#include "game/module/inn/GambleSprite.h"

#include "com/norrik/utils/MyRandom.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/inn/InnGambleEvent.h"
#include "game/events/inn/InnGambleTakeEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverOpener.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/inn/ChangeGambleSprite.h"
#include "game/module/inn/RewardSprite.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/SystemManager.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/inn/InnGambleLogVO.h"
#include "game/vo/inn/InnGambleRewardVO.h"
#include "game/vo/inn/InnGambleTargetVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::inn {

RT_DEFINE_CLASS(GambleEventItem, "game.module.inn.GambleEventItem") {
    c.var(u"eventText", &GambleEventItem::eventText).constructible();
}

using S = GambleSprite;
RT_DEFINE_CLASS(GambleSprite, "game.module.inn.GambleSprite") {
    c.var(u"throwMc", &S::throwMc)
        .var(u"npc", &S::npc)
        .var(u"takeBtn", &S::takeBtn)
        .var(u"girlBtn", &S::girlBtn)
        .var(u"gambleText", &S::gambleText)
        .var(u"gambleReverseText", &S::gambleReverseText)
        .constructible();
}

using common::Common;
using common::Constants;
using common::lang;

namespace {

void dispatch(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MN_INN, e); }

void sailFor(std::uint32_t harborId) { navigate::showNavigate(static_cast<std::int32_t>(harborId), false, false, 1, true); }

// Replaces each occurrence by splitting at it and joining the pieces with the new text. Without an
// occurrence there is one piece, and the text comes back unchanged.
rt::String replaced(rt::String text, const rt::String& from, const rt::String& to) {
    const auto parts = text.split(from);
    rt::String out = rt::String::empty();
    for (std::size_t i = 0; i < parts.size(); ++i) out = i ? out + to + parts[i] : parts[i];
    return out;
}

// A player link of exactly the kind "showRole" with a user id other than "0" and the player's
// own and a nickname opens that player's profile. True when the link was of that kind.
bool roleLink(const rt::String& link) {
    const int at = link.indexOf(utils::SystemManager::SYSTME_PARAM_SPLIT);
    if (at < 0 || link.substring(0, at) != gameUI::chatnew::ChatItem::SHOW_ROLE) return false;
    // The part after the kind is the user id, SYSTEM_SPLIT and the nickname. Skipping one
    // character at the first separator relies on that separator being one character long.
    const auto parts = link.substring(at + 1).split(utils::SystemManager::SYSTEM_SPLIT);
    // A link of this kind that may not open a profile still returns true, so the caller does not
    // go on to read it as a harbour id.
    if (parts.size() != 2 || parts[0].isEmpty() || parts[0] == u"0" || parts[0] == Common::uid()) return true;
    auto role = rt::make<vo::rank::RoleRankSimpleVO>();
    role->user_id = parts[0];
    role->nickname = parts[1];
    rank::RankUserInfoWindow::show(rt::Value(role));
    return true;
}

// A reference to the locator's own field, which may be null; each call sees the state as it is
// then.
const rt::Ref<vo::inn::InnGambleVO>& stored() { return model::InnModelLocator::getInstance()->innGambleVO; }

}  // namespace

GambleEventItem::GambleEventItem() {
    const auto layout = ui::Layout::of(Constants::UIC_INN(), u"gambleTab/gambleSprite/gambleEventItem");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    _listeners.on(*eventText, rt::TextEvent::LINK, this, &GambleEventItem::linkHandler);
}

void GambleEventItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto line = data().as<vo::inn::InnGambleLogVO>();
    if (!line) return;
    // Server-written: only the game's own markup, then the two bright colours drawn darker.
    const rt::String text = utils::SystemManager::serverText(line->log);
    eventText->setHtmlText(replaced(replaced(text, u"00FF00", u"0b7200"), u"66ffff", u"437897"));
}

void GambleEventItem::linkHandler(rt::TextEvent& e) { roleLink(e.text); }

// The log's list is empty, on no layer, until the first log.
GambleSprite::GambleSprite() : _eventList(rt::make<components::velmarComponents::List>()) {
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_INN(), u"gambleTab/gambleSprite");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::StaticText});
    _talkText = config.place(rt::make<components::TextLink>(), u"talkText", *this, u"talkText");
    // Without its skin the log lists its lines unscrolled (logged).
    _scrollBar = config.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    _scrollBar->setHeight(config.entry(u"scrollBar").integer(u"height"), 20);
    _reward = config.place(rt::make<RewardSprite>(), u"reward", *this, u"reward");
    // May still be null here; currentStage reads it again before each use of the stage.
    _innGambleVO = stored();
    if (const auto title = rt::as<rt::TextField>(throwMc->getChildByName(u"titletxt"))) title->setText(lang(u"810433"));
    _changeGambleSprite = rt::make<ChangeGambleSprite>();
    // These two connections last as long as the hall, while the throw spot and the take button are
    // connected in show and dropped in hide.
    _listeners.on(*girlBtn, rt::MouseEvent::CLICK, this, &GambleSprite::girlBtnClickHandler);
    _listeners.on(*_talkText, rt::TextEvent::LINK, this, &GambleSprite::talkTextClickHandler);
}

void GambleSprite::show() {
    setVisible(true);
    dispatch(rt::make<events::inn::InnGambleEvent>());
    // show can run again without a hide between, so the old connections go first; otherwise one
    // click would be handled twice.
    _shownListeners.clear();
    _shownListeners.on(*throwMc, rt::MouseEvent::CLICK, this, &GambleSprite::throwMcClickHandler);
    _shownListeners.on(*takeBtn, rt::MouseEvent::CLICK, this, &GambleSprite::takeBtnClickHandler);
    npcDo();
}

void GambleSprite::hide() {
    setVisible(false);
    _shownListeners.clear();
    npc->gotoAndStop(rt::Value(1));
}

void GambleSprite::npcDo() {
    npc->gotoAndStop(rt::Value(1));
    setTimeoutDo();
}

// Plans the next round of plays. The pending timer is cancelled first, so that repeated calls
// leave one round waiting and not several.
void GambleSprite::setTimeoutDo() {
    _timers.cancel(_timeOut);
    using com::norrik::utils::MyRandom;
    // Counts the plays after the first one. With 1, playMc runs, playEnd lowers it to 0 and plays
    // again, and the next playEnd starts the rest: two plays in all.
    _playTimes = static_cast<std::uint32_t>(MyRandom::randBetween(0, 2));
    // Seconds turned into milliseconds for the timer: 7 gives a wait of 7000.
    const double wait = MyRandom::randBetween(5, 10) * 1000;
    _timeOut = _timers.after(wait, this, &GambleSprite::playMc);
}

void GambleSprite::playMc() {
    ++_plays;
    // Back to the first frame before the tween starts, since the tween runs from the current frame
    // to the last. Every play takes half a second, however many frames the clip has.
    npc->gotoAndStop(rt::Value(1));
    _playTween.kill();
    _playTween = rt::tween::TweenMax::to(
        npc, 0.5,
        {{u"frame", static_cast<double>(npc->totalFrames())},
         {u"onComplete", rt::tween::Callback(rt::weakly(this, &GambleSprite::playEnd))}});
}

// Either starts another play of this round or, with none left, rests on the first frame and plans
// the next round. This is what keeps the cycle going.
void GambleSprite::playEnd() {
    if (_playTimes != 0) {
        --_playTimes;
        playMc();
        return;
    }
    npc->gotoAndStop(rt::Value(1));
    setTimeoutDo();
}

// Finds the reward for the quantity reached, using the quantity as the key into stages. The old
// reward is dropped first, so a missing state, missing stages or a missing key leaves null and not
// the reward of an earlier state.
void GambleSprite::currentStage() {
    _innGambleVO = stored();
    _innGambleRewardVO = nullptr;
    if (!_innGambleVO || !_innGambleVO->stages) return;
    const std::uint32_t max = _innGambleVO->max_quantity();
    // Quantities beyond the last stage use the last stage: with a maximum of 5, a quantity of 7
    // looks up key 5.
    const std::uint32_t at = _innGambleVO->quantity > max ? max : _innGambleVO->quantity;
    _innGambleRewardVO = _innGambleVO->stages->getValueByKey(rt::Value(at)).as<vo::inn::InnGambleRewardVO>();
}

void GambleSprite::setGambleVO() {
    currentStage();
    const auto& gamble = _innGambleVO;
    // A quantity of 0 shows a reward only while is_allow_change is set; any other quantity needs
    // just a stage entry. The take button follows the same test, so it is not offered without a
    // reward beside it.
    if (_innGambleRewardVO && gamble && (gamble->is_allow_change || gamble->quantity != 0)) {
        _reward->setList(_innGambleRewardVO->rewards);
        takeBtn->setVisible(true);
    } else {
        _reward->clear();
        takeBtn->setVisible(false);
    }
    using com::norrik::utils::MyString;
    const rt::String talk = gamble ? utils::SystemManager::serverText(gamble->talk) : rt::String::empty();
    // This key comes back as the link text in talkTextClickHandler: a harbour id in digits, or "#"
    // when the gamble has no target.
    const rt::String key = gamble && gamble->target ? rt::numberToString(gamble->target->harbor_id) : rt::String(u"#");
    _talkText->setHtmlText(MyString::getEventHtmlString(talk, key));
    setList(gamble ? gamble->logs : nullptr);
    initCoolDownHandler();
}

// Replaces the log list as a whole, because the number of rows is given when a List is made. The
// old list leaves its parent first, or it would stay under the new one. Null logs stop after
// clearing and leave the emptied list off the display; an empty map goes on to place a list of no
// rows.
void GambleSprite::setList(const rt::Ref<utils::HashMap>& logs) {
    if (const auto p = _eventList->parent()) p->removeChild(_eventList);
    if (!logs || logs->length() == 0) {
        _scrollBar->clear();
        _eventList->setData(logs);
        if (!logs) return;
    }
    const auto config = ui::Layout::of(Constants::UIC_INN(), u"gambleTab/gambleSprite");
    _eventList = config.place(rt::make<components::velmarComponents::List>(logs->length(), 1,
                                                                          &GambleEventItem::staticClassInfo(), 10, 0, u"",
                                                                          false),
                              u"eventList", *this, u"eventList");
    _eventList->setData(logs);
    _scrollBar->source(_eventList);
}

// Missing counters are created in the shared cool-down object itself, so the reads below always
// have an object. Without a cool-down object the texts keep what they showed.
void GambleSprite::initCoolDownHandler() {
    const auto& cd = model::MainModelLocator::getInstance()->coolDown;
    if (!cd) return;
    if (!cd->gamble()) cd->gamble(rt::make<vo::main::CoolDownSimpleVO>());
    if (!cd->gamble_reverse()) cd->gamble_reverse(rt::make<vo::main::CoolDownSimpleVO>());
    gambleText->setHtmlText(rt::numberToString(cd->gamble()->tokens));
    gambleReverseText->setHtmlText(rt::numberToString(cd->gamble_reverse()->tokens));
}

void GambleSprite::flipHandler(const rt::Ref<vo::inn::InnGambleVO>& flip) {
    _changeGambleSprite->flipHandler(flip);
    // Read after the throw panel has handled the result, so that a change it makes to the shared
    // counters is shown.
    initCoolDownHandler();
}

void GambleSprite::changeHandler() { _changeGambleSprite->changeHandler(); }

void GambleSprite::acceptHandler() { _changeGambleSprite->acceptHandler(); }

void GambleSprite::throwMcClickHandler(rt::MouseEvent&) { _changeGambleSprite->startup(); }

void GambleSprite::takeBtnClickHandler(rt::MouseEvent&) {
    using components::Alert;
    Alert::show(lang(u"810451"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                rt::weakly(this, [this](events::core::CloseEvent& e) {
                    if (rt::toString(e.detail) != Alert::OK()) return;
                    // The state may have changed while the question was open, so the stage is
                    // looked up again, and the take request goes out only if it still has a
                    // reward.
                    currentStage();
                    if (_innGambleRewardVO) dispatch(rt::make<events::inn::InnGambleTakeEvent>());
                }),
                true, 0, u"alert3", u"");
}

void GambleSprite::girlBtnClickHandler(rt::MouseEvent&) { sailFor(Common::BARGIRL_HARBOR_ID()); }

// Sorts links by form: player links first, then other links with a separator, which do nothing,
// and the rest as a harbour id. "12" goes to harbour 12, while "#" is not a number and becomes 0.
void GambleSprite::talkTextClickHandler(rt::TextEvent& e) {
    if (roleLink(e.text)) return;
    if (e.text.indexOf(utils::SystemManager::SYSTME_PARAM_SPLIT) >= 0) return;  // a link of another kind
    const double id = rt::toNumber(e.text);
    goInfoHarbort(rt::isNaN(id) ? 0 : rt::toUint32(id));
}

// In the harbour the player already stands in, this opens discovery and stops. Otherwise it sails
// if the harbour is among the discovered ones, and tells the player when it is not. A STUFF target
// gets no such message; for it, discovery opens at the end, whether or not a voyage was offered.
void GambleSprite::goInfoHarbort(std::uint32_t harborId) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto harbor = main ? main->harbor() : nullptr;
    if (harbor && harborId == harbor->harbor_id) {
        discover::showDiscover();
        return;
    }
    const auto gamble = stored();
    // Taken from the stored gamble, not from the clicked id; it decides only about the message and
    // the STUFF case.
    const auto target = gamble ? gamble->target : nullptr;
    const bool stuff = target && target->category == u"STUFF";
    const auto discovered = main ? rt::as<vo::discover::DiscoverHarborsVO>(main->discoverHarborsVO()) : nullptr;
    if (discovered && discovered->harbors) {
        bool opened = false;
        for (const rt::Value& v : discovered->harbors->items()) {
            const auto entry = v.as<rt::Object>();
            // Compared as unsigned numbers; the break after the first match keeps a repeated entry
            // from opening the voyage twice.
            if (!entry || rt::toUint32(rt::getProperty(*entry, u"harbor_id")) != harborId) continue;
            sailFor(harborId);
            opened = true;
            break;
        }
        if (!opened && target && !stuff)
            net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"810413")), u"");
    }
    if (stuff) discover::showDiscover(true);
}

}  // namespace game::module::inn
