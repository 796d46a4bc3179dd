/*
 * Puts a boss and a world game into the shared models, calls bossAppearNotify and compares the
 * chat lines it adds. The call takes no arguments, so a row speaks through two places: the main
 * model's world game map and the boss held by the boss model. Both must be filled before the call,
 * and the result is read back from chat.
 */
#include "game/utils/SystemManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "support/FakeGameUI.h"
#include "support/SeenViews.h"
#include "support/UiFixture.h"

using game::utils::SystemManager;
using game::utils::WorldGameActivityManager;

class SystemManagerTest : public UiFixture {
protected:
    std::vector<std::string> lines() const {
        return testsupport::chatBodies();
    }
};

TEST_F(SystemManagerTest, TheWorldBossIsAnnouncedWhileItLivesWithItsStartTextOrTheDefault) {
    struct Case {
        const char* name;
        std::uint32_t bossId;
        double life;
        std::uint32_t seconds;
        bool activity;
        const char16_t* startText;
        std::vector<std::string> lines;
    };
    // The last four rows each switch off one condition (boss id, life, seconds, activity) and
    // carry a start text, so their silence cannot come from a missing text.
    const Case cases[] = {
        {"start text", 3, 10, 60, true, u"the boss is here", {"the boss is here"}},
        {"default text", 3, 10, 60, true, u"", {"&lt;Kraken&gt; Lv.40"}},
        {"no boss id", 0, 10, 60, true, u"x", {}},
        {"dead", 3, 0, 60, true, u"x", {}},
        {"time up", 3, 10, 0, true, u"x", {}},
        {"no activity", 3, 10, 60, false, u"x", {}},
    };
    // The title fills {0} and the level {1}; the title's angle brackets arrive escaped, so
    // "<Kraken>" at level 40 gives "&lt;Kraken&gt; Lv.40".
    setText("2501019", "{0} Lv.{1}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Chat is not cleared between rows, so the lines past this count are the ones this row
        // added.
        const std::size_t before = lines().size();
        auto& main = game::model::MainModelLocator::getInstance()->main;
        // A new map drops the boss game of the row before; without it the "no activity" row would
        // still find one.
        main->worldGameHashMap(rt::make<game::utils::HashMap>());
        if (c.activity) {
            auto game = rt::make<game::vo::main::WorldGameVO>();
            game->game_id = 1;
            game->category = WorldGameActivityManager::GAME_CATEGORY_BOSS;
            game->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
            game->info->start_text = c.startText;
            main->worldGameHashMap()->add(rt::Value(game));
        }
        auto boss = rt::make<game::vo::boss::BossVO>();
        boss->boss_id = c.bossId;
        boss->life = c.life;
        boss->left_seconds = c.seconds;
        boss->level = 40;
        boss->bossSimpleVO(rt::make<game::vo::boss::BossSimpleVO>());
        boss->bossSimpleVO()->title = u"<Kraken>";
        game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO(boss);
        SystemManager::getInstance()->bossAppearNotify();
        auto all = lines();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.lines);
    }
}
