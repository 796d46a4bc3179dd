/*
 * Builds the panel shown at the end of a battle and fills it from a BattleResultVO. A result comes
 * in through setValue, which centres and shows the panel; resultChanged then draws the estimate,
 * picks the viewer's side by nickname and hands over to setView, which chooses emblem, captions,
 * gains and losses. The helpers read the report and the role from the model locators, so the
 * battle model must already hold the report that belongs to the result. Button listeners are added
 * in startup and dropped in reset, and the buttons' choices leave as data events.
 */
#include "game/module/fight/FinishView.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/fight/ResultView.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/SimpleUIUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/battle/BattleEstimateVO.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerResultVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleResultVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/Clipboard.h"
#include "rt/DataEvent.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"

namespace game::module::fight {

using common::lang;
using vo::battle::BattleReportVO;
using vo::battle::BattleResultVO;

RT_DEFINE_CLASS(FinishView, "game.module.fight.FinishView") {
    // These are the parts the constructor does not assign by hand: it uses winLabe, lostLabe and
    // the buttons straight after layout.build, so a name changed here must still match the layout.
    c.var(u"leftLost", &FinishView::leftLost)
        .var(u"rightLost", &FinishView::rightLost)
        .var(u"winbg", &FinishView::winbg)
        .var(u"winlabbg", &FinishView::winlabbg)
        .var(u"winLabe", &FinishView::winLabe)
        .var(u"lostLabe", &FinishView::lostLabe)
        .var(u"otherLabe", &FinishView::otherLabe)
        .var(u"backBtn", &FinishView::backBtn)
        .var(u"shareReportBtn", &FinishView::shareReportBtn)
        .var(u"copyRepotBtn", &FinishView::copyRepotBtn)
        .var(u"replayBtn", &FinishView::replayBtn);
}

namespace {

// Looked up anew on each call and possibly null, which is why callers test it before reading the
// battle type.
rt::Ref<BattleReportVO> report() { return model::FightModelLocator::getInstance()->battleReportData; }

rt::Ref<vo::main::RoleVO> role() {
    auto main = model::MainModelLocator::getInstance()->main;
    return main ? main->role() : nullptr;
}

// Gives an empty string when the report, its original or the player on that side is missing, so
// texts can be composed without further checks.
rt::String nick(bool left) {
    auto r = report();
    auto original = r ? r->original() : nullptr;
    auto player = original ? (left ? original->leftPlayer : original->rightPlayer) : nullptr;
    return player ? player->nickname : rt::String(u"");
}

// Takes the first child until none is left, since indexes shift down after each removal. A null
// container is accepted.
void removeAll(const rt::Ref<rt::DisplayObjectContainer>& c) {
    if (!c) return;
    while (c->numChildren() > 0) c->removeChildAt(0);
}

// There is no null check here, so a part must exist before it is passed.
void showPart(const rt::Ref<rt::DisplayObject>& d, bool visible) { d->setVisible(visible); }

// The markup only gives the text the form of a link; the reaction comes from the CLICK listeners
// that startup puts on the fields.
rt::String eventLink(const rt::String& text) { return u"<a href=\"event:#\">" + text + u"</a>"; }

// Shorthand for parts whose layout entry and object name are the same; where the two differ,
// layout.place is called directly.
template <class T>
rt::Ref<T> placed(const ui::Layout& layout, rt::Ref<T> part, const rt::String& entry, rt::DisplayObjectContainer& into) {
    return layout.place(std::move(part), entry, into, entry);
}

}  // namespace

rt::Ref<FinishView> FinishView::make() { return makeInstance(); }

void FinishView::show(const rt::Value& value) { open<FinishView>(value); }

FinishView::FinishView(Token)
    : SinglePanel1(lang(u" "), common::WindowName::FIGHT_FINISH_VIEW, 425, 270, u"singlePanel2") {
    const auto layout = ui::Layout::of(common::Constants::UIC_FIGHT(), u"finish");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::Button});
    winLabe->setText(lang(u"050213"));
    lostLabe->setText(lang(u"050203"));
    utils::ToolTipUtil::getInstance(shareReportBtn)->setToolTip(lang(u"050431"));
    utils::ToolTipUtil::getInstance(copyRepotBtn)->setToolTip(lang(u"050432"));
    utils::ToolTipUtil::getInstance(replayBtn)->setToolTip(lang(u"050106"));
    finishImg = placed(layout, rt::make<rt::Sprite>(), u"finishImg", *this);
    getBox = placed(layout, rt::make<rt::Sprite>(), u"getBox", *this);
    loseBox = placed(layout, rt::make<rt::MovieClip>(), u"loseBox", *this);
    isLos = placed(layout, rt::make<rt::MovieClip>(), u"isLos", *this);
    // The rating labels, links, ticks and bars are children of isLos, so hiding isLos hides the
    // whole estimate with it.
    skillLabe = placed(layout, rt::make<display::GameTextField>(), u"skillLabe", *isLos);
    equipmentLabe = placed(layout, rt::make<display::GameTextField>(), u"equipmentLabe", *isLos);
    forceLabe = placed(layout, rt::make<display::GameTextField>(), u"forceLabe", *isLos);
    skillLabe->setText(lang(u"050435"));
    equipmentLabe->setText(lang(u"050436"));
    forceLabe->setText(lang(u"050437"));
    utils::ToolTipUtil::getInstance(forceLabe)->setToolTip(lang(u"050440"));
    updateSkill = placed(layout, rt::make<display::GameTextField>(), u"updateSkill", *isLos);
    updateEquipment = placed(layout, rt::make<display::GameTextField>(), u"updateEquipment", *isLos);
    // Placed without the helper because the layout entry is forceInfoTxt while the object is named
    // forceInfo.
    forceInfo = layout.place(rt::make<display::GameTextField>(), u"forceInfoTxt", *isLos, u"forceInfo");
    forceInfo->setText(lang(u"050439"));
    // All three ticks are made from the picture named in the okIcon1 entry; only their places
    // differ. If it cannot be created, an empty sprite stands in, so resultChanged can still set
    // the tick's visibility.
    const rt::String tick = layout.entry(u"okIcon1").key(u"view");
    for (auto [field, name] : {std::pair{&okIcon1, u"okIcon1"}, std::pair{&okIcon2, u"okIcon2"}, std::pair{&okIcon3, u"okIcon3"}}) {
        auto icon = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(tick));
        *field = icon ? placed(layout, icon, name, *isLos) : placed(layout, rt::Ref<rt::DisplayObject>(rt::make<rt::Sprite>()), name, *isLos);
        // A tick marks a rating done; its picture reaches over the share and copy buttons below
        // it, which take the taps there.
        if (auto* tickObject = (*field)->asInteractive()) tickObject->setMouseEnabled(false);
        if (auto* tickBox = (*field)->asContainer()) tickBox->setMouseChildren(false);
    }
    // A bar missing from the layout is replaced by an empty clip, so the gotoAndStop calls here
    // and in resultChanged have an object. Each bar rests on frame 1 until an estimate arrives.
    for (auto [field, name] :
         {std::pair{&skillBar, u"skillBar"}, std::pair{&equipmentBar, u"equipmentBar"}, std::pair{&forceBar, u"forceBar"}}) {
        auto bar = rt::as<rt::MovieClip>(layout.view(name, *isLos, name));
        *field = bar ? bar : placed(layout, rt::make<rt::MovieClip>(), name, *isLos);
        (*field)->gotoAndStop(1);
    }
    utils::ToolTipUtil::getInstance(forceBar)->setToolTip(lang(u"050440"));
    // It takes its position from the getBox entry but is a child of the panel, so emptying getBox
    // in clear leaves it in place.
    _resultView = placed(layout, rt::make<ResultView>(), u"getBox", *this);
    _resultView->setName(u"resultView");
    // The scene watch: made stopped; a link click starts it.
    _bindings.setter(model::MainModelLocator::getInstance()->main, u"nowScene", this, &FinishView::onSceneChange);
    _bindings.unbind();
    // In this language the panel starts without the copy and share buttons.
    if (common::CommonNew::language() == common::CommonNew::JP) {
        showPart(copyRepotBtn, false);
        showPart(shareReportBtn, false);
    }
    showPart(otherLabe, false);
}

// ---- the result ----

void FinishView::setValue(const rt::Value& value) {
    // Without a background layer the size given to the constructor is used. On a 1000 by 600 stage
    // a 425 by 270 panel lands at x 287.5 and y 165.
    const double w = bgLayer() ? bgLayer()->width() : 425, h = bgLayer() ? bgLayer()->height() : 270;
    setX((common::CommonNew::gameStageWidth() - w) / 2);
    setY((common::CommonNew::gameStageHeight() - h) / 2);
    SinglePanel1::setValue(value);
    SinglePanel1::show();
    setVisible(true);  // the battle screen hides it by its visibility between playbacks
    resultChanged(value);
}

// Works in two stages: the estimate is drawn whenever there is one, while the outcome needs both
// sides' results. If either side is missing the method stops before clear, and the outcome drawn
// earlier stays.
void FinishView::resultChanged(const rt::Value& data) {
    auto result = data.as<BattleResultVO>();
    if (!result) return;
    if (auto e = result->estimate) {
        // The rating itself is the frame number, so the bar's clip shows the rating by its frame.
        skillBar->gotoAndStop(static_cast<std::int32_t>(e->skill));
        equipmentBar->gotoAndStop(static_cast<std::int32_t>(e->equip));
        forceBar->gotoAndStop(static_cast<std::int32_t>(e->force));
        // Switches one row between its two states. A rating of 99 gives a blue, underlined,
        // clickable link at x 260 without a tick; 100 gives plain green text at x 280 with the
        // tick, and the field no longer takes the mouse.
        auto link = [](const rt::Ref<display::GameTextField>& t, const rt::Ref<rt::DisplayObject>& ok, std::uint32_t rating,
                       const char16_t* linkText) {
            const bool done = rating >= 100;
            t->setHtmlText(done ? lang(u"050438") : eventLink(lang(linkText)));
            t->setTextColor(done ? 0x087608 : 0x0066CC);
            t->setMouseEnabled(!done);
            t->setUnderline(!done);
            t->setX(done ? 280 : 260);
            ok->setVisible(done);
        };
        link(updateSkill, okIcon1, e->skill, u"520009");
        link(updateEquipment, okIcon2, e->equip, u"710001");
        // Force follows the same threshold, colours and positions but has no window to open, so
        // its unfinished state is a plain text instead of a link.
        const bool forceDone = e->force >= 100;
        forceInfo->setText(lang(forceDone ? u"050438" : u"050439"));
        forceInfo->setTextColor(forceDone ? 0x087608 : 0x0066CC);
        forceInfo->setX(forceDone ? 280 : 260);
        okIcon3->setVisible(forceDone);
        utils::ToolTipUtil::getInstance(forceInfo)->setToolTip(lang(u"050440"));
    }
    auto r = report();
    // Must be set before setView, because lossOrDraw reads it, and it is kept for the back button.
    _isArenaBattle = r && r->isArenaBattle();
    if (!result->leftResult || !result->rightResult) return;
    // Emblems and loss entries are added as children, so without emptying the boxes first a second
    // result would pile up on the previous one.
    clear();
    // LEFT is also the side for a spectator or when no role is loaded; setView then replaces that
    // drawing with the spectator's sentence.
    rt::String part = u"LEFT";
    if (auto me = role()) {
        // Depends on the viewer's level alone, from 21 up, not on the outcome; setOtherShow hides
        // it again for spectators.
        showPart(lostLabe, me->level >= 21);
        if (me->nickname == nick(true))
            part = u"LEFT";
        else if (me->nickname == nick(false))
            part = u"RIGHT";
    }
    setView(result, part);
    // Both sides' loss rates are written whoever is watching, each line pairing the player's
    // nickname with that side's own rate.
    if (leftLost)
        leftLost->setHtmlText(utils::StringUtil::substitute(lang(u"050417"), nick(true),
                                                            rt::toString(rt::Value(result->leftResult->loss_rate))));
    if (rightLost)
        rightLost->setHtmlText(utils::StringUtil::substitute(lang(u"050418"), nick(false),
                                                             rt::toString(rt::Value(result->rightResult->loss_rate))));
}

// A class name that yields no display object leaves the emblem empty instead of failing.
void FinishView::placeIcon(const rt::String& className) {
    if (auto icon = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(className))) finishImg->addChild(icon);
}

// Settles what stands beside a lost or drawn emblem. Boss, arena and challenge battles keep the
// caption parts; other battles show isLos with the ratings and the links for improving them. It
// overrides whatever setView switched on before.
void FinishView::lossOrDraw() {
    auto r = report();
    const bool caption = (r && r->isBossBattle()) || _isArenaBattle || (r && r->isChallenge());
    showPart(isLos, !caption);
    showPart(winLabe, caption);
    showPart(winlabbg, caption);
    showPart(winbg, caption);
}

// Each branch first sets a default visibility and then lets the outcome adjust it, so the order
// within a branch matters. An empty winner means a draw; otherwise winner holds LEFT or RIGHT and
// is compared with the viewer's side.
void FinishView::setView(const rt::Ref<BattleResultVO>& value, const rt::String& part) {
    auto r = report();
    if (part == u"LEFT") {
        showPart(isLos, false);
        showPart(winLabe, true);
        showPart(winlabbg, true);
        showPart(winbg, true);
        showPart(_resultView, true);
        if (value->winner.length() == 0) {
            placeIcon(u"fight.finish.DrowIcon");
            lossOrDraw();
        } else if (value->winner == u"LEFT") {
            placeIcon(u"fight.finish.WinIcon");
            // A raider battle won by the left side is told by the sentence naming the winner, even
            // when the viewer took part.
            if (r && r->isRaiderBattle) setOtherShow(value);
        } else {
            placeIcon(u"fight.finish.LoseIcon");
            lossOrDraw();
        }
        _resultView->setData(value->leftResult->gets);
        listLosses(value->leftResult);
    } else {
        showPart(isLos, true);
        showPart(winLabe, false);
        showPart(winlabbg, false);
        showPart(winbg, false);
        if (value->winner.length() == 0) {
            placeIcon(u"fight.finish.DrowIcon");
            lossOrDraw();
        } else if (value->winner == part) {
            placeIcon(u"fight.finish.WinIcon");
            // The right side starts with the ratings shown and the captions hidden, so a win has
            // to swap them.
            showPart(isLos, false);
            showPart(winLabe, true);
            showPart(winlabbg, true);
            showPart(winbg, true);
        } else {
            placeIcon(u"fight.finish.LoseIcon");
            lossOrDraw();
        }
        _resultView->setData(value->rightResult->gets);
        listLosses(value->rightResult);
    }
    // Has to come last: for a spectator it hides and empties what the branches above have just
    // drawn.
    if (isOtherView()) setOtherShow(value);
}

// Lists the viewer's lost resources as icon and number pairs in one row. Nothing is added when the
// side, its loss or the list of changes is missing.
void FinishView::listLosses(const rt::Ref<vo::battle::BattlePlayerResultVO>& side) {
    auto loss = side ? side->loss : nullptr;
    if (!loss || !loss->changes) return;
    auto r = report();
    // Without a report the rate is 0, so the entries still appear but with amounts of 0.
    const double rate = r ? r->battle_loss_rate : 0;
    std::int32_t i = 0;
    for (const rt::Value& v : loss->changes->items()) {
        auto c = v.as<vo::common::ResourceResultVO>();
        if (!c) continue;
        auto icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(c->type), 20, 20, true);
        icon->setName(u"icon" + rt::toString(rt::Value(i)));
        // Pairs stand 84 apart and the number begins 22 after its icon, which is 20 wide: the
        // third pair has its icon at 168 and its text at 190.
        icon->setX(84.0 * i);
        loseBox->addChild(icon);
        utils::ToolTipUtil::getInstance(icon)->setToolTip(c->title);
        // Applies the rate as a percentage and rounds halves up: an amount of 250 at a rate of 33
        // gives 82.5, shown as 83.
        const double amount = std::floor(c->amount * rate / 100 + 0.5);
        auto text = rt::make<display::GameTextField>();
        text->setTextColor(0);
        text->setMultiline(false);
        text->setAutoSize(u"left");
        text->setName(u"text" + rt::toString(rt::Value(i)));
        text->setText(rt::toString(rt::Value(amount)));
        text->setX(84.0 * i + 22);
        loseBox->addChild(text);
        utils::ToolTipUtil::getInstance(text)->setToolTip(rt::toString(rt::Value(amount)) + c->title);
        // Counts only entries that were drawn, so a skipped one leaves no gap in the row or in the
        // names.
        ++i;
    }
}

// A viewer without a loaded role counts as a spectator, as does one whose nickname matches neither
// player.
bool FinishView::isOtherView() const {
    auto me = role();
    return !me || (me->nickname != nick(true) && me->nickname != nick(false));
}

// Reduces the panel to one sentence: the outcome parts are hidden and the gains, losses and emblem
// emptied, so nothing speaks from one player's side.
void FinishView::setOtherShow(const rt::Ref<BattleResultVO>& value) {
    for (const auto& d : {rt::Ref<rt::DisplayObject>(isLos), rt::Ref<rt::DisplayObject>(winLabe), winlabbg, winbg,
                          rt::Ref<rt::DisplayObject>(lostLabe)})
        showPart(d, false);
    showPart(otherLabe, true);
    _resultView->setData(nullptr);
    showPart(_resultView, false);
    removeAll(loseBox);
    removeAll(finishImg);
    if (!otherLabe) return;
    // The winner's name always goes in first, so a right-side win swaps the two nicknames. A draw
    // uses a different text with the left player first.
    if (value->winner == u"LEFT")
        otherLabe->setHtmlText(utils::StringUtil::substitute(lang(u"050433"), nick(true), nick(false)));
    else if (value->winner.length() != 0)
        otherLabe->setHtmlText(utils::StringUtil::substitute(lang(u"050433"), nick(false), nick(true)));
    else
        otherLabe->setHtmlText(utils::StringUtil::substitute(lang(u"050434"), nick(true), nick(false)));
}

// Used both before a new result and on reset. It hides otherLabe too, so a spectator's sentence
// does not stay over the next outcome.
void FinishView::clear() {
    removeAll(finishImg);
    removeAll(getBox);
    removeAll(loseBox);
    showPart(otherLabe, false);
    _resultView->setData(nullptr);
}

// ---- the buttons ----

void FinishView::startup() {
    SinglePanel1::startup();
    common::Common::IS_FIGHT_STORY_UPDATE() = false;
    // The close button is hidden while the panel is up, leaving the panel's own buttons and links
    // as the ways out; reset shows it again.
    _closeBtn->setVisible(false);
    _shown.on(*shareReportBtn, rt::MouseEvent::CLICK, this, &FinishView::shareHandler);
    _shown.on(*copyRepotBtn, rt::MouseEvent::CLICK, this, &FinishView::copyHandler);
    _shown.on(*replayBtn, rt::MouseEvent::CLICK, this, &FinishView::click_replayBtn);
    _shown.on(*backBtn, rt::MouseEvent::CLICK, this, &FinishView::click_backBtn);
    _shown.on(*updateSkill, rt::MouseEvent::CLICK, this, &FinishView::onClick);
    _shown.on(*updateEquipment, rt::MouseEvent::CLICK, this, &FinishView::onClick);
    auto features = model::FeatureModelLocator::getInstance();
    // Checked at every startup, so a link appears once its feature has been opened. This
    // visibility is separate from the link's state, which resultChanged sets.
    updateSkill->setVisible(features->isShowFeature(feature::FeatureName::SKILL_SB));
    updateEquipment->setVisible(features->isShowFeature(feature::FeatureName::ITEM_EQUIPS));
}

// Undoes startup: stops the scene watch, empties the result parts and drops the listeners held in
// _shown, including the one shareHandler adds.
void FinishView::reset() {
    SinglePanel1::reset();
    _bindings.unbind();
    clear();
    _closeBtn->setVisible(true);
    _shown.clear();
}

void FinishView::dispatchChoice(const rt::String& choice) {
    dispatchEvent(rt::make<rt::DataEvent>(rt::DataEvent::DATA, false, false, choice));
}

void FinishView::click_closeBtn(rt::MouseEvent* e) { SinglePanel1::click_closeBtn(e); }

// The hide duration is set before closing so that it applies to this close; the choice is sent
// after the close has been requested.
void FinishView::click_replayBtn(rt::MouseEvent&) {
    hideEffDuration(0.2);
    click_closeBtn(nullptr);
    dispatchChoice(u"replay");
}

void FinishView::click_backBtn(rt::MouseEvent&) {
    auto r = report();
    if (_isArenaBattle && r && r->is_chest_protected)
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"0500003")), u"");
    // Empties the panel and removes the button listeners at once, so a second click during the 500
    // ms wait cannot send the choice again.
    reset();
    hideEffDuration(0);
    // Drops an earlier wait before starting a new one, so at most one delayed close is pending;
    // backPending asks about this id.
    _timers.cancel(_timeOutID);
    dispatchChoice(u"back");
    _timeOutID = _timers.after(500, this, &FinishView::backUpdateHandler);
}

void FinishView::backUpdateHandler() { click_closeBtn(nullptr); }

// Unlike the back button, this closes without the delay and without the arena pop-up.
void FinishView::backHandler() {
    hideEffDuration(0);
    click_closeBtn(nullptr);
    dispatchChoice(u"back");
}

void FinishView::setLocalShareBattle(bool flag) { showPart(shareReportBtn, flag); }

// Copies the link last given to resultLinkStr, which is an empty string until the owner sets it.
void FinishView::copyHandler(rt::MouseEvent&) {
    rt::Clipboard::getInstance()->setData(rt::ClipboardFormats::TEXT_FORMAT, rt::Value(_resultLinkStr));
}

// Opens the channel choice and then lets the next click on the panel close it. Removing the
// listener first keeps repeated shares from adding it twice.
void FinishView::shareHandler(rt::MouseEvent& e) {
    _shown.off(*this, rt::MouseEvent::CLICK, this, &FinishView::sharePanelHideHandler);
    auto options = gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    options->clearChatSendChannelOption();
    options->initBattleShareChannelOption();
    // Keeps this same click from rising to the panel, where the listener added below would close
    // the options just opened.
    e.stopPropagation();
    _shown.on(*this, rt::MouseEvent::CLICK, this, &FinishView::sharePanelHideHandler);
}

void FinishView::sharePanelHideHandler(rt::MouseEvent&) {
    auto options = gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    // The listener stays on after the first click, so later clicks find the options already closed
    // and do nothing.
    if (options->visible()) options->removeEvent(rt::null);
}

// Serves both links and tells them apart by the event's current target: updateSkill leads to the
// skills tab, otherwise the strengthening tab is chosen. The scene watch is started before the
// fight is left, and the window name is set before the return to the old scene is requested.
void FinishView::onClick(rt::MouseEvent& e) {
    _clickBtn = e.currentTarget() ? e.currentTarget()->self<rt::Object>() : nullptr;
    _bindings.bind();
    model::FightModelLocator::getInstance()->exitfight();
    const auto& ui = common::Common::ui();
    ui->setOldWindowName(e.currentTarget() == updateSkill.get() ? common::WindowName::SKILLS_BATTLE_TAB
                                                                : common::WindowName::ITEM_STRENGTHEN_TAB);
    ui->returnOldSecne();
    click_closeBtn(nullptr);
}

// The watch works once: the first scene change it reports stops it until a link is clicked again.
void FinishView::onSceneChange(const rt::Value&) {
    _bindings.unbind();
}

}  // namespace game::module::fight
