// The discovery voyage end to end: from the home harbour the bottom bar's map button opens the
// discovery scene, whose harbour list brings the scopes; the scope voyage (NORMAL) is chosen and
// the sail button passes the cool-down check (this copy of the login gives the player discovery
// tokens) and sends "discover/sail", whose reply puts the discovery cool-down into the main
// model's cool-downs, leaves the found harbour waiting for the map and keeps no report of a
// harbour; the home harbour's scene switch shows the outcome panel with the harbour's picture,
// which types the reply's text; a tap on it returns to the discovery scene, where the found
// harbour is presented and its new-harbour panel shows its name on its name plate under the
// panel style's headings. In each build the scene shows the world map under its harbour points,
// the ring under the current harbour and the panel's box, and a drag on bare map pans it; its
// treasure map choice opens the map window with every map cell in the window's body. Once the
// player has closed the found harbour's panel, the scene's own panel is back and its sail button
// sends a second voyage (a harbour the reply names twice is presented once). Right
// after a voyage that found a harbour of another sea region, the cancel button leaves while the
// queue retries that region's sea picture or gives it up.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Caption.h"
#include "e2e/Look.h"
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
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/Constants.h"
#include "game/events/core/LoadResEvent.h"
#include "rt/Connections.h"
#include "rt/Http.h"
#include "rt/Event.h"
#include "rt/kit/GBox.h"
#include "game/components/GameLoader.h"
#include "game/utils/MoveHtmlText.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/module/gameUI/GameUI.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/kit/DragManager.h"
#include "rt/Rectangle.h"
#include "rt/Reflection.h"
#include "rt/TextField.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/TraceRecorder.h"
#include "game/utils/Log.h"

namespace {

using e2e::captionLeftOf;
using testsupport::LocalServer;
using testsupport::namePath;

std::string classOf(const rt::DisplayObject& d) {
    return rt::getQualifiedClassName(rt::Value(const_cast<rt::DisplayObject&>(d).self<rt::Object>())).toUtf8();
}

class DiscoverVoyageTest : public BundledClientFixture {
protected:
    // The discover button acts on the press, as its player meets it; what the press brings up
    // lies under the finger when it lifts, so the release is a point action where it pressed.
    void pressAndLift(rt::DisplayObject& button) {
        const auto at = testsupport::centreOnStage(button);
        player().pressOn(testsupport::namePath(button));
        testsupport::Player::driver().release(at.x, at.y);
    }
    // This copy of the login gives the player two discovery tokens.
    static void giveDiscoveryTokens(const testsupport::ContentCopy& content) {
        content.replace("server/replies/login/getlogininfo.json",
                        "\"discover\": {\n      \"left_time\": 0,\n      \"bound_time\": 1800,\n      \"tokens\": 0,",
                        "\"discover\": {\n      \"left_time\": 0,\n      \"bound_time\": 1800,\n      \"tokens\": 2,");
    }
};

TEST_F(DiscoverVoyageTest, TheMapButtonOpensTheSceneAndAScopeVoyageLands) {
    testsupport::ContentCopy content;
    giveDiscoveryTokens(content);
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
    // Its headings are the panel style's title plate, its name on the name plate, each centred
    // on the panel's background.
    const auto stage = rt::Stage::getInstance();
    const rt::Rectangle back = found->mainMc->getChildByName(u"mainbg")->getBounds(stage.get());
    for (const auto& [plate, symbol, field] :
         {std::tuple{found->title1, "font.panel::Title", u"titletxt"}, std::tuple{found->title2, "font.panel::Title", u"titletxt"},
          std::tuple{found->harbortitleMc, "font::DiscoverNewHarborTitle", u"title"}}) {
        SCOPED_TRACE(symbol);
        EXPECT_EQ(classOf(*plate), symbol);
        const auto text = rt::as<rt::TextField>(plate->getChildByName(field));
        ASSERT_TRUE(text);
        EXPECT_NE(text->text().indexOf(plate == found->harbortitleMc ? u"Far Cove" : u"New harbour"), -1) << text->text().toUtf8();
        const rt::Rectangle b = plate->getBounds(stage.get());
        EXPECT_NEAR(b.x + b.width / 2, back.x + back.width / 2, 1) << "centred on the panel";
        EXPECT_TRUE(b.x >= back.x && b.right() <= back.right() && b.y >= back.y) << "on its background";
    }
}

// After a voyage that found a harbour, the scene's own panel comes back once the player has
// closed the found harbour's panel with its close box, and a tap on its sail button sends the
// second voyage, whose outcome lands. A harbour the reply names twice is presented once.
struct FindCase {
    const char* name;
    const char* harbors;  // the first voyage's found harbours
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }
class DiscoverAgainTest : public DiscoverVoyageTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(DiscoverAgainTest, AfterAFindThePanelComesBackAndSailsAgain) {
    const FindCase& c = GetParam();
    testsupport::ContentCopy content;
    giveDiscoveryTokens(content);
    content.replace("server/replies/discover/sail.json", "\"harbors\": [12],", std::string("\"harbors\": ") + c.harbors + ",");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto locator = game::model::MainModelLocator::getInstance();
    const auto& main = locator->main;
    const auto discoverScene = static_cast<std::int32_t>(game::common::SceneName::DISCOVER);
    auto& input = player();
    const auto scene = openDiscover();
    ASSERT_TRUE(scene);
    input.clickOn(namePath(*scene->normalRaido));
    pressAndLift(*scene->discoverBtn);
    using game::module::discover::DiscoverInfoPanel;
    rt::Ref<DiscoverInfoPanel> outcome;
    ASSERT_TRUE(settle([&] {
        outcome = DiscoverInfoPanel::existing();
        return outcome && outcome->stage() && outcome->armed();
    }));
    input.clickOn(namePath(*outcome));
    using game::module::discover::DiscoverNewHarborPanel;
    rt::Ref<DiscoverNewHarborPanel> found;
    ASSERT_TRUE(settle([&] {
        found = DiscoverNewHarborPanel::existing();
        return main->nowScene() == discoverScene && found && found->isStartup && found->stage();
    }));
    EXPECT_EQ(found->harborId(), 12u);
    EXPECT_FALSE(scene->panel->visible()) << "the scene's panel makes way for the find";

    input.clickOn(namePath(*found->closeBtn));
    EXPECT_FALSE(found->stage());
    advance(2000);
    EXPECT_FALSE(found->isStartup) << "presented once";
    ASSERT_TRUE(scene->panel->visible()) << "the scene's panel back";
    EXPECT_TRUE(scene->discoverBtn->visible() && scene->cancelBtn->visible());

    pressAndLift(*scene->discoverBtn);
    EXPECT_TRUE(settle([&] { return count(server, "discover/sail") == 2 && locator->discoverEvent == u"EVENT_BONUS"; }))
        << "the second voyage's outcome";
}

INSTANTIATE_TEST_SUITE_P(Finds, DiscoverAgainTest,
                         ::testing::Values(FindCase{"OneHarbour", "[12]"}, FindCase{"OneHarbourNamedTwice", "[12, 12]"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Voyages in a row from the scene, in each build, of every kind a server may answer with: two
// harbours found one after the other, replies whose found harbours the client refuses (with an
// event its outcome is told; without one the scene comes straight back; no find either way), an
// error reply (its alert dismissed), a chest whose report opens over the scene, a harbour again.
// Each found harbour's panel stands in the middle of the stage, whole, where its placement puts
// it (its box drawn around the origin the placement gives, half its offsets from the stage's
// middle), and reads clear (look::check). Once what the voyage brought is closed (the find's panel or the report with its close box, the
// alert with its button) the scene's panel is back and both its buttons take a tap where the
// player's finger lands on them: the sail button sends the next voyage, and after the last the
// cancel button leaves for the home harbour. A refused reply's found harbours are logged once as
// a failure, and no find is presented.
struct VoyageKind {
    enum class Then { Find, Outcome, Alert, Report, Nothing };
    const char* name;
    Then then;           // what the player closes before the scene's panel is back
    std::uint32_t find;  // the harbour presented (Then::Find)
    bool refused;        // the reply's found harbours refused
    std::string reply;   // the voyage's reply, without its cool-down
};

class DiscoverVoyagesTest : public DiscoverVoyageTest, public ::testing::WithParamInterface<testsupport::Build> {};

TEST_P(DiscoverVoyagesTest, ThePanelTakesItsTapsAfterEveryVoyage) {
    using Then = VoyageKind::Then;
    const std::string harbour = R"("event": {"event_name": "EVENT_HARBOR", "detail": "A harbour.", "battle_id": ""})";
    const VoyageKind voyages[] = {
        {"a harbour", Then::Find, 12, false, R"("harbors": [12], )" + harbour},
        {"a second harbour", Then::Find, 28, false, R"("harbors": [28], )" + harbour},
        {"found harbours as a text", Then::Outcome, 0, true, R"("harbors": "x", )" + harbour},
        {"an error", Then::Alert, 0, false, ""},
        {"found harbours of a wrong kind", Then::Outcome, 0, true, R"("harbors": [1, "a"], )" + harbour},
        {"found harbours as a text, nothing met", Then::Nothing, 0, true, R"("harbors": "x")"},
        {"a chest", Then::Report, 0, false,
         R"("harbors": [], "event": {"event_name": "EVENT_BONUS", "detail": "A chest.", "battle_id": ""},)"
         R"( "report": {"category": "DISCOVER", "subject": "Drifting chest", "body": "500 coins."})"},
        {"a harbour again", Then::Find, 12, false, R"("harbors": [12], )" + harbour},
    };
    testsupport::ContentCopy content;
    giveDiscoveryTokens(content);
    const std::string cd = R"("cd": {"discover": {"left_time": 600, "bound_time": 1800, "tokens": 2, "token_total": 3,)"
                           R"( "token_price": 20, "token_resume_secs": 1800, "token_extra_resumes": 0,)"
                           R"( "token_resume_time": 0, "second_price": 1}})";
    std::string replies;
    for (const VoyageKind& v : voyages) {
        if (!replies.empty()) replies += ",";
        replies += v.then == Then::Alert ? R"({"error": {"type": "ERROR_SEA_CLOSED", "message": "The sea is closed."}})"
                                         : "{" + v.reply + ", " + cd + "}";
    }
    content.write("server/replies/discover/sail.json", R"({"sequence": [)" + replies + "]}");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam(), server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const auto discoverScene = static_cast<std::int32_t>(game::common::SceneName::DISCOVER);
    auto& input = player();
    const auto scene = openDiscover();
    ASSERT_TRUE(scene);
    input.clickOn(namePath(*scene->normalRaido));
    using game::module::discover::DiscoverInfoPanel;
    using game::module::discover::DiscoverNewHarborPanel;
    std::size_t sent = 0;
    // The client's own diagnostics, which the game writes only under a debugger, show the refusals.
    game::utils::Log::setVerbose(true);
    testsupport::TraceRecorder trace;
    for (const VoyageKind& v : voyages) {
        SCOPED_TRACE(v.name);
        trace.clear();
        for (const auto& button : {scene->discoverBtn, scene->cancelBtn})
            ASSERT_EQ(testsupport::Player::driver().whyOutOfReach(*button).toUtf8(), "") << button->name().toUtf8();
        pressAndLift(*scene->discoverBtn);
        ++sent;
        if (v.then == Then::Alert) {
            rt::Ref<game::components::Button> dismiss;
            ASSERT_TRUE(settle([&] {
                return count(server, "discover/sail") == sent &&
                       static_cast<bool>(dismiss = testsupport::shownAlertButton(game::components::Alert::OK()));
            })) << "the error's alert";
            input.clickOn(namePath(*dismiss));
        } else if (v.then == Then::Nothing) {
            // The departure from the home harbour runs its course and comes back to the scene by itself.
            using game::module::mainHarbor::MainHarborManager;
            const auto home = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
            ASSERT_TRUE(settle([&] { return count(server, "discover/sail") == sent && main->nowScene() == home; }));
            ASSERT_TRUE(settle([&] { return !MainHarborManager::IS_DOING() && main->nowScene() == discoverScene; }));
        } else {
            rt::Ref<DiscoverInfoPanel> outcome;
            ASSERT_TRUE(settle([&] {
                outcome = DiscoverInfoPanel::existing();
                return count(server, "discover/sail") == sent && outcome && outcome->stage() && outcome->armed();
            }));
            input.clickOn(namePath(*outcome));
        }
        if (v.then == Then::Find) {
            rt::Ref<DiscoverNewHarborPanel> found;
            ASSERT_TRUE(settle([&] {
                found = DiscoverNewHarborPanel::existing();
                return main->nowScene() == discoverScene && found && found->isStartup && found->stage();
            }));
            EXPECT_EQ(found->harborId(), v.find);
            const double W = game::common::CommonNew::gameStageWidth(), H = game::common::CommonNew::gameStageHeight();
            const rt::Rectangle box = found->mainMc->getBounds(rt::Stage::getInstance().get());
            const std::string where = look::describe(look::Box::of(box));
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= W && box.bottom() <= H) << "whole on the stage: " << where;
            const double s = found->scaleX();
            EXPECT_NEAR(box.x + box.width / 2, W / 2, 21.5 * s + 1) << "in the middle: " << where;
            EXPECT_NEAR(box.y + box.height / 2, H / 2, 15 * s + 1) << "in the middle: " << where;
            EXPECT_EQ(look::check(*found, "DiscoverNewHarborPanel", std::string("found on a voyage: ") + v.name, look::stageFrame()), 0u);
            input.clickOn(namePath(*found->closeBtn));
        } else if (v.then == Then::Report) {
            using game::module::information::report::ReportInfo;
            rt::Ref<ReportInfo> report;
            ASSERT_TRUE(settle([&] {
                report = ReportInfo::instance();
                return main->nowScene() == discoverScene && report && report->stage();
            }));
            input.clickOn(namePath(*report->closeBtn()));
        }
        ASSERT_TRUE(settle([&] { return main->nowScene() == discoverScene; })) << "back in the discovery scene";
        advance(2000);
        std::size_t refused = 0;
        for (const auto& line : trace.tagged("UpdateCommand"))
            refused += line.text.find(R"(step failed: harbors discover/sail "harbors")") != std::string::npos;
        EXPECT_EQ(refused, v.refused ? 1u : 0u) << "the found harbours refused";
        if (v.then != Then::Find) {
            const auto found = DiscoverNewHarborPanel::existing();
            EXPECT_FALSE(found && found->isStartup) << "no find";
        }
        ASSERT_TRUE(scene->panel->visible()) << "the scene's panel back";
        for (const auto& button : {scene->discoverBtn, scene->cancelBtn})
            EXPECT_EQ(testsupport::Player::driver().whyOutOfReach(*button).toUtf8(), "") << button->name().toUtf8();
    }
    pressAndLift(*scene->cancelBtn);
    EXPECT_TRUE(settle([&] { return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR); }))
        << "the home harbour opens";
}

INSTANTIATE_TEST_SUITE_P(Builds, DiscoverVoyagesTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

// A voyage with a treasure map, end to end, where the bundled login opens the treasure maps (the
// feature HARBOR_MAP): the discovery scene's MAP choice and its box open the map window, whose
// 60 % map becomes the voyage's; the sail button asks in the treasure map dialog, which shows the
// map's chance and, with the certain result ticked, 100 % and the gold price; its OK passes the
// discovery cool-down check and sends "discover/sail" with the far scope, the map and the certain
// result, and the bundled reply's cool-down reaches the model. The dialog then closes.
TEST_F(DiscoverVoyageTest, ATreasureMapVoyageIsConfirmedInItsDialogAndAnswered) {
    using game::module::discover::TreasureMapItem;
    using game::module::gameUI::TreasureMapCertainPanel;
    testsupport::ContentCopy content;
    giveDiscoveryTokens(content);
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
    const auto window = openTreasureMaps(*scene);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->list()->numChildren(), 2);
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
    EXPECT_EQ(captionLeftOf(*dialog->ratioText), "Success chance:");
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

// Right after a voyage that found a harbour of another sea region (region 3, whose list lacks
// it: the find stays pending), the map moves there and asks the resource queue for the region's
// sea picture, missing from the content. Once the home harbour's return has taken the loading
// bar down, the player taps the cancel button while the picture's first read has failed and its
// retry waits 2 s: the home harbour opens once the picture is back for the retry, and also when
// the third failure gives the queue up (which drops the tap's completion with the rest).
struct LeaveCase {
    const char* name;
    bool backForRetry;  // the picture written back before the retry
    int tries;          // the queue's tries of it in all
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
const LeaveCase kLeaveCases[] = {
    {"RetriedThenLoaded", true, 2},
    {"RetriedThenGivenUp", false, 3},
};

class DiscoverLeaveTest : public DiscoverVoyageTest,
                          public ::testing::WithParamInterface<std::tuple<testsupport::Build, LeaveCase>> {};

TEST_P(DiscoverLeaveTest, TheCancelTapLeavesWhileTheRegionsPictureIsRetriedOrGivenUp) {
    const auto& [build, c] = GetParam();
    const std::string picture = "assets/img/seaBg/3.jpg";
    testsupport::ContentCopy content;
    giveDiscoveryTokens(content);
    content.replace("server/replies/discover/sail.json", "\"harbors\": [12],", "\"harbors\": [15],");
    const std::string bytes = testsupport::readFileBytes(content.dir() / picture);
    content.remove(picture);
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = startBuild(build, server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    // The queue's tries of the picture: each starts with its PROGRESS (a file read sends no other).
    int tries = 0;
    rt::Connections queue;
    queue.add(*rt::as<rt::EventDispatcher>(game::common::CommonNew::res()), game::events::core::LoadResEvent::PROGRESS,
              [&](rt::Event& e) { tries += static_cast<game::events::core::LoadResEvent&>(e).name.toUtf8() == picture; });
    const auto locator = game::model::MainModelLocator::getInstance();
    const auto& main = locator->main;
    const auto scene = openDiscover();
    ASSERT_TRUE(scene);
    player().clickOn(namePath(*scene->normalRaido));
    pressAndLift(*scene->discoverBtn);
    rt::Ref<game::module::discover::DiscoverInfoPanel> outcome;
    ASSERT_TRUE(settle([&] {
        outcome = game::module::discover::DiscoverInfoPanel::existing();
        return outcome && outcome->stage() && outcome->armed();
    }));
    player().clickOn(namePath(*outcome));
    ASSERT_TRUE(settle([&] { return tries > 1 || (tries == 1 && !game::common::Common::IS_SHOW_LOAD_BAR()); }));
    ASSERT_EQ(tries, 1) << "the loading bar down while its retry is still to come";
    ASSERT_EQ(main->nowScene(), static_cast<std::int32_t>(game::common::SceneName::DISCOVER));
    EXPECT_EQ(locator->discoverHarborList->length(), 1u) << "the find pending";
    if (c.backForRetry) content.write(picture, bytes);
    pressAndLift(*scene->cancelBtn);
    EXPECT_TRUE(settle([&] { return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR); }))
        << "the home harbour opens";
    EXPECT_TRUE(settle([&] { return tries == c.tries; }));
    advance(5000);
    EXPECT_EQ(tries, c.tries);
    EXPECT_EQ(scene->regionShown() == 3, c.backForRetry) << "the picture shown";
}

INSTANTIATE_TEST_SUITE_P(Cases, DiscoverLeaveTest,
                         ::testing::Combine(::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                                            ::testing::ValuesIn(kLeaveCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == testsupport::Build::App ? "App" : "Web") +
                                    std::get<1>(info.param).name;
                         });

}  // namespace

namespace {

// The discovery scene as the player sees it, in each build, opened from the home harbour's bottom
// bar: the map is the world map's picture (its art 2560 by 1600, covering the screen) with the
// marker layer over it; every listed harbour is a harbour-point clip named in its postName; the
// ring lies under the current harbour's marker, which the map centres; the panel is its box,
// its controls and texts on it (the scope's supplies and cool-down after their labels), wholly
// on the screen and read as a player reads them. A press on bare map, where no marker, panel or
// HUD part lies, drags the map and its markers with the finger.
class DiscoverSceneTest : public BundledClientFixture, public ::testing::WithParamInterface<testsupport::Build> {};

TEST_P(DiscoverSceneTest, TheMapItsMarkersTheRingAndThePanelShowAndABareMapPans) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const auto scene = openDiscover();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(settle([&] { return scene->sailLayer->numChildren() > 0 && rt::Http::activeTransfers() == 0; }));
    advance(1000);
    const auto stage = rt::Stage::getInstance();
    const double W = stage->stageWidth(), H = stage->stageHeight();

    const auto& map = *scene->display;
    EXPECT_EQ(classOf(map), "WorldMap");
    const rt::Rectangle art = map.getBounds(&map);
    EXPECT_EQ(art.width, 2560);
    EXPECT_EQ(art.height, 1600);
    const rt::Rectangle onStage = map.getBounds(stage.get());
    EXPECT_TRUE(onStage.x <= 0 && onStage.y <= 0 && onStage.right() >= W && onStage.bottom() >= H)
        << "the map covers the screen: " << onStage.x << "," << onStage.y << " " << onStage.width << "x" << onStage.height;
    EXPECT_EQ(scene->sailLayer->parent().get(), scene->display.get()) << "the markers lie on the map, over its art";

    const auto harbours = main->discoverHarborsVO();
    ASSERT_TRUE(harbours && harbours->harbors->length() > 0);
    EXPECT_EQ(static_cast<std::uint32_t>(scene->sailLayer->numChildren()), harbours->harbors->length());
    for (const rt::Value& entry : harbours->harbors->items()) {
        const auto harbour = entry.as<game::vo::discover::DiscoverSimpleHarborVO>();
        ASSERT_TRUE(harbour);
        SCOPED_TRACE(harbour->title.toUtf8());
        const auto marker = rt::as<rt::MovieClip>(scene->sailLayer->getChildByName(u"portIcon" + rt::numberToString(harbour->harbor_id)));
        ASSERT_TRUE(marker);
        EXPECT_EQ(classOf(*marker), "mainHarbor::HarborPoint");
        const auto name = rt::as<rt::TextField>(marker->getChildByName(u"postName"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), harbour->title);
        EXPECT_TRUE(name->visible());
    }

    const auto home = rt::as<rt::MovieClip>(scene->sailLayer->getChildByName(u"portIcon" + rt::numberToString(main->harbor()->harbor_id)));
    ASSERT_TRUE(home);
    const auto& ring = *scene->roundArea;
    EXPECT_EQ(classOf(ring), "discover::RoundArea");
    EXPECT_EQ(ring.parent().get(), home.get());
    EXPECT_EQ(home->getChildIndex(scene->roundArea), 0) << "under the marker's art";
    EXPECT_TRUE(ring.visible() && ring.isPlaying());
    const rt::Rectangle r = ring.getBounds(stage.get());
    EXPECT_NEAR(r.x + r.width / 2, W / 2, 0.05 * W) << "the current harbour is centred";
    EXPECT_NEAR(r.y + r.height / 2, H / 2, 0.05 * H);
    const auto icon = home->getChildByName(u"btnIcon");
    ASSERT_TRUE(icon);
    const rt::Rectangle i = icon->getBounds(stage.get());
    EXPECT_NEAR(r.x + r.width / 2, i.x + i.width / 2, 1) << "the ring round the harbour's icon";
    EXPECT_NEAR(r.y + r.height / 2, i.y + i.height / 2, 1);

    const auto& panel = *scene->panel;
    EXPECT_EQ(classOf(panel), "discover::Infobox");
    ASSERT_TRUE(panel.visible());
    const rt::Point corner = panel.localToGlobal(rt::Point(0, 0));
    const rt::Point far = panel.localToGlobal(rt::Point(260, 180));
    EXPECT_TRUE(corner.x >= 0 && corner.y >= 0 && far.x <= W && far.y <= H) << "the box on the screen";
    for (const rt::Ref<rt::DisplayObject>& part :
         {rt::Ref<rt::DisplayObject>(scene->harborName), rt::Ref<rt::DisplayObject>(scene->normalRaido),
          rt::Ref<rt::DisplayObject>(scene->mapRaido), rt::Ref<rt::DisplayObject>(scene->supplyText),
          rt::Ref<rt::DisplayObject>(scene->cdTime), rt::Ref<rt::DisplayObject>(scene->discoverBtn),
          rt::Ref<rt::DisplayObject>(scene->cancelBtn)}) {
        SCOPED_TRACE(part->name().toUtf8());
        ASSERT_TRUE(part->visible());
        const rt::Rectangle b = part->getBounds(stage.get());
        EXPECT_TRUE(b.x >= corner.x - 0.5 && b.y >= corner.y - 0.5 && b.right() <= far.x + 0.5 && b.bottom() <= far.y + 0.5)
            << "on the box: " << b.x << "," << b.y << " " << b.width << "x" << b.height;
    }

    // The far-sea scope's supplies and cool-down, each after its label on one line.
    struct Labelled {
        const char16_t* label;
        rt::Ref<game::display::GameTextField> value;
        const char16_t* shown;
    };
    for (const Labelled& l : {Labelled{u"Supplies: ", scene->supplyText, u"40"}, Labelled{u"Cool-down: ", scene->cdTime, u"15:00"}}) {
        SCOPED_TRACE(rt::String(l.label).toUtf8());
        rt::Ref<rt::TextField> label;
        for (std::int32_t n = 0; n < scene->panel->numChildren() && !label; ++n)
            if (const auto t = rt::as<rt::TextField>(scene->panel->getChildAt(n)); t && t.get() != l.value.get() && t->text() == l.label) label = t;
        ASSERT_TRUE(label && label->visible());
        EXPECT_EQ(l.value->text(), l.shown);
        const rt::Rectangle a = label->getBounds(stage.get()), b = l.value->getBounds(stage.get());
        EXPECT_LE(a.x, b.x) << "the label first";
        EXPECT_NEAR(a.y, b.y, 1) << "on the value's line";
    }

    // The panel reads as a player sees it: no text cut, over or under another part, nothing past
    // the screen.
    look::check(panel, "discovery", "opened", look::stageFrame());

    // A press on bare map: a point the map itself takes.
    auto& input = player();
    rt::Point bare(-1, -1);
    for (double y = H * 0.2; y < H * 0.8 && bare.x < 0; y += 20)
        for (double x = W * 0.1; x < W * 0.9 && bare.x < 0; x += 20)
            if (input.driver().hitTarget(x, y) == scene->display.get()) bare = rt::Point(x, y);
    ASSERT_GE(bare.x, 0) << "no bare map on the screen";
    const auto bounds = rt::kit::DragManager::bounds(map);
    ASSERT_TRUE(bounds);
    // Toward the middle of the drag bounds, where there is room.
    const double dx = map.x() > bounds->x + bounds->width / 2 ? -60 : 60;
    const double dy = map.y() > bounds->y + bounds->height / 2 ? -40 : 40;
    const double x0 = map.x(), y0 = map.y(), homeX = home->getBounds(stage.get()).x;
    input.press(bare.x, bare.y);
    for (int i = 1; i <= 5; ++i) input.move(bare.x + dx * i / 5, bare.y + dy * i / 5);
    input.release(bare.x + dx, bare.y + dy);
    EXPECT_EQ(map.x(), x0 + dx) << "dragged by the finger";
    EXPECT_EQ(map.y(), y0 + dy);
    EXPECT_EQ(home->getBounds(stage.get()).x, homeX + dx) << "the markers move with the map";
}

// The scene's treasure map choice opens the map window over it: every map cell lies in the
// window's body (its box as the frame draws it), with its count drawn, and
// what the window shows passes the look check against that box.
TEST_P(DiscoverSceneTest, TheTreasureMapWindowsCellsLieInItsBody) {
    using game::module::discover::TreasureMapItem;
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto scene = openDiscover();
    ASSERT_TRUE(scene);
    const auto window = openTreasureMaps(*scene);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->list()->numChildren(), 2);
    const look::Box body = look::onStage(*window, rt::Rectangle(0, 0, window->initWidth, window->initHeight));
    for (std::int32_t i = 0; i < window->list()->numChildren(); ++i) {
        const auto cell = rt::as<TreasureMapItem>(window->list()->getChildAt(i));
        ASSERT_TRUE(cell);
        const look::Box box = look::shownBox(*cell);
        EXPECT_TRUE(!box.empty() && box.x0 >= body.x0 && box.y0 >= body.y0 && box.x1 <= body.x1 && box.y1 <= body.y1)
            << "cell " << i << ": " << look::describe(box) << " in the body " << look::describe(body);
        EXPECT_EQ(look::notDrawn(*cell->numbTxt), "") << "cell " << i;
    }
    look::check(*window, "TreasureMapWindow", "opened", body);
}

INSTANTIATE_TEST_SUITE_P(Builds, DiscoverSceneTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace
