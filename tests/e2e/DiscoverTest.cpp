// The discovery voyage end to end: from the home harbour the bottom bar's map button opens the
// discovery scene, whose harbour list brings the scopes; the scope voyage (NORMAL) is chosen and
// the sail button passes the cool-down check (this copy of the login gives the player discovery
// tokens) and sends "discover/sail", whose reply puts the discovery cool-down into the main
// model's cool-downs, leaves the found harbour waiting for the map and keeps no report of a
// harbour; the home harbour's scene switch shows the outcome panel with the harbour's picture,
// which types the reply's text; a tap on it returns to the discovery scene, where the found
// harbour is presented and its new-harbour panel shows its name.
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "game/common/SceneName.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/IHashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/ItemListVO.h"
#include "game/display/GameTextField.h"
#include "game/module/discover/Discover.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/discover/TreasureMapItem.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/module/gameUI/TreasureMapCertainPanel.h"
#include "game/components/CheckBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/discover/DiscoverSailEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/common/Constants.h"
#include "rt/Connections.h"
#include "rt/Http.h"
#include "rt/Event.h"
#include "rt/kit/GBox.h"
#include "game/components/GameLoader.h"
#include "game/utils/MoveHtmlText.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace {

using testsupport::LocalServer;
using testsupport::namePath;

class DiscoverVoyageTest : public BundledClientFixture {
protected:
    // The discover button acts on the press, as its player meets it; what the press brings up
    // lies under the finger when it lifts, so the release is a point action where it pressed.
    void pressAndLift(rt::DisplayObject& button) {
        const auto at = testsupport::centreOnStage(button);
        player().pressOn(testsupport::namePath(button));
        testsupport::Player::driver().release(at.x, at.y);
    }
};

TEST_F(DiscoverVoyageTest, TheMapButtonOpensTheSceneAndAScopeVoyageLands) {
    testsupport::ContentCopy content;
    content.replace("server/replies/login/getlogininfo.json",
                    "\"discover\": {\n      \"left_time\": 0,\n      \"bound_time\": 1800,\n      \"tokens\": 0,",
                    "\"discover\": {\n      \"left_time\": 0,\n      \"bound_time\": 1800,\n      \"tokens\": 2,");
    // A harbour still to be found: in the static table and, once found, in the harbour list.
    content.replace("static/harbors.json", "[\n {\n  \"harbor_id\": 1,",
                    "[\n {\"harbor_id\": 12, \"name\": \"farcove\", \"title\": \"Far Cove\", \"region_id\": 1, "
                    "\"coordinate_x\": 1150, \"coordinate_y\": 860, \"scale\": \"SMALL\", \"introduction\": \"A quiet cove.\", "
                    "\"template\": \"city1\", \"bargirl_id\": 1, \"specialties\": []},\n {\n  \"harbor_id\": 1,");
    content.replace("server/replies/navigate/get_harbors.json", "\"harbors\": [\n",
                    "\"harbors\": [\n    {\"harbor_id\": 12, \"region_id\": 1, \"title\": \"Far Cove\", \"specialties\": [], "
                    "\"need_supplies\": 20, \"carry_supplies\": 120},\n");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto locator = game::model::MainModelLocator::getInstance();
    const auto& main = locator->main;
    auto& input = player();
    const auto scene = openDiscover();
    ASSERT_TRUE(scene);
    const auto& bar = hudView()->getBottomBar();
    EXPECT_NE(namePath(*bar->mapBtn).indexOf(u"bottomBar.harborLayer.mapBtn"), -1);
    const auto discoverScene = static_cast<std::int32_t>(game::common::SceneName::DISCOVER);
    const auto maps = game::model::ItemModelLocator::getInstance()->mapsItems->itemList->showList();
    ASSERT_TRUE(maps);
    EXPECT_EQ(maps->length(), 2) << "the harbour list's treasure maps";
    EXPECT_TRUE(scene->mapRaido->visible()) << "the bundled login opens the treasure maps";
    input.clickOn(namePath(*scene->normalRaido));
    ASSERT_TRUE(scene->normalRaido->selected());
    // The button answers the press: the request's veil comes up under the finger, which lifts
    // on it (a point action).
    pressAndLift(*scene->discoverBtn);
    ASSERT_TRUE(settle([&] {
        const auto discover = locator->coolDown->discover();
        return discover && discover->left_time == 600;
    })) << [&] {
        std::string out;
        for (const auto& a : server.gameActions()) out += a + " ";
        const auto d = locator->coolDown->discover();
        if (d) out += " tokens " + std::to_string(d->tokens) + " left " + std::to_string(d->left_time);
        out += " panel " + std::to_string(scene->panel->visible()) + " stage " + std::to_string(scene->discoverBtn->stage() != nullptr);
        return out;
    }();
    ASSERT_TRUE(locator->discoverHarborList);
    ASSERT_EQ(locator->discoverHarborList->length(), 1u);
    EXPECT_EQ(rt::toUint32(locator->discoverHarborList->get(0)), 12u);
    EXPECT_EQ(locator->discoverEvent, u"EVENT_HARBOR");
    EXPECT_TRUE(locator->discoverReportData.isNullish()) << "a harbour's voyage keeps no report";

    // The scene switch hides the interface and shows the outcome panel, which types the text.
    using game::module::discover::DiscoverInfoPanel;
    rt::Ref<DiscoverInfoPanel> outcome;
    ASSERT_TRUE(settle([&] {
        outcome = DiscoverInfoPanel::existing();
        return outcome && outcome->stage() && outcome->armed();
    }));
    EXPECT_EQ(outcome->imgLoad->url(), u"assets/img/discover/event_harbor.jpg");
    EXPECT_NE(outcome->infoTxt->text().indexOf(u"Beyond the reef"), -1) << outcome->infoTxt->text().toUtf8();
    EXPECT_NE(outcome->infoTxt->text().indexOf(u"Far Cove"), -1);
    EXPECT_TRUE(outcome->textLink->visible());

    // A tap goes on: back to the discovery scene, where the found harbour glows on the map and
    // its panel shows a second later.
    input.clickOn(namePath(*outcome));
    ASSERT_TRUE(settle([&] { return !outcome->stage() && main->nowScene() == discoverScene; }));
    rt::Ref<game::module::discover::DiscoverNewHarborPanel> found;
    ASSERT_TRUE(settle([&] {
        found = game::module::discover::DiscoverNewHarborPanel::existing();
        return found && found->isStartup && found->stage();
    }));
    EXPECT_EQ(found->harborId(), 12u);
    EXPECT_NE(found->harborTitleText->htmlText().indexOf(u"Far Cove"), -1);
    EXPECT_TRUE(scene->sailLayer->getChildByName(u"portIcon12"));
    EXPECT_EQ(locator->discoverHarborList->length(), 0u);
}

// A voyage with a treasure map, end to end, where the bundled login opens the treasure maps (the
// feature HARBOR_MAP): the discovery scene's MAP choice and its box open the map window, whose
// 60 % map becomes the voyage's; the sail button asks in the treasure map dialog, which shows the
// map's chance and, with the certain result ticked, 100 % and the gold price; its OK passes the
// discovery cool-down check and sends "discover/sail" with the far scope, the map and the certain
// result, and the bundled reply's cool-down reaches the model. The dialog then closes.
TEST_F(DiscoverVoyageTest, ATreasureMapVoyageIsConfirmedInItsDialogAndAnswered) {
    using game::module::discover::TreasureMapItem;
    using game::module::discover::TreasureMapWindow;
    using game::module::gameUI::TreasureMapCertainPanel;
    testsupport::ContentCopy content;
    content.replace("server/replies/login/getlogininfo.json",
                    "\"discover\": {\n      \"left_time\": 0,\n      \"bound_time\": 1800,\n      \"tokens\": 0,",
                    "\"discover\": {\n      \"left_time\": 0,\n      \"bound_time\": 1800,\n      \"tokens\": 2,");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto locator = game::model::MainModelLocator::getInstance();
    auto& input = player();
    std::vector<std::string> voyages;
    rt::Connections channel;
    channel.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_DISCOVER),
                game::events::discover::DiscoverSailEvent::EVENT_ID, [&voyages](rt::Event& e) {
                    const auto& v = dynamic_cast<game::events::discover::DiscoverSailEvent&>(e);
                    voyages.push_back(v.scope.toUtf8() + "|" + v.role_map_id.toUtf8() + "|" +
                                      (v.certain ? "certain" : "chance") + "|" + (v.auto_cd ? "auto_cd" : "-"));
                });
    const auto scene = openDiscover();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->mapRaido->visible()) << "the treasure maps are open";
    input.clickOn(namePath(*scene->mapRaido));
    ASSERT_TRUE(settle([&] { return scene->treasureMap->visible() && !rt::Http::activeTransfers(); }));
    input.clickOn(namePath(*scene->treasureMap));
    rt::Ref<TreasureMapWindow> window;
    ASSERT_TRUE(settle([&] {
        window = TreasureMapWindow::existing();
        return window && window->stage() && window->list() && window->list()->numChildren() == 2;
    }));
    const auto cell = testsupport::cellOf<TreasureMapItem>(*window->list(), [](const rt::Value& v) {
        const auto map = v.as<game::vo::item::ItemMapVO>();
        return map && map->role_item_id == u"rm-1";
    });
    ASSERT_TRUE(cell);
    input.clickOn(namePath(*cell));
    ASSERT_TRUE(settle([&] { return scene->itemMapVO() && !window->stage(); }));
    EXPECT_EQ(scene->itemMapVO()->probability, 60u);
    EXPECT_FALSE(scene->checkBox->selected()) << "the scene's own sure-find box is left unticked";

    // The press opens the dialog under the finger, which lifts on it (a point action).
    pressAndLift(*scene->discoverBtn);
    rt::Ref<TreasureMapCertainPanel> dialog;
    ASSERT_TRUE(settle([&] {
        dialog = TreasureMapCertainPanel::existing();
        return dialog && dialog->stage() && dialog->isShow();
    }));
    EXPECT_TRUE(voyages.empty()) << "nothing goes before the dialog's OK";
    EXPECT_EQ(dialog->ratioText->text(), u"60%");
    EXPECT_FALSE(dialog->line11HBox->visible()) << "no price before the certain result is chosen";
    input.clickOn(namePath(*dialog->checkBox()));
    EXPECT_TRUE(dialog->checkBox()->selected());
    EXPECT_EQ(dialog->ratioText->text(), u"100%");
    EXPECT_TRUE(dialog->line11HBox->visible()) << "the gold price";
    ASSERT_TRUE(dialog->okBtn);
    input.clickOn(namePath(*dialog->okBtn));
    EXPECT_EQ(voyages, std::vector<std::string>{"SCOPE3|rm-1|certain|-"});
    ASSERT_TRUE(settle([&] {
        const auto discover = locator->coolDown->discover();
        return count(server, "discover/sail") == 1 && discover && discover->left_time == 600;
    }));
    ASSERT_TRUE(settle([&] { return !dialog->stage(); })) << "the dialog closes once the voyage is sent";
    EXPECT_EQ(locator->discoverEvent, u"EVENT_HARBOR") << "the bundled reply's outcome";
}

}  // namespace
