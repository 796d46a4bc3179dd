// The guild battle scene: the two ways of switching maps, the fallback to the outer map for a
// fort without a boss, the inner-map button's toggle, what its bindings still hear after it was
// hidden, the quit question, and the scene destroyed with its bindings and tween live.
#include "game/module/corps/Corps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/common/SceneName.h"
#include "game/components/Button.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corps/InnerCorps.h"
#include "game/module/corps/OutCorps.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/components/Alert.h"
#include "game/events/core/CloseEvent.h"
#include "rt/Array.h"
#include "rt/Connections.h"
#include "rt/MouseEvent.h"
#include "rt/kit/DragManager.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::common::SceneName;
using game::module::corps::Corps;
using namespace game::vo::corps;

// Every test drives the one Corps instance through the shared model locators: it fills the guild
// battle data, shows or hides the scene, and reads back the map flag, the buttons or the change
// counters. SetUp leaves the scene created but off the stage, so a test chooses the fort with
// placeAt and the wanted map with setInner before started() runs the entry. Requests the scene
// sends on the MAIN channel are gathered in `sent`, in order of arrival. The model outlives a
// single test, which is why SetUp puts fresh values into it first.
class CorpsSceneTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "corps.fort.StoyTopBar", "kind": "MovieClip", "bounds": [0, 0, 1000, 40], "children": [
                            {"name": "nameTextField", "type": "TextField", "bounds": [400, 10, 200, 20]}]}])");
        loadContentStyles();
        // The own ship is drawn from the static ship table on every entry into the inner map.
        testsupport::JsonResource::install()->json[u"ShipsStaticData"] = testsupport::json(R"([])");
        setText("3000006", "Guild battle");
        setText("3000035", "Leave?");
        // The bundled layout is used instead of a small stub, and it is in place before the scene
        // is fetched below.
        game::common::Constants::UIC_CORPS() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Corps.xml"));
        main()->role(rt::make<game::vo::main::RoleVO>());
        main()->nowScene(SceneName::CORPS);
        vo()->corpsInfoVO(rt::make<CorpsInfoVO>());
        // No fort is known until placeAt is called; the test of the hidden scene runs with this
        // null map from start to end.
        vo()->fortsHashMap(nullptr);
        scene = Corps::instance();
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // Only the type is kept, so comparing the whole vector also catches an event sent twice or
        // one of the other type.
        for (const char16_t* type : {u"corpsQuitEvent", u"corpsEnterEvent"})
            listeners.add(*channel, type, [this](rt::Event& e) { sent.push_back(e.type().toUtf8()); });
    }
    // The listeners capture `this`, so they are removed before anything else is taken down.
    void TearDown() override {
        listeners.clear();
        scene = nullptr;
        UiFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<CorpsVO> vo() { return game::model::CorpsModelLocator::getInstance()->corpsVO; }
    // The scene shown and started, as the scene switch does.
    void started() {
        stage()->addChild(scene);
        scene->show();
        // Lets whatever show() began run on for a second, so that the checks see a settled scene.
        advance(1000);
    }
    void hidden() {
        scene->hide();
        advance(1000);
    }
    void click(const rt::Ref<game::components::Button>& b) {
        // ASSERT_TRUE leaves only this helper: with a null button the test is marked failed, but
        // the caller carries on with its next line.
        ASSERT_TRUE(b);
        b->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    // A negative bossId leaves the fort's boss null, while 0 makes a boss object whose id is 0;
    // the first test expects both to end on the outer map. The parameter is signed and 64 bits
    // wide so that -1 fits beside the full range of a 32-bit id.
    static void placeAt(std::uint32_t fort, std::int64_t bossId) {
        auto f = rt::make<CorpsFortVO>();
        f->fort_id = fort;
        if (bossId >= 0) {
            f->boss = rt::make<CorpsBossInfoVO>();
            f->boss->boss_id = static_cast<std::uint32_t>(bossId);
            f->boss->life = 100;
        }
        // The forts are replaced as a whole, so nothing placed by an earlier case in a loop
        // remains.
        auto forts = rt::make<game::utils::HashMap>();
        forts->add(rt::Value(f));
        vo()->fortsHashMap(forts);
        vo()->corpsInfoVO()->fort_id = fort;
    }

    // A counted reference besides the singleton's own: the last test must null it, or the scene
    // would outlive Singletons::drop.
    rt::Ref<Corps> scene;
    rt::Connections listeners;
    std::vector<std::string> sent;
};

TEST_F(CorpsSceneTest, StartingShowsTheTitleAndTheMapTheFortAllows) {
    ASSERT_TRUE(scene->nameTextField);
    struct Case {
        const char* name;
        std::int64_t bossId;  // -1: no boss
        bool inner;
    };
    for (const Case& c : {Case{"bossZero", 0, false}, Case{"noBoss", -1, false}, Case{"boss", 7, true}}) {
        SCOPED_TRACE(c.name);
        placeAt(2, c.bossId);
        // The inner map is asked for in every case, so a false result below comes from the
        // fallback at the start and not from a flag that was never set.
        scene->setInner(true);
        started();
        EXPECT_EQ(scene->nameTextField->text(), u"Guild battle");
        EXPECT_EQ(scene->getInner(), c.inner);
        EXPECT_EQ(scene->innerCorps()->isShow(), c.inner);
        EXPECT_EQ(scene->outCorps()->isShow(), !c.inner);
        EXPECT_EQ(scene->outterBtn->visible(), c.inner);
        // All three cases use the same instance, so it is hidden before the next one shows it
        // again.
        hidden();
    }
}

TEST_F(CorpsSceneTest, TheMapSwitchesShowTheirMapAndDropTheChosenProp) {
    placeAt(2, 7);
    started();
    // A prop has to be chosen before the switch, or the check that it is gone would pass without
    // the switch doing anything.
    vo()->selectCorpsPropVO(rt::make<ItemCorpsVO>());
    scene->enterInnerFort();
    EXPECT_TRUE(scene->getInner());
    EXPECT_TRUE(scene->innerCorps()->isShow());
    EXPECT_FALSE(vo()->selectCorpsPropVO());
    scene->enterOutFort();
    EXPECT_FALSE(scene->getInner());
    EXPECT_TRUE(scene->outCorps()->isShow());

    // The inner-map button toggles; twice returns.
    for (bool expected : {true, false}) {
        // The flag is false after enterOutFort, so the first click gives true and the second
        // false. The prop is set again each time because the click before has cleared it.
        vo()->selectCorpsPropVO(rt::make<ItemCorpsVO>());
        click(scene->innerBtn);
        EXPECT_EQ(scene->getInner(), expected);
        EXPECT_FALSE(vo()->selectCorpsPropVO());
    }
    // Outside the battle scene the switch only drops the prop.
    main()->nowScene(SceneName::MAIN_CITY);
    vo()->selectCorpsPropVO(rt::make<ItemCorpsVO>());
    scene->enterOutFort();
    EXPECT_TRUE(scene->getInner()) << "the flag as enterOutFort set it";
    EXPECT_FALSE(vo()->selectCorpsPropVO());
}

TEST_F(CorpsSceneTest, TheBackButtonAsksForTheOuterMapAndQuitNeedsOk) {
    placeAt(2, 7);
    scene->setInner(true);
    started();
    click(scene->outterBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"corpsEnterEvent"});
    EXPECT_TRUE(scene->getInner()) << "the reply switches, not the button";
    // Emptied so that the last comparison counts only what the quit question leads to.
    sent.clear();
    // CANCEL comes first: if it sent the quit event too, `sent` would hold two entries at the end
    // instead of one.
    for (const rt::String& answer : {game::components::Alert::CANCEL(), game::components::Alert::OK()}) {
        click(scene->quitBtn);
        // The alert just opened is looked for as the topmost child of the top layer.
        auto alert = rt::as<game::components::Alert>(ui->topLayer->getChildAt(ui->topLayer->numChildren() - 1));
        ASSERT_TRUE(alert);
        EXPECT_NE(alert->message().toUtf8().find("Leave?"), std::string::npos);
        // The answer goes straight to closeHandler as the event's detail, so no button inside the
        // alert has to be found and pressed.
        auto close = rt::make<game::events::core::CloseEvent>(u"close", rt::Value(answer));
        alert->closeHandler(*close);
        alert->clear();
    }
    EXPECT_EQ(sent, std::vector<std::string>{"corpsQuitEvent"});
}

TEST_F(CorpsSceneTest, AHiddenSceneHearsOnlyTheChosenProp) {
    started();
    // Showing the scene may already have raised the counters, so the later checks are relative to
    // these values.
    const int nearby = scene->nearbyChanges(), roles = scene->roleDataChanges(), props = scene->selectedPropChanges();
    // An empty list is enough, since the counter follows the change of the property and not the
    // number of roles.
    main()->setGuildBattleNearbyHashMap(rt::Value(rt::make<rt::Array>()));
    vo()->effectRoleVO(rt::make<game::vo::main::RoleVO>());
    EXPECT_EQ(scene->nearbyChanges(), nearby + 1);
    EXPECT_EQ(scene->roleDataChanges(), roles + 1);
    hidden();
    main()->setGuildBattleNearbyHashMap(rt::Value(rt::make<rt::Array>()));
    vo()->effectRoleVO(rt::make<game::vo::main::RoleVO>());
    vo()->selectCorpsPropVO(rt::make<ItemCorpsVO>());
    EXPECT_EQ(scene->nearbyChanges(), nearby + 1);
    EXPECT_EQ(scene->roleDataChanges(), roles + 1);
    // Compared with the count from before hidden(), so a change of the prop made while hiding
    // would count as well; hence no exact number.
    EXPECT_GT(scene->selectedPropChanges(), props);
}

TEST_F(CorpsSceneTest, AResizeHandsTheShownMapToTheDrag) {
    placeAt(2, 7);
    started();
    for (bool inner : {false, true}) {
        SCOPED_TRACE(inner);
        if (inner) scene->enterInnerFort();
        // Both maps are taken out of the drag first, so a registration found below can only come
        // from the resize event.
        ui->manager->stopMapDrag(scene->outCorps());
        ui->manager->stopMapDrag(scene->innerCorps());
        game::common::CommonNew::commonEventDispatcher()->dispatchEvent(
            rt::make<rt::Event>(game::common::CommonNew::GAME_STAGE_RESIZE));
        EXPECT_EQ(rt::kit::DragManager::isRegistered(*scene->innerCorps()), inner);
        EXPECT_EQ(rt::kit::DragManager::isRegistered(*scene->outCorps()), !inner);
    }
}

TEST_F(CorpsSceneTest, TheSceneGoesWithItsBindingsAndTween) {
    placeAt(2, 7);
    started();
    // Held separately so that the tween can still be asked about its state once the scene is gone.
    rt::Ref<rt::tween::TweenMax> tween = scene->shipTween();
    ASSERT_TRUE(tween);
    // The display list, this fixture and the singleton store each hold the scene, and all three
    // must let go before it can be destroyed.
    scene->parent()->removeChild(scene);
    scene = nullptr;
    rt::Singletons::drop<Corps>();
    // These three changes touch the properties the scene was bound to; a binding left behind would
    // call into a destroyed object here.
    vo()->selectCorpsPropVO(rt::make<ItemCorpsVO>());
    vo()->effectRoleVO(rt::make<game::vo::main::RoleVO>());
    main()->setGuildBattleNearbyHashMap(rt::Value(rt::make<rt::Array>()));
    advance(3000);
    EXPECT_TRUE(tween->killed()) << "killed with the scene";
}

}  // namespace
