/*
 * Compares the role's peerage rung with the next one and runs the single button that promotes or
 * collects the salary. Data comes from two models: the role feeds roleUpdate, which fills both
 * columns and keeps the two rungs, and the peerage state feeds salaryUpdate, which sets the button
 * and the story marks. Clicks go out as events on the governor channel. The bindings stay from
 * construction on, while the click listeners exist only between startup and reset.
 */
#include "game/module/governor/PromotionPeerageTab.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/governor/GetPeeragesEvent.h"
#include "game/events/governor/PeerageSalaryEvent.h"
#include "game/events/governor/PeeragesPromoteEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/story/StoryOpener.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/governor/PeeragesVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"

namespace game::module::governor {

RT_DEFINE_CLASS(PromotionPeerageTab, "game.module.governor.PromotionPeerageTab") {
    using T = PromotionPeerageTab;
    // needStory is not in this list: the constructor makes that link and places it itself.
    c.var(u"promotionBtn", &T::promotionBtn)
        .var(u"cancelBtn", &T::cancelBtn)
        .var(u"nowPeeragesText", &T::nowPeeragesText)
        .var(u"NPeerageText", &T::NPeerageText)
        .var(u"NTopText", &T::NTopText)
        .var(u"NShipText", &T::NShipText)
        .var(u"NPartnerText", &T::NPartnerText)
        .var(u"NRouteNumText", &T::NRouteNumText)
        .var(u"peerageInfoText", &T::peerageInfoText)
        .var(u"nextPeeragesText", &T::nextPeeragesText)
        .var(u"PpeerageText", &T::PpeerageText)
        .var(u"PTopText", &T::PTopText)
        .var(u"PShipText", &T::PShipText)
        .var(u"PPartnerText", &T::PPartnerText)
        .var(u"PRouteNumText", &T::PRouteNumText)
        .var(u"needMilitaryText", &T::needMilitaryText)
        .var(u"woringText", &T::woringText)
        .var(u"militaryOk", &T::militaryOk)
        .var(u"militaryNo", &T::militaryNo)
        .var(u"storyOk", &T::storyOk)
        .var(u"storyNo", &T::storyNo);
}

using common::lang;

namespace {

// Read anew at each call, and it can be null, so every caller tests it first.
const rt::Ref<vo::governor::PeeragesVO>& peerages() { return model::GovernorModelLocator::getInstance()->peeragesVO; }

rt::String num(std::uint32_t n) { return rt::numberToString(n); }

void dispatch(const rt::Ref<mvc::control::MvcEvent>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GOVERNOR, e);
}

}  // namespace

PromotionPeerageTab::PromotionPeerageTab() {
    const auto config = ui::Layout::of(common::Constants::UIC_GOVERNOR(), u"promotionPeerageTab");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text,
                                ui::Layout::Kind::Button});
    // A model that is absent at this moment gets no binding later; startup then still reads
    // whatever is there when the tab is shown.
    if (const auto& main = model::MainModelLocator::getInstance()->main)
        _bindings.setter(main, u"role", this, &PromotionPeerageTab::roleUpdate);
    if (const auto& p = peerages()) {
        _bindings.setter(p, u"salary_left_seconds", [this](const rt::Value& v) { salaryUpdate(rt::toUint32(v)); });
        // The signal's own value is ignored and the seconds are read again: the promote and story
        // flags can change while the seconds stay the same, and the button must still be redrawn.
        _bindings.setter(p, u"salaryUpdate",
                         [this](const rt::Value&) { salaryUpdate(peerages() ? peerages()->salary_left_seconds() : 0); });
    }
    needStory = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"needStory", *this, u"needStory");
    woringText->setText(lang(u"201227"));
    woringText->setVisible(false);
}

// Asks for fresh state, then draws at once from what the models already hold, so the tab does not
// wait for the answer; later changes arrive through the bindings.
void PromotionPeerageTab::startup() {
    GameSprite::startup();
    dispatch(rt::make<events::governor::GetPeeragesEvent>());
    if (const auto& main = model::MainModelLocator::getInstance()->main) roleUpdate(rt::Value(main->role()));
    salaryUpdate(peerages() ? peerages()->salary_left_seconds() : 0);
    _shownListeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &PromotionPeerageTab::backHandler);
    _shownListeners.on(*promotionBtn, rt::MouseEvent::CLICK, this, &PromotionPeerageTab::toPromotHandler);
    _shownListeners.on(*needStory, rt::MouseEvent::CLICK, this, &PromotionPeerageTab::needStoryHandler);
}

void PromotionPeerageTab::reset() {
    GameSprite::reset();
    // Without this, the next startup would add the handlers a second time and one click would send
    // two requests.
    _shownListeners.clear();
    woringText->setVisible(false);
}

// Blanks the texts before each redraw, so that a missing role, rung or story leaves no text of the
// previous one behind.
void PromotionPeerageTab::clear() {
    for (const auto& f : {nowPeeragesText, nextPeeragesText, needMilitaryText, NPeerageText, PpeerageText, NTopText,
                          NShipText, NPartnerText, NRouteNumText, PTopText, PShipText, PPartnerText, PRouteNumText,
                          peerageInfoText})
        f->setText(u"");
    needStory->setHtmlText(u"");
}

// Keeps the two rungs for needStoryHandler as well as drawing them. A null role stops after the
// clearing and leaves the kept rungs as they were.
void PromotionPeerageTab::roleUpdate(const rt::Value& value) {
    clear();
    const auto role = value.as<vo::main::RoleVO>();
    if (!role) return;
    _nowPreeagesVO = role->peerage();
    _nextPreeagesVO = role->nextPeerage();
    // Without a rung of its own (no static table) there is nothing to compare with.
    if (!_nowPreeagesVO) return;
    const auto& now = _nowPreeagesVO;
    nowPeeragesText->setText(now->title + u"(" + num(now->level) + u")");
    NPeerageText->setText(now->title);
    if (_nextPreeagesVO) {
        const rt::Value story = _nextPreeagesVO->requireStory();
        // A next rung without a required story leaves the link blank, as clear() made it.
        if (!story.isNullish())
            needStory->setHtmlText(
                com::norrik::utils::MyString::getEventHtmlString(rt::toString(rt::getProperty(story, u"title")), u"#"));
    }
    NTopText->setText(num(now->max_level));
    NShipText->setText(num(now->max_ships));
    NPartnerText->setText(num(now->max_partners));
    NRouteNumText->setText(num(now->max_traderoute));
    peerageInfoText->setText(now->introduction);
    if (const auto& next = _nextPreeagesVO) {
        nextPeeragesText->setText(next->title + u"(" + num(next->level) + u")");
        needMilitaryText->setText(utils::GameFormat::getMyriadNumber2(next->require_military));
        PpeerageText->setText(next->title);
        PTopText->setText(num(next->max_level));
        PShipText->setText(num(next->max_ships));
        PPartnerText->setText(num(next->max_partners));
        PRouteNumText->setText(num(next->max_traderoute));
        // Equality is not enough: with 5000 required, a role with 5000 fails and one with 5001
        // passes.
        const bool met = next->require_military < role->military;
        militaryOk->setVisible(met);
        militaryNo->setVisible(!met);
    } else {
        nextPeeragesText->setText(lang(u"201117"));
        storyNo->setVisible(false);
        storyOk->setVisible(false);
    }
}

// Chooses one of three button states, and the promote flag wins over the seconds. With the flag
// off, 3600 seconds give a disabled promote button with a tip, and 0 seconds give an enabled
// salary button. Without a peerage model the label and enabled state stay as they were.
void PromotionPeerageTab::salaryUpdate(std::uint32_t seconds) {
    promotionBtn->setVisible(true);
    // Only the waiting state sets a tip, so the old one is removed first; otherwise it would
    // remain on an enabled button.
    utils::ToolTipUtil::clear(promotionBtn);
    if (const auto& p = peerages()) {
        if (p->is_allow_promote) {
            promotionBtn->setLabel(lang(u"201115"));
            promotionBtn->setEnabled(true);
        } else if (seconds != 0) {
            promotionBtn->setLabel(lang(u"201115"));
            promotionBtn->setEnabled(false);
            utils::ToolTipUtil::getInstance(promotionBtn)->setToolTip(lang(u"201226"));
            woringText->setVisible(true);
        } else {
            promotionBtn->setLabel(lang(u"201118"));
            promotionBtn->setEnabled(true);
            woringText->setVisible(false);
        }
        storyOk->setVisible(p->is_story_complete);
        storyNo->setVisible(!p->is_story_complete);
    }
    // Comes last so that the guide looks at the button after its label is settled;
    // getPromotionBtnPoint goes by that label.
    guide::GuideManager::getInstance()->checkData();
}

// Tests the same flag that chose the label, so the request matches what the button offers, then
// redraws from the model as it stands after the dispatch.
void PromotionPeerageTab::toPromotHandler(rt::MouseEvent&) {
    const auto& p = peerages();
    if (!p) return;
    if (p->is_allow_promote)
        dispatch(rt::make<events::governor::PeeragesPromoteEvent>());
    else
        dispatch(rt::make<events::governor::PeerageSalaryEvent>(false));
    salaryUpdate(p->salary_left_seconds());
}

void PromotionPeerageTab::needStoryHandler(rt::MouseEvent&) {
    // At the top of the ladder there is no next rung, and the click does nothing.
    if (_nextPreeagesVO) story::showStory(_nextPreeagesVO->require_story_id);
}

// The tab does not close anything itself; it only announces the wish to its listeners.
void PromotionPeerageTab::backHandler(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

rt::Ref<rt::Point> PromotionPeerageTab::getPromotionBtnPoint() {
    if (!promotionBtn->visible()) return nullptr;
    // The point is on the button's top edge, 4 left of its middle, turned into global coordinates:
    // a button at x 100 and 80 wide gives a local x of 100 + 40 - 4 = 136.
    const auto p = rt::make<rt::Point>(
        localToGlobal(rt::Point(promotionBtn->x() + promotionBtn->width() / 2 - 4, promotionBtn->y())));
    const rt::String label = promotionBtn->label();
    if (label == lang(u"201115"))
        guide::GuideManager::getInstance()->guideOperate(p, u"040247", 3, 2);
    else if (label == lang(u"201118"))
        guide::GuideManager::getInstance()->guideOperate(p, u"040274", 3, 2);
    return nullptr;
}

}  // namespace game::module::governor
