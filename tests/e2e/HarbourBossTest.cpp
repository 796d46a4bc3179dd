// The harbour boss end to end: the bundled client reaches the main city with the bundled boss
// game running, and the HUD's activity column shows the boss icon (its clip by name path) with
// the boss's life share and the time left that the boss widget counts. Its clip opens the sea
// chart toward the boss harbour; the voyage there lands in the home harbour with the boss panel,
// whose "My damage" reads the figure of the ranking's first row, the player's, and whose buff
// text asks for the military upgrade and shows the reply's level.
// The boss harbour's tip on the sea chart (hovered in the web build, its voyage panel's info
// button tapped in the app build) reads the player's rank from the bundled boss records after
// every reply that carries world games, and after a refresh of the boss's world game.
// In both builds: a ranking row the replies give without its player's id is shown in its place.
#include <gtest/gtest.h>

#include <memory>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Caption.h"
#include "e2e/WorldGames.h"
#include "game/module/exchange/Exchange.h"
#include "game/module/exchange/PopularsTab.h"
#include "game/module/navigate/BossHarborToolTip.h"
#include "game/module/world/WorldManager.h"
#include "game/utils/NotifyManager.h"
#include "game/utils/SystemManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "support/TraceRecorder.h"
#include "game/common/Constants.h"
#include "game/events/boss/HarborBossKillerRankEvent.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "rt/Http.h"
#include "support/ContentCopy.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/BossModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/boss/HarborBossUpgradeBuffEvent.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/module/gameUI/worldActivity/boss/BossActivity.h"
#include "game/module/gameUI/worldActivity/boss/BossArenaListSprite.h"
#include "game/module/gameUI/worldActivity/boss/BossAttackList.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArena.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArenaItem.h"
#include "game/module/gameUI/worldActivity/boss/BossStageSprite.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/common/Lang.h"
#include "game/common/Common.h"
#include "game/utils/StringUtil.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/MainVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using testsupport::LocalServer;

class HarbourBossTest : public BundledClientFixture {
protected:
    using BossBattleArena = game::module::gameUI::worldActivity::boss::BossBattleArena;
    // The road to the boss panel as a player takes it: the HUD's boss icon (its clip), tapped once
    // the assistant that opened on its own meanwhile is closed, opens the sea chart with the voyage
    // panel toward the boss harbour, 28; the voyage there lands in its home harbour, where the boss
    // panel shows.
    void sailToTheBoss(rt::Ref<BossBattleArena>& arena) {
        using game::module::navigate::ToNavigatePanel;
        const auto hud = hudView();
        ASSERT_TRUE(hud);
        const auto column = hud->getActivityList();
        const auto icon = column ? column->bossActivity() : nullptr;
        ASSERT_TRUE(icon);
        ASSERT_TRUE(settle([&] { return icon->visible() && !icon->titleText->text().isEmpty(); })) << "the boss icon shows";
        ASSERT_TRUE(closeAssistant()) << "the assistant that opened on its own";
        auto& input = player();
        input.clickOn(testsupport::namePath(*icon->activity));
        ASSERT_TRUE(settle([&] {
            const auto p = ToNavigatePanel::existing();
            return p && p->stage() && p->alpha() >= 1 && p->okBtn && p->okBtn->stage() && p->discoverSimpleHarborVO() &&
                   !game::common::Common::isZooming();
        })) << "the voyage panel toward the boss harbour";
        const auto panel = ToNavigatePanel::existing();
        ASSERT_EQ(panel->discoverSimpleHarborVO()->harbor_id, 28u);
        const rt::String path = testsupport::namePath(*panel);
        if (!panel->checkBox()->selected()) input.clickOn(path + u".checkBox");
        input.clickOn(path + u".okBtn");
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        const auto harbourScene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
        ASSERT_TRUE(settle([&] {
            return main->nowScene() == harbourScene && main->harbor() && main->harbor()->harbor_id == 28;
        })) << "the boss harbour's home harbour";
        arena = rt::as<BossBattleArena>(hud->getChildByName(u"_bossBattleArena"));
        ASSERT_TRUE(arena);
        ASSERT_TRUE(settle([&] { return arena->visible() && arena->stage(); })) << "the boss panel shows";
    }
};

TEST_F(HarbourBossTest, TheMainCityShowsTheBossIconWithItsLifeAndTime) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud);
    const auto boss = game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO();
    ASSERT_TRUE(boss) << "the login's boss";
    EXPECT_EQ(boss->harbor_id, 28u);
    rt::Ref<game::module::gameUI::worldActivity::boss::BossActivity> icon;
    ASSERT_TRUE(settle([&] {
        auto column = hud->getChildByName(u"_activityList");
        auto c = column ? rt::as<rt::DisplayObjectContainer>(column) : nullptr;
        icon = c ? rt::as<game::module::gameUI::worldActivity::boss::BossActivity>(c->getChildByName(u"bossActivity")) : nullptr;
        return icon && icon->visible() && !icon->titleText->text().isEmpty();
    })) << "the boss icon shows";
    const rt::String clip = testsupport::namePath(*hud) + u"._activityList.bossActivity.activity";
    EXPECT_EQ(testsupport::namePath(*icon->activity), clip);
    const std::string title = icon->titleText->text().toUtf8();
    EXPECT_NE(title.find("80%"), std::string::npos) << title;

    // The icon's clip opens the voyage toward harbour 28, which lands at the boss panel.
    auto& input = player();
    rt::Ref<BossBattleArena> arena;
    ASSERT_NO_FATAL_FAILURE(sailToTheBoss(arena));
    const auto stageSprite = arena->bossStageSprite();
    ASSERT_TRUE(stageSprite && stageSprite->magicText && stageSprite->magicValueText);
    ASSERT_TRUE(game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO());
    EXPECT_EQ(game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO()->buff_level, 1u)
        << "the voyage's reply carries the boss with its buff";

    // "My damage: 120(2.4%)" beside the ranking's first row, the player's, "120(2.4%)".
    using game::module::gameUI::worldActivity::boss::BossBattleArenaItem;
    const auto ranking = arena->bossArenaListSprite()->bossAttackList();
    ASSERT_TRUE(settle([&] { return ranking->shownRows() > 0; })) << "the boss ranking";
    const auto first = rt::as<BossBattleArenaItem>(ranking->list()->getChildAt(0));
    ASSERT_TRUE(first && stageSprite->roleAttackText);
    const std::string row = first->militaryText->rt::TextField::text().toUtf8();
    const std::string mine = stageSprite->roleAttackText->rt::TextField::text().toUtf8();
    EXPECT_EQ(row.substr(0, row.find('(')), "120") << row;
    EXPECT_NE(mine.find(row.substr(0, row.find('(') + 1)), std::string::npos) << mine << " beside the row's " << row;

    // The buff text: the military upgrade, and the reply's level in the model and the text.
    std::vector<bool> upgrades;
    const auto& dispatcher = game::mvc::control::MvcEventDispatcher::getInstance(u"main");
    dispatcher->addEventListener(game::events::boss::HarborBossUpgradeBuffEvent::EVENT_ID,
                                 rt::ListenerId::key(this, u"buff"), [&upgrades](rt::Event& e) {
                                     upgrades.push_back(static_cast<game::events::boss::HarborBossUpgradeBuffEvent&>(e).is_use_gold);
                                 });
    const auto& battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
    input.clickOn(testsupport::namePath(*hud) + u"._bossBattleArena.bossStageSprite.magicText");
    const bool raised = settle([&] { return battle->bossVO() && battle->bossVO()->buff_level == 2; });
    dispatcher->removeEventListener(game::events::boss::HarborBossUpgradeBuffEvent::EVENT_ID, rt::ListenerId::key(this, u"buff"));
    ASSERT_TRUE(raised) << "the reply's buff level; upgrades " << upgrades.size() << " level "
                        << (battle->bossVO() ? battle->bossVO()->buff_level : 99) << " of "
                        << (battle->bossVO() ? battle->bossVO()->buff_max_level : 99);
    EXPECT_EQ(upgrades, std::vector<bool>{false}) << "one upgrade with military";
    const auto actions = server.gameActions();
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "harbor/boss_upgrade_buff"), 1);
    EXPECT_EQ(stageSprite->magicValueText->htmlText(),
              game::utils::StringUtil::substitute(game::common::lang(u"2501021"), 2));
}

// The boss record the boss replies give (the player's rank 1 and 120 damage, the boss's two
// stages) stays through the replies that carry the day's world games, whose boss game names the
// same boss: the login's own games, the popular goods' and the guild games', and a refresh of the
// boss's game as a game-start notice asks it ("assistant/game").
template <class Param>
class BossRecordFixture : public BundledClientFixture, public ::testing::WithParamInterface<Param> {
protected:
    virtual testsupport::Build build() const = 0;
    bool app() const { return build() == testsupport::Build::App; }
    // The tip over the boss harbour as a player reaches it on the sea chart: the HUD's boss icon
    // opens the chart with the voyage panel toward the boss harbour (once); the app build taps the
    // panel's info button beside the harbour, the web build closes the panel and points at the
    // harbour's marker. Its rank line ("Rank: 1"), or "" when the tip does not show; the tip is
    // put away after as a player does (its close button, the pointer off the marker).
    std::string bossTipRankLine() {
        using game::module::navigate::BossHarborToolTip;
        using game::module::navigate::ToNavigatePanel;
        using game::module::world::WorldManager;
        auto& input = player();
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        if (main->nowScene() != static_cast<std::int32_t>(game::common::SceneName::NAVIGATE)) {
            const auto hud = hudView();
            const auto column = hud ? hud->getActivityList() : nullptr;
            const auto icon = column ? column->bossActivity() : nullptr;
            // The icon counts the boss's time down again before a tap takes the player to it (a
            // boss back from no life left shows its time at the widget's next second). The
            // assistant that may open on its own while the clock runs is closed after that wait,
            // right before the tap, so it cannot open over the icon in between.
            if (!icon ||
                !settle([&] { return icon->visible() && !icon->titleText->text().isEmpty() && icon->timeLeft() > 0; }) ||
                !closeAssistant())
                return "";
            input.clickOn(*icon->activity);
            if (!settle([&] {
                    const auto panel = ToNavigatePanel::existing();
                    return panel && panel->stage() && panel->alpha() >= 1 && panel->okBtn && panel->okBtn->stage() &&
                           !game::common::Common::isZooming();
                }))
                return "";
            if (!app()) {
                input.clickOn(*ToNavigatePanel::existing()->cancelBtn);
                if (!settle([&] { return !ToNavigatePanel::existing()->stage(); })) return "";
            }
        }
        if (app()) {
            input.clickOn(testsupport::namePath(*ToNavigatePanel::existing()) + u".increaseBtn2");
        } else {
            const auto world = WorldManager::existing();
            const auto marker = world ? world->harborLayer->getChildByName(u"harbor28") : nullptr;
            if (!marker) return "";
            input.moveOn(testsupport::namePath(*marker));
        }
        const auto tip = BossHarborToolTip::getInstance();
        if (!settle([&] { return tip->stage() && tip->visible() && tip->alpha() > 0; })) return "";
        const std::string line = e2e::captionLeftOf(*tip->rankText) + " " + tip->rankText->rt::TextField::text().toUtf8();
        if (app()) input.clickOn(*tip->closeBtn());
        else input.move(1, 1);
        return line;
    }
    static rt::Ref<game::vo::boss::BossVO> heldBoss() {
        return game::model::BossModelLocator::getInstance()->bossBattleVO->bossVO();
    }
};

class BossRecordTest : public BossRecordFixture<testsupport::Build> {
protected:
    testsupport::Build build() const override { return GetParam(); }
};

TEST_P(BossRecordTest, TheBossHarboursTipReadsThePlayersRankThroughTheWorldGameReplies) {
    // The day opens the guild battle, whose schedule asks for the guild games.
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {testsupport::worldGame::kGuildBattle});
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = startBuild(build(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(closeAssistant());
    const auto& manager = game::common::UIManager::getInstance();
    for (int i = 0; i < 4 && !manager->windows().empty(); ++i)
        if (const auto open = rt::as<game::module::SingleWindow>(manager->windows().back().window)) player().clickOn(*open->closeBtn());
    settle([&] { return manager->windows().empty(); });

    // The login's boss, then its world games: the record stays.
    ASSERT_TRUE(heldBoss());
    EXPECT_EQ(heldBoss()->rank, 1u) << "after the login";

    // The guild games' reply (first: the popular goods' reply lists the bundled day's games, without
    // this copy's guild battle).
    const auto schedule = openGuildBattleSchedule(server);
    ASSERT_TRUE(schedule) << "the guild battle's schedule";
    player().clickOn(*schedule->cancelBtn);
    ASSERT_TRUE(settle([&] { return !schedule->stage(); }));

    // The popular goods' reply.
    ASSERT_TRUE(openTradingTab());
    using game::module::exchange::Exchange;
    const auto popular = testsupport::findIn<game::components::TabButton>(Exchange::instance()->tabBtnBar(), u"popularsTab");
    ASSERT_TRUE(popular && popular->visible());
    player().clickOn(testsupport::namePath(*popular));
    ASSERT_TRUE(settle([&] {
        return testsupport::answered(server, game::common::ServiceList::EXCHANGE_POPULARS) && rt::Http::activeTransfers() == 0;
    }));
    player().clickOn(*Exchange::instance()->closeBtn());
    ASSERT_TRUE(settle([&] { return manager->windows().empty(); }));

    EXPECT_EQ(bossTipRankLine(), "Rank: 1") << "after the login, the guild games and the popular goods";
    const auto boss = heldBoss();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->bloods, 120u) << "the boss HUD's damage";
    ASSERT_TRUE(boss->stages);
    EXPECT_EQ(boss->stages->length(), 2) << "the boss HUD's stages";
    EXPECT_EQ(boss->buff_level, 1u);

    // A boss reply (the boss ranking's), then the boss's game refreshed as the game-start notice
    // asks for it, some seconds later.
    const auto asked = [&](const char* action, std::size_t before) {
        return settle([&] { return count(server, action) == before + 1 && rt::Http::activeTransfers() == 0; });
    };
    const std::size_t ranks = count(server, "harbor/boss_killer_rank");
    game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                                          rt::make<game::events::boss::HarborBossKillerRankEvent>());
    ASSERT_TRUE(asked("harbor/boss_killer_rank", ranks));
    const std::size_t refreshes = count(server, "assistant/game");
    game::utils::SystemManager::getInstance()->initEvent(rt::String(game::utils::NotifyManager::NOTIFY_GAME_START) + u"@3");
    ASSERT_TRUE(asked("assistant/game", refreshes)) << "the refresh the notice asks for";
    EXPECT_EQ(bossTipRankLine(), "Rank: 1") << "after the boss's game refreshed";
    ASSERT_TRUE(heldBoss());
    EXPECT_EQ(heldBoss()->bloods, 120u);
    EXPECT_EQ(heldBoss()->buff_level, 1u) << "the stage sprite's buff level";
}

// The boss record is the player's in one game of the boss: after the boss died in its game (the
// popular goods' games give it no life left), the record stays; a new game of the same boss (a
// game_id of its own, through the popular goods' games or a refresh of the boss's game, after the
// boss died or after a boss reply of rank 9) starts a fresh record under the new game: no rank on
// the harbour's tip, no damage, no buff, the new game's id for the stage claim.
enum class BossStep { PopularGames, Refresh, Ranking };
struct BossGameCase {
    const char* name;
    // The popular goods' boss game: its id and life left.
    std::uint32_t popularGame;
    int popularLeft;
    // The boss game a refresh brings; the ranking's boss record's rank.
    std::uint32_t refreshGame;
    std::uint32_t rankingRank;
    std::vector<BossStep> steps;
    // The record after the steps: the tip's rank line, the damage, the buff and the game.
    const char* rankLine;
    std::uint32_t bloods, buff, game;
};
const BossGameCase kBossGameCases[] = {
    {"SameGameAfterTheBossDied", 3, 0, 3, 1, {BossStep::PopularGames, BossStep::Refresh}, "Rank: 1", 120, 1, 3},
    {"NewGameThroughThePopularGoodsGames", 4, 4000, 3, 1, {BossStep::PopularGames}, "Rank: 0", 0, 0, 4},
    {"NewGameThroughTheRefresh", 3, 4000, 4, 1, {BossStep::Refresh}, "Rank: 0", 0, 0, 4},
    {"NewGameAfterTheBossDied", 3, 0, 4, 1, {BossStep::PopularGames, BossStep::Refresh}, "Rank: 0", 0, 0, 4},
    {"NewGameAfterABossReplyOfRank9", 3, 4000, 77, 9, {BossStep::Ranking, BossStep::Refresh}, "Rank: 0", 0, 0, 77},
};

class BossGameRecordTest : public BossRecordFixture<std::tuple<testsupport::Build, int>> {
protected:
    testsupport::Build build() const override { return std::get<0>(GetParam()); }
    static const BossGameCase& game() { return kBossGameCases[std::get<1>(GetParam())]; }
};

TEST_P(BossGameRecordTest, ANewGameOfTheSameBossStartsAFreshRecordAndTheSameGameKeepsIt) {
    using Step = BossStep;
    const BossGameCase& c = game();
    {
        testsupport::ContentCopy content;
        content.replace("server/replies/exchange/get_populars.json",
                        "\"game_id\": 3,\n   \"category\": \"GAME_CATEGORY_BOSS\",\n   \"left\": 4000",
                        "\"game_id\": " + std::to_string(c.popularGame) +
                            ",\n   \"category\": \"GAME_CATEGORY_BOSS\",\n   \"left\": " + std::to_string(c.popularLeft));
        content.replace("server/replies/assistant/game.json", "\"game_id\": 3,",
                        "\"game_id\": " + std::to_string(c.refreshGame) + ",");
        content.replace("server/replies/harbor/boss_killer_rank.json", "\"rank\": 1",
                        "\"rank\": " + std::to_string(c.rankingRank));
        LocalServer server(content.options(testsupport::kBundledSignKey));
        auto client = startBuild(build(), server);
        ASSERT_TRUE(client->summary().ok) << client->summary().error;
        ASSERT_TRUE(closeAssistant());
        ASSERT_TRUE(heldBoss());
        ASSERT_EQ(heldBoss()->rank, 1u) << "the login's record";
        const auto asked = [&](const char* action, std::size_t before) {
            return settle([&] { return count(server, action) == before + 1 && rt::Http::activeTransfers() == 0; });
        };
        for (const Step step : c.steps) {
            if (step == Step::PopularGames) {
                const auto& manager = game::common::UIManager::getInstance();
                ASSERT_TRUE(openTradingTab());
                using game::module::exchange::Exchange;
                const auto popular =
                    testsupport::findIn<game::components::TabButton>(Exchange::instance()->tabBtnBar(), u"popularsTab");
                ASSERT_TRUE(popular && popular->visible());
                player().clickOn(testsupport::namePath(*popular));
                ASSERT_TRUE(settle([&] {
                    return testsupport::answered(server, game::common::ServiceList::EXCHANGE_POPULARS) &&
                           rt::Http::activeTransfers() == 0;
                }));
                player().clickOn(*Exchange::instance()->closeBtn());
                ASSERT_TRUE(settle([&] { return manager->windows().empty(); }));
            } else if (step == Step::Refresh) {
                // As the game-start notice asks for it.
                const std::size_t before = count(server, "assistant/game");
                game::utils::SystemManager::getInstance()->initEvent(
                    rt::String(game::utils::NotifyManager::NOTIFY_GAME_START) + u"@" +
                    rt::String::fromUtf8(std::to_string(c.refreshGame)));
                ASSERT_TRUE(asked("assistant/game", before)) << "the refresh the notice asks for";
            } else {
                const std::size_t before = count(server, "harbor/boss_killer_rank");
                game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                                                      rt::make<game::events::boss::HarborBossKillerRankEvent>());
                ASSERT_TRUE(asked("harbor/boss_killer_rank", before));
                ASSERT_TRUE(heldBoss());
                ASSERT_EQ(heldBoss()->rank, c.rankingRank) << "the ranking's record";
            }
        }
        const auto boss = heldBoss();
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->bloods, c.bloods) << "the boss HUD's damage";
        EXPECT_EQ(boss->buff_level, c.buff) << "the stage sprite's buff level";
        EXPECT_EQ(boss->game_id, c.game) << "the game the stage claim names";
        EXPECT_EQ(bossTipRankLine(), c.rankLine);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, BossGameRecordTest,
                         ::testing::Combine(::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                                            ::testing::Range(0, static_cast<int>(std::size(kBossGameCases)))),
                         [](const ::testing::TestParamInfo<std::tuple<testsupport::Build, int>>& info) {
                             return std::string(kBossGameCases[std::get<1>(info.param)].name) +
                                    (std::get<0>(info.param) == testsupport::Build::App ? "_App" : "_Web");
                         });

INSTANTIATE_TEST_SUITE_P(Builds, BossRecordTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

// The boss panel in each build, on a copy of the content whose ranking replies this road rewrites.
class HarbourBossBuildTest : public HarbourBossTest, public ::testing::WithParamInterface<testsupport::Build> {
protected:
    // The "ranks" of a reply ("holder" of server/replies/<file>.json, found by find) in the copy,
    // changed by edit.
    static void rewriteRanks(const testsupport::ContentCopy& content, const std::string& file,
                             const std::function<rt::Ref<rt::DynObject>(const rt::Ref<rt::DynObject>&)>& find,
                             const std::function<void(rt::Array&)>& edit) {
        content.editJson("server/replies/" + file + ".json", [&](const rt::Value& reply) {
            const auto holder = find(reply.as<rt::DynObject>());
            const auto ranks = holder ? holder->get(u"ranks").as<rt::Array>() : nullptr;
            ASSERT_TRUE(ranks) << file;
            edit(*ranks);
        });
    }
};

// The boss ranking's fourth row, Joao's, comes without its "user_id" in the replies that carry the
// ranking (the voyage's landing in the boss harbour and the ranking request's): the panel's list
// shows its ten rows in the replies' order, Joao's in its place with his nickname, damage and
// buff, and no step reading "ranks" fails.
TEST_P(HarbourBossBuildTest, ARankingRowWithoutItsPlayerIsShownInItsPlace) {
    testsupport::ContentCopy content;
    const auto dropJoaosId = [](rt::Array& ranks) {
        ASSERT_EQ(ranks.length(), 12);
        const auto joao = ranks.get(3).as<rt::DynObject>();
        ASSERT_TRUE(joao && rt::toString(joao->get(u"nickname")) == u"Joao");
        ASSERT_TRUE(joao->remove(u"user_id"));
    };
    ASSERT_NO_FATAL_FAILURE(rewriteRanks(
        content, "navigate/sail",
        [](const rt::Ref<rt::DynObject>& root) {
            const auto replies = root ? root->get(u"replies").as<rt::DynObject>() : nullptr;
            return replies ? replies->get(u"28").as<rt::DynObject>() : nullptr;
        },
        dropJoaosId));
    ASSERT_NO_FATAL_FAILURE(
        rewriteRanks(content, "harbor/boss_killer_rank", [](const rt::Ref<rt::DynObject>& root) { return root; }, dropJoaosId));
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    game::utils::Log::setVerbose(true);
    testsupport::TraceRecorder trace;
    rt::Ref<BossBattleArena> arena;
    ASSERT_NO_FATAL_FAILURE(sailToTheBoss(arena));

    using game::module::gameUI::worldActivity::boss::BossAttackList;
    using game::module::gameUI::worldActivity::boss::BossBattleArenaItem;
    const auto ranking = arena->bossArenaListSprite()->bossAttackList();
    ASSERT_TRUE(settle([&] { return ranking->shownRows() == BossAttackList::ROWS && rt::Http::activeTransfers() == 0; }))
        << "the ranking fills the list's ten rows";
    const auto& role = game::model::MainModelLocator::getInstance()->main->role();
    ASSERT_TRUE(role);
    // The rows as the player reads them: place, nickname, damage with its share of the boss's life
    // (5000), buff level (0: none).
    struct Row {
        std::string nickname, damage;
        int buff;
    };
    const std::vector<Row> rows{
        {role->nickname.toUtf8(), "120(2.4%)", 1}, {"Diego", "110(2.2%)", 1}, {"Katrin", "100(2%)", 2},
        {"Joao", "90(1.8%)", 3},                   {"Elif", "80(1.6%)", 0},   {"Ruben", "70(1.4%)", 1},
        {"Aylin", "60(1.2%)", 2},                  {"Piet", "50(1%)", 3},     {"Nora", "40(0.8%)", 0},
        {"Lucas", "30(0.6%)", 1},
    };
    ASSERT_EQ(ranking->list()->numChildren(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& want = rows[i];
        SCOPED_TRACE(want.nickname);
        const auto row = rt::as<BossBattleArenaItem>(ranking->list()->getChildAt(static_cast<int>(i)));
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->visible() && row->stage());
        EXPECT_EQ(row->numberText->rt::TextField::text().toUtf8(), std::to_string(i + 1));
        EXPECT_EQ(row->nameText->rt::TextField::text().toUtf8(), want.nickname);
        EXPECT_EQ(row->militaryText->rt::TextField::text().toUtf8(), want.damage);
        const rt::String buff = want.buff == 0 ? game::common::lang(u"2501026")
                                               : game::utils::StringUtil::substitute(game::common::lang(u"2501021"), want.buff);
        EXPECT_EQ(row->magicText->rt::TextField::text(), buff);
    }
    // Past the list's room the ranking holds the last two rows too.
    const auto held = game::model::BossModelLocator::getInstance()->bossBattleVO->bossRankHashMap();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->length(), 12);

    EXPECT_EQ(trace.stepFailures("ranks"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Builds, HarbourBossBuildTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace
