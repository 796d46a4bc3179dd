/*
 * Asks the player to confirm a voyage to a chosen harbour and sends the request to sail. showPanel
 * opens the panel with the target, setValue fills its texts, and the OK button runs
 * toNavigateHandle, which goes through one or two cool-down checks and ends in requestFun, where
 * the panel closes and the request is dispatched. The regions of the present and the target
 * harbour decide both the checks and the kind of request. The checks answer through callbacks, so
 * _discoverSimpleHarborVO has to stay set until requestFun is done. The click listeners live from
 * startup to reset.
 */
#include "game/module/navigate/ToNavigatePanel.h"

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/display/GameTextField.h"
#include "game/events/navigate/NavigateSailEvent.h"
#include "game/events/navigate/NavigateSailNorthSeaEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/cdList/NavigateCD.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/navigate/BossHarborToolTip.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Weakly.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(ToNavigatePanel, "game.module.navigate.ToNavigatePanel") {
    c.var(u"supplyIcon", &ToNavigatePanel::supplyIcon)
        .var(u"RudderImg", &ToNavigatePanel::RudderImg)
        .var(u"nowharbor", &ToNavigatePanel::nowharbor)
        .var(u"toharbor", &ToNavigatePanel::toharbor)
        .var(u"supplyTxt", &ToNavigatePanel::supplyTxt)
        .var(u"timesTxt", &ToNavigatePanel::timesTxt)
        .var(u"okBtn", &ToNavigatePanel::okBtn)
        .var(u"cancelBtn", &ToNavigatePanel::cancelBtn);
}

using common::AppConfig;
using common::Common;
using common::lang;
using vo::discover::DiscoverSimpleHarborVO;
using vo::main::CoolDownSimpleVO;

namespace {

// Null both without a battle and without a boss in it, so callers test a single pointer.
rt::Ref<vo::boss::BossVO> runningBoss() {
    const auto& battle = model::BossModelLocator::getInstance()->bossBattleVO;
    return battle ? battle->bossVO() : nullptr;
}

// The cool-down record, an empty one put in its place when it is missing.
rt::Ref<CoolDownSimpleVO> recordOf(bool voyage) {
    // A reference to the model's own field: a record made here is stored in the model, and later
    // calls find it instead of making another.
    auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    if (!coolDown) coolDown = rt::make<vo::main::CoolDownVO>();
    auto record = voyage ? coolDown->voyage() : coolDown->navigate();
    if (!record) {
        record = rt::make<CoolDownSimpleVO>();
        if (voyage) coolDown->voyage(record);
        else coolDown->navigate(record);
    }
    return record;
}

// Gives 0 when the main record or its harbour is missing.
std::uint32_t regionOf(const rt::Ref<vo::main::MainVO>& main) {
    const auto harbor = main ? main->harbor() : nullptr;
    return harbor ? harbor->region_id : 0u;
}

}  // namespace

void ToNavigatePanel::showPanel(const rt::Value& value) {
    // Made (and centred) on first use; it fades in from nothing.
    const auto panel = open<ToNavigatePanel>(value, [](ToNavigatePanel& p) { p.setAlpha(0); });
    if (!panel) return;
    const auto& main = panel->_main;
    const auto& role = main ? main->role() : nullptr;
    // Level 10 still sails without the question, level 11 is asked. The flag is read before the
    // panel closes, since reset clears it.
    if (role && role->level < 11 && Common::IS_GO_TO_NEW_HARBOR()) {
        // A new player's voyage to a newly opened harbour: confirmed without a question.
        panel->setAlpha(0);
        // Closes the panel first; the delayed confirmation then works from
        // _discoverSimpleHarborVO, so closing must leave that field set.
        panel->backHandle();
        // An id of 0 means that no confirmation is pending. Cancelling the pending one makes two
        // quick openings end in one confirmation, not two.
        if (panel->_confirmId != 0) panel->_timers.cancel(panel->_confirmId);
        panel->_confirmId = panel->_timers.after(SELF_CONFIRM_DELAY, panel.get(), &ToNavigatePanel::confirmLater);
        return;
    }
    Common::ui()->addToTopLayer(panel->self<rt::DisplayObject>());
}

ToNavigatePanel::ToNavigatePanel(Token)
    : SinglePanel1(lang(u"200100"), common::WindowName::TO_NAVIGATE_PANEL, 376, 227, u"singlePanel2") {}

void ToNavigatePanel::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_NAVIGATE(), u"toNavigatePanel");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Button,
                                Layout::Kind::Text});
    utils::ToolTipUtil::getInstance(supplyIcon)->setToolTip(lang(u"200107"));
    // Movie frames count from 1, so this holds the rudder on its first frame.
    RudderImg->gotoAndStop(1);
    const auto& config = common::CommonNew::config();
    // Without a configuration the check box is still made, with a null style.
    _checkBox = layout.place(rt::make<components::CheckBox>(config ? config->getStyle(u"checkBox1") : rt::null, u""),
                             u"checkBox1", *this, u"checkBox");
    _checkBox->setLabel(lang(u"200145"));
    _main = model::MainModelLocator::getInstance()->main;
    auto& app = *common::AppManager::getInstance();
    increaseBtn = app.addIncreaseBtnHandler(*this, 36, 3, rt::weakly(this, &ToNavigatePanel::increaseBtnClickHandler));
    increaseBtn2 = app.addIncreaseBtnHandler(*this, 36, 3, rt::weakly(this, &ToNavigatePanel::increaseBtnClickHandler2));
    // The harbour buttons are the application build's only.
    if (increaseBtn2) increaseBtn2->setName(u"increaseBtn2");
}

void ToNavigatePanel::setValue(const rt::Value& value) {
    SinglePanel1::setValue(value);
    _discoverSimpleHarborVO = value.as<DiscoverSimpleHarborVO>();
    const auto harbor = _main ? _main->harbor() : nullptr;
    // The panel is reused, so a missing harbour or target writes an empty text here instead of
    // leaving the one from the former opening.
    nowharbor->setText(harbor ? harbor->title : rt::String(u""));
    const auto& target = _discoverSimpleHarborVO;
    toharbor->setText(target ? target->title : rt::String(u""));
    supplyTxt->setText(target ? rt::numberToString(target->need_supplies) : rt::String(u""));
    timesTxt->setText(target ? target->cooldown : rt::String(u""));
    // Comes after the texts, because the buttons are placed by the fields' widths.
    initBtnHandler();
}

void ToNavigatePanel::initBtnHandler() {
    if (!increaseBtn || !increaseBtn2 || !AppConfig::isApp()) return;
    // Each button sits 2 to the right of its text field: a field at x 40, 60 wide, puts it at 102.
    increaseBtn->setX(nowharbor->x() + nowharbor->width() + 2);
    increaseBtn->setY(nowharbor->y());
    increaseBtn2->setX(toharbor->x() + toharbor->width() + 2);
    increaseBtn2->setY(toharbor->y());
}

// Both ends of the voyage must lie in the Mediterranean; a null target gives false.
bool ToNavigatePanel::insideMediterranean() const {
    const auto& target = _discoverSimpleHarborVO;
    const std::uint32_t here = regionOf(_main);
    return target && target->region_id == here && target->region_id == Common::MEDITERRANEAN_REGION_ID;
}

// Not the opposite of insideMediterranean. From the Mediterranean to another region this is true;
// from another region back to the Mediterranean, or between two harbours of one other region, both
// tests are false.
bool ToNavigatePanel::toAnotherSea() const {
    const auto& target = _discoverSimpleHarborVO;
    return target && target->region_id != regionOf(_main) && target->region_id != Common::MEDITERRANEAN_REGION_ID;
}

// The event is not used, so confirmLater can call this without one. The sailing check comes first
// in every case; its answer goes to requestFun2 when the target lies in another sea, otherwise
// straight to requestFun.
void ToNavigatePanel::toNavigateHandle(rt::MouseEvent*) {
    if (!_discoverSimpleHarborVO) return;
    const bool another = toAnotherSea();
    const auto navigate = recordOf(false);
    // Called for its effect alone: it makes sure the model holds a voyage record for a voyage that
    // is not wholly inside the Mediterranean.
    if (!insideMediterranean()) recordOf(true);
    const auto next = another ? rt::weakly(this, &ToNavigatePanel::requestFun2) : rt::weakly(this, &ToNavigatePanel::requestFun);
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"200100"), navigate, gameUI::cdList::NavigateCD::LEFT_TIME(),
                                                       CoolDownSimpleVO::NAVIGATE_TYPE, vo::main::firstQueueOrdinal(navigate), next,
                                                       true);
}

// The second check, reached only through the sailing check's callback. The first answer is copied
// into the lambda because this function has returned by the time a later answer arrives: false
// then true sends true, and only two refusals send false.
void ToNavigatePanel::requestFun2(bool autoCD) {
    const auto voyage = recordOf(true);
    // The sailing check's answer goes on with the voyage check's: the voyage asks the server to
    // spend gold when either check cleared its cool-down.
    const auto send = rt::weakly(this, &ToNavigatePanel::requestFun);
    common::CDRequestManager::getInstance()->checkCDDO(
        lang(u"200461"), voyage, 0, CoolDownSimpleVO::VOYAGE, vo::main::firstQueueOrdinal(voyage),
        [send, autoCD](bool voyageCD) { send(autoCD || voyageCD); }, true);
}

void ToNavigatePanel::requestFun(bool autoCD) {
    // Holds its own reference, so the target's data stays valid while the panel closes.
    const auto target = _discoverSimpleHarborVO;
    if (!target) return;
    utils::GoogleManager::getInstance()->navigateSailByType(target->type);
    // The region test below reads the field again after this close, so closing must not clear
    // _discoverSimpleHarborVO.
    click_closeBtn(nullptr);
    Common::ui()->setMouseWheelSceneChangeHandler(false, u"Navigate_requestFun");
    rt::Ref<mvc::control::MvcEvent> request;
    // Only the voyage inside the Mediterranean carries the check box's choice; the other request
    // takes no such argument.
    if (insideMediterranean())
        request = rt::make<events::navigate::NavigateSailEvent>(target->harbor_id, autoCD, nullptr,
                                                                 _checkBox && _checkBox->selected());
    else
        // The checks' answer: gold clears a running cool-down only when the player agreed.
        request = rt::make<events::navigate::NavigateSailNorthSeaEvent>(target->harbor_id, autoCD, nullptr);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_NAVIGATE, request);
}

// Closes without sending anything. Besides the cancel button, showPanel uses it to take the panel
// down ahead of its own confirmation.
void ToNavigatePanel::backHandle(rt::MouseEvent*) {
    click_closeBtn(nullptr);
    Common::IS_SHOW_DISCOVER_IN_GAMBLE_HARBOR() = false;
}

void ToNavigatePanel::confirmLater() {
    // Set to 0 first: the timer has fired, and a later showPanel must not try to cancel it.
    _confirmId = 0;
    toNavigateHandle();
}

void ToNavigatePanel::restoreCheckBox() {
    if (!_checkBox) return;
    const rt::Value stored =
        utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), STORE_MODULE, STORE_KEY, 2000);
    // Without a stored choice the box starts ticked in the application build and clear in the web
    // build; a stored false stays false in both.
    _checkBox->setSelected(stored.isNullish() ? AppConfig::isApp() : rt::toBoolean(stored));
}

void ToNavigatePanel::checkboxClick(rt::MouseEvent&) {
    if (!_checkBox) return;
    // Uses the same module, key and user id as restoreCheckBox, so the choice returns at the next
    // startup.
    utils::SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), STORE_MODULE, STORE_KEY,
                                      rt::Value(_checkBox->selected()));
}

void ToNavigatePanel::okClick(rt::MouseEvent& e) { toNavigateHandle(&e); }

void ToNavigatePanel::cancelClick(rt::MouseEvent& e) { backHandle(&e); }

// Opens the tip of the harbour the player is in. harbor() gives the id compared with the boss's,
// while currentHarbor() gives the record the tip shows.
void ToNavigatePanel::increaseBtnClickHandler(rt::Event&) {
    const auto here = _main ? _main->currentHarbor().as<vo::harbor::HarborSimpleVO>() : nullptr;
    const auto harbor = _main ? _main->harbor() : nullptr;
    const auto boss = runningBoss();
    if (boss && harbor && harbor->harbor_id == boss->harbor_id) BossHarborToolTip::getInstance()->setDataApp(here);
    else HarborToolTip::getInstance()->setDataApp(here);
}

// The same choice between the two tips for the target harbour, whose record serves both the
// comparison and the tip.
void ToNavigatePanel::increaseBtnClickHandler2(rt::Event&) {
    const auto& target = _discoverSimpleHarborVO;
    const auto boss = runningBoss();
    if (boss && target && target->harbor_id == boss->harbor_id) BossHarborToolTip::getInstance()->setDataApp(target);
    else HarborToolTip::getInstance()->setDataApp(target);
}

void ToNavigatePanel::startup() {
    SinglePanel1::startup();
    // Cleared before connecting, so that a second startup without a reset between them does not
    // make one click count twice.
    _shownListeners.clear();
    _shownListeners.on(*okBtn, rt::MouseEvent::CLICK, this, &ToNavigatePanel::okClick);
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &ToNavigatePanel::cancelClick);
    if (_checkBox) _shownListeners.on(*_checkBox, rt::MouseEvent::CLICK, this, &ToNavigatePanel::checkboxClick);
    restoreCheckBox();
}

void ToNavigatePanel::reset() {
    SinglePanel1::reset();
    // The flag holds for one opening only: left set, it would let a later voyage of a player below
    // level 11 go without the question.
    Common::IS_GO_TO_NEW_HARBOR() = false;
    _shownListeners.clear();
    guide::GuideManager::getInstance()->checkData();
}

}  // namespace game::module::navigate
