// The guild battle end to end: on the bundled content the main city's activity column shows the
// guild battle's icon (the login's running battle); tapping its picture opens the schedule panel,
// which asks for "guilds/games" and shows the battle's introduction from it; once the icon's
// next tick reaches the panel its go-to-battle button shows, and tapping it sends "corps/enter"
// for fort 0. The reply lands in the battle model (the four forts), the guild battle scene
// becomes the current scene, and its top bar's title, reached by name path, shows the scene's
// text on the outer map; the quit question answered with OK leaves for the main city.
// In both builds: the entry's owned props include one without its item id and one whose
// owned-item id is empty; the scene's props row shows each of them. The entry's battle lists
// with a null element: the scene shows the rest of each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/WorldGames.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/Corps.h"
#include "game/module/corps/CorpsPropItem.h"
#include "game/module/corps/CorpsProps.h"
#include "game/module/corps/CorpsPropsInfo.h"
#include "game/module/corps/CorpsMemberItem.h"
#include "game/module/corps/CorpsRank.h"
#include "game/module/corps/CorpsRankInfo.h"
#include "game/module/corps/CorpsRankItem.h"
#include "game/module/corps/InnerCorps.h"
#include "game/module/corps/OutCorps.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/TraceRecorder.h"
#include "game/common/Constants.h"
#include "game/components/ModalTransparency.h"
#include "game/events/corps/CorpsAttackBossEvent.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/net/ResultString.h"
#include "rt/Connections.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"

namespace {

using game::module::gameUI::worldActivity::guildBattle::GuildBattle;
using game::module::gameUI::worldActivity::guildBattle::GuildBattleInfoPanel;
using testsupport::LocalServer;
using testsupport::namePath;

class GuildBattleTest : public BundledClientFixture {
protected:
    // From the HUD's activity column into the battle, as a player goes: the icon, its schedule
    // panel, the go-to-battle button; the scene shown on its outer map.
    void enterTheBattle(const LocalServer& server) {
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        auto& input = player();
        const auto panel = openGuildBattleSchedule(server);
        ASSERT_TRUE(panel) << "the schedule with the battle's introduction";
        auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
        ASSERT_TRUE(hud);
        const auto icon = rt::as<GuildBattle>(hud->getActivityList()->getChildByName(u"guildBattle"));
        ASSERT_TRUE(icon);
        EXPECT_EQ(namePath(*icon->guildImg), namePath(*hud) + u"._activityList.guildBattle.guildImg")
            << "the icon the player tapped";
        ASSERT_TRUE(settle([&] { return panel->goToBattleBtn->visible(); }))
            << "the icon's next tick shows the button";

        const std::size_t enters = count(server, "corps/enter");
        input.clickOn(namePath(*panel->goToBattleBtn));
        ASSERT_TRUE(settle([&] { return count(server, "corps/enter") == enters + 1; }))
            << "the role's level " << main->role()->level << " (going to battle needs more than 30)";
        const auto& corps = game::model::CorpsModelLocator::getInstance()->corpsVO;
        ASSERT_TRUE(settle([&] {
            return corps->fortsHashMap() && main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::CORPS);
        })) << "the reply lands and the scene switches";
        EXPECT_EQ(corps->fortsHashMap()->length(), 4);
        ASSERT_TRUE(settle([&] {
            auto scene = game::module::corps::Corps::existing();
            return scene && scene->nameTextField && !scene->nameTextField->text().isEmpty();
        })) << "the scene has started";
        auto scene = game::module::corps::Corps::existing();
        ASSERT_TRUE(scene->corpsTopBar);
        const rt::String title = namePath(*scene->corpsTopBar) + u".nameTextField";
        auto field = rt::as<rt::TextField>(rt::Stage::getInstance()->input().find(title));
        ASSERT_TRUE(field) << title.toUtf8();
        EXPECT_EQ(field->text(), game::common::lang(u"3000006"));
        EXPECT_FALSE(scene->getInner());
        EXPECT_TRUE(scene->outCorps()->isShow());
        EXPECT_FALSE(scene->innerCorps()->isShow());
    }
};

TEST_F(GuildBattleTest, TheIconsPanelEntersTheBattleOnItsOuterMapAndQuitLeavesIt) {
    // The day opens the guild battle.
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {testsupport::worldGame::kGuildBattle});
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    enterTheBattle(server);
    if (HasFatalFailure()) return;
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto& input = player();
    auto scene = game::module::corps::Corps::existing();

    // Leaving: the quit question answered with OK sends "corps/quit", whose reply returns to
    // the main city.
    input.clickOn(namePath(*scene->quitBtn));
    rt::Ref<game::components::Alert> alert;
    ASSERT_TRUE(settle([&] {
        auto top = rt::as<rt::DisplayObjectContainer>(game::common::UIManager::getInstance()->getChildByName(u"topLayer"));
        for (std::int32_t i = top ? top->numChildren() - 1 : -1; i >= 0 && !alert; --i)
            alert = rt::as<game::components::Alert>(top->getChildAt(i));
        return alert != nullptr;
    })) << "the quit question";
    const auto ok = testsupport::alertButton(*alert, game::components::Alert::OK());
    ASSERT_TRUE(ok);
    input.clickOn(namePath(*ok));
    ASSERT_TRUE(settle([&] {
        return count(server, "corps/quit") == 1 &&
               main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY);
    })) << "left for the main city";
}

TEST_F(GuildBattleTest, TheOuterFortLeadsToTheInnerMapWhereTheBossAttackLocksTheInputUntilItHasPlayed) {
    // The day opens the guild battle.
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {testsupport::worldGame::kGuildBattle});
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    enterTheBattle(server);
    if (HasFatalFailure()) return;
    auto& input = player();
    auto scene = game::module::corps::Corps::existing();
    const auto& corps = game::model::CorpsModelLocator::getInstance()->corpsVO;

    // The outer-defence fort, tapped by its name path: its cool-down check lets the entry go.
    ASSERT_TRUE(settle([&] { return game::module::corps::OutCorps::fortOf(scene->outCorps()->outterFort) != nullptr; }))
        << "the outer map drew its forts";
    const rt::String outterFort = namePath(*scene) + u"._outCorps.outterFort";
    ASSERT_EQ(namePath(*scene->outCorps()->outterFort), outterFort);
    const std::size_t enters = count(server, "corps/enter");
    input.clickOn(outterFort);
    ASSERT_TRUE(settle([&] { return count(server, "corps/enter") == enters + 1; })) << "corps/enter for the fort";
    ASSERT_TRUE(settle([&] { return corps->corpsInfoVO() && corps->corpsInfoVO()->fort_id == 3; }))
        << "the reply echoes the fort sent";
    ASSERT_TRUE(settle([&] { return scene->getInner() && scene->innerCorps()->isShow(); })) << "the inner map shows";

    // The boss, tapped by its name path: "corps/attack_boss" for the fort's boss.
    std::vector<std::uint32_t> bosses;
    rt::Connections watch;
    watch.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN),
              game::events::corps::CorpsAttackBossEvent::EVENT_ID, [&](rt::Event& e) {
                  bosses.push_back(static_cast<game::events::corps::CorpsAttackBossEvent&>(e).boss_id);
              });
    const auto& fortImg = scene->innerCorps()->fortImg;
    ASSERT_TRUE(fortImg);
    ASSERT_TRUE(settle([&] { return fortImg->visible(); })) << "the boss shows";
    const rt::String boss = namePath(*scene) + u"._innerCorps.fortImg";
    ASSERT_EQ(namePath(*fortImg), boss);
    const std::size_t attacks = count(server, "corps/attack_boss");
    auto manager = game::common::UIManager::getInstance();
    const auto locked = [&] { return manager->lockLayer() && manager->lockLayer()->visible(); };
    EXPECT_FALSE(locked());
    input.clickOn(boss);
    ASSERT_TRUE(settle([&] { return count(server, "corps/attack_boss") == attacks + 1; }));
    EXPECT_EQ(bosses, std::vector<std::uint32_t>{101});
    // The damage line ("3000068" with 120) is queued with the result pop-ups: seen when its
    // turn comes.
    bool damage = false;
    const auto watchDamage = [&] {
        const auto rm = game::net::ResultManager::existing();
        const auto strip = rm ? rt::as<game::module::gameUI::result::ResultItem>(rm->resultItem()) : nullptr;
        const auto line = strip ? strip->data().as<game::vo::net::ResultString>() : nullptr;
        damage = damage || (line && line->value.indexOf(u"120") >= 0);
    };
    ASSERT_TRUE(settle([&] {
        watchDamage();
        return locked();
    })) << "the attack animation locks the input";
    const auto reply = corps->responseTempData.as<rt::DynObject>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(rt::toInt32(reply->get(u"injure")), 120) << "the attack's reply is held";
    ASSERT_TRUE(settle([&] {
        watchDamage();
        return !locked();
    })) << "and unlocked once the impact has played";
    EXPECT_TRUE(settle([&] {
        watchDamage();
        return damage;
    })) << "the damage text";
}

// The battle in each build, on a copy of the content whose entry reply this road rewrites.
class GuildBattleBuildTest : public GuildBattleTest, public ::testing::WithParamInterface<testsupport::Build> {
protected:
    // The battle of the first "corps/enter" reply (server/replies/corps/enter.json) in the copy,
    // changed by edit.
    static void rewriteEntryBattle(const testsupport::ContentCopy& content, const std::function<void(rt::DynObject&)>& edit) {
        content.editJson("server/replies/corps/enter.json", [&](const rt::Value& reply) {
            const auto root = reply.as<rt::DynObject>();
            const auto turns = root ? root->get(u"sequence").as<rt::Array>() : nullptr;
            ASSERT_TRUE(turns && turns->length() > 0);
            const auto first = turns->get(0).as<rt::DynObject>();
            const auto corps = first ? first->get(u"corps").as<rt::DynObject>() : nullptr;
            ASSERT_TRUE(corps);
            edit(*corps);
        });
    }
    // Its owned props, changed by edit.
    static void rewriteEntryProps(const testsupport::ContentCopy& content, const std::function<void(rt::Array&)>& edit) {
        rewriteEntryBattle(content, [&](rt::DynObject& corps) {
            const auto props = corps.get(u"props").as<rt::Array>();
            ASSERT_TRUE(props);
            edit(*props);
        });
    }
};

// What a prop of the row shows the player: its icon's picture, its level line and its count.
std::string propShows(const rt::Ref<rt::DisplayObject>& child) {
    const auto item = rt::as<game::module::corps::CorpsPropItem>(child);
    if (!item) return "";
    std::string icon = "-";
    if (const auto holder = rt::as<rt::DisplayObjectContainer>(item->itemIcon()))
        if (const auto loader = rt::as<game::components::GameLoader>(holder->getChildByName(u"icon"))) icon = loader->url().toUtf8();
    const std::string count = item->numText ? item->numText->htmlText().toUtf8() : "-";
    return icon + " " + item->levelText->htmlText().toUtf8() + " " + count;
}

// The entry's props: the bundled flag (cp1, two of them), the bundled repair kit cp2 without its
// item id, and a third of three repair kits (item 9402) whose owned-item id is empty. The model
// names them cp1, cp2 and 9402, and the scene's props row shows all three in order: the flag and
// the kit by their pictures (the one without an item id has no row in the prop table), the level
// lines, and the counts of the props owned more than once.
// No step reading "props" fails.
TEST_P(GuildBattleBuildTest, APropWithoutItsItemIdAndOneWithoutItsOwnedIdShowInTheRow) {
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {testsupport::worldGame::kGuildBattle});
    ASSERT_NO_FATAL_FAILURE(rewriteEntryProps(content, [](rt::Array& props) {
        ASSERT_EQ(props.length(), 2u);
        const auto kit = props.get(1).as<rt::DynObject>();
        ASSERT_TRUE(kit && kit->getString(u"role_item_id") == u"cp2");
        kit->remove(u"item_id");
        props.push(rt::JSON::parse(R"({"role_item_id": "", "item_id": 9402, "amount": 3, "level": 3})"));
    }));
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    game::utils::Log::setVerbose(true);
    testsupport::TraceRecorder trace;
    enterTheBattle(server);
    if (HasFatalFailure()) return;

    const auto& props = game::model::CorpsModelLocator::getInstance()->corpsVO->propsHashMap();
    ASSERT_TRUE(props);
    ASSERT_EQ(props->length(), 3);
    const auto cp2 = props->getValueByKey(rt::Value(rt::String(u"cp2"))).as<game::vo::corps::ItemCorpsVO>();
    ASSERT_TRUE(cp2) << "the prop without its item id, by its owned-item id";
    EXPECT_EQ(cp2->item_id, 0u);
    const auto kit = props->getValueByKey(rt::Value(std::uint32_t{9402})).as<game::vo::corps::ItemCorpsVO>();
    ASSERT_TRUE(kit) << "the prop without its owned-item id, by its item id";
    EXPECT_EQ(kit->title, u"Field repair kit") << "its table row";

    const auto info = game::module::corps::Corps::existing()->corpsProps();
    ASSERT_TRUE(info && info->stage() && info->visible() && info->status()) << "the props panel shows its row";
    const auto row = info->corpsProps();
    ASSERT_TRUE(row && row->visible());
    ASSERT_TRUE(settle([&] { return row->list()->numChildren() == 3; })) << "a cell for each prop";
    std::vector<std::string> shown;
    for (std::int32_t i = 0; i < row->list()->numChildren(); ++i) shown.push_back(propShows(row->list()->getChildAt(i)));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "assets/img/items/corps_flag.png lv1 2");
    // A prop the table has no row for has no picture of its own; its level line shows.
    EXPECT_TRUE(shown[1].ends_with(" lv2 ")) << shown[1];
    EXPECT_EQ(shown[2], "assets/img/items/corps_repair.png lv3 3");

    EXPECT_EQ(trace.stepFailures("props"), std::vector<std::string>{});
}

// The entry's forts, guild ranking, member ranking and props each hold a null element after
// their first (the forts an empty object too): the scene shows the rest. The outer map carries
// the outer- and inner-defence forts, the guild ranking shows both guilds, the member tab both
// members, and the props row both props; no step reading those lists fails.
TEST_P(GuildBattleBuildTest, ABattleListWithANullElementShowsTheRest) {
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {testsupport::worldGame::kGuildBattle});
    ASSERT_NO_FATAL_FAILURE(rewriteEntryBattle(content, [](rt::DynObject& corps) {
        for (const char16_t* key : {u"forts", u"ranks", u"members", u"props"}) {
            const auto list = corps.get(key).as<rt::Array>();
            ASSERT_TRUE(list && list->length() >= 2) << rt::String(key).toUtf8();
            list->splice(1, 0, {rt::Value(rt::null)});
        }
        corps.get(u"forts").as<rt::Array>()->push(rt::JSON::parse("{}"));
    }));
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    game::utils::Log::setVerbose(true);
    testsupport::TraceRecorder trace;
    enterTheBattle(server);  // the four forts
    if (HasFatalFailure()) return;
    auto& input = player();
    const auto scene = game::module::corps::Corps::existing();

    using game::module::corps::OutCorps;
    const auto fortId = [](const rt::Ref<rt::MovieClip>& clip) {
        const auto fort = OutCorps::fortOf(clip);
        return fort ? static_cast<int>(fort->fort_id) : -1;
    };
    ASSERT_TRUE(settle([&] { return fortId(scene->outCorps()->outterFort) == 3 && fortId(scene->outCorps()->innerFort) == 4; }))
        << "the outer map's defence forts: " << fortId(scene->outCorps()->outterFort) << ", "
        << fortId(scene->outCorps()->innerFort);

    // The names the rows of a ranking list show, in order.
    const auto names = []<class Row>(const rt::Ref<game::components::velmarComponents::List>& list) {
        std::vector<std::string> shown;
        for (std::int32_t i = 0; list && i < list->numChildren(); ++i)
            if (const auto row = rt::as<Row>(list->getChildAt(i)); row && row->nameText)
                shown.push_back(row->nameText->rt::TextField::text().toUtf8());
        return shown;
    };
    const auto rankings = scene->corpsArenaInfo();
    ASSERT_TRUE(rankings);
    const auto& arena = rankings->corpsArena();
    EXPECT_EQ(names.operator()<game::module::corps::CorpsRankItem>(arena->list()),
              (std::vector<std::string>{"Sea Wolves", "Harbour Guard"}));

    // The member tab, tapped as a player taps it: the docked panel of the application build is
    // enlarged by its touch area first.
    if (rankings->maskSprite() && rankings->maskSprite()->visible()) input.clickOn(*rankings->maskSprite());
    input.clickOn(namePath(*rankings->titleText2));
    ASSERT_TRUE(settle([&] { return arena->memberList()->visible(); })) << "the member tab";
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    EXPECT_EQ(names.operator()<game::module::corps::CorpsMemberItem>(arena->memberList()),
              (std::vector<std::string>{"Hendrik Vos", main->role()->nickname.toUtf8()}));

    const auto row = scene->corpsProps()->corpsProps();
    ASSERT_TRUE(row);
    ASSERT_TRUE(settle([&] { return row->list()->numChildren() == 2; })) << "a cell for each prop";
    EXPECT_EQ(propShows(row->list()->getChildAt(0)), "assets/img/items/corps_flag.png lv1 2");
    EXPECT_EQ(propShows(row->list()->getChildAt(1)), "assets/img/items/corps_repair.png lv2 ");

    for (const char* key : {"forts", "ranks", "members", "props"})
        EXPECT_EQ(trace.stepFailures(key), std::vector<std::string>{}) << key;
}

INSTANTIATE_TEST_SUITE_P(Builds, GuildBattleBuildTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace
