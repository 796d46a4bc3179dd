/*
 * Takes the client into play and owns one delayed action, the opening of the assistant.
 * firstJoinDo sets everything up in one pass; after that the timer and the stage click compete,
 * and whichever comes first ends the other. Their shared state is the timer id and a weak
 * reference to the stage, which the two handlers, the destructor and a repeated firstJoinDo have
 * to keep in step.
 */
#include "game/utils/FirstJoinManager.h"

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/net/ChatControl.h"
#include "game/utils/GameTargetManager.h"
#include "game/utils/JSManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "game/module/assistent/AssistentOpener.h"
#include "rt/DynObject.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"

namespace game::utils {

RT_DEFINE_CLASS(FirstJoinManager, "game.utils.FirstJoinManager") {}

using common::Common;

FirstJoinManager::FirstJoinManager(Token) {}

// Timer and listener both call back into this object, so neither may outlive it.
FirstJoinManager::~FirstJoinManager() {
    rt::clearTimeout(_timeOutId);
    removeStageListener();
}

void FirstJoinManager::firstJoinDo() {
    const auto& ui = Common::ui();
    if (!ui->isShowMovie()) ui->uiFeatureLayer()->setVisible(true);

    const auto& chat = net::ChatControl::getInstance();
    // A chat that is already connected is left alone, and no connecting line or record is made for
    // it.
    if (!chat->connected()) {
        if (common::CommonNew::debug()) {
            const rt::String connecting = common::lang(u"200873");
            auto line = rt::make<rt::DynObject>();
            line->set(u"channel", module::gameUI::chatnew::ChatManager::CHANNEL_ALL);
            line->set(u"body", connecting);
            line->set(u"name", rt::null);
            line->set(u"to", rt::null);
            line->set(u"mine", true);
            line->set(u"sid", rt::null);
            module::gameUI::chatnew::ChatNew::getInstance()->ShowMsg(rt::Value(line));
            auto record = rt::make<vo::monitor::MonitorSocketVO>();
            record->responeDateTime = ServerTimeManager::getInstance()->serverTime();
            record->request = connecting;
            record->param = connecting;
            record->type = u"connecting";
            module::monitor::MonitorManager::getInstance()->addSocketError(record);
        }
        chat->connChat();
    }

    // The comparison is strict: level 10 schedules nothing, level 11 does.
    if (model::MainModelLocator::getInstance()->main->role()->level > ASSISTENT_LEVEL) {
        // On a repeated run the id of the earlier timer would be overwritten, and a click could no
        // longer cancel that timer.
        rt::clearTimeout(_timeOutId);
        _timeOutId = rt::setTimeout(rt::weakly(this, &FirstJoinManager::openAssistent), ASSISTENT_DELAY_MS);
    }

    JSManager::getInstance()->showGrade();

    if (rt::Ref<rt::Stage> stage = ui->stage()) {
        // Removing the old listener first keeps a repeated run at one registration, even if the
        // stage has changed. The listener is added for low levels too, where a click merely
        // removes it.
        removeStageListener();
        stage->on(rt::MouseEvent::CLICK, this, &FirstJoinManager::onStageClick);
        _stage = stage.shared();
    }

    ServerTimeManager::getInstance()->startRotation();
    GameTargetManager::getInstance()->checkUpdataValue();
    Common::isInGame() = true;
    module::guide::GuideManager::getInstance()->checkData();
}

void FirstJoinManager::onStageClick(rt::MouseEvent&) {
    rt::clearTimeout(_timeOutId);
    _timeOutId = 0;
    removeStageListener();
}

void FirstJoinManager::openAssistent() {
    // The timer has fired, so its id is spent. The listener goes before the checks below so that
    // an early return leaves none behind.
    _timeOutId = 0;
    removeStageListener();
    const auto& ui = Common::ui();
    if (!model::FeatureModelLocator::getInstance()->isShowFeature(module::feature::FeatureName::ASSISTANT_GAMES)) return;
    if (!ui || ui->isLoading()) return;
    if (model::MainModelLocator::getInstance()->main->nowScene() != static_cast<std::int32_t>(common::SceneName::MAIN_CITY))
        return;
    module::assistent::showAssistent(common::WindowName::ASSISTENT_ASSISTENT_TAB);
}

void FirstJoinManager::removeStageListener() {
    // If the stage is gone, lock yields null and just the reference is cleared; a call without a
    // registration has no effect.
    if (auto stage = _stage.lock()) stage->off(rt::MouseEvent::CLICK, this, &FirstJoinManager::onStageClick);
    _stage.reset();
}

}  // namespace game::utils
