// The discovery scene: the voyage's checks (no map, the sure-find purchase, the cool-down check
// with an empty queue, the voyage's fields), the scope list filling the panel, the harbour list
// asked for when stale, and the map: markers, the current harbour's mark, the region picture and
// the presentation of found harbours with the new-harbour panel 1000 ms later.
#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "../gameUI/PurchaseDialogFixture.h"
#include "../navigate/SailingChart.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "rt/InputDriver.h"
#include "game/components/RadioButton.h"
#include "game/display/GameTextField.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "rt/Stage.h"
#include "game/events/discover/DiscoverSailEvent.h"
#include "game/events/discover/NavigateGetHarborsEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/Discover.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/TreasureMapCertainPanel.h"
#include "game/module/gameUI/cdList/DiscoverCD.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverScopesVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/Reflection.h"
#include "game/utils/GoogleGuideManager.h"
#include "support/GuideWatch.h"
#include "support/Analytics.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/HttpTestServer.h"
#include "support/TraceRecorder.h"
#include "game/GameWiring.h"
#include "game/module/world/NavigateManager.h"

using game::module::discover::Discover;
using game::module::discover::DiscoverNewHarborPanel;
using game::vo::item::ItemMapVO;

namespace {

std::string classOf(const rt::Ref<rt::DisplayObject>& d) { return rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(d))).toUtf8(); }

// The resource queue as the map uses it: every queued address, and the loads it was asked for.
class PictureQueue : public testsupport::JsonResource {
    RT_CLASS(PictureQueue, testsupport::JsonResource)
public:
    std::vector<std::string> queued;
    std::vector<std::function<void()>> loads;
    bool addRes(const rt::String& id, const rt::String&, const rt::String&, const rt::String&,
                const rt::String&) override {
        queued.push_back(id.toUtf8());
        return true;
    }
    bool load(std::function<void()> done, bool) override {
        loads.push_back(std::move(done));
        return true;
    }
};

}  // namespace

RT_DEFINE_CLASS(PictureQueue, "discovertest.PictureQueue") {}

namespace {

class DiscoverTest : public PurchaseDialogFixture {
protected:
    void SetUp() override {
        PurchaseDialogFixture::SetUp();
        game::common::Common::uid() = u"u42";
        defineSymbols(testsupport::SCROLL_BAR_SYMBOLS);
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(rt::String::fromUtf8(testsupport::SCROLL_BAR_ELEMENT)));
        // The treasure-map box: its art, then the chosen map's picture. The panel's box, the ring
        // with its three loops, a seal the layout places in the scene; the home harbour layout's
        // world map and harbour point.
        defineSymbols(R"([{"name": "test.MapBox", "kind": "MovieClip", "bounds": [0, 0, 56, 56],
            "children": [{"name": "boxArt", "type": "Shape", "art": true, "bounds": [0, 0, 56, 56]}]},
            {"name": "test.Infobox", "kind": "MovieClip", "bounds": [0, 0, 260, 180]},
            {"name": "test.RoundArea", "kind": "MovieClip", "frames": 90, "bounds": [-40, -40, 80, 80],
             "scripts": {"29": {"gotoAndPlay": 1}, "59": {"gotoAndPlay": 30}, "90": {"gotoAndPlay": 60}}},
            {"name": "test.Seal", "kind": "MovieClip", "bounds": [0, 0, 30, 30]},
            {"name": "test.WorldMap", "kind": "MovieClip", "bounds": [0, 0, 2560, 1600]},
            {"name": "test.HarborPoint", "kind": "MovieClip", "bounds": [0, 0, 80, 40], "children": [
                {"name": "postName", "type": "TextField", "art": true, "bounds": [0, 20, 80, 20]},
                {"name": "btnIcon", "type": "MovieClip", "art": true, "bounds": [30, 0, 20, 20]}]}])");
        game::common::Constants::UIC_MAIN_HARBOR() = rt::XML::parse(
            uR"(<MainHarbor><worldMap view="test.WorldMap"/><harborPoint view="test.HarborPoint"/></MainHarbor>)");
        // The navigation manager's points: 40 has no static row; 99 has neither a row nor a point.
        game::common::Constants::UIC_MAIN_CITY() = rt::XML::parse(uR"(<MainCity><worldMapNew>
            <harbor id="5" x="600" y="500" bigX="1900" bigY="1500"/><harbor id="12" x="900" y="700" bigX="2800" bigY="2100"/>
            <harbor id="30" x="700" y="200" bigX="2200" bigY="600"/><harbor id="31" x="300" y="900" bigX="900" bigY="2800"/>
            <harbor id="40" x="1200" y="400" bigX="3700" bigY="1200"/>
            </worldMapNew><anchors/><lines/><builds/></MainCity>)");
        game::common::Constants::UIC_DISCOVER()->appendChild(rt::XML::parse(uR"(<discoverArea view="test.RoundArea"/>)"));
        game::common::Constants::UIC_DISCOVER()->appendChild(rt::XML::parse(uR"(<discoverPanel view="test.Infobox">
            <displayObject view="test.Seal" property='{"x": 600, "y": 20}'/>
            <text name="harborName" property='{"x": 20, "y": 6, "width": 220, "height": 20}'/>
            <button name="discoverBtn" labelID="110501" property='{"x": 30, "y": 142}'/>
            <staticText style="gameTextField" textID="110500" property='{"x": 20, "y": 150, "width": 120, "height": 20}'/>
            <mapBox view="test.MapBox" property='{"x": 20, "y": 118}'/></discoverPanel>)"));
        game::common::Constants::UIC_DISCOVER()->appendChild(rt::XML::parse(uR"(<treasureMapWindow>
            <list property='{"x":10,"y":40}' lineHeight="80" lwidth="230"/><scrollBar/><woringTxt/></treasureMapWindow>)"));
        pictures = rt::make<PictureQueue>();
        game::common::CommonNew::res() = pictures;
        pictures->json[u"HarborsStaticData"] = testsupport::json(R"([{"harbor_id": 5, "title": "Home", "region_id": 1},
            {"harbor_id": 12, "title": "Far Cove", "region_id": 1}, {"harbor_id": 30, "title": "North", "region_id": 3},
            {"harbor_id": 31, "title": "Ice Bay", "region_id": 4}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(1000);
        for (const char* id : {"110500", "110512", "110513", "110517", "110518", "110519", "110521"})
            setText(id, std::string("[") + id + (std::string(id) == "110513" ? " {0}]" : "]"));
        const auto locator = game::model::MainModelLocator::getInstance();
        main = locator->main;
        auto harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbor->harbor_id = 5;
        harbor->region_id = 1;
        harbor->title = u"Home";
        main->harbor(harbor);
        game::module::navigate::NavigateBtnScene::region_id() = 1;
        auto& channels = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_DISCOVER);
        channels.addEventListener(game::events::discover::DiscoverSailEvent::EVENT_ID, [this](rt::Event& e) {
            const auto& v = dynamic_cast<game::events::discover::DiscoverSailEvent&>(e);
            voyages.push_back(v.scope.toUtf8() + "|" + v.role_map_id.toUtf8() + "|" + (v.certain ? "certain" : "chance") +
                              "|" + (v.auto_cd ? "auto_cd" : "-"));
        });
        auto& mainChannel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        mainChannel.addEventListener(game::events::discover::DiscoverGetHarborsEvent::EVENT_ID, [this](rt::Event& e) {
            const auto& v = dynamic_cast<game::events::discover::DiscoverGetHarborsEvent&>(e);
            asked.push_back(std::string("harbors:") + (v.isFromDiscover ? "1" : "0") + (v.is_include_scope ? "1" : "0") +
                            (v.ignoreCache ? "1" : "0"));
        });
        mainChannel.addEventListener(game::events::discover::NavigateGetHarborsEvent::EVENT_ID, [this](rt::Event& e) {
            asked.push_back("region:" + std::to_string(dynamic_cast<game::events::discover::NavigateGetHarborsEvent&>(e).region_id));
        });
        scene = Discover::instance();
        main->discoverScopesVO(game::vo::discover::DiscoverScopesVO::getInstanceByObject(testsupport::json(
            R"([{"scope": "SCOPE1", "need_supplies": 10, "cooldown": 60}, {"scope": "SCOPE3", "need_supplies": 40, "cooldown": 600}])")));
    }

    static rt::Ref<ItemMapVO> map(std::uint32_t probability) {
        auto m = rt::make<ItemMapVO>();
        m->item_id = 9;
        m->role_item_id = u"r9";
        m->probability = probability;
        m->certain_price = 300;
        return m;
    }
    void sail() {
        scene->discoverBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN));
        advance(1000);
    }
    void enter() {
        main->nowScene(static_cast<std::int32_t>(game::common::SceneName::DISCOVER));
        stage()->addChild(scene);
        scene->show();
        advance(1000);
    }
    void leave() {
        scene->hide();
        advance(1000);
    }
    static rt::Ref<game::vo::discover::DiscoverHarborsVO> harbours(const char* json) {
        return game::vo::discover::DiscoverHarborsVO::getInstanceByObject(testsupport::json(json));
    }
    // A region's harbour list as its reply stores it: the region first, then the harbours.
    void regionList(std::uint32_t region, const char* json) {
        game::module::navigate::NavigateBtnScene::region_id() = region;
        main->discoverHarborsVO(harbours(json));
    }
    void foundHarbours(std::initializer_list<double> ids) {
        auto& list = game::model::MainModelLocator::getInstance()->discoverHarborList;
        list = rt::make<rt::Array>();
        for (double id : ids) list->push(rt::Value(id));
    }
    // A second on: the harbour whose new-harbour panel then shows (0: none), which the player
    // closes with its close box.
    std::uint32_t seeAndClose() {
        advance(1000);
        const auto panel = DiscoverNewHarborPanel::getInstance();
        if (!panel->isStartup) return 0;
        const std::uint32_t id = panel->harborId();
        click(rt::as<rt::DisplayObject>(panel->closeBtn));
        return id;
    }

    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<Discover> scene;
    rt::Ref<PictureQueue> pictures;
    std::vector<std::string> voyages, asked;
};

TEST_F(DiscoverTest, TheVoyageChecksTheModeTheMapAndTheSureFind) {
    struct Case {
        const char* name;
        bool mapMode;
        std::int32_t probability;  // -1: no map chosen
        bool sureFind;
        const char* voyage;        // "" for none
        bool alert, purchase, boxShown;
    };
    const std::vector<Case> cases = {
        {"a scope voyage", false, -1, false, "SCOPE3||chance|-", false, false, false},
        {"MAP without a map", true, -1, false, "", true, false, false},
        {"a map below 100 % without the sure find", true, 40, false, "", false, true, true},
        {"a map below 100 % with the sure find", true, 40, true, "SCOPE3|r9|certain|-", false, false, true},
        {"a certain map", true, 100, false, "SCOPE3|r9|chance|-", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        voyages.clear();
        const std::size_t alertsBefore = alerts().size();
        scene->setTreasureMap(nullptr);
        if (c.mapMode) scene->mapRaido->setSelected(true);
        if (c.probability >= 0) scene->setTreasureMap(map(static_cast<std::uint32_t>(c.probability)));
        EXPECT_EQ(scene->checkBox->visible(), c.boxShown);
        if (c.sureFind) scene->checkBox->setSelected(true);
        sail();
        EXPECT_EQ(voyages, c.voyage[0] ? std::vector<std::string>{c.voyage} : std::vector<std::string>{});
        EXPECT_EQ(alerts().size() > alertsBefore, c.alert);
        if (c.alert) { EXPECT_NE(alerts().back().find("[110521]"), std::string::npos); }
        const auto purchase = game::module::gameUI::TreasureMapCertainPanel::existing();
        EXPECT_EQ(purchase && purchase->isShow(), c.purchase);
        if (purchase && purchase->isShow()) purchase->closePanel();
        advance(1000);
    }
}

// The question of a map voyage without a map, in the bundled tables: its first button confirms,
// the second reads Cancel.
TEST_F(DiscoverTest, TheNoMapQuestionsButtonsReadConfirmAndCancelInBothLanguages) {
    struct Case {
        const char *language, *ok, *cancel;
    };
    for (const auto& [language, ok, cancel] : {Case{"en", "Confirm", "Cancel"}, Case{"zh_cn", "确认", "取消"}}) {
        SCOPED_TRACE(language);
        for (const char* id : {"110425", "110206", "110521"}) setText(id, testsupport::bundledText(language, id));
        scene->setTreasureMap(nullptr);
        scene->mapRaido->setSelected(true);
        sail();
        const auto buttons = alertButtons();
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->label().toUtf8(), ok);
        EXPECT_EQ(buttons[1]->label().toUtf8(), cancel);
        input().clickOn(*buttons[0]);
        advance(1000);
        EXPECT_TRUE(voyages.empty()) << "no map: nothing to sail with";
    }
}

// The chosen map's box: its rate and sure-find price; NORMAL drops the map.
TEST_F(DiscoverTest, ChoosingAMapFillsTheBoxAndNormalDropsIt) {
    scene->mapRaido->setSelected(true);
    EXPECT_TRUE(scene->treasureMap->visible());
    scene->setTreasureMap(map(40));
    EXPECT_EQ(scene->detectionRateText->text(), u"[110512]40%");
    EXPECT_EQ(scene->checkBox->label(), u"[110513 300]");
    EXPECT_EQ(scene->treasureMap->numChildren(), 2) << "the box's art and the map's picture";
    scene->normalRaido->setSelected(true);
    EXPECT_FALSE(scene->itemMapVO());
    EXPECT_FALSE(scene->treasureMap->visible());
    EXPECT_EQ(scene->treasureMap->numChildren(), 1);
    EXPECT_FALSE(scene->checkBox->visible());
}

// A running cool-down goes through the check, in a dialog titled "110505" as the bundled tables
// read it in each language (the HUD widget's own title "200418" is not this dialog's); its record
// without queues passes ordinal 0.
TEST_F(DiscoverTest, ARunningCoolDownWithoutQueuesAsksWithOrdinalZero) {
    setText("200418", "[200418]");
    for (const auto& [language, title] : {std::pair{"en", "Discovery"}, std::pair{"zh_cn", "探索"}}) {
        SCOPED_TRACE(language);
        setText("110505", testsupport::bundledText(language, "110505"));
        voyages.clear();
        game::vo::main::CoolDownVO::upDataInstanceByObject(
            testsupport::json(R"({"discover": {"left_time": 300, "bound_time": 100, "second_price": 10000000}})"),
            game::model::MainModelLocator::getInstance()->coolDown);
        game::module::gameUI::cdList::DiscoverCD::LEFT_TIME() = 300;
        sail();
        auto clear = game::module::gameUI::BuyCDPanel::existing();
        ASSERT_TRUE(clear && clear->isShow());
        EXPECT_EQ(clear->title().toUtf8(), title);
        EXPECT_EQ(clear->value->cd_name, u"discover");
        EXPECT_EQ(clear->value->ordinal, 0u);
        EXPECT_TRUE(voyages.empty());
        click(clear->okBtn);
        EXPECT_EQ(voyages, std::vector<std::string>{"SCOPE3||chance|auto_cd"});
        rt::Singletons::drop<game::module::gameUI::BuyCDPanel>();  // titled when made
    }
}

// Opening on the treasure maps opens their window with the next scopes while the HARBOR_MAP
// feature shows; its choice becomes the voyage's map. Without the feature the choice is hidden
// and nothing opens.
TEST_F(DiscoverTest, OpeningOnTheTreasureMapsFollowsTheMapFeature) {
    using game::module::discover::TreasureMapWindow;
    using game::module::feature::FeatureName;
    struct Case {
        const char* name;
        bool feature;
    };
    for (const Case& c : std::vector<Case>{{"feature shown", true}, {"feature hidden", false}}) {
        SCOPED_TRACE(c.name);
        if (c.feature) open({}, {FeatureName::HARBOR_MAP});
        else open({}, {});
        auto owned = rt::make<game::utils::HashMap>();
        owned->add(rt::Value(map(40)));
        game::model::ItemModelLocator::getInstance()->mapsItems->itemList->showList(owned);
        scene->initShowMapWindow(true);
        const int hidden = ui->hideGuideCalls;
        main->discoverScopesVO(game::vo::discover::DiscoverScopesVO::getInstanceByObject(
            testsupport::json(R"([{"scope": "SCOPE3", "need_supplies": 40, "cooldown": 600}])")));
        advance(1000);
        EXPECT_EQ(scene->mapRaido->visible(), c.feature);
        const auto window = TreasureMapWindow::existing();
        EXPECT_EQ(window && window->parent(), c.feature);
        if (c.feature) { EXPECT_GT(ui->hideGuideCalls, hidden) << "the discovery hint goes with the window"; }
        if (!c.feature) continue;
        EXPECT_TRUE(scene->mapRaido->selected());
        const auto cells = window->list();
        ASSERT_TRUE(cells && cells->numChildren() > 0);
        cells->getChildAt(0)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(1000);
        ASSERT_TRUE(scene->itemMapVO());
        EXPECT_EQ(scene->itemMapVO()->role_item_id, u"r9");
        EXPECT_TRUE(scene->checkBox->visible()) << "below 100 %: the sure-find box";
        scene->initShowMapWindow(false);
        scene->setTreasureMap(nullptr);
    }
}

TEST_F(DiscoverTest, OnlyTheThirdScopeFillsThePanel) {
    EXPECT_EQ(scene->supplyText->text(), u"40");
    EXPECT_EQ(scene->cdTime->text(), u"600");
    EXPECT_EQ(scene->slectScope(), u"SCOPE3");
    EXPECT_EQ(scene->harborName->text(), u"Home");
    main->discoverScopesVO(game::vo::discover::DiscoverScopesVO::getInstanceByObject(
        testsupport::json(R"([{"scope": "SCOPE1", "need_supplies": 10, "cooldown": 60}])")));
    EXPECT_EQ(scene->supplyText->text(), u"40") << "no third scope: the texts stay";
    EXPECT_EQ(scene->slectScope(), u"SCOPE3");
}

// Entering asks for the harbour list when it is stale; the same harbour again asks nothing.
TEST_F(DiscoverTest, EnteringAsksForTheHarbourListOnlyWhenStale) {
    enter();
    EXPECT_EQ(asked, std::vector<std::string>{"harbors:110"});
    leave();
    asked.clear();
    enter();
    EXPECT_TRUE(asked.empty()) << "same harbour, same region, nothing found";
    leave();
    game::model::MainModelLocator::getInstance()->needDiscoverRefurbish = true;
    enter();
    EXPECT_EQ(asked, std::vector<std::string>{"harbors:110"});
    EXPECT_FALSE(game::model::MainModelLocator::getInstance()->needDiscoverRefurbish);
}

// The map is the home harbour layout's world map, its marker layer over the map's art; each
// marker is the layout's harbour point showing its harbour's name, the current one carrying the
// ring, which plays its loop of known scopes.
TEST_F(DiscoverTest, MarkersPerHarbourTheCurrentOneMarkedAndANewRegionLoadsItsPicture) {
    enter();
    main->discoverHarborsVO(harbours(R"([{"harbor_id": 5, "title": "Home"}, {"harbor_id": 12, "title": "Far Cove"}])"));
    EXPECT_EQ(classOf(scene->display), "test::WorldMap");
    EXPECT_EQ(scene->display->parent().get(), scene.get());
    EXPECT_EQ(scene->display->getBounds(scene->display.get()).width, 2560) << "the map's art, not its markers' bounds";
    EXPECT_EQ(scene->sailLayer->parent().get(), scene->display.get());
    ASSERT_EQ(scene->sailLayer->numChildren(), 2);
    const auto home = rt::as<rt::MovieClip>(scene->sailLayer->getChildByName(u"portIcon5"));
    const auto far = rt::as<rt::MovieClip>(scene->sailLayer->getChildByName(u"portIcon12"));
    ASSERT_TRUE(home && far);
    for (const auto& [marker, title] : {std::pair{home, "Home"}, std::pair{far, "Far Cove"}}) {
        SCOPED_TRACE(title);
        EXPECT_EQ(classOf(marker), "test::HarborPoint");
        const auto name = rt::as<rt::TextField>(marker->getChildByName(u"postName"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text().toUtf8(), title);
        EXPECT_TRUE(name->visible());
        std::int32_t names = 0;
        for (std::int32_t i = 0; i < marker->numChildren(); ++i) names += marker->getChildAt(i)->name() == u"postName";
        EXPECT_EQ(names, 1) << "the art's own name field, no second one";
    }
    EXPECT_EQ(home->getChildAt(0).get(), scene->roundArea.get()) << "the area mark lies under the current marker";
    EXPECT_FALSE(far->contains(scene->roundArea));
    EXPECT_EQ(classOf(scene->roundArea), "test::RoundArea");
    advance(2000);
    EXPECT_GE(scene->roundArea->currentFrame(), 30) << "the loop of known scopes";
    EXPECT_LE(scene->roundArea->currentFrame(), 59);
    EXPECT_TRUE(pictures->queued.empty()) << "the region shown";

    game::module::navigate::NavigateBtnScene::region_id() = 3;
    main->discoverHarborsVO(harbours(R"([{"harbor_id": 30, "title": "North"}])"));
    EXPECT_EQ(pictures->queued.size(), 1u);
    ASSERT_EQ(pictures->loads.size(), 1u);
    pictures->loads.front()();
    EXPECT_EQ(scene->regionShown(), 3u);
    EXPECT_EQ(scene->display->getChildAt(scene->display->numChildren() - 1).get(), scene->sailLayer.get())
        << "the markers stay above the picture";
}

// The panel is its layout's box, holding the layout's controls and static texts over its art;
// the layout's display objects go into the scene, outside the panel.
TEST_F(DiscoverTest, ThePanelIsItsLayoutsBoxWithItsPartsAndTheSceneTakesTheDisplayObjects) {
    EXPECT_EQ(classOf(scene->panel), "test::Infobox");
    EXPECT_EQ(scene->panel->parent().get(), scene.get());
    for (const rt::Ref<rt::DisplayObject>& part :
         {rt::Ref<rt::DisplayObject>(scene->discoverBtn), rt::Ref<rt::DisplayObject>(scene->harborName),
          rt::Ref<rt::DisplayObject>(scene->normalRaido), rt::Ref<rt::DisplayObject>(scene->treasureMap)}) {
        SCOPED_TRACE(part->name().toUtf8());
        EXPECT_EQ(part->parent().get(), scene->panel.get());
    }
    std::int32_t statics = 0;
    for (std::int32_t i = 0; i < scene->panel->numChildren(); ++i)
        if (const auto text = rt::as<rt::TextField>(scene->panel->getChildAt(i))) statics += text->text() == u"[110500]";
    EXPECT_EQ(statics, 1) << "the static text, in the panel";
    std::vector<std::string> seals;
    for (const auto& [where, holder] : {std::pair{"scene", rt::Ref<rt::DisplayObjectContainer>(scene)},
                                       std::pair{"panel", rt::Ref<rt::DisplayObjectContainer>(scene->panel)}})
        for (std::int32_t i = 0; i < holder->numChildren(); ++i)
            if (classOf(holder->getChildAt(i)) == "test::Seal") seals.push_back(where);
    EXPECT_EQ(seals, std::vector<std::string>{"scene"});
}

// A found harbour of the shown region glows at once, is handed to the panel, and the panel opens
// 1000 ms later; the found list is emptied so a later update presents nothing again.
TEST_F(DiscoverTest, AFoundHarbourIsPresentedAndItsPanelOpensASecondLater) {
    enter();
    auto& found = game::model::MainModelLocator::getInstance()->discoverHarborList;
    found = rt::make<rt::Array>();
    found->push(rt::Value(12));
    const auto newHarbour = DiscoverNewHarborPanel::getInstance();
    main->discoverHarborsVO(harbours(R"([{"harbor_id": 5, "title": "Home"}, {"harbor_id": 12, "title": "Far Cove"}])"));
    const auto handed = DiscoverNewHarborPanel::getInstance()->newHarborSimpleVO().as<game::vo::harbor::HarborSimpleVO>();
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->harbor_id, 12u);
    EXPECT_EQ(found->length(), 0u);
    EXPECT_FALSE(scene->panel->visible());
    advance(999);
    EXPECT_FALSE(newHarbour->isStartup);
    advance(1);
    EXPECT_TRUE(newHarbour->isStartup);
    EXPECT_EQ(newHarbour->harborId(), 12u);
    EXPECT_TRUE(newHarbour->parent());
    newHarbour->close();
    main->discoverHarborsVO(harbours(R"([{"harbor_id": 5, "title": "Home"}, {"harbor_id": 12, "title": "Far Cove"}])"));
    advance(2000);
    EXPECT_FALSE(newHarbour->isStartup) << "presented once";
}

// A harbour the voyage named twice is presented once; the discovery panel, hidden while the
// voyage's finds are presented, comes back when the player closes the last one's panel.
TEST_F(DiscoverTest, AHarbourFoundTwiceIsPresentedOnceAndThePanelComesBackAfterTheLast) {
    enter();
    auto& shows = game::module::mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel;
    shows = false;  // as a voyage that found harbours leaves it
    foundHarbours({12, 12});
    main->discoverHarborsVO(harbours(R"([{"harbor_id": 5, "title": "Home"}, {"harbor_id": 12, "title": "Far Cove"}])"));
    EXPECT_FALSE(scene->panel->visible()) << "the discovery panel makes way";
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->discoverHarborList->length(), 0u) << "both copies taken";
    EXPECT_EQ(seeAndClose(), 12u);
    EXPECT_TRUE(scene->panel->visible()) << "the discovery panel back with its buttons";
    EXPECT_TRUE(shows);
    EXPECT_EQ(seeAndClose(), 0u) << "presented once";
    main->discoverHarborsVO(harbours(R"([{"harbor_id": 5, "title": "Home"}, {"harbor_id": 12, "title": "Far Cove"}])"));
    EXPECT_TRUE(scene->panel->visible()) << "and it stays on the next harbour list";
}

TEST_F(DiscoverTest, FoundHarboursElsewhereOrUnknownWaitAndLeavingCancelsThePanel) {
    enter();
    auto& found = game::model::MainModelLocator::getInstance()->discoverHarborList;
    struct Case {
        const char* name;
        double id;
        const char* update;
        std::vector<std::string> asked;
        std::size_t pending;  // found ids left
    };
    const std::vector<Case> cases = {
        {"another region: its list first", 30, R"([{"harbor_id": 5, "title": "Home"}])", {"region:3"}, 1},
        {"no static record", 99, R"([{"harbor_id": 5, "title": "Home"}, {"harbor_id": 99, "title": "Nowhere"}])", {}, 1},
        {"no marker", 12, R"([{"harbor_id": 5, "title": "Home"}])", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        found = rt::make<rt::Array>();
        found->push(rt::Value(c.id));
        main->discoverHarborsVO(harbours(c.update));
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(found->length(), c.pending);
        EXPECT_FALSE(scene->panelPending());
    }

    found = rt::make<rt::Array>();
    found->push(rt::Value(12));
    main->discoverHarborsVO(harbours(R"([{"harbor_id": 5, "title": "Home"}, {"harbor_id": 12, "title": "Far Cove"}])"));
    ASSERT_TRUE(scene->panelPending());
    leave();
    EXPECT_FALSE(scene->panelPending());
    advance(2000);
    EXPECT_FALSE(DiscoverNewHarborPanel::getInstance()->isStartup) << "no panel after leaving";
}

// Two found harbours of two other regions, whichever region's list comes first: each is presented
// on its region's map, its marker glowing and its panel a second later, the second only once the
// player has closed the first's panel; no region's list is asked for twice in the visit.
TEST_F(DiscoverTest, FoundHarboursOfTwoRegionsArePresentedInTurnWhicheverListComesFirst) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> lists;  // the regions whose lists come, in turn, after the fleet's
        std::vector<std::uint32_t> presented;
        std::vector<std::string> asked;
    };
    const std::vector<Case> cases = {
        {"the first's region first", {3, 4}, {30, 31}, {"region:3", "region:4"}},
        {"the second's region first", {4, 3}, {31, 30}, {"region:3"}},
        {"a region's list twice", {3, 3, 4}, {30, 31}, {"region:3", "region:4"}},
    };
    const std::map<std::uint32_t, const char*> lists = {
        {3, R"([{"harbor_id": 30, "title": "North"}, {"harbor_id": 5, "title": "Home"}])"},
        {4, R"([{"harbor_id": 31, "title": "Ice Bay"}])"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        foundHarbours({30, 31});
        enter();
        asked.clear();
        regionList(1, R"([{"harbor_id": 5, "title": "Home"}])");
        EXPECT_EQ(seeAndClose(), 0u) << "none on the fleet's map";
        std::vector<std::uint32_t> presented;
        for (std::uint32_t region : c.lists) {
            regionList(region, lists.at(region));
            if (scene->presenting()) {
                const auto handed = DiscoverNewHarborPanel::getInstance()->newHarborSimpleVO().as<game::vo::harbor::HarborSimpleVO>();
                ASSERT_TRUE(handed);
                EXPECT_TRUE(scene->sailLayer->getChildByName(u"portIcon" + rt::numberToString(handed->harbor_id)))
                    << "its marker on its region's map";
                EXPECT_FALSE(scene->panel->visible()) << "the discovery panel makes way";
            }
            if (const std::uint32_t seen = seeAndClose()) presented.push_back(seen);
        }
        EXPECT_EQ(presented, c.presented);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(game::model::MainModelLocator::getInstance()->discoverHarborList->length(), 0u);
        leave();
    }
}

// The scene can be left with a find pending: a harbour whose panel was still to open goes back
// into the list, and one whose region's list had not come stays there; the next visit asks for
// that region again and presents it.
TEST_F(DiscoverTest, LeavingWithAFindPendingKeepsItForTheNextVisit) {
    struct Case {
        const char* name;
        bool firstSeen;  // the first harbour's panel opened and was closed before leaving
        std::vector<std::uint32_t> pending;  // the found list once left
        std::vector<std::uint32_t> presentedNext;
    };
    const std::vector<Case> cases = {
        {"its panel still to open", false, {30, 31}, {30}},
        {"the next one's region still to come", true, {31}, {31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        foundHarbours({30, 31});
        enter();
        regionList(1, R"([{"harbor_id": 5, "title": "Home"}])");
        regionList(3, R"([{"harbor_id": 30, "title": "North"}])");
        ASSERT_TRUE(scene->panelPending());
        if (c.firstSeen) { EXPECT_EQ(seeAndClose(), 30u); }
        leave();
        advance(2000);
        EXPECT_FALSE(DiscoverNewHarborPanel::getInstance()->isStartup) << "no panel after leaving";
        std::vector<std::uint32_t> pending;
        for (const rt::Value& id : game::model::MainModelLocator::getInstance()->discoverHarborList->items())
            pending.push_back(rt::toUint32(id));
        EXPECT_EQ(pending, c.pending);

        asked.clear();
        enter();
        regionList(1, R"([{"harbor_id": 5, "title": "Home"}])");
        const std::uint32_t region = c.presentedNext.front() == 30 ? 3 : 4;
        EXPECT_EQ(asked, (std::vector<std::string>{"harbors:110", "region:" + std::to_string(region)}));
        regionList(region, c.presentedNext.front() == 30 ? R"([{"harbor_id": 30}])" : R"([{"harbor_id": 31}])");
        EXPECT_EQ(seeAndClose(), c.presentedNext.front());
        leave();
        game::module::navigate::NavigateBtnScene::region_id() = 1;
    }
}

// The guide's hook points at the next control: the HUD's map button while the panel is hidden,
// the sail button when there is nothing to choose or a map is chosen, else the treasure-map box
// in MAP mode or the MAP choice while its feature shows. Every point is scaled by the app's
// factor inside the panel.
TEST_F(DiscoverTest, TheGuideHookPointsAtTheNextControl) {
    using game::module::feature::FeatureName;
    using game::module::guide::GuideManager;
    struct Case {
        const char* name;
        bool panelShown;
        std::vector<bool> owned;  // the owned maps' available flags
        bool mapMode, chosen, feature;
        const char* target;       // "bar", "sail", "box" or "choice"
    };
    const std::vector<Case> cases = {
        {"panel hidden", false, {true}, true, false, true, "bar"},
        {"no maps", true, {}, false, false, true, "sail"},
        {"a map already chosen", true, {true}, true, true, true, "sail"},
        {"no available map", true, {false, false}, true, false, true, "sail"},
        {"MAP mode: the box", true, {false, true}, true, false, true, "box"},
        {"NORMAL with the feature: the choice", true, {true}, false, false, true, "choice"},
        {"NORMAL without the feature: sail", true, {true}, false, false, false, "sail"},
    };
    const double g = 2;
    game::common::AppConfig::guss() = g;
    scene->panel->setX(100);
    scene->panel->setY(400);
    scene->discoverBtn->setX(50);
    scene->discoverBtn->setY(60);
    scene->treasureMap->setX(20);
    scene->treasureMap->setY(30);
    scene->mapRaido->setX(150);
    scene->mapRaido->setY(10);
    // The arrow stands at whole pixels.
    const auto point = [](double x, double y) {
        return rt::numberToString(std::trunc(x)) + u"," + rt::numberToString(std::trunc(y));
    };
    testsupport::GuideWatch guide(*ui);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.feature) open({}, {FeatureName::HARBOR_MAP});
        else open({}, {});
        auto owned = rt::make<game::utils::HashMap>();
        for (bool available : c.owned) {
            auto m = map(40);
            m->available = available;
            owned->add(rt::Value(m));
        }
        game::model::ItemModelLocator::getInstance()->mapsItems->itemList->showList(owned);
        scene->setTreasureMap(nullptr);
        if (c.mapMode) scene->mapRaido->setSelected(true);
        if (c.chosen) scene->setTreasureMap(map(40));
        scene->panel->setVisible(c.panelShown);
        const std::string target = c.target;
        rt::String expected;
        if (target == "bar") {
            expected = u"";  // the HUD's map button: no HUD here, so no point and no arrow
        } else if (target == "sail") {
            expected = point(100 + 50 * g + scene->discoverBtn->width() * g / 2 - 4, 60 * g + 400) + u"|040209";
        } else if (target == "box") {
            expected = point(20 * g + scene->treasureMap->width() * g / 2 + 100 - 4, 30 * g + 400) + u"|040260";
        } else {
            expected = point(150 * g + 100 + 5, 10 * g + 400) + u"|040259";
        }
        guide.take();
        EXPECT_FALSE(scene->getDiscoverBtnPoint());
        advance(GuideManager::OPERATE_DELAY_MS);
        EXPECT_EQ(guide.operated(), expected.isEmpty() ? "" : (u"guideOperate:" + expected + u"|3|2").toUtf8());
    }
}

// The guide's hook runs from guideDiscover only while the guide waits in the discovery scene
// itself: no window open, a current target on that scene and no tab.
TEST_F(DiscoverTest, GuideDiscoverRunsOnlyWhileTheGuideWaitsInTheScene) {
    using game::module::guide::GuideManager;
    struct Case {
        const char* name;
        bool inScene, window, target;
        const char16_t* scene;
        const char16_t* tab;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"waiting in the scene", true, false, true, u"4", u"", true},
        {"another scene shown", false, false, true, u"4", u"", false},
        {"a window open", true, true, true, u"4", u"", false},
        {"no guide target", true, false, false, u"4", u"", false},
        {"a target on another scene", true, false, true, u"3", u"", false},
        {"a target on a tab", true, false, true, u"4", u"fleetTab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->nowScene(static_cast<std::int32_t>(c.inScene ? game::common::SceneName::DISCOVER
                                                           : game::common::SceneName::MAIN_HARBOR));
        main->nowWindow(c.window ? rt::Value(u"fleet") : rt::Value(rt::null));
        rt::Ref<game::vo::guide::GuideTragetVO> target;
        if (c.target) {
            target = rt::make<game::vo::guide::GuideTragetVO>();
            target->id = 9;
            target->scene = c.scene;
            target->tab = c.tab;
        }
        testsupport::GuideWatch watch(*ui);
        GuideManager::getInstance()->currentGuideTarget(target);
        const int before = watch.operations();
        scene->guideDiscover();
        advance(GuideManager::OPERATE_DELAY_MS);
        EXPECT_EQ(watch.operations() - before, c.runs ? 1 : 0);
    }
}

// The sail reports the discovery funnel's click step while the guide is on the discovery task
// (or its flag is up) and then marks that task done; on any other task it reports nothing.
TEST_F(DiscoverTest, TheVoyageReportsTheDiscoveryFunnel) {
    using game::utils::GoogleGuideManager;
    testsupport::startAnalytics();
    struct Case {
        const char* name;
        std::int32_t task;  // 0: no guide target
        const char16_t* scene;
        bool reported, done;
    };
    const std::vector<Case> cases = {
        {"on the discovery task", 9, u"4", true, true},
        {"the discovery task on another scene", 9, u"3", false, false},
        {"another task", 5, u"4", false, false},
        {"no guide target", 0, u"4", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Ref<game::vo::guide::GuideTragetVO> target;
        if (c.task) {
            target = rt::make<game::vo::guide::GuideTragetVO>();
            target->id = c.task;
            target->scene = c.scene;
        }
        game::module::guide::GuideManager::getInstance()->currentGuideTarget(target);
        GoogleGuideManager::getInstance()->is_discover_task = false;
        voyages.clear();
        const std::size_t before = testsupport::pageviews().size();
        sail();
        ASSERT_EQ(voyages.size(), 1u);
        std::size_t clicks = 0;
        const auto views = testsupport::pageviews();
        for (std::size_t i = before; i < views.size(); ++i)
            if (views[i].find("/newbie_nav/discover_click_button/") != std::string::npos) ++clicks;
        EXPECT_EQ(clicks, c.reported ? 1u : 0u);
        EXPECT_EQ(GoogleGuideManager::getInstance()->is_discover_task, c.done);
    }
}

// A harbour listed again and again has one marker, from its first row; one the navigation
// manager has no point for has none (nothing piled in the map's corner) and is logged once.
TEST_F(DiscoverTest, OneMarkerPerHarbourAndNoneWithoutAPoint) {
    testsupport::TraceRecorder trace;
    enter();
    std::string rows = "[";
    for (int i = 0; i < 5000; ++i)
        rows += R"({"harbor_id": 12, "title": "Far Cove )" + std::to_string(i) + R"("}, {"harbor_id": 99, "title": "Nowhere"},)";
    rows += R"({"harbor_id": 5, "title": "Home"}])";
    for (int update = 0; update < 2; ++update) {
        SCOPED_TRACE(update);
        main->discoverHarborsVO(harbours(rows.c_str()));
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < scene->sailLayer->numChildren(); ++i) names.push_back(scene->sailLayer->getChildAt(i)->name().toUtf8());
        EXPECT_EQ(names, (std::vector<std::string>{"portIcon12", "portIcon5"}));
        const auto far = rt::as<rt::MovieClip>(scene->sailLayer->getChildByName(u"portIcon12"));
        ASSERT_TRUE(far);
        EXPECT_EQ(rt::as<rt::TextField>(far->getChildByName(u"postName"))->text(), u"Far Cove") << "its static title";
        const auto point = game::module::world::NavigateManager::getInstance()->getHarborPoint(12);
        EXPECT_EQ(far->x(), point->x + 8);
        EXPECT_EQ(far->y(), point->y + 12);
    }
    std::size_t logged = 0;
    for (const auto& line : trace.tagged("Discover")) logged += line.text.find("no map point for the harbour 99") != std::string::npos;
    EXPECT_EQ(logged, 1u);
}

// The scene against a game server that answers "navigate/get_harbors" by the region it is asked
// for (the fleet's list, region 1, when none is named), each region's reply scripted by the test.
class DiscoverRegionVoyageTest : public DiscoverTest {
protected:
    void SetUp() override {
        DiscoverTest::SetUp();
        game::common::CommonNew::service() = rt::String::fromUtf8(server.baseUrl());
        game::wireClient();
        server.setResponder("/navigate/get_harbors", [this](const testsupport::RecordedRequest& r) {
            int region = 1;
            for (int n = 2; n < 10; ++n)
                if (r.body.find("\"region_id\":" + std::to_string(n)) != std::string::npos) region = n;
            std::lock_guard<std::mutex> hold(lock);
            const auto found = lists.find(region);
            return testsupport::HttpReply::json(found != lists.end() ? found->second : R"({"harbors": []})");
        });
    }
    void script(int region, const std::string& reply) {
        std::lock_guard<std::mutex> hold(lock);
        lists[region] = reply;
    }
    // Until nothing is in flight, then a few seconds on, as a player who waits.
    void waitOut() {
        const auto quiet = [] { return rt::Http::activeTransfers() == 0; };
        settleNetwork(quiet, 30);
        advance(3000);
        settleNetwork(quiet, 30);
    }
    // The "navigate/get_harbors" requests by the region they named ("fleet" for none).
    std::vector<std::string> harbourRequests() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) {
            if (r.path != "/navigate/get_harbors") continue;
            const auto at = r.body.find("\"region_id\":");
            out.push_back(at == std::string::npos ? "fleet" : "region " + r.body.substr(at + 12, 1));
        }
        return out;
    }
    void found(std::initializer_list<double> ids) {
        auto& list = game::model::MainModelLocator::getInstance()->discoverHarborList;
        list = rt::make<rt::Array>();
        for (double id : ids) list->push(rt::Value(id));
    }

    testsupport::HttpTestServer server;
    std::mutex lock;
    std::map<int, std::string> lists;
};

// A voyage that found harbours of other sea regions: returning to the scene asks for the fleet's
// list, then for the region of the first found harbour not on the map. The region's reply moves
// the map there and, when it lists the harbour, presents it; once the player has closed its panel
// the next found harbour's region is asked for. No region is asked for twice, whatever comes after.
TEST_F(DiscoverRegionVoyageTest, FoundHarboursOfOtherRegionsArePresentedInTurnEachRegionAskedOnce) {
    const std::string fleet = R"({"harbors": [{"harbor_id": 5}, {"harbor_id": 12}], "scopes": [{"scope": "SCOPE3", "need_supplies": 40}]})";
    const std::string north = R"({"harbors": [{"harbor_id": 30}, {"harbor_id": 5}]})";
    const std::string ice = R"({"harbors": [{"harbor_id": 31}]})";
    const std::string bare = R"({"harbors": [{"harbor_id": 5}]})";
    struct Case {
        const char* name;
        std::vector<double> found;
        std::map<int, std::string> replies;
        bool fleetListAfter;  // the fleet's list asked for again once the region's has come
        std::vector<std::string> requests;
        std::vector<std::uint32_t> presented;  // in turn, each on its region's map
        std::uint32_t region;                  // the chart's region at the end
        std::size_t pending;                   // found harbours left
    };
    const std::vector<Case> cases = {
        {"its region lists it", {30}, {{1, fleet}, {3, north}}, false, {"fleet", "region 3"}, {30}, 3, 0},
        {"its region lacks it", {30}, {{1, fleet}, {3, bare}}, false, {"fleet", "region 3"}, {}, 3, 1},
        {"the fleet's list comes after the region's", {30}, {{1, fleet}, {3, bare}}, true,
         {"fleet", "region 3", "fleet"}, {}, 1, 1},
        {"two harbours of two regions", {30, 31}, {{1, fleet}, {3, north}, {4, ice}}, false,
         {"fleet", "region 3", "region 4"}, {30, 31}, 4, 0},
        {"the same found the other way round", {31, 30}, {{1, fleet}, {3, north}, {4, ice}}, false,
         {"fleet", "region 4", "region 3"}, {31, 30}, 3, 0},
        // The first is presented; the second's region lacks it: each region is asked for once,
        // not in turn for ever.
        {"the second's region lacks it", {30, 31}, {{1, fleet}, {3, north}, {4, bare}}, false,
         {"fleet", "region 3", "region 4"}, {30}, 4, 1},
    };
    const auto panel = DiscoverNewHarborPanel::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [region, reply] : c.replies) script(region, reply);
        const std::size_t before = server.requests().size();
        const std::size_t picturesBefore = pictures->queued.size();
        panel->setNewHarbor(rt::Value(rt::null));
        found({});
        for (double id : c.found) game::model::MainModelLocator::getInstance()->discoverHarborList->push(rt::Value(id));
        enter();
        waitOut();
        if (c.fleetListAfter) {
            game::mvc::control::MvcEventDispatcher::dispatchEvent(
                game::common::Constants::MAIN, rt::make<game::events::discover::DiscoverGetHarborsEvent>(true, true, true));
            waitOut();
        }
        std::vector<std::uint32_t> presented;
        while (panel->isStartup && presented.size() <= c.found.size()) {
            const std::uint32_t id = panel->harborId();
            presented.push_back(id);
            EXPECT_TRUE(scene->sailLayer->getChildByName(u"portIcon" + rt::numberToString(id))) << "the marker on its region's map";
            ASSERT_GT(pictures->queued.size(), picturesBefore);
            EXPECT_EQ(pictures->queued.back(), "assets/img/seaBg/" + std::to_string(id == 30 ? 3 : 4) + ".jpg")
                << "its region's picture";
            click(rt::as<rt::DisplayObject>(panel->closeBtn));
            waitOut();
        }
        auto requests = harbourRequests();
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(std::min(before, requests.size())));
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(presented, c.presented);
        EXPECT_EQ(game::module::navigate::NavigateBtnScene::region_id(), c.region) << "the region asked for is the one stored";
        EXPECT_EQ(game::model::MainModelLocator::getInstance()->discoverHarborList->length(), c.pending) << "still to present";
        leave();
        game::module::navigate::NavigateBtnScene::region_id() = 1;
    }
}

// A marker names its harbour with whatever text or number its row gives as its title (a harbour
// without a static row that would name it), and the rest of the reply is applied: the other markers, the treasure maps
// and the scopes the panel shows.
TEST_F(DiscoverRegionVoyageTest, AMarkerTakesAnyTitleAndTheReplysScopesAndMapsStillApply) {
    const std::string huge(1 << 20, 'x');
    struct Case {
        const char* name;
        std::string title;  // JSON; "" leaves the key out
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"null", "null", ""},
        {"missing", "", ""},
        {"a number", "7", "7"},
        {"a huge text", "\"" + huge + "\"", huge},
    };
    const auto maps = game::model::ItemModelLocator::getInstance()->mapsItems->itemList;
    int supplies = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++supplies;
        const std::string row = c.title.empty() ? R"({"harbor_id": 40})" : R"({"harbor_id": 40, "title": )" + c.title + "}";
        script(1, R"({"harbors": [)" + row + R"(, {"harbor_id": 12}], "maps": [],
            "scopes": [{"scope": "SCOPE3", "need_supplies": )" + std::to_string(supplies) + R"(, "cooldown": "9:00"}]})");
        const auto oldMaps = rt::make<game::utils::HashMap>();
        maps->showList(oldMaps);
        main->discoverScopesVO(nullptr);
        game::model::MainModelLocator::getInstance()->needDiscoverRefurbish = true;
        enter();
        waitOut();
        const auto marker = rt::as<rt::MovieClip>(scene->sailLayer->getChildByName(u"portIcon40"));
        ASSERT_TRUE(marker);
        const auto name = rt::as<rt::TextField>(marker->getChildByName(u"postName"));
        EXPECT_TRUE(name->text().toUtf8() == c.shown) << name->text().length();
        EXPECT_TRUE(scene->sailLayer->getChildByName(u"portIcon12"));
        EXPECT_NE(maps->showList().get(), oldMaps.get()) << "the treasure maps";
        EXPECT_EQ(scene->supplyText->text().toUtf8(), std::to_string(supplies)) << "the scopes";
        EXPECT_EQ(scene->cdTime->text(), u"9:00");
        leave();
    }
}

}  // namespace
