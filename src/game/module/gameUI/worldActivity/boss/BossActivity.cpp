/*
 * Shows the harbour boss's icon while the fight can still be joined and leads the player to its
 * harbour. show checks the boss, the remaining time, the scene and the feature, then attaches the
 * listeners; the updates on the main channel set _timeLeft and the caption, and one of 0 hides the
 * icon. Hover and click read the boss from the model at that moment, so they follow a change of
 * boss without being attached again.
 */
#include "game/module/gameUI/worldActivity/boss/BossActivity.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/navigate/BossHarborToolTip.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/utils/Glow.h"
#include "rt/tween/TweenVars.h"
#include "rt/tween/TweenMax.h"
#include "rt/BitmapFilter.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::worldActivity::boss {

RT_DEFINE_CLASS(BossActivity, "game.module.gameUI.worldActivity.boss.BossActivity") {
    c.var(u"activity", &BossActivity::activity).var(u"titleText", &BossActivity::titleText);
}

namespace {

// The result can be null, which callers test before they ask for bossInfo.
rt::Ref<IGameUI> hud() {
    const auto& ui = common::Common::ui();
    return ui->iGameUI();
}

// Null when the static table is absent or gives no harbour for the id, so callers test it before
// use.
rt::Ref<vo::harbor::HarborSimpleVO> harbourOf(std::uint32_t id) {
    const auto table = common::StaticData::getInstance()->harborsStaticData();
    return table ? table->getValueByKey(rt::Value(id)).as<vo::harbor::HarborSimpleVO>() : nullptr;
}

}  // namespace

BossActivity::BossActivity() {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"bossActivity");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    // The battle object is taken once, here, while its bossVO is read anew at each use. If it is
    // null now, show ends in hide for the life of this icon.
    _vo = model::BossModelLocator::getInstance()->bossBattleVO;
}

void BossActivity::show() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    const auto h = hud();
    const auto info = h ? h->bossInfo() : nullptr;
    const bool scene = main && (main->nowScene() == static_cast<std::int32_t>(common::SceneName::MAIN_HARBOR) ||
                                main->nowScene() == static_cast<std::int32_t>(common::SceneName::MAIN_CITY));
    // The conditions hold together: a boss with life 1 but bossLeftTime 0 is not running, nor is
    // one with time left while the player is in another scene. Because scene requires main, main
    // is not null after the early return, and the line that reads bossWorldGameSimpleVO relies on
    // that.
    const bool running = boss && boss->life > 0 && info && info->bossLeftTime() > 0 && scene;
    if (!running ||
        !model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::HARBOR_BOSS)) {
        hide();
        return;
    }
    // Dropping the old handlers first keeps a repeated show from attaching them twice, which would
    // run each click twice.
    _mouse.clear();
    _mouse.on(*activity, rt::MouseEvent::MOUSE_OUT, this, &BossActivity::onOut);
    _mouse.on(*activity, rt::MouseEvent::MOUSE_OVER, this, &BossActivity::onOver);
    _mouse.on(*activity, rt::MouseEvent::CLICK, this, &BossActivity::onClick);
    utils::WorldGameActivityManager::getInstance()->initIConHandler(activity, main->bossWorldGameSimpleVO());
    setVisible(true);
    reviewActivityColumn();
    auto channel = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN);
    // Off before on, for the same reason: one update then calls onTimeUpdate once.
    _listeners.off(*channel, u"bossCDUpdate", this, &BossActivity::onTimeUpdate);
    _listeners.on(*channel, u"bossCDUpdate", this, &BossActivity::onTimeUpdate);
}

void BossActivity::hide() {
    // The mouse handlers stay attached to the invisible icon; the next successful show replaces
    // them.
    setVisible(false);
    if (auto channel = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN))
        _listeners.off(*channel, u"bossCDUpdate", this, &BossActivity::onTimeUpdate);
    _timeLeft = 0;
    reviewActivityColumn();
}

void BossActivity::onTimeUpdate(rt::Event& e) {
    auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    _timeLeft = event ? rt::toNumber(event->data) : 0;
    // hide also drops the listener for the update being handled, so no later one arrives until
    // show attaches it again.
    if (!(_timeLeft != 0)) {
        hide();
        return;
    }
    // The limit itself is still green: 600000 ms gives green and 599000 gives red.
    const rt::String colour = _timeLeft >= WARNING_MS ? u"5ce44e" : u"ff1e00";
    const auto h = hud();
    const auto info = h ? h->bossInfo() : nullptr;
    // Without the boss widget the life part is empty and the time stands alone.
    const rt::String life = info ? info->getNumLife() : rt::String(u"");
    titleText->setHtmlText(life + vo::item::ItemBasicVO::getColor(
                                      utils::GameFormat::getTimeStringByMillisecond(_timeLeft), colour, false));
}

void BossActivity::onOver(rt::MouseEvent&) {
    utils::glow::hover(activity, 1);
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    // The glow is already on by now, so a boss without a harbour id still glows but brings up no
    // tip.
    if (!boss || boss->harbor_id == 0) return;
    if (auto harbour = harbourOf(boss->harbor_id)) navigate::BossHarborToolTip::getInstance()->setData(harbour);
}

void BossActivity::onOut(rt::MouseEvent&) {
    navigate::BossHarborToolTip::getInstance()->removeEvent();
    utils::glow::hover(activity, 0);
}

void BossActivity::onClick(rt::MouseEvent&) {
    const auto boss = _vo ? _vo->bossVO() : nullptr;
    // Life and time are both needed, since either can run out first. _timeLeft counts only what an
    // update has brought since the last hide, so it is 0 before the first one and the click then
    // gives the message.
    if (!boss || !(boss->life > 0) || !(_timeLeft > 0)) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"2501018")), u"");
        return;
    }
    const auto& main = model::MainModelLocator::getInstance()->main;
    // With the fleet in harbour 7 and the boss in harbour 7 there is nowhere to sail, so the click
    // ends silently.
    if (main && main->harbor() && main->harbor()->harbor_id == boss->harbor_id) return;
    if (auto harbour = harbourOf(boss->harbor_id)) navigate::showNavigate(static_cast<std::int32_t>(harbour->harbor_id));
}

}  // namespace game::module::gameUI::worldActivity::boss
