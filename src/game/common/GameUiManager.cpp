/*
 * Applies a scene's HUD layout in two passes: a baseline that shows the whole frame for scenes
 * other than CREATE_ROLE, then a switch that hides pieces scene by scene. The class keeps no
 * layout between calls, so a scene need not undo the hiding of pieces the baseline shows again.
 * The parts are fetched afresh on each call, and the activity, navigation and chat-column steps
 * run after the switch.
 */
#include "game/common/GameUiManager.h"

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/MovieManager.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "rt/SimpleButton.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/chatnew/IChat.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/MainVO.h"
#include "rt/DisplayObject.h"
#include "rt/tween/TweenMax.h"

namespace game::common {

RT_DEFINE_CLASS(GameUiManager, "game.common.GameUiManager") {}

namespace {

// Fully opaque and visible at once.
void showAtOnce(const rt::Ref<module::gameUI::IGameUI>& hud) {
    rt::tween::TweenMax::to(rt::as<rt::Object>(hud), 0, {{u"autoAlpha", 1}});
}

// The two buttons change together. The baseline turns them on again, which undoes the boss
// harbour's hiding at the next scene.
void storyAndChartButtons(const rt::Ref<module::gameUI::BottomBar>& bar, bool visible) {
    if (!bar) return;
    bar->storyBtn->setVisible(visible);
    bar->haituBtn->setVisible(visible);
}

}  // namespace

GameUiManager::GameUiManager(Token) {}

void GameUiManager::onSceneChange(std::uint32_t scene) {
    if (MovieManager::isGameFirst()) return;
    const auto& ui = Common::ui();
    auto hud = ui->iGameUI();
    auto chat = ui->chat();
    auto bottomBar = hud->getBottomBar();
    auto roleInfo = hud->getRoleInfo();
    auto cdList = hud->getCDList();
    auto notify = hud->notify();
    const bool isApp = AppConfig::isApp();

    if (scene != SceneName::CREATE_ROLE) {
        // On the first scene (oldScene 0), or while the harbour manager reports IS_DOING, the
        // HUD's alpha is left alone, so this jump to full opacity does not override it.
        if (!module::mainHarbor::MainHarborManager::IS_DOING() && model::MainModelLocator::getInstance()->main->oldScene != 0)
            showAtOnce(hud);
        bottomBar->setVisible(true);
        hud->show();
        hud->showRight();
        chat->show();
        roleInfo->setVisible(true);
        hud->showGiftBtn();
        notify->show();
        cdList->setVisible(true);
        roleInfo->hideTaskTarget(rt::String(u"GameUiManager onSceneChange screen:") + rt::toString(scene));
        storyAndChartButtons(bottomBar, true);
    }

    // Shared by CORSAIR, WAR and CORPS. It reverses calls the baseline has just made, so it has to
    // run after them or the hiding would be lost.
    auto asWar = [&] {
        hud->hideGiftBtn();
        hud->hideRight();
        cdList->setVisible(false);
        notify->hide();
    };
    const bool bossHarbor = model::BossModelLocator::getInstance()->isBossHarbor();
    switch (scene) {
        case SceneName::AUTO_TRADE:
            hud->hideGiftBtn();
            if (isApp) cdList->setVisible(false);
            break;
        case SceneName::CORSAIR:
        case SceneName::WAR:
            asWar();
            break;
        case SceneName::CORPS:
            if (isApp) chat->hide();
            asWar();
            break;
        // The baseline was skipped for this scene, so the panels inside the HUD keep their own
        // visible flags; only the HUD and the chat as wholes are hidden.
        case SceneName::CREATE_ROLE:
            hud->hide();
            chat->hide();
            break;
        case SceneName::DISCOVER:
            hud->hideGiftBtn();
            if (isApp) {
                chat->hide();
                bottomBar->setVisible(false);
            }
            break;
        case SceneName::FIGHT:
            hud->hideGiftBtn();
            hud->hideRight();
            hud->hideRightButtonBar();
            roleInfo->setVisible(false);
            notify->hide();
            bottomBar->setVisible(false);
            cdList->setVisible(false);
            break;
        case SceneName::UNCHARTED:
            // Unlike the baseline's call this one has no condition: the HUD turns opaque here even
            // with oldScene 0 or IS_DOING set.
            showAtOnce(hud);
            hud->hideGiftBtn();
            hud->hideRight();
            notify->hide();
            bottomBar->setVisible(false);
            cdList->setVisible(false);
            break;
        case SceneName::MAIN_CITY:
            roleInfo->showTaskTarget(u"GameUiManager case MAIN_CITY");
            break;
        case SceneName::MAIN_HARBOR: {
            auto harbour = ui->iMainHarbor();
            if (bossHarbor) {
                ui->hideGuide();
                notify->hide();
                hud->hideRight();
                // The baseline does not touch the harbour's own display, so the other branch has
                // to show it again after a boss visit. iMainHarbor() may give null, hence the
                // check.
                if (harbour) harbour->display()->setVisible(false);
                cdList->setVisible(false);
                storyAndChartButtons(bottomBar, false);
            } else {
                notify->show();
                hud->showRight();
                if (harbour) harbour->display()->setVisible(true);
            }
            break;
        }
        case SceneName::NAVIGATE:
            hud->hideGiftBtn();
            hud->hideRight();
            if (isApp) chat->hide();
            // The baseline has just shown both buttons, so the boss state must be applied again on
            // entering this scene.
            if (bossHarbor) storyAndChartButtons(bottomBar, false);
            break;
        case SceneName::STORY:
            hud->hideGiftBtn();
            hud->hideRight();
            break;
        default:
            break;
    }

    utils::WorldGameActivityManager::getInstance()->onSceneChange(scene);
    AppManager::getInstance()->initNavigateOperationHandler();
    hud->keepLeftColumnClearOfChat(true);
}

}  // namespace game::common
