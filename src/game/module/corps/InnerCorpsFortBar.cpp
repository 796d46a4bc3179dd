/*
 * Keeps the fort bar in step with two sources. The count-down event drives leftTimeUpdate, which
 * redraws the bar from the current fort and decides whether it shows at all. Boss records go into
 * _lifeArray, from which lifeGoEvent plays one at a time and onBossLifeComplete moves on to the
 * next. lifeMovieComplete is the gate: it is false while a number rolls, and an exit that left it
 * false would stall the queue. Both paths meet in the boss's life, which lifeGoEvent writes and
 * leftTimeUpdate reads.
 */
#include "game/module/corps/InnerCorpsFortBar.h"

#include <algorithm>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/ICorps.h"
#include "game/module/fight/AttackNumberText.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::corps {

using B = InnerCorpsFortBar;
RT_DEFINE_CLASS(InnerCorpsFortBar, "game.module.corps.InnerCorpsFortBar") {
    c.constructible()
        .var(u"lifeBar", &B::lifeBar)
        .var(u"titleText", &B::titleText)
        .var(u"timeText", &B::timeText)
        .var(u"lifeText", &B::lifeText)
        .var(u"warningText", &B::warningText)
        .var(u"buffBtn", &B::buffBtn);
}

using common::lang;
using vo::item::ItemBasicVO;

namespace {

rt::Ref<vo::corps::CorpsVO> corpsVO() { return model::CorpsModelLocator::getInstance()->corpsVO; }
rt::Ref<vo::main::MainVO> mainVO() { return model::MainModelLocator::getInstance()->main; }

void html(const rt::Ref<display::GameTextField>& field, const rt::String& text) { field->setHtmlText(text); }

rt::Ref<vo::corps::CorpsFortVO> fort() {
    const auto vo = corpsVO();
    return vo ? vo->currentFort() : nullptr;
}

// The scene is current and shows its inner map.
bool innerShown() {
    // lifeGoEvent asks this before it touches a record and again before it draws, so no damage
    // number appears over another screen.
    const auto main = mainVO();
    if (!main || main->nowScene() != common::SceneName::CORPS) return false;
    const auto& ui = common::Common::ui();
    const auto scene = ui->iCorps();
    return scene && scene->getInner();
}

rt::String lifeString(double percent) { return u"(" + rt::toString(rt::Value(percent)) + u"%)"; }

}  // namespace

InnerCorpsFortBar::InnerCorpsFortBar() {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_CORPS(), u"corps/innerCorpsFortBar");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text, Layout::Kind::Button});
    const auto position = layout.entry(u"bossBloodPosition");
    _bloodX = position.integer(u"x");
    _bloodY = position.integer(u"y");
    setLifeBar(1);
    html(warningText, lang(u"2501017"));
    if (auto channel = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN))
        _listeners.on(*channel, u"guildGameCDUpdate", this, &B::leftTimeUpdate);
    _listeners.on(*buffBtn, rt::MouseEvent::MOUSE_OVER, this, &B::buffBtnMouseOverHandler);
    _listeners.on(*buffBtn, rt::MouseEvent::MOUSE_OUT, this, &B::buffBtnMouseOutHandler);
}

// Rounds down, then clamps: 505 of 1000 gives frame 50, while 3 of 1000 gives 0 and is raised to
// 1. The negated test also catches a total that is NaN.
std::int32_t InnerCorpsFortBar::barFrame(double life, double totalLife) {
    if (!(totalLife > 0) || !std::isfinite(life)) return 1;
    return static_cast<std::int32_t>(std::clamp(std::floor(life * 100 / totalLife), 1.0, 100.0));
}

// Cuts to tenths without rounding up: 1999 of 2000 gives 99.9, so a damaged boss never reads as
// 100. There is no upper clamp.
double InnerCorpsFortBar::percent(double life, double totalLife) {
    if (!(totalLife > 0) || !std::isfinite(life)) return 0;
    return std::floor(life * 1000 / totalLife) / 10;
}

void InnerCorpsFortBar::setLifeBar(std::int32_t frame) {
    // The clamp matters for lifeGoEvent, which passes a plain floored per cent, and that is 0 for
    // a life below 1 per cent.
    lifeBar->gotoAndStop(rt::Value(std::clamp(frame, 1, 100)));
}

bool InnerCorpsFortBar::checkBoss(const rt::String& id) const {
    const auto f = fort();
    return f && f->boss && id == rt::toString(rt::Value(f->boss->boss_id));
}

void InnerCorpsFortBar::leftTimeUpdate(rt::Event& e) {
    auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    // An event of another type gives NaN, which fails the test below like an expired time and
    // hides the bar.
    timeLeft = event ? rt::toNumber(event->data) : std::numeric_limits<double>::quiet_NaN();
    if (!(timeLeft > 0)) {
        html(timeText, ItemBasicVO::getColor(lang(u"3000019"), u"ff1e00"));
        hide();
        return;
    }
    // The colour changes at ten minutes: 600000 ms still uses 5ce44e, 599999 uses ff1e00.
    const rt::String time =
        ItemBasicVO::getColor(utils::GameFormat::getTimeStringByMillisecond(timeLeft), timeLeft >= 600000 ? u"5ce44e" : u"ff1e00");
    const auto main = mainVO();
    if (const auto game = main ? main->guildWorldGameSimpleVO() : nullptr) {
        using utils::WorldGameActivityManager;
        // These titles are provisional. A living boss replaces them further down; otherwise they
        // stay on the bar while it fades out.
        if (game->category == WorldGameActivityManager::GAME_CATEGORY_CORPS_BID) {
            html(titleText, lang(u"3000011"));
        } else if (game->category == WorldGameActivityManager::GAME_CATEGORY_CORPS) {
            html(titleText, lang(u"3000018"));
            html(timeText, lang(u"2501008") + time);
        }
    }
    const auto f = fort();
    // The life test is negated so that NaN counts as no living boss.
    if (!f || !f->boss || f->boss->boss_id == 0 || !(f->boss->life > 0)) {
        hide();
        return;
    }
    const auto& boss = f->boss;
    // A boss without a static record has no title to show.
    html(titleText, boss->bossSimpleVO() ? boss->bossSimpleVO()->title : rt::String::empty());
    numLife = percent(boss->life, boss->total_life);
    html(timeText, lang(u"2501008") + time);
    html(lifeText, lifeString(numLife));
    setLifeBar(barFrame(boss->life, boss->total_life));
    buffBtn->setVisible(f->effects && f->effects->length() > 0);
    show();
}

void InnerCorpsFortBar::updateBossInfo(const rt::Ref<vo::corps::CorpsAttackSimpleVO>& vo) {
    // A null record is queued as well; lifeGoEvent discards it when it reaches the head.
    _lifeArray.push_back(vo);
    if (!_lifeArray.empty() && lifeMovieComplete) lifeGoEvent();
}

void InnerCorpsFortBar::lifeGoEvent() {
    if (!lifeMovieComplete) return;
    lifeMovieComplete = false;
    const auto f = fort();
    // The queue is kept, here and for another boss's record below. Nothing retries by itself: the
    // next updateBossInfo call starts it again.
    if (_lifeArray.empty() || !f || !f->boss || !innerShown()) {
        lifeMovieComplete = true;
        return;
    }
    const auto& boss = f->boss;
    const auto head = _lifeArray.front();
    // A record whose life is no number says nothing: it goes.
    if (!head || !std::isfinite(head->life)) {
        // The gate must be open before the recursive call, which would otherwise return at once.
        // Each round removes one record, so the recursion ends.
        _lifeArray.erase(_lifeArray.begin());
        lifeMovieComplete = true;
        lifeGoEvent();
        return;
    }
    if (head->id != rt::toString(rt::Value(boss->boss_id))) {
        lifeMovieComplete = true;
        return;
    }
    // The fatal blow rolls no number. Storing the life is what makes the next count-down event
    // hide the bar.
    if (!(head->life > 0)) {
        _lifeArray.clear();
        lifeMovieComplete = true;
        if (checkBoss(head->id)) boss->life = head->life;
        return;
    }
    // An equal life passes: with 700 stored, a record of 900 is dropped, but one of 700 still
    // rolls its number.
    if (head->life > boss->life) {
        _lifeArray.erase(_lifeArray.begin());
        lifeMovieComplete = true;
        lifeGoEvent();
        return;
    }
    if (checkBoss(head->id)) boss->life = head->life;
    // Text and bar move only on real damage. A life of 456 out of 1000 shows (45.6%) on frame 45.
    if (head->bloods > 0) {
        const double p = percent(head->life, boss->total_life);
        html(lifeText, lifeString(p));
        setLifeBar(rt::toInt32(std::floor(p)));
    }
    // Damage is drawn as a negative number, so bloods of 250 become -250. The clamp comes before
    // the cast because converting a double outside the integer's range is undefined.
    const auto value = std::isfinite(head->bloods) ? static_cast<std::int32_t>(std::clamp(-head->bloods, -2147483647.0, 2147483647.0)) : 0;
    // A record without damage draws no number, so nothing would call back: it ends at once.
    if (!innerShown() || value == 0) {
        onBossLifeComplete();
        return;
    }
    // The layout position is meant for a 1000 by 600 stage and moves by half the excess: on a
    // stage 1200 wide, x 300 becomes 400.
    const auto x = static_cast<std::int32_t>(_bloodX + (common::CommonNew::gameStageWidth() - 1000) / 2);
    const auto y = static_cast<std::int32_t>(_bloodY + (common::CommonNew::gameStageHeight() - 600) / 2);
    // The call-back is what advances the queue once the number has finished.
    fight::AttackNumberText::getInstance()->show(value, x, y, rt::weakly(this, &B::onBossLifeComplete), 0.5, 30);
}

// The finished record goes before the next is looked at, or the same number would roll again.
// lifeGoEvent calls this directly for a record that draws nothing.
void InnerCorpsFortBar::onBossLifeComplete() {
    if (!_lifeArray.empty()) _lifeArray.erase(_lifeArray.begin());
    lifeMovieComplete = true;
    if (!_lifeArray.empty()) lifeGoEvent();
}

void InnerCorpsFortBar::buffBtnMouseOverHandler(rt::MouseEvent&) {
    const auto f = fort();
    if (!f || !f->effects || f->effects->length() == 0) return;
    const auto vo = corpsVO();
    const bool defence = vo && vo->corpsInfoVO() && vo->corpsInfoVO()->corps_type == vo::corps::CorpsInfoVO::DEFENCE;
    rt::String tip = ItemBasicVO::getColor(lang(defence ? u"3000083" : u"3000093"), u"ffc600", true) + u"\n" +
                     f->effectString().replaceAll(u"0b7200", u"00fe00");
    if (!defence) tip = tip + lang(u"3000141");
    gameUI::ItemBlessTipPanel::getInstance()->setString(tip);
}

void InnerCorpsFortBar::buffBtnMouseOutHandler(rt::MouseEvent&) { gameUI::ItemBlessTipPanel::getInstance()->removeEvent(rt::null); }

// The count-down calls this on each update with a living boss; the test keeps it from starting a
// new fade every time. autoAlpha switches visible along with alpha, which is what show and hide
// test.
void InnerCorpsFortBar::show() {
    if (visible()) return;
    rt::tween::TweenMax::to(self<InnerCorpsFortBar>(), 1, {{u"autoAlpha", 1}});
}

void InnerCorpsFortBar::hide() {
    if (!visible()) return;
    rt::tween::TweenMax::to(self<InnerCorpsFortBar>(), 1, {{u"autoAlpha", 0}});
}

}  // namespace game::module::corps
