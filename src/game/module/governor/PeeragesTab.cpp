/*
 * Shows the role's peerage with a hover preview of the next one's limits, and lets the player send
 * a chosen report or pay gold for another kind. Bindings made in the constructor push role,
 * cool-down and peerage data into the fields, while clicks are heard only between startup and
 * reset. Selecting a row sets _reportID, which requestFun sends once the cool-down check calls
 * back. A new cool-down record and each timer tick both redraw through professionReview.
 */
#include "game/module/governor/PeeragesTab.h"

#include "game/common/CDRequestManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/governor/GetPeeragesEvent.h"
#include "game/events/governor/PeeragesEntertainEvent.h"
#include "game/events/governor/PeeragesReportEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/governor/PeeragesReportItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/governor/PeeragesReportVO.h"
#include "game/vo/governor/PeeragesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::governor {

RT_DEFINE_CLASS(PeeragesTab, "game.module.governor.PeeragesTab") {
    using T = PeeragesTab;
    c.var(u"reportBtn", &T::reportBtn)
        .var(u"cancelBtn", &T::cancelBtn)
        .var(u"goldReportBtn", &T::goldReportBtn)
        .var(u"clearCDBtn", &T::clearCDBtn)
        .var(u"arrow", &T::arrow)
        .var(u"goldenIcon", &T::goldenIcon)
        .var(u"reputationIcon", &T::reputationIcon)
        .var(u"nowPeeragesText", &T::nowPeeragesText)
        .var(u"nextPeeragesText", &T::nextPeeragesText)
        .var(u"maxShipText", &T::maxShipText)
        .var(u"maxPartnerText", &T::maxPartnerText)
        .var(u"maxStoryText", &T::maxStoryText)
        .var(u"NmaxShipText", &T::NmaxShipText)
        .var(u"NmaxPartnerText", &T::NmaxPartnerText)
        .var(u"NmaxStoryText", &T::NmaxStoryText)
        .var(u"reportCdText", &T::reportCdText)
        .var(u"reportTimesText", &T::reportTimesText)
        .var(u"woring1Text", &T::woring1Text)
        .var(u"goldReportLab", &T::goldReportLab)
        .var(u"militaryText", &T::militaryText)
        .var(u"goldtokenText", &T::goldtokenText)
        .var(u"woring2Text", &T::woring2Text);
}

using common::lang;
using vo::main::CoolDownSimpleVO;

namespace {

// Holds the radio group that the tab and its rows share, so a row can reach it without a pointer
// to the tab.
struct PeeragesTabState : rt::Object {
    rt::Ref<components::RadioButtonGroup> group;
};

PeeragesTabState& state() { return *rt::Singletons::instance<PeeragesTabState>([] { return rt::make<PeeragesTabState>(); }); }

void dispatch(const rt::Ref<mvc::control::MvcEvent>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GOVERNOR, e);
}

}  // namespace

// Returns a reference, so the constructor can swap in a new group by plain assignment.
rt::Ref<components::RadioButtonGroup>& PeeragesTab::group() { return state().group; }

// Each model is tested before it is bound, since main, coolDown or peeragesVO may be null at this
// point; a null one gets no binding.
PeeragesTab::PeeragesTab() {
    const auto config = ui::Layout::of(common::Constants::UIC_GOVERNOR(), u"peeragesTab");
    // Built ahead of the bindings, because the role and cool-down handlers write straight into
    // these texts and buttons.
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text,
                                ui::Layout::Kind::Button});
    woring1Text->setText(lang(u"201131"));
    woring2Text->setText(lang(u"201132"));
    const auto& locator = model::MainModelLocator::getInstance();
    if (locator->main) _bindings.setter(locator->main, u"role", this, &PeeragesTab::roleUpdate);
    if (locator->coolDown) {
        _bindings.setter(locator->coolDown, u"report", this, &PeeragesTab::reportCDChange);
        _bindings.setter(locator->coolDown, u"entertain", this, &PeeragesTab::entertainCDChange);
    }
    if (const auto& p = model::GovernorModelLocator::getInstance()->peeragesVO) {
        _bindings.setter(p, u"peeragesReportHashMap", this, &PeeragesTab::peeragesReportUpdate);
        // The price is kept as a number besides being drawn, because goldenReporHandler needs it
        // for the pay panel.
        _bindings.setter(p, u"entertain_golds", [this](const rt::Value& v) {
            _goldReportPrice = rt::toUint32(v);
            goldReportLab->setText(rt::numberToString(_goldReportPrice));
        });
        _bindings.setter(p, u"entertain_reputation", [this](const rt::Value& v) {
            militaryText->setText(utils::GameFormat::getMyriadNumber2(rt::toUint32(v)));
        });
    }
    using components::velmarComponents::List;
    // Three places, matching the three labels a PeeragesReportItem can give its button.
    _list = config.place(rt::make<List>(3, 1, &PeeragesReportItem::staticClassInfo()), u"list", *this, u"_list");
    // A new group for each tab built, so buttons left from an earlier tab are not in the group
    // that new rows join.
    group() = rt::make<components::RadioButtonGroup>();
    utils::ToolTipUtil::getInstance(goldenIcon)->setToolTip(lang(u"2300042"));
    utils::ToolTipUtil::getInstance(reputationIcon)->setToolTip(lang(u"201213"));
    const auto normal = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
    // The clear button stays hidden until professionReview finds both time and tokens left; the
    // preview waits for the pointer.
    for (const auto& hidden : {arrow, clearCDBtn}) hidden->setVisible(false);
    for (const auto& hidden : {NmaxShipText, NmaxPartnerText, NmaxStoryText}) hidden->setVisible(false);
}

// Listeners go into _shownListeners, so reset can drop them together and showing the tab again
// does not double them.
void PeeragesTab::startup() {
    GameSprite::startup();
    dispatch(rt::make<events::governor::GetPeeragesEvent>());
    _shownListeners.on(*_list, components::velmarComponents::events::ListEvent::ITEM_SELECTED, this,
                       &PeeragesTab::postItemSelectedHandler);
    // Redraws from the present role at every show, besides what the binding delivers.
    if (const auto& main = model::MainModelLocator::getInstance()->main) roleUpdate(rt::Value(main->role()));
    using rt::MouseEvent;
    _shownListeners.on(*clearCDBtn, MouseEvent::CLICK, this, &PeeragesTab::click_clearCDBtn);
    _shownListeners.on(*reportBtn, MouseEvent::CLICK, this, &PeeragesTab::toReporHandler);
    _shownListeners.on(*goldReportBtn, MouseEvent::CLICK, this, &PeeragesTab::goldenReporHandler);
    _shownListeners.on(*cancelBtn, MouseEvent::CLICK, this, &PeeragesTab::backHandler);
    // This event repeats while the pointer moves; hoverPeerage then just sets the same values
    // again.
    _shownListeners.on(*nextPeeragesText, MouseEvent::MOUSE_MOVE, this, &PeeragesTab::hoverPeerage);
    _shownListeners.on(*nextPeeragesText, MouseEvent::MOUSE_OUT, this, &PeeragesTab::outPeerage);
}

// Ends what startup connected. _bindings is not touched here, so the models can go on updating the
// fields while the tab is hidden.
void PeeragesTab::reset() {
    GameSprite::reset();
    _shownListeners.clear();
    reportBtn->setLabel(lang(u"201116"));
}

void PeeragesTab::clear() {
    for (const auto& f : {nowPeeragesText, nextPeeragesText, maxShipText, maxPartnerText, maxStoryText, NmaxShipText,
                          NmaxPartnerText, NmaxStoryText})
        f->setText(u"");
}

// Blanks the texts first, so a null role or one without a peerage leaves no old title behind. A
// title "Baron" at level 3 is drawn as "Baron(3)".
void PeeragesTab::roleUpdate(const rt::Value& value) {
    clear();
    const auto role = value.as<vo::main::RoleVO>();
    if (!role) return;
    _nowPreeagesVO = role->peerage();
    _nextPreeagesVO = role->nextPeerage();
    if (_nowPreeagesVO)
        nowPeeragesText->setText(_nowPreeagesVO->title + u"(" + rt::numberToString(_nowPreeagesVO->level) + u")");
}

void PeeragesTab::hoverPeerage(rt::MouseEvent&) {
    // At the top of the ladder there is nothing to preview.
    if (!_nextPreeagesVO) return;
    arrow->setVisible(true);
    NmaxShipText->setText(rt::numberToString(_nextPreeagesVO->max_ships));
    NmaxPartnerText->setText(rt::numberToString(_nextPreeagesVO->max_partners));
    NmaxStoryText->setText(rt::numberToString(_nextPreeagesVO->max_stories));
    for (const auto& f : {NmaxShipText, NmaxPartnerText, NmaxStoryText}) f->setVisible(true);
}

void PeeragesTab::outPeerage(rt::MouseEvent&) {
    arrow->setVisible(false);
    for (const auto& f : {NmaxShipText, NmaxPartnerText, NmaxStoryText}) f->setVisible(false);
}

void PeeragesTab::peeragesReportUpdate(const rt::Value& value) {
    _list->setData(nullptr);
    _list->setData(value.as<utils::HashMap>());
    // The first row is selected, which reports its type; an empty map keeps the last one.
    _list->setSelectedIndex(0);
    // Read from the row itself, because the ITEM_SELECTED listener exists only while the tab is
    // shown; a map that arrives earlier still sets _reportID.
    if (const auto first = _list->selectedRender())
        if (const auto r = first->data().as<vo::governor::PeeragesReportVO>()) _reportID = r->report_id;
}

// The event carries the row, not the record, hence the two casts. If either fails, the former
// _reportID stays. The static_cast relies on this handler being connected to ListEvent alone.
void PeeragesTab::postItemSelectedHandler(rt::Event& e) {
    const auto& le = static_cast<components::velmarComponents::events::ListEvent&>(e);
    const auto row = le.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    if (!row) return;
    if (const auto r = row->data().as<vo::governor::PeeragesReportVO>()) _reportID = r->report_id;
}

// Takes the result of follow as the seconds left. A null record is stored too, and
// professionReview then leaves the row as it was drawn.
void PeeragesTab::reportCDChange(const rt::Value& value) {
    _reportSimpleCDVO = value.as<CoolDownSimpleVO>();
    _reportTime = static_cast<std::uint32_t>(_ticks.follow(_reportSimpleCDVO));
    professionReview();
}

void PeeragesTab::professionTimer(rt::TimerEvent&) {
    // Zero is the floor: a count that went past it would make professionReview, which tests for !=
    // 0, show time again.
    if (_reportTime > 0) --_reportTime;
    professionReview();
}

// Time and tokens are judged separately. With 90 seconds left and 2 of 5 tokens, the row reads "2
// / 5" with the running time, and both the clear and report buttons show.
void PeeragesTab::professionReview() {
    const auto& cd = _reportSimpleCDVO;
    if (!cd) return;
    reportTimesText->setText(rt::numberToString(cd->tokens) + u" / " + rt::numberToString(cd->token_total));
    if (_reportTime != 0) {
        reportCdText->setText(utils::GameFormat::getTimeStringBySecond(static_cast<std::int32_t>(_reportTime)));
        // Must follow setText, since it uses the measured width: a text at x 100 that is 60 wide
        // puts the button at 170.
        clearCDBtn->setX(reportCdText->x() + reportCdText->textWidth() + 10);
        clearCDBtn->setY(reportCdText->y() + 4);
        if (cd->tokens != 0) clearCDBtn->setVisible(true);
        // The bound itself counts as reached: with bound_time 600, 599 seconds take _style2 and
        // 600 take _style3.
        reportCdText->setStyle(double(_reportTime) < double(cd->bound_time) ? _style2 : _style3);
    } else {
        reportCdText->setText(u"00:00:00");
        clearCDBtn->setVisible(false);
        reportCdText->setStyle(_style2);
    }
    // The button and the warning exclude each other, whatever time is left.
    reportBtn->setVisible(cd->tokens != 0);
    woring1Text->setVisible(cd->tokens == 0);
}

void PeeragesTab::toReporHandler(rt::MouseEvent&) {
    // Comes before the null test, so a click drops the automatic cool-down setting for reports
    // even when no record has arrived.
    gameUI::setting::AutoBuySettingManager::getInstance()->removeAutoSetting(
        CoolDownSimpleVO::REPORT_TYPE, gameUI::setting::AutoBuySettingManager::CD);
    // Nothing to check against before the first report record.
    if (!_reportSimpleCDVO) return;
    // Passes the counted-down _reportTime, not a figure from the record. The report goes out only
    // when the manager calls requestFun, which is bound weakly to the tab.
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"201100"), _reportSimpleCDVO,
                                                       static_cast<std::int32_t>(_reportTime),
                                                       CoolDownSimpleVO::REPORT_TYPE,
                                                       vo::main::firstQueueOrdinal(_reportSimpleCDVO),
                                                       rt::weakly(this, &PeeragesTab::requestFun), true);
}

// _reportID is read when the callback runs, not at the click, so a row picked in between is the
// one sent.
void PeeragesTab::requestFun(bool autoCD) { dispatch(rt::make<events::governor::PeeragesReportEvent>(_reportID, autoCD)); }

// Hands the buy panel the same title, record, time, type and queue that toReporHandler gives the
// check, so both speak of the same cool-down.
void PeeragesTab::click_clearCDBtn(rt::MouseEvent&) {
    if (!_reportSimpleCDVO) return;
    gameUI::BuyCDPanel::showPanel(rt::make<events::role::GetCDInfoEvent>(
                                      lang(u"201100"), _reportSimpleCDVO, static_cast<std::int32_t>(_reportTime),
                                      CoolDownSimpleVO::REPORT_TYPE, vo::main::firstQueueOrdinal(_reportSimpleCDVO)),
                                  {}, false, false);
}

// A null record leaves the last display. Otherwise 1 of 3 tokens shows "(1/3)" and the button, 0
// of 3 shows "(0/3)" and the warning, and a total of 0 shows the red text with both hidden.
void PeeragesTab::entertainCDChange(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    _entertainSimpleVo = record;
    if (!record) return;
    if (record->token_total != 0) {
        goldtokenText->setText(u"(" + rt::numberToString(record->tokens) + u"/" + rt::numberToString(record->token_total) +
                               u")");
        // Set again each time, because the other branch may have left the text red.
        goldtokenText->setTextColor(0xFFFFFF);
        const bool left = record->tokens != 0;
        goldReportBtn->setVisible(left);
        woring2Text->setVisible(!left);
    } else {
        goldtokenText->setText(lang(u"201127"));
        goldtokenText->setTextColor(0xFF0000);
        goldReportBtn->setVisible(false);
        woring2Text->setVisible(false);
    }
}

void PeeragesTab::goldenReporHandler(rt::MouseEvent&) {
    using gameUI::setting::AutoBuySettingManager;
    // The price goes in twice, as text for the question and as the amount to pay. The event is
    // sent from the callback, which captures nothing and so does not depend on the tab still
    // existing.
    PayPanel::showPayPanel(utils::StringUtil::substitute(lang(u"201128"), rt::numberToString(_goldReportPrice)),
                           static_cast<std::int32_t>(_goldReportPrice),
                           [] { dispatch(rt::make<events::governor::PeeragesEntertainEvent>()); },
                           AutoBuySettingManager::GOVERNOR_PEERAGESTAB_GOLDREPORT, AutoBuySettingManager::FUNCTION, 1);
}

// Only announces the close; hiding the tab is left to whoever listens.
void PeeragesTab::backHandler(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

// The top edge of the button, 4 left of its middle, in global coordinates: x 200, width 80 and y
// 300 give the local point (236, 300). Null while professionReview has the button hidden for lack
// of tokens.
rt::Ref<rt::Point> PeeragesTab::getReportBtnPoint() {
    if (!reportBtn->visible()) return nullptr;
    return rt::make<rt::Point>(localToGlobal(rt::Point(reportBtn->x() + reportBtn->width() / 2 - 4, reportBtn->y())));
}

}  // namespace game::module::governor
