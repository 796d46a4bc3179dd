/*
 * Shows the outcome of a voyage as a panel that slides in, types its text and waits for a click. A
 * single panel is reused, and its state runs from Entering through Typing and Armed to Confirmed,
 * or to Hidden when it is taken down before the click. The event kind and text are read from the
 * MainModelLocator rather than from the value given to show, so the locator must be filled first.
 * The click leads by event kind to the discovery scene, the uncharted run, a fight or an alert.
 * Listeners on the stage and the resize dispatcher last for one showing and are dropped on
 * removal.
 */
#include "game/module/discover/DiscoverInfoPanel.h"

#include <cmath>
#include <initializer_list>

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/uncharted/UnchartedOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/MoveHtmlText.h"
#include "game/utils/OpenedRecord.h"
#include "game/vo/main/MainVO.h"
#include "rt/Event.h"
#include "rt/HtmlText.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"
#include "rt/Weakly.h"

namespace game::module::discover {

RT_DEFINE_CLASS(DiscoverInfoPanel, "game.module.discover.DiscoverInfoPanel") {
    c.var(u"imgLoad", &DiscoverInfoPanel::imgLoad)
        .var(u"photoLoad", &DiscoverInfoPanel::photoLoad)
        .var(u"infoTxt", &DiscoverInfoPanel::infoTxt)
        .var(u"textLink", &DiscoverInfoPanel::textLink);
}

namespace {

using P = DiscoverInfoPanel;

bool oneOf(const rt::String& event, std::initializer_list<const char16_t*> kinds) {
    for (const char16_t* kind : kinds)
        if (event == kind) return true;
    return false;
}

// The kinds whose confirmation goes back to the discovery scene.
bool returnsToDiscovery(const rt::String& event) {
    // An empty event counts as a return, so the interface comes back even when no kind is set.
    // EVENT_BATTLE and EVENT_UNCHARTED must stay out of this list: confirm tests it first, and
    // their own branches would no longer be reached.
    return event.isEmpty() ||
           oneOf(event, {P::EVENT_HARBOR, P::EVENT_CHEST, P::EVENT_DISASTER, P::EVENT_NONE, P::EVENT_SPA, P::EVENT_BONUS,
                         P::EVENT_TREASURE, P::EVENT_GAME_BONUS, P::EVENT_MIRACLE, P::EVENT_CD, P::EVENT_TOKEN,
                         P::EVENT_DAILY_TASK_TOKEN, P::EVENT_DAILY_TASK_REFRESH, P::EVENT_SPECIALTIES_REFRESH,
                         P::EVENT_PARTNER_REFRESH, P::EVENT_TRAP, P::EVENT_STORY});
}

void backToDiscovery() { mainHarbor::MainHarborManager::getInstance()->returnDiscover(false, false); }

}  // namespace

DiscoverInfoPanel::DiscoverInfoPanel(Token) { setName(u"discoverInfoPanel"); }

void DiscoverInfoPanel::onCreated(Token) {
    const auto layout = ui::Layout::of(common::Constants::UIC_DISCOVER(), u"discoverInfoPanel");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::Button});

    imgLoad = rt::make<components::GameLoader>(u"", 400, 300, true, false);
    imgLoad->setX(0);
    imgLoad->setY(0);
    layout.place(imgLoad, u"imgLoad", *this, u"imgLoad");

    photoLoad = rt::make<components::GameLoader>(u"", 65, 65, true, false);
    // The negative scale mirrors the portrait around its x. With x at 65, a picture 65 wide
    // extends to the left and covers 0 to 65.
    photoLoad->setX(65);
    photoLoad->setY(0);
    photoLoad->setScaleX(-1);
    layout.place(photoLoad, u"photoLoad", *this, u"photoLoad");

    infoTxt = layout.place(rt::make<utils::MoveHtmlText>(), u"infoTxt", *this, u"infoTxt");

    const auto mouse = layout.entry(u"mouse");
    _mouseClick = layout.place(rt::make<rt::Sprite>(), u"mouse", *this, u"mouse");
    // Without a view, or with one that is no display object, the sprite stays empty but still
    // exists, so arm and disarm can switch it without a null check.
    if (const rt::String view = mouse.key(u"view"); !view.isEmpty())
        if (auto art = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(view))) _mouseClick->addChild(art);
    _mouseClick->setVisible(false);

    textLink = rt::make<display::GameTextField>(0, false, false, u"left");
    layout.place(textLink, u"textLink", *this, u"textLink");
    textLink->setHtmlText(common::lang(u"201400"));
    textLink->setVisible(false);

    // These two are kept apart from _stageListeners, which each removal clears; here they would be
    // lost after the first showing.
    _ownListeners.on(*infoTxt, utils::MoveHtmlText::TEXTMOVEOVER, this, &DiscoverInfoPanel::textOver);
    _ownListeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &DiscoverInfoPanel::onRemovedFromStage);
}

// A panel still up is detached first, so that its removal handler drops the old listeners, slide
// and typing before the new showing starts.
void DiscoverInfoPanel::show(const rt::Value& value) {
    utils::openedRecord<DiscoverInfoPanel>().push_back(value);
    if (const auto panel = existing(); panel && panel->parent()) {
        if (const auto& ui = common::Common::ui()) ui->removeToView3Layer(panel);
        // The parent is read again because the interface manager may already have detached the
        // panel, or there may be no manager.
        if (const auto p = panel->parent()) p->removeChild(panel);
    }
    timeOutShow();
}

const std::vector<rt::Value>& DiscoverInfoPanel::shown() { return utils::openedRecord<DiscoverInfoPanel>(); }

void DiscoverInfoPanel::timeOutShow() {
    // Must be asked before getInstance, which makes the panel.
    const bool first = !exists();
    const auto& panel = getInstance();
    const auto& ui = common::Common::ui();
    if (first && ui) ui->centerToStage(panel);
    // The position has to be settled before startShow, which takes the current y as the end of the
    // slide.
    panel->initPositionResize();
    panel->listenResize();
    if (ui) ui->addToView3Layer(panel);  // no interface manager before the game has one
    // Keeps the panel from flashing at its final place; the tween's autoAlpha makes it visible
    // again once alpha rises above 0.
    panel->setVisible(false);
    panel->startShow();
}

// Several kinds share a picture: EVENT_MIRACLE gives "EVENT_DISCOVER", EVENT_CHEST gives its own
// key, and a kind in neither list, such as EVENT_TRAP or an empty one, falls back to EVENT_NONE.
rt::String DiscoverInfoPanel::pictureKey(const rt::String& event) {
    if (oneOf(event, {EVENT_BONUS, EVENT_TREASURE, EVENT_GAME_BONUS, EVENT_MIRACLE})) return u"EVENT_DISCOVER";
    if (oneOf(event, {EVENT_HARBOR, EVENT_CHEST, EVENT_BATTLE, EVENT_UNCHARTED, EVENT_DISASTER, EVENT_SPA})) return event;
    return EVENT_NONE;
}

void DiscoverInfoPanel::startShow() {
    _tween.kill();  // a slide still under way
    _tween = nullptr;
    disarm();
    infoTxt->stop();
    photoLoad->loadElement(utils::ImgUrlUtil::getGeneralPic(PORTRAIT));
    imgLoad->loadElement(utils::ImgUrlUtil::getDiscoverPic(pictureKey(model::MainModelLocator::getInstance()->discoverEvent)));
    _state = State::Entering;
    // Centring can leave half a pixel: a y of 112.5 becomes 113, so the panel comes to rest on a
    // whole pixel.
    const double toY = std::round(y());
    _tween = rt::tween::TweenMax::fromTo(
        self<DiscoverInfoPanel>(), TWEEN_SECONDS, {{u"y", 600}, {u"autoAlpha", 0}},
        {{u"y", toY},
         {u"autoAlpha", 1},
         {u"onStart", rt::tween::Callback(rt::weakly(this, &DiscoverInfoPanel::onTweenInit))},
         {u"onComplete", rt::tween::Callback(rt::weakly(this, &DiscoverInfoPanel::onTweenComplete))}});
}

// No mouse input reaches the panel or its children while it moves; onTweenComplete gives it back.
void DiscoverInfoPanel::onTweenInit() {
    setMouseChildren(false);
    setMouseEnabled(false);
}

void DiscoverInfoPanel::onTweenComplete() {
    _tween = nullptr;
    setMouseChildren(true);
    setMouseEnabled(true);
    if (_state != State::Entering) return;
    _state = State::Typing;
    const rt::String detail = model::MainModelLocator::getInstance()->discoverEventDetail;
    infoTxt->setText(detail);
    // With no text to type there is no end of typing to wait for, so the panel is armed at once.
    if (detail.isEmpty()) {
        arm();
        return;
    }
    infoTxt->start();
}

void DiscoverInfoPanel::textOver(rt::Event&) {
    // Outside Typing the signal is ignored, so a late one cannot arm a panel that is confirmed or
    // hidden.
    if (_state == State::Typing) arm();
}

// The click is heard on the stage, so a press beside the panel confirms as well. The interface
// manager's stage is preferred, with the global one as fallback.
void DiscoverInfoPanel::arm() {
    _state = State::Armed;
    textLink->setVisible(true);
    _mouseClick->setVisible(true);
    const auto& ui = common::Common::ui();
    const auto stageRef = ui && ui->stage() ? ui->stage() : rt::Stage::getInstance();
    if (stageRef) _stageListeners.on(*stageRef, rt::MouseEvent::CLICK, this, &DiscoverInfoPanel::okClick);
}

// Takes the click off both stages, since arm may have used either. The state is left alone; the
// caller sets the next one.
void DiscoverInfoPanel::disarm() {
    textLink->setVisible(false);
    _mouseClick->setVisible(false);
    if (const auto& ui = common::Common::ui(); ui && ui->stage())
        _stageListeners.off(*ui->stage(), rt::MouseEvent::CLICK, this, &DiscoverInfoPanel::okClick);
    if (const auto& stageRef = rt::Stage::getInstance())
        _stageListeners.off(*stageRef, rt::MouseEvent::CLICK, this, &DiscoverInfoPanel::okClick);
}

void DiscoverInfoPanel::okClick(rt::MouseEvent&) {
    if (_state != State::Armed) return;
    // Set before anything else, so a second click finds the state changed and the removal below
    // keeps Confirmed instead of turning it into Hidden.
    _state = State::Confirmed;
    disarm();
    utils::GoogleGuideManager::getInstance()->roleOperateInDiscoverTask(
        feature::FeatureViewKey::DISCOVER_CONFIRM_BUTTON_IN_BLACK);
    infoTxt->stop();
    confirm();
    const auto& ui = common::Common::ui();
    if (ui) {
        ui->hideGuide();
        ui->removeToView3Layer(self<DiscoverInfoPanel>());
    }
    if (const auto p = parent()) p->removeChild(self<rt::DisplayObject>());
}

void DiscoverInfoPanel::confirm() {
    const auto& locator = *model::MainModelLocator::getInstance();
    // Three outcomes have a route of their own, tested in order: the returning kinds, the
    // uncharted run and the battle. Any other kind ends in the alert.
    const rt::String event = locator.discoverEvent;
    if (returnsToDiscovery(event)) {
        backToDiscovery();
    } else if (event == EVENT_UNCHARTED) {
        // Without the run the voyage brought, the discovery scene takes the interface back.
        if (locator.main && locator.main->uncharted)
            uncharted::showUncharted();
        else
            backToDiscovery();
        // Cleared on both paths, whether the run opened or the discovery scene came back.
        mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel = false;
    } else if (event == EVENT_BATTLE) {
        fight::showFight(rt::null, locator.discoverBattleID, nullptr, true, false, u"", u"", false);
        // A battle does not return on this click: the way back is left to the fight's exit
        // function, which calls battleReturnDiscover rather than returnDiscover.
        model::FightModelLocator::getInstance()->exitFightFun = [] {
            mainHarbor::MainHarborManager::getInstance()->battleReturnDiscover();
        };
    } else {
        // A kind the client does not know: told as plain text; its closing brings the interface back.
        // It is answered with its button (no close cross, which would answer nothing).
        const auto alert = components::Alert::show(rt::HtmlText::escape(event), std::nullopt,
                                                   [](events::core::CloseEvent&) { backToDiscovery(); });
        if (alert) alert->removeCloseEvent();  // an alert already open shows no second one
    }
}

// Needed for each showing, because the removal handler clears this listener together with the
// click.
void DiscoverInfoPanel::listenResize() {
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _stageListeners.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &DiscoverInfoPanel::onStageResize);
}

void DiscoverInfoPanel::onStageResize(rt::Event& e) { initPositionResize(&e); }

// The event is not read, so timeOutShow can call this without one. Outside the app the panel is
// centred from the game stage's size: a stage 1000 wide and a panel 600 wide would give x = 200.
// The AppManager step follows in either case.
void DiscoverInfoPanel::initPositionResize(rt::Event*) {
    if (!common::AppConfig::isApp()) {
        setX((common::CommonNew::gameStageWidth() - PANEL_WIDTH) / 2);
        setY((common::CommonNew::gameStageHeight() - PANEL_HEIGHT) / 2);
    }
    common::AppManager::getInstance()->initAppSinglePanel(*this, static_cast<std::uint32_t>(PANEL_WIDTH),
                                                          static_cast<std::uint32_t>(PANEL_HEIGHT), false);
}

void DiscoverInfoPanel::onRemovedFromStage(rt::Event& e) {
    // Only the panel's own removal counts, not that of a child.
    if (e.target() != this) return;
    _stageListeners.clear();
    // A panel taken down by someone else neither arms nor confirms later.
    _tween.kill();  // a slide still under way
    _tween = nullptr;
    infoTxt->stop();
    textLink->setVisible(false);
    _mouseClick->setVisible(false);
    if (_state != State::Confirmed) _state = State::Hidden;
}

}  // namespace game::module::discover
