#include "game/utils/SystemManager.h"

#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/BossModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/textGo/ITextGo.h"
#include "game/utils/StringUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/DynObject.h"
#include "rt/HtmlText.h"
#include "rt/Singletons.h"

namespace game::utils {

RT_DEFINE_CLASS(SystemManager, "game.utils.SystemManager") {}

SystemManager::SystemManager(Token) {}
SystemManager::~SystemManager() = default;

void SystemManager::taskCompleteNotify(std::int32_t) {}
void SystemManager::setStoryEquipIntegraTable(const rt::String&) {}
void SystemManager::addCoprsAttackString() {}

void SystemManager::addTextGo(const rt::String& str) {
    if (const auto& ui = common::Common::ui()) {
        if (auto gameUI = ui->iGameUI()) {
            if (auto textGo = gameUI->textGo()) textGo->addTextGo(str);
        }
    }
    auto line = rt::make<rt::DynObject>();
    line->set(u"channel", module::gameUI::chatnew::ChatManager::CHANNEL_ALL);
    line->set(u"body", str);
    line->set(u"name", rt::null);
    line->set(u"to", rt::null);
    line->set(u"mine", true);
    line->set(u"sid", rt::null);
    line->set(u"isBroadCast", true);
    module::gameUI::chatnew::ChatNew::getInstance()->ShowMsg(rt::Value(line));
}

void SystemManager::bossAppearNotify() {
    auto battle = model::BossModelLocator::getInstance()->bossBattleVO;
    auto boss = battle ? battle->bossVO.as<vo::boss::BossVO>() : nullptr;
    if (!boss || boss->boss_id == 0 || !(boss->life > 0) || boss->left_seconds == 0) return;
    auto activity = WorldGameActivityManager::getInstance()->getWorldGameVOByCategory(
        WorldGameActivityManager::GAME_CATEGORY_BOSS);
    if (!activity || !activity->info) return;
    rt::String text = activity->info->start_text;
    if (text.isEmpty()) {
        const rt::String title = boss->bossSimpleVO ? rt::HtmlText::escape(boss->bossSimpleVO->title) : rt::String(u"");
        text = StringUtil::substitute(common::lang(u"2501019"), title, boss->level);
    }
    addTextGo(text);
}

namespace {
struct SystemManagerFlags {
    bool IS_IN_SCROLLBAR = false;
};
}  // namespace

bool& SystemManager::IS_IN_SCROLLBAR() {
    return rt::Singletons::instance<SystemManagerFlags>([] { return rt::make<SystemManagerFlags>(); })
        ->IS_IN_SCROLLBAR;
}

}  // namespace game::utils
