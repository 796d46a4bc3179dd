// The harbour war scene end to end: the bundled login information carries a running
// participation phase, so the HUD's activity column shows the participation icon. A
// tap on it sends "war/participate_data"; its reply opens the war scene with the fleet grid, whose
// cells show their members' flagships once the ships' libraries have loaded. The
// player chooses another harbour in the own fleet cell's box; the "war/participate" reply's
// harbour is in the player's member and the cell's box shows it; another member's box then
// dispatches that member and the "war/dispatch" reply is in the model.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "e2e/BundledClient.h"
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
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::war::War;
using game::module::war::WarFleetItem;
using testsupport::LocalServer;
using testsupport::namePath;

class HarbourWarSceneTest : public BundledClientFixture {};

std::string classOf(const rt::Ref<rt::Object>& obj) { return rt::getQualifiedClassName(rt::Value(obj)).toUtf8(); }

TEST_F(HarbourWarSceneTest, TheParticipationIconOpensTheSceneAndTheOwnCellsBoxEnlistsOnTheChosenHarbour) {
    LocalServer server(bundledServerOnTestClock());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto& model = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(model->warParticipateWorldGameSimpleVO()) << "the login carries the participation phase";

    const auto column = hud->getActivityList();
    ASSERT_TRUE(column);
    ASSERT_TRUE(settle([&] {
        const auto& icon = column->icon(ActivityList::Icon::warParticipateActivity);
        return icon && icon->visible() && column->stage();
    })) << "the participation icon shows on the main city";

    const std::size_t asked = count(server, "war/participate_data");
    auto& input = rt::Stage::getInstance()->input();
    input.clickOn(namePath(*hud) + u"._activityList.warParticipateActivity.activity");
    ASSERT_TRUE(settle([&] { return count(server, "war/participate_data") > asked; })) << "the icon asks for the data";
    const auto& prepare = game::model::WarModelLocator::getInstance()->warVO->prepare_info;
    ASSERT_TRUE(settle([&] {
        if (!War::exists() || !War::existing()->stage() || !War::existing()->warParticipateSprite()) return false;
        const auto& grid = War::existing()->warParticipateSprite()->warFleetListSprite;
        return grid && grid->list() && grid->list()->numChildren() == game::module::war::WarFleetListSprite::pageEachNum;
    })) << "the reply opens the scene with its first page of the fleet grid";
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

    // The player enlists on the first attack war's harbour (21).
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
        return first && first->harbor_id == 21;
    })) << "the reply's harbour is in the player's member";
    const auto redrawn = rt::as<WarFleetItem>(grid->list()->getChildAt(0));
    ASSERT_TRUE(redrawn && redrawn->combobox);
    EXPECT_EQ(redrawn->vo()->harbor_id, 21);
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

}  // namespace
