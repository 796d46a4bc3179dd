/*
 * Shows another player's posts and the officers holding them. setValue keeps the role, startup
 * binds to otherJobsHashMap and requests that player's partners, and the binding hands the map to
 * setJobs, which rebuilds the cells. Post cells live in _jobList, while officer cells are children
 * of the window itself, found again by names made from the post's index. Hovering opens the shared
 * tip panels, and reset takes down cells, listeners and tips.
 */
#include "game/module/partners/PartnerUserWindow.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/display/GameTextField.h"
#include "game/events/partners/GetOtherRolePartnersEvent.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/partners/JobTipPanel.h"
#include "game/module/partners/JobsItem.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/PostItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::partners {

RT_DEFINE_CLASS(PartnerUserWindow, "game.module.partners.PartnerUserWindow") {
    c.var(u"backUpBtn", &PartnerUserWindow::backUpBtn).var(u"nickNameText", &PartnerUserWindow::nickNameText);
}

using vo::partners::JobSimpleVO;
using vo::partners::PartnerSimpleVO;

namespace {

rt::String postedName(std::size_t index) { return u"tempJ" + rt::numberToString(static_cast<double>(index)); }

}  // namespace

void PartnerUserWindow::show(const rt::Value& role) { open<PartnerUserWindow>(role); }

PartnerUserWindow::PartnerUserWindow(Token)
    : SinglePanel1(common::lang(u"610104"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, WIDTH, HEIGHT, u"singlePanel2") {
    setName(u"partnerUserWindow");
}

void PartnerUserWindow::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_GAME_UI(), u"partnerUserWindow/partner");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _jobList = layout.place(rt::make<rt::Sprite>(), u"jobList", *this);
    _main = model::PartnersModelLocator::getInstance()->partnersVO;
    // Another player's posts: the player's own jobsHashMap stays as it is.
    _bindings.setter(_main, u"otherJobsHashMap", [this](const rt::Value& v) { setJobs(v.as<utils::HashMap>()); });
    // The binding is only prepared here; it stays off until startup, so a hidden window does not
    // react to the map.
    _bindings.unbind();
}

void PartnerUserWindow::setValue(const rt::Value& value) {
    _otherRoleVO = value.as<vo::main::RoleVO>();
    nickNameText->setHtmlText(_otherRoleVO ? com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(_otherRoleVO->nickname) : rt::String(u""));
    SinglePanel1::setValue(value);
}

void PartnerUserWindow::startup() {
    SinglePanel1::startup();
    // Bound before the request goes out, so the map that arrives in answer reaches setJobs.
    _bindings.bind();
    // Without a role there is no uid to ask for, and nothing is sent.
    if (_otherRoleVO)
        mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                        rt::make<events::partners::GetOtherRolePartnersEvent>(_otherRoleVO->uid));
    _listeners.on(*backUpBtn, rt::MouseEvent::CLICK, this, &PartnerUserWindow::backHandle);
}

void PartnerUserWindow::reset() {
    SinglePanel1::reset();
    _bindings.unbind();
    _cellListeners.clear();
    // Officer cells are not in _jobList, so clearing the list would leave them behind. The count
    // comes from _destionArry, which therefore may be cleared only afterwards.
    removePosted(_destionArry.size());
    _jobList->removeChildren();
    _destionArry.clear();
    // existing() is used so that closing the window does not create a tip just to hide it.
    if (auto tip = JobTipPanel::existing()) tip->removeEvent();
    if (auto card = PatnerTipPanel::existing()) card->removeEvent();
    _listeners.clear();
}

rt::Ref<PostItem> PartnerUserWindow::posted(std::size_t index) const {
    return rt::as<PostItem>(getChildByName(postedName(index)));
}

void PartnerUserWindow::removePosted(std::size_t count) {
    // The inner loop repeats until no child bears the name, so duplicates under one index go too.
    for (std::size_t i = 0; i < count; ++i)
        while (auto cell = posted(i)) removeChild(cell);
}

void PartnerUserWindow::setJobs(const rt::Ref<utils::HashMap>& value) {
    _jobList->removeChildren();
    if (!value || value->length() == 0) return;
    _cellListeners.clear();
    // The larger of the old and new counts covers both sets: 8 posts before and 5 now clears
    // tempJ0 to tempJ7.
    removePosted(std::max(_destionArry.size(), static_cast<std::size_t>(value->length())));
    _destionArry.clear();
    const auto places = ui::Layout::of(common::Constants::UIC_PARTNERS(), u"jobsList");
    for (int l = 0; l < value->length(); ++l) {
        auto job = value->getValueByIndex(l).as<JobSimpleVO>();
        // A skipped entry uses up no index. If the second of three entries is not a post, the
        // third becomes number 1, matching its place in _destionArry.
        if (!job) continue;
        auto cell = rt::make<JobsItem>(job);
        // The post's name picks its place in the layout. This has to come before setJobPosition,
        // which copies the cell's coordinates.
        places.place(cell, job->name, *_jobList, job->name);
        utils::Log::print(this, u"post " + cell->name());
        _destionArry.push_back(cell);
        if (job->partner) setJobPosition(job->partner, *cell, _destionArry.size() - 1);
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OVER, this, &PartnerUserWindow::jobMouseOver);
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OUT, this, &PartnerUserWindow::jobMouseOut);
    }
}

// Lays the officer's cell over the post's, first removing whatever still holds that index.
void PartnerUserWindow::setJobPosition(const rt::Ref<PartnerSimpleVO>& partner, JobsItem& job, std::size_t index) {
    while (auto old = posted(index)) removeChild(old);
    auto cell = rt::make<PostItem>();
    cell->setData(rt::Value(partner));
    cell->setName(postedName(index));
    // The post's position is relative to _jobList but the officer's cell sits in the window, so
    // the list's offset is added: a post at 100 in a list at 20 gives 120.
    cell->setX(job.x() + _jobList->x());
    cell->setY(job.y() + _jobList->y());
    cell->nameText->setVisible(false);
    addChild(cell);
    job.holderLaidOver();
    // This window only displays the officers, so the cell shows no hand cursor.
    cell->setButtonMode(false);
    _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OVER, this, &PartnerUserWindow::mouseOver);
    _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OUT, this, &PartnerUserWindow::mouseOut);
}

// Takes the same path as the panel's close button.
void PartnerUserWindow::backHandle(rt::MouseEvent&) { click_closeBtn(); }

void PartnerUserWindow::jobMouseOver(rt::MouseEvent& e) {
    auto* cell = e.currentTargetAs<JobsItem>();
    if (cell && cell->jobVO()) JobTipPanel::getInstance()->setData(cell->jobVO());
}

// Outside the application build, leaving a post closes the officer's card as well as the post tip.
void PartnerUserWindow::jobMouseOut(rt::MouseEvent&) {
    if (auto tip = JobTipPanel::existing()) tip->removeEvent();
    if (!common::AppConfig::isApp())
        if (auto card = PatnerTipPanel::existing()) card->removeEvent();
}

// The application build opens no card on hover. Elsewhere the officer is read back from the data
// given to the cell in setJobPosition.
void PartnerUserWindow::mouseOver(rt::MouseEvent& e) {
    if (common::AppConfig::isApp()) return;
    auto* cell = e.currentTargetAs<PostItem>();
    if (auto partner = cell ? cell->data().as<PartnerSimpleVO>() : nullptr) PatnerTipPanel::getInstance()->setData(partner);
}

void PartnerUserWindow::mouseOut(rt::MouseEvent&) {
    if (common::AppConfig::isApp()) return;
    if (auto card = PatnerTipPanel::existing()) card->removeEvent();
}

}  // namespace game::module::partners
