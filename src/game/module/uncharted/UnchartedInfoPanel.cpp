#include "game/module/uncharted/UnchartedInfoPanel.h"

#include <cstdint>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/HtmlText.h"
#include "rt/Singletons.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedInfoPanel, "game.module.uncharted.UnchartedInfoPanel") {
    c.var(u"imgLoad", &UnchartedInfoPanel::imgLoad);
}

namespace {

struct Gate : rt::Object {
    bool open = true;
};

double scale() {
    const double s = common::AppConfig::APP_GOLBA_SCALE();
    return s > 0 ? s : 1;
}

}  // namespace

bool& UnchartedInfoPanel::canMove() { return rt::Singletons::instance<Gate>([] { return rt::make<Gate>(); })->open; }

UnchartedInfoPanel::UnchartedInfoPanel(Token) { setName(u"unchartedInfoPanel"); }

void UnchartedInfoPanel::onCreated(Token) {
    const auto layout = ui::Layout::of(common::Constants::UIC_UNCHARTED(), u"unchartedInfoPanel");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::Button});

    imgLoad = placePortrait(layout, u"imgLoad");
    buildPrompt(layout);
    setScaleX(scale());
    setScaleY(scale());
}

void UnchartedInfoPanel::show(const rt::Value&) {
    takeDown(existing());
    timeOutShow();
    const auto& locator = *model::MainModelLocator::getInstance();
    if (locator.main && locator.main->nowScene() == static_cast<std::int32_t>(common::SceneName::UNCHARTED))
        if (const auto module = Uncharted::existing()) module->setMouseChildren(false);
}

void UnchartedInfoPanel::timeOutShow() {
    const bool first = !exists();
    const auto& panel = getInstance();
    const auto& ui = common::Common::ui();
    if (first) ui->centerToStage(panel, PANEL_WIDTH * scale(), PANEL_HEIGHT * scale());
    panel->enter(true);
}

void UnchartedInfoPanel::loadPictures() { imgLoad->loadElement(utils::ImgUrlUtil::getGeneralPic(PORTRAIT)); }

rt::String UnchartedInfoPanel::eventDetail() const { return model::MainModelLocator::getInstance()->unchartedEventDetail; }

void UnchartedInfoPanel::confirm() {
    canMove() = true;
    const auto& locator = *model::MainModelLocator::getInstance();
    const rt::String event = locator.unchartedEvent;
    if (event == EVENT_BATTLE) {
        // No step until the module is shown again, on the battle's way back.
        canMove() = false;
        fight::showFight(rt::null, locator.unchartedBattleID, nullptr, true, false, u"", u"", false);
    } else if (!quietKind(event)) {
        components::Alert::show(rt::HtmlText::escape(event), std::nullopt, nullptr, true, 0, u"alert3", u"");
    }
}

void UnchartedInfoPanel::afterLeaving() {
    const auto& locator = *model::MainModelLocator::getInstance();
    const auto& main = locator.main;
    const auto held = main ? main->unchartedResult : nullptr;
    const auto module = Uncharted::existing();
    if (rewardKind(locator.unchartedEvent)) {
        if (module) module->PlayTreasureMoveClip();  // the screen may be gone already
        auto tipsOnly = rt::make<vo::common::ResultVO>();
        if (held) {
            tipsOnly->tips = held->tips;
            held->tips = rt::make<rt::Array>();
        }
        net::ResultManager::getInstance()->ShowUnchartedResult(tipsOnly);
    } else {
        if (module) module->setMouseChildren(true);  // the screen may be gone already
        // Shown once: a later event without a reward block does not show it again.
        if (held) net::ResultManager::getInstance()->ShowUnchartedResult(held);
        main->unchartedResult = nullptr;
    }
}

void UnchartedInfoPanel::initPositionResize(rt::Event*) {
    common::Common::ui()->centerToStage(self<UnchartedInfoPanel>(), PANEL_WIDTH * scale(), PANEL_HEIGHT * scale());
}

}  // namespace game::module::uncharted
