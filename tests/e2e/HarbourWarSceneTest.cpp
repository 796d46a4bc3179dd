// The harbour war scene end to end: the bundled login information carries a running
// participation phase, so the HUD's activity column shows the participation icon. A
// tap on it sends "war/participate_data"; its reply opens the war scene with the fleet grid, whose
// cells show their members' flagships once the ships' libraries have loaded. The
// player chooses another harbour in the own fleet cell's box; the "war/participate" reply's
// harbour is in the player's member and the cell's box shows it; another member's box then
// dispatches that member and the "war/dispatch" reply is in the model.
// In both builds: the participation data's war harbours include harbour 0 (an entry of id 0, an
// entry without one), which the box labels with its war's text alone; a later "war/participate"
// whose wars come as an empty list leaves the box with the withdrawal alone.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/WorldGames.h"
#include "game/common/UIManager.h"
#include "game/components/MyComboBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/MainModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/module/war/War.h"
#include "game/module/war/WarFleetItem.h"
#include "game/module/war/WarFleetListSprite.h"
#include "game/module/war/WarParticipateSprite.h"
#include "game/vo/main/MainVO.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/war/WarMemberSimpleVO.h"
#include "game/vo/war/WarPrepareInfoVO.h"
#include "game/vo/war/WarVO.h"
#include "game/display/GameTextField.h"
#include "game/module/PayPanel.h"
#include "game/module/war/WarBars.h"
#include "game/ui/Page1.h"
#include "game/utils/Log.h"
#include "game/vo/war/WarParticipateVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/TraceRecorder.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::war::War;
using game::module::war::WarFleetItem;
using game::module::war::WarFleetListSprite;
using testsupport::LocalServer;
using testsupport::namePath;

class HarbourWarSceneTest : public BundledClientFixture {
protected:
    // The road into the scene: the participation icon on the main city, its "war/participate_data"
    // and the scene that the reply opens with the first page of its fleet grid.
    void openScene(LocalServer& server) {
        auto hud = hudView();
        ASSERT_TRUE(hud);
        ASSERT_TRUE(game::model::MainModelLocator::getInstance()->main->warParticipateWorldGameSimpleVO())
            << "the login carries the participation phase";
        const auto column = hud->getActivityList();
        ASSERT_TRUE(column);
        ASSERT_TRUE(settle([&] {
            const auto& icon = column->icon(ActivityList::Icon::warParticipateActivity);
            return icon && icon->visible() && column->stage();
        })) << "the participation icon shows on the main city";
        const std::size_t asked = count(server, "war/participate_data");
        ASSERT_TRUE(closeAssistant()) << "the assistant that opened on its own";
        player().clickOn(namePath(*hud) + u"._activityList.warParticipateActivity.activity");
        ASSERT_TRUE(settle([&] { return count(server, "war/participate_data") > asked; })) << "the icon asks for the data";
        ASSERT_TRUE(settle([&] {
            if (!War::exists() || !War::existing()->stage() || !War::existing()->warParticipateSprite()) return false;
            const auto& grid = War::existing()->warParticipateSprite()->warFleetListSprite;
            return grid && grid->list() && grid->list()->numChildren() == WarFleetListSprite::pageEachNum;
        })) << "the reply opens the scene with its first page of the fleet grid";
    }
};

std::string classOf(const rt::Ref<rt::Object>& obj) { return rt::getQualifiedClassName(rt::Value(obj)).toUtf8(); }

TEST_F(HarbourWarSceneTest, TheParticipationIconOpensTheSceneAndTheOwnCellsBoxEnlistsOnTheChosenHarbour) {
    // The day opens the harbour war participation.
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {testsupport::worldGame::kWarParticipate});
    LocalServer server(onTestClock(content.options(testsupport::kBundledSignKey)));
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_NO_FATAL_FAILURE(openScene(server));
    const auto& model = game::model::MainModelLocator::getInstance()->main;
    auto& input = player();
    const auto& prepare = game::model::WarModelLocator::getInstance()->warVO->prepare_info;
    ASSERT_TRUE(prepare && prepare->members);
    EXPECT_EQ(prepare->members->length(), 11);
    const auto& grid = War::existing()->warParticipateSprite()->warFleetListSprite;

    // Each cell shows its member's flagship: the right-hand figure of the ship's own library.
    auto figureOf = [&](std::int32_t i) -> std::string {
        const auto cell = rt::as<WarFleetItem>(grid->list()->getChildAt(i));
        const auto& layer = cell && cell->roleShipSprite() ? cell->roleShipSprite()->shipLayer : nullptr;
        return layer && layer->numChildren() == 1 ? classOf(layer->getChildAt(0)) : "";
    };
    ASSERT_TRUE(settle([&] {
        for (std::int32_t i = 0; i < grid->list()->numChildren(); ++i)
            if (figureOf(i).empty()) return false;
        return true;
    })) << "the flagships' libraries load and every cell shows its ship";
    std::set<std::string> figures;
    for (std::int32_t i = 0; i < grid->list()->numChildren(); ++i) {
        const auto cell = rt::as<WarFleetItem>(grid->list()->getChildAt(i));
        ASSERT_TRUE(cell && cell->vo());
        const auto ship = WarFleetItem::flagship(*cell->vo());
        ASSERT_TRUE(ship) << i;
        EXPECT_EQ(figureOf(i), "battle.ships::" + ship->name.toUtf8() + "_R") << i;
        figures.insert(figureOf(i));
    }
    EXPECT_EQ(figures.size(), 8u) << "the page's ten members sail eight models";
    const auto own = rt::as<WarFleetItem>(grid->list()->getChildAt(0));
    ASSERT_TRUE(own && own->vo() && own->vo()->role);
    EXPECT_EQ(own->vo()->role->uid, model->role()->uid) << "the player's cell leads the grid";
    ASSERT_TRUE(own->combobox && own->combobox->visible());
    ASSERT_EQ(own->combobox->length(), 5) << "three attack wars, one defence war, the withdrawal";
    EXPECT_EQ(own->combobox->selectedIndex(), 3) << "harbour 15 is in both lists: its defence entry";
    const rt::String chosen = own->combobox->getItemLabelAt(0);

    // The player enlists on the first attack war's harbour (16).
    const std::size_t enlisted = count(server, "war/participate");
    input.clickOn(namePath(*own->combobox) + u".button");
    ASSERT_TRUE(own->combobox->isOpen());
    input.clickOn(u"dropdown.row0");
    ASSERT_TRUE(settle([&] { return count(server, "war/participate") > enlisted; })) << "the choice enlists";
    ASSERT_TRUE(settle([&] {
        const auto& members = prepare->members;
        const auto first = members && members->length() > 0
                               ? members->getValueByIndex(0).as<game::vo::war::WarMemberSimpleVO>()
                               : nullptr;
        return first && first->harbor_id == 16;
    })) << "the reply's harbour is in the player's member";
    const auto redrawn = rt::as<WarFleetItem>(grid->list()->getChildAt(0));
    ASSERT_TRUE(redrawn && redrawn->combobox);
    EXPECT_EQ(redrawn->vo()->harbor_id, 16);
    EXPECT_EQ(redrawn->combobox->selectedIndex(), 0) << "the cell's box shows the reply's harbour";
    EXPECT_EQ(redrawn->combobox->getItemLabelAt(redrawn->combobox->selectedIndex()), chosen);
    EXPECT_EQ(prepare->members->length(), 11);

    // Another member's box dispatches that member; the scripted reply holds the player at 15 again.
    const auto other = rt::as<WarFleetItem>(grid->list()->getChildAt(1));
    ASSERT_TRUE(other && other->combobox && other->combobox->visible());
    const std::size_t dispatched = count(server, "war/dispatch");
    input.clickOn(namePath(*other->combobox) + u".button");
    ASSERT_TRUE(other->combobox->isOpen());
    input.clickOn(u"dropdown.row0");
    ASSERT_TRUE(settle([&] { return count(server, "war/dispatch") > dispatched; })) << "the choice dispatches";
    ASSERT_TRUE(settle([&] {
        const auto& members = prepare->members;
        const auto first = members && members->length() > 0
                               ? members->getValueByIndex(0).as<game::vo::war::WarMemberSimpleVO>()
                               : nullptr;
        return first && first->harbor_id == 15;
    })) << "the dispatch's reply is in the model";
    EXPECT_EQ(count(server, "war/participate"), enlisted + 1) << "a dispatch enlists nobody";
}

// The scene's arrows page the fleet grid and its buff icon upgrades the war buff: the bundled
// eleven members fill page 1 with ten cells and page 2 with the eleventh; the next arrow does
// nothing on the last page, the previous arrow goes back. The buff icon asks for the upgrade's
// gold; the confirmation sends "war/upgrade_buff" and its reply's buff shows in the top bar.
TEST_F(HarbourWarSceneTest, TheArrowsReachThePagesOfTheFleetGridAndTheBuffIconUpgradesTheBuff) {
    // The day opens the harbour war participation.
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {testsupport::worldGame::kWarParticipate});
    LocalServer server(onTestClock(content.options(testsupport::kBundledSignKey)));
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_NO_FATAL_FAILURE(openScene(server));
    auto& input = player();
    const auto view = War::existing()->warParticipateSprite();
    const auto& grid = view->warFleetListSprite;
    const auto& members = game::model::WarModelLocator::getInstance()->warVO->prepare_info->members;
    ASSERT_TRUE(members && members->length() == 11);
    auto shownNames = [&] {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < grid->list()->numChildren(); ++i) {
            const auto cell = rt::as<WarFleetItem>(grid->list()->getChildAt(i));
            names.push_back(cell && cell->titleText ? cell->titleText->rt::TextField::text().toUtf8() : "");
        }
        return names;
    };
    const auto nameOf = [&](std::int32_t i) {
        return members->getValueByIndex(i).as<game::vo::war::WarMemberSimpleVO>()->role->nickname.toUtf8();
    };
    const std::vector<std::string> firstPage = shownNames();
    ASSERT_EQ(firstPage.size(), 10u);
    EXPECT_EQ(firstPage[9], nameOf(9));

    // Each arrow shows its skin: an empty sprite has nothing a player could tap.
    for (const auto& arrow : {view->leftArrow, view->rightArrow}) {
        ASSERT_TRUE(arrow);
        SCOPED_TRACE(arrow->name().toUtf8());
        const rt::Rectangle box = arrow->getBounds(rt::Stage::getInstance().get());
        EXPECT_GT(box.width, 0);
        EXPECT_GT(box.height, 0);
    }
    input.clickOn(namePath(*view->rightArrow));
    ASSERT_TRUE(settle([&] { return grid->list()->numChildren() == 1; })) << "page 2 holds the eleventh member";
    EXPECT_EQ(shownNames(), std::vector<std::string>{nameOf(10)});
    EXPECT_EQ(grid->page()->currentPage(), 2);
    ASSERT_TRUE(grid->page()->numText());
    EXPECT_EQ(grid->page()->numText()->text(), u"2  /  2");
    input.clickOn(namePath(*view->rightArrow));
    settle([] { return rt::Http::activeTransfers() == 0; });
    EXPECT_EQ(shownNames(), std::vector<std::string>{nameOf(10)}) << "no page after the last";
    input.clickOn(namePath(*view->leftArrow));
    ASSERT_TRUE(settle([&] { return grid->list()->numChildren() == 10; }));
    EXPECT_EQ(shownNames(), firstPage);

    // The buff upgrade, priced in the pay prompt.
    const auto& top = view->warTopBarSprite;
    EXPECT_EQ(top->buffText->htmlText(), u"Attack +5%");
    ASSERT_TRUE(top->buffSprite) << "the layout gives the buff icon";
    EXPECT_GT(top->buffSprite->width(), 0) << "and its skin shows";
    input.clickOn(namePath(*top->buffSprite));
    ASSERT_TRUE(settle([] { return game::module::PayPanel::exists() && game::module::PayPanel::existing()->isShow(); }));
    const auto pay = game::module::PayPanel::existing();
    bool priced = false;
    for (const auto& t : {pay->goldText1, pay->goldText2, pay->goldText3})
        priced = priced || (t && t->visible() && t->text().toUtf8().find("50") != std::string::npos);
    EXPECT_TRUE(priced) << "the upgrade's gold";
    EXPECT_EQ(count(server, "war/upgrade_buff"), 0u);
    input.clickOn(namePath(*pay->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "war/upgrade_buff") == 1; }));
    ASSERT_TRUE(settle([&] { return top->buffText->htmlText() == u"Attack +10%"; })) << "the reply's buff shows";
}

// The scene in each build, on a copy of the content whose replies this road rewrites.
class HarbourWarSceneBuildTest : public HarbourWarSceneTest, public ::testing::WithParamInterface<testsupport::Build> {
protected:
    // The "prepare_info" of a reply file (server/replies/<file>.json) in the copy, changed by edit.
    static void rewritePrepareInfo(const testsupport::ContentCopy& content, const std::string& file,
                                   const std::function<void(rt::DynObject&)>& edit) {
        content.editJson("server/replies/" + file + ".json", [&](const rt::Value& reply) {
            const auto root = reply.as<rt::DynObject>();
            const auto info = root ? root->get(u"prepare_info").as<rt::DynObject>() : nullptr;
            ASSERT_TRUE(info) << file;
            edit(*info);
        });
    }
};

std::vector<std::string> labelsOf(const game::components::MyComboBox& box) {
    std::vector<std::string> labels;
    for (std::int32_t i = 0; i < box.length(); ++i) labels.push_back(box.getItemLabelAt(i).toUtf8());
    return labels;
}

// The participation data lists, beside the bundled harbours, an attack entry of harbour 0 and a
// defence entry without its harbour: the own cell's box labels each with its war's text alone, in
// the order attack wars, defence wars, withdrawal. The player then enlists on Cartagena and the
// reply's wars come as an empty list: no war is left, the box holds the withdrawal alone, and no
// step reading "wars" fails on either reply.
TEST_P(HarbourWarSceneBuildTest, HarbourZeroIsLabelledByItsWarAloneAndAnEmptyWarsListLeavesTheWithdrawal) {
    testsupport::ContentCopy content;
    testsupport::openWorldGames(content, {testsupport::worldGame::kWarParticipate});
    ASSERT_NO_FATAL_FAILURE(rewritePrepareInfo(content, "war/participate_data", [](rt::DynObject& info) {
        const auto wars = info.get(u"wars").as<rt::DynObject>();
        ASSERT_TRUE(wars);
        const auto attack = wars->get(u"attack_wars").as<rt::Array>();
        const auto defence = wars->get(u"defence_wars").as<rt::Array>();
        ASSERT_TRUE(attack && attack->length() == 3 && defence && defence->length() == 1);
        attack->splice(1, 0, {rt::JSON::parse(R"({"harbor_id": 0})")});
        defence->push(rt::JSON::parse("{}"));
    }));
    ASSERT_NO_FATAL_FAILURE(rewritePrepareInfo(content, "war/participate", [](rt::DynObject& info) {
        info.set(u"wars", rt::JSON::parse("[]"));
    }));
    LocalServer server(onTestClock(content.options(testsupport::kBundledSignKey)));
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    game::utils::Log::setVerbose(true);
    testsupport::TraceRecorder trace;
    ASSERT_NO_FATAL_FAILURE(openScene(server));

    const auto& grid = War::existing()->warParticipateSprite()->warFleetListSprite;
    const auto own = rt::as<WarFleetItem>(grid->list()->getChildAt(0));
    ASSERT_TRUE(own && own->combobox && own->combobox->visible());
    const std::vector<std::string> shown{
        "Cartagena (attack)", " (attack)", "Santo Domingo (attack)", "Havana (attack)",
        "Havana (defence)",   " (defence)", "Withdraw",
    };
    EXPECT_EQ(labelsOf(*own->combobox), shown);
    EXPECT_EQ(own->combobox->selectedIndex(), 4) << "the player's harbour 15: its defence entry";

    // The player enlists on Cartagena; the reply's wars are an empty list.
    const auto& prepare = game::model::WarModelLocator::getInstance()->warVO->prepare_info;
    const std::size_t enlisted = count(server, "war/participate");
    player().clickOn(namePath(*own->combobox) + u".button");
    ASSERT_TRUE(own->combobox->isOpen());
    player().clickOn(u"dropdown.row0");
    ASSERT_TRUE(settle([&] { return count(server, "war/participate") > enlisted; })) << "the choice enlists";
    rt::Ref<WarFleetItem> redrawn;
    ASSERT_TRUE(settle([&] {
        const auto first = prepare->members && prepare->members->length() > 0
                               ? prepare->members->getValueByIndex(0).as<game::vo::war::WarMemberSimpleVO>()
                               : nullptr;
        redrawn = rt::as<WarFleetItem>(grid->list()->getChildAt(0));
        return first && first->harbor_id == 16 && redrawn && redrawn->vo() && redrawn->vo()->harbor_id == 16;
    })) << "the reply's harbour is in the player's member and cell";
    const auto& participate = prepare->warParticipateVO;
    ASSERT_TRUE(participate) << "the empty list is read as wars";
    EXPECT_FALSE(participate->attack_wars);
    EXPECT_FALSE(participate->defence_wars);
    ASSERT_TRUE(redrawn->combobox);
    EXPECT_EQ(labelsOf(*redrawn->combobox), std::vector<std::string>{"Withdraw"}) << "no harbour is left to choose";

    EXPECT_EQ(trace.stepFailures("wars"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Builds, HarbourWarSceneBuildTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace
