/*
 * Builds a working corsair scene on fake data and lets a test act as both the server and the
 * player. SetUp puts the symbols, layouts, texts, static rows and player in place before the scene
 * is created, then listens on the corsair channel. A test feeds replies through routes(), vo() and
 * corsairCD(), which change the shared models the scene watches, and plays the user with tap().
 * Results are read back from the scene's parts, from drawn() and from sent. Files queued for
 * loading wait until the test calls finish() on res.
 */
#pragma once
// The corsair scene's views on the window fixture: the bundled corsair layout, stub symbols (the
// background, a wake, one ship's hull pictures, a scroll bar), the game UI document's scroll bar
// and cool-down styles, static route lines and one ship, a recording resource queue, the player
// with flagship 1, and the corsair channel's plunder, data, attack and buff requests recorded in
// sent (and stopped there).
#include <gtest/gtest.h>

#include <cmath>
#include "game/model/FightModelLocator.h"
#include <string>
#include <vector>

#include "game/common/OpenerFakes.h"
#include "../WindowFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/events/corsair/CorsairGatDataEvent.h"
#include "game/events/corsair/CorsairPlunderEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelLists.h"
#include "game/module/corsair/Corsair.h"
#include "game/module/corsair/CorsairModelLocator.h"
#include "game/module/corsair/CorsairRouteItem.h"
#include "game/module/corsair/CorsairShip.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ToolTipUtil.h"
#include "game/display/GameTextField.h"
#include "game/utils/HashMap.h"
#include "game/vo/corsair/CorsairRouteVO.h"
#include "game/vo/corsair/CorsairVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/module/corsair/CorsairInfoSprite.h"
#include "rt/Bitmap.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "support/TempDir.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SingletonChecks.h"
#include "support/SourceDir.h"

#include "game/events/corsair/CorsairAttackEvent.h"
#include "game/events/corsair/CorsairUpGradeBuffEvent.h"

namespace testsupport::corsair {

using game::module::corsair::Corsair;
using game::module::corsair::CorsairModelLocator;
using game::module::corsair::CorsairRouteItem;
using game::module::corsair::CorsairShip;
using game::vo::corsair::CorsairRouteVO;
using rt::Point;

class CorsairFixture : public WindowFixture {
protected:
    // The order matters: the scene comes after the layouts, static rows and player, and the
    // recording listeners come last, so sent holds nothing from the scene's creation.
    void SetUp() override {
        WindowFixture::SetUp();
        // The hull symbols carry the name M_0001 because the ship's static row below has that
        // name; the two must change together.
        defineSymbols(R"([
            {"name": "corsair.BG", "kind": "Sprite", "bounds": [0, 0, 1000, 600]},
            {"name": "corsair.view.TailingRight", "kind": "MovieClip", "frames": 12},
            {"name": "battle.ships.M_0001_{L,R}", "kind": "MovieClip", "frames": 20, "bounds": [0, 0, 220, 200]}])");
        defineSymbols(R"([{"name": "test.Scroll", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
            {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
            {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]}])", "scroll");
        // The scroll bar's view names the test.Scroll symbol defined just above, so renaming one
        // means renaming the other.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI>
            <scrollBar view="test.Scroll" bgHeight="0" barInstance="0" bgInstance="0"/>
            <cdList><normal style2='{"color":"0xffff99"}' style3='{"color":"0xff6600"}'/></cdList></GameUI>)");
        // The real layout is read from the bundled content, so these tests depend on that file
        // being present and on the part names it uses.
        game::common::Constants::UIC_CORSAIR() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corsair.xml"));
        // Each text becomes its own id in brackets, so an expected string such as [2300014]Ann
        // shows which text was used and where.
        for (const char* id : {"2300014", "2300015", "2300016", "2300017", "2300018", "2300021", "2300025", "2300038", "201329"})
            setText(id, std::string("[") + id + "]");
        auto json = testsupport::JsonResource::install();
        // Ids 1, 2 and 4 are the ones with a geometry. A reply that names another id, such as 9,
        // therefore gives a route that can't be drawn.
        json->json[u"CorsairRouteStaticData"] = testsupport::json(R"({"routes":[
            {"id":1,"start_x":100,"start_y":220,"end_x":300,"end_y":20},
            {"id":2,"start_x":600,"start_y":500,"end_x":800,"end_y":340},
            {"id":4,"start_x":100,"start_y":500,"end_x":300,"end_y":550}]})");
        json->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id":1,"name":"M_0001","title":"Sloop"}])");
        json->json[u"TaskStaticData"] = testsupport::json("[]");
        json->json[u"NotorietyStaticData"] = testsupport::json(R"([{"rank":1,"title":"Pest"}])");
        // The tables are asked for after the JSON resource is installed and filled, since their
        // rows come from it.
        auto statics = game::common::StaticData::getInstance();
        statics->corsairRouteStaticData();
        statics->shipsStaticData();
        statics->corsairsStaticData();
        statics->achievementStaticData();
        // Starts from false so that a later true can be put down to the routes reply under test.
        ui->loading = false;
        // The recorder stands in for the resource queue and holds the loads back, which lets a
        // test look at the scene both before and after the ship files are in.
        res = rt::make<testsupport::QueueRecorder>();
        game::common::CommonNew::res() = res;
        main = game::model::MainModelLocator::getInstance()->main;
        // Flagship 1 matches ship_id 1 in the static ships, so the player's own ship resolves to
        // M_0001.
        auto self = game::vo::main::RoleVO::getInstanceByObject(testsupport::json(R"({"uid":"me","nickname":"Me","flagship_id":1})"));
        main->role(self);
        main->nowScene(static_cast<std::int32_t>(game::common::SceneName::CORSAIR));
        // The scene is a singleton that the fixture, the scene layer and the singleton store refer
        // to together. A test that wants it destroyed must release all three.
        scene = Corsair::instance();
        ui->sceneLayer->addChild(scene);
        auto& channel = *game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_CORSAIR);
        channel.addEventListener(game::events::corsair::CorsairPlunderEvent::EVENT_ID, [this](rt::Event& e) {
            const auto& p = dynamic_cast<game::events::corsair::CorsairPlunderEvent&>(e);
            // A request is stored as words, for example "plunder 1", with " auto_cd" added when
            // that flag is set.
            sent.push_back("plunder " + std::to_string(p.route_id) + (p.auto_cd ? " auto_cd" : ""));
            e.stopImmediatePropagation();
        });
        channel.addEventListener(game::events::corsair::CorsairGatDataEvent::EVENT_ID, [this](rt::Event& e) {
            sent.push_back("getdata");
            e.stopImmediatePropagation();
        });
        channel.addEventListener(game::events::corsair::CorsairAttackEvent::EVENT_ID, [this](rt::Event& e) {
            const auto& a = dynamic_cast<game::events::corsair::CorsairAttackEvent&>(e);
            sent.push_back("attack " + a.user_id.toUtf8() + (a.auto_cd ? " auto_cd" : ""));
            e.stopImmediatePropagation();
        });
        channel.addEventListener(game::events::corsair::CorsairUpGradeBuffEvent::EVENT_ID, [this](rt::Event& e) {
            sent.push_back("upgrade_buff");
            e.stopImmediatePropagation();
        });
    }
    // Plays the server's routes reply. The text needn't be a list: the tests for bad data pass
    // other shapes through here too.
    void routes(const std::string& list) {
        vo()->setRoutes(game::model::ModelLists::build<CorsairRouteVO>(testsupport::json(list)));
    }
    // The value object belongs to the model locator and not to the scene, so it can still be used
    // after the scene is destroyed.
    const rt::Ref<game::vo::corsair::CorsairVO>& vo() { return CorsairModelLocator::getInstance()->corsairVO; }
    // Gives the names in the order of routeItems(), so comparing the result checks the drawing
    // order as well as the selection.
    std::vector<std::string> drawn() const {
        std::vector<std::string> names;
        for (const auto& item : scene->routeItems()) names.push_back(item->name().toUtf8());
        return names;
    }
    // Replaces the whole cool-down object, so values of an earlier reply don't carry over.
    void corsairCD(const char* row) {
        game::model::MainModelLocator::getInstance()->coolDown->corsair(
            game::vo::main::CoolDownSimpleVO::getInstanceByObject(testsupport::json(row)));
    }
    void tap(const char* name) {
        auto item = rt::as<CorsairRouteItem>(scene->routeLayer()->getChildByName(rt::String::fromUtf8(name)));
        // A failed ASSERT leaves this helper but not the calling test, whose later expectations
        // still run.
        ASSERT_TRUE(item) << name;
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        item->dispatchEvent(click);
    }

    rt::Ref<testsupport::QueueRecorder> res;
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<Corsair> scene;
    // Requests in the order they were dispatched. Tests clear it before the step they check,
    // because showing the scene also adds an entry.
    std::vector<std::string> sent;
};

}  // namespace testsupport::corsair
