// The new-harbour panel: its name, introduction and goods row, the timeline's hand-over at the
// name part's frame 37, a harbour without goods and an unknown goods element, the go-to-harbour
// button outside and inside the navigation scene, the cancel button while navigation is locked,
// closing, and the goods pictures' item tips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/components/Button.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/Pic50.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "rt/Reflection.h"
#include "rt/TextField.h"
#include "support/OpenerRecorder.h"
#include "support/MarkupTexts.h"

using game::module::discover::DiscoverNewHarborPanel;

namespace {

// Test fixture that builds a small stand-alone version of the panel's surroundings: stub art, one
// heading style, a layout that refers to both, and the few texts the panel reads. Each test makes
// a harbour with harbour(), hands it to showPanel() wrapped in an rt::Value, then reads the panel
// through getInstance(). The stub sizes and stop frames matter, because the assertions on
// positions and frames are worked out from them.
class DiscoverNewHarborPanelTest : public WindowFixture {
protected:
    // The layout set below names its views by the symbols defined here, so a symbol renamed in one
    // place must be renamed in the other. The name part stops at frame 40, past the hand-over at
    // 37, and a goods item stops at frame 8, which the first test waits for.
    void SetUp() override {
        WindowFixture::SetUp();
        // The panel's art: the five parts, the name part handing over at frame 37.
        defineSymbols(R"([
          {"name": "discover.view.HarboGoodsItem", "kind": "MovieClip", "frames": 8, "scripts": {"8": "stop"}, "bounds": [0, 0, 50, 70],
           "children": [{"name": "mainItem", "type": "MovieClip", "bounds": [0, 0, 50, 70]}]},
          {"name": "nh.Bg", "kind": "MovieClip", "scripts": {"20": "stop"}, "bounds": [0, 0, 440, 320], "children": [
            {"name": "mainBg", "type": "MovieClip", "bounds": [0, 0, 440, 320], "children": [
              {"name": "closeBtn", "type": "SimpleButton", "bounds": [410, 6, 24, 24]}]}]},
          {"name": "nh.Title", "kind": "MovieClip", "scripts": {"28": "stop"}, "bounds": [0, 0, 200, 30]},
          {"name": "nh.Name", "kind": "MovieClip", "scripts": {"40": "stop"}, "bounds": [0, 0, 200, 40]},
          {"name": "nh.Info", "kind": "MovieClip", "scripts": {"10": "stop"}, "bounds": [0, 0, 360, 100]},
          {"name": "nh.Btn", "kind": "MovieClip", "scripts": {"25": "stop"}, "bounds": [0, 0, 200, 40]},
          {"name": "nh.Main", "kind": "MovieClip", "bounds": [0, 0, 440, 320], "children": [
            {"name": "harborInfrMain", "type": "MovieClip", "instanceOf": "nh.Info", "at": [40, 150]},
            {"name": "harborTitleMain", "type": "MovieClip", "instanceOf": "nh.Name", "at": [120, 40]},
            {"name": "btn", "type": "MovieClip", "instanceOf": "nh.Btn", "at": [120, 270]},
            {"name": "titleMain", "type": "MovieClip", "instanceOf": "nh.Title", "at": [120, 5]},
            {"name": "mainbg", "type": "MovieClip", "instanceOf": "nh.Bg"}]},
          {"name": "nh.Plate", "kind": "MovieClip", "bounds": [0, 0, 240, 32],
           "children": [{"name": "titletxt", "type": "TextField", "art": true, "bounds": [20, 6, 200, 20]}]},
          {"name": "nh.NamePlate", "kind": "MovieClip", "bounds": [0, 0, 260, 48],
           "children": [{"name": "title", "type": "TextField", "art": true, "bounds": [20, 12, 220, 24]}]}])");
        // The headings: the title plate of the panel style "singlePanel2".
        setStyle("singlePanel2", R"({"topTitle": {"view": "nh.Plate"}})");
        // Replaces the whole discovery layout, leaving only the new-harbour element. The views
        // "nh.Main" and "nh.NamePlate" are the symbols above; the headings get their plate from
        // the style instead.
        game::common::Constants::UIC_DISCOVER() = rt::XML::parse(uR"(<Discover><discoverNewHarbor>
            <mainbg view="nh.Main" property='{"x":0,"y":0}'/>
            <harborTitle view="nh.NamePlate"/>
            <goodslist property='{"x":0,"y":200}'/>
            <harborinfor property='{"x":0,"y":0,"width":360}'/>
          </discoverNewHarbor></Discover>)");
        // This text is what both headings are expected to read in the title plate test.
        setText("110525", "New harbour");
        setText("110526", "Sail there");
        setText("010304", "Close");
        main = game::model::MainModelLocator::getInstance()->main;
    }

    // Builds the harbour that the tests show, with id 12, which turns up again in the expected
    // "showNavigate:12" call. The goods are raw values rather than items, so a case can slip in an
    // element that is no item. Without goods the list is an empty array, not null.
    static rt::Ref<game::vo::harbor::HarborSimpleVO> harbour(const std::vector<rt::Value>& goods) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = 12;
        h->title = u"Far Cove";
        h->introduction = u"A quiet cove.";
        h->staticCommodities = rt::make<rt::Array>();
        for (const auto& g : goods) h->staticCommodities->push(g);
        return h;
    }
    // A specialty whose title alone differs between goods; the name is the same for every one, so
    // assertions have to tell goods apart by title.
    static rt::Value good(const char16_t* title) {
        auto s = rt::make<game::vo::exchange::SpecialItemVO>();
        s->title = title;
        s->name = u"wine";
        return rt::Value(s);
    }
    // Finds one of the main art's parts by its instance name, such as "harborTitleMain", not by
    // its symbol name "nh.Name". Callers dereference the result unchecked, so the name must be one
    // that "nh.Main" declares as a MovieClip.
    static rt::Ref<rt::MovieClip> part(const DiscoverNewHarborPanel& p, const char16_t* name) {
        return rt::as<rt::MovieClip>(p.mainMc->getChildByName(name));
    }

    // The shared main record, kept so that a test can set the current scene before it shows the
    // panel.
    rt::Ref<game::vo::main::MainVO> main;
};

TEST_F(DiscoverNewHarborPanelTest, TheTimelineHandsOverToTheGoodsAtFrame37ThenTheIntroduction) {
    struct Case {
        const char* name;
        std::vector<rt::Value> goods;
        // Number of goods pictures expected, which is lower than the number of goods when an
        // element is not an item.
        std::size_t row;
    };
    // The first case puts a plain string between two items: three elements go in and two pictures
    // are expected. The second has no goods turn to wait for, so the introduction is due straight
    // after the hand-over.
    const std::vector<Case> cases = {
        {"two goods and an unknown one", {good(u"Port wine"), rt::Value(u"nothing"), good(u"Cork")}, 2},
        {"no goods", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscoverNewHarborPanel::showPanel(rt::Value(harbour(c.goods)));
        const auto p = DiscoverNewHarborPanel::getInstance();
        ASSERT_TRUE(p->parent());
        EXPECT_TRUE(p->isStartup);
        EXPECT_TRUE(game::common::Common::IS_SHOW_NEW_HARBOR_PANEL());
        EXPECT_NE(p->harborTitleText->htmlText().indexOf(u"Far Cove"), -1);
        EXPECT_EQ(p->harborinfor->text(), u"A quiet cove.");
        // An assertion that ends the test, because the next line indexes the second picture.
        ASSERT_EQ(p->goodListArr().size(), c.row);
        // The second picture stands one step along although its item was third in the list: the
        // skipped element leaves no gap. Placing by list index would give two steps.
        if (c.row == 2) { EXPECT_EQ(p->goodListArr()[1]->x(), DiscoverNewHarborPanel::GOODS_STEP); }
        EXPECT_FALSE(p->goodsListsp->visible());
        EXPECT_FALSE(p->harborinfor->visible());
        // The name part plays from frame 2: frame 37 is 35 frames on.
        while (part(*p, u"harborTitleMain")->currentFrame() < 36) advance(10);
        // One frame before the hand-over the goods row must still be hidden, which pins the change
        // to frame 37 and not merely to some time after opening.
        EXPECT_FALSE(p->goodsListsp->visible());
        while (part(*p, u"harborTitleMain")->currentFrame() < 37) advance(10);
        // A short margin for the hand-over to take effect, small enough that the goods pictures
        // are still turning when the introduction is checked.
        advance(100);
        EXPECT_TRUE(p->goodsListsp->visible());
        if (c.row > 0) {
            EXPECT_FALSE(p->harborinfor->visible()) << "the goods turn first";
            advance(800);
            // Frame 8 is where the goods symbol stops, so the last picture has finished its turn
            // by now.
            EXPECT_EQ(p->goodListArr().back()->currentFrame(), 8);
        }
        // Reached by both cases: after the extra 800 ms when there are goods, and only about 100
        // ms after frame 37 when there are none.
        EXPECT_TRUE(p->harborinfor->visible());
        p->close();
    }
}

// The two headings are the panel style's title plate, each reading the heading in its own text
// field, centred on their places by the plate's width; the harbour's name shows in its name
// plate's own field.
TEST_F(DiscoverNewHarborPanelTest, TheHeadingsAreTheStylesTitlePlateAndTheNameItsPlate) {
    // Gives the class name behind a clip. The symbol "nh.Plate" reads as "nh::Plate", since the
    // qualified name puts "::" between package and class.
    const auto classOf = [](const rt::Ref<rt::MovieClip>& clip) {
        return rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(clip))).toUtf8();
    };
    // Collects the text of every direct child field with the given name. Returning a list rather
    // than the first match lets the comparison with a one-element vector also prove that no second
    // field was laid over the art's own.
    const auto fields = [](const rt::MovieClip& clip, const char16_t* name) {
        std::vector<std::string> texts;
        for (std::int32_t i = 0; i < clip.numChildren(); ++i)
            if (const auto t = rt::as<rt::TextField>(clip.getChildAt(i)); t && t->name() == name) texts.push_back(t->text().toUtf8());
        return texts;
    };
    DiscoverNewHarborPanel::showPanel(rt::Value(harbour({})));
    const auto p = DiscoverNewHarborPanel::getInstance();
    for (const auto& heading : {p->title1, p->title2}) {
        EXPECT_EQ(classOf(heading), "nh::Plate");
        EXPECT_EQ(fields(*heading, u"titletxt"), std::vector<std::string>{"New harbour"});
        // Half of the plate's width of 240, to the left of its place.
        EXPECT_EQ(heading->x(), -120);
        // Neither the heading nor its children may take the mouse; the expectation fails if either
        // flag is on.
        EXPECT_FALSE(heading->mouseEnabled() || heading->mouseChildren());
    }
    EXPECT_EQ(classOf(p->harbortitleMc), "nh::NamePlate");
    EXPECT_EQ(fields(*p->harbortitleMc, u"title"), std::vector<std::string>{"Far Cove"});
    // The name plate is 260 wide, so centring it gives -130.
    EXPECT_EQ(p->harbortitleMc->x(), -130);
    p->close();
}

// Runs the shared markup samples through the harbour's title, to show that characters which look
// like markup reach the player as text and are not interpreted or dropped.
TEST_F(DiscoverNewHarborPanelTest, TheHarboursTitleShowsAsWritten) {
    for (const char* text : testsupport::kMarkupTexts) {
        auto h = harbour({});
        h->title = rt::String::fromUtf8(text);
        DiscoverNewHarborPanel::showPanel(rt::Value(h));
        const auto p = DiscoverNewHarborPanel::getInstance();
        // The qualified call picks the base class's text() explicitly, whatever a derived field
        // class declares under that name, and compares it with the unaltered title.
        EXPECT_EQ(p->harborTitleText->rt::TextField::text(), h->title);
        p->close();
    }
}

TEST_F(DiscoverNewHarborPanelTest, TheButtonsTakeTheFleetThereOrJustClose) {
    using game::module::feature::FeatureName;
    struct Case {
        const char* name;
        // Whether the harbour navigation feature is open; it decides which of the two buttons is
        // on show.
        bool navigation;
        std::int32_t scene;
        const char* press;  // "go", "cancel" or "close"
        // The recorded opener calls expected to begin with "showNavigate", in order; empty when
        // the press should only close the panel.
        std::vector<std::string> opened;
        // The value expected in IS_GO_TO_NEW_HARBOR after the press.
        bool goFlag;
    };
    const std::vector<Case> cases = {
        {"to the navigation scene", true, static_cast<std::int32_t>(game::common::SceneName::DISCOVER), "go",
         {"showNavigate:12|false|false|1|false"}, true},
        {"navigation locked: cancel only", false, static_cast<std::int32_t>(game::common::SceneName::DISCOVER), "cancel",
         {}, false},
        {"the close box", true, static_cast<std::int32_t>(game::common::SceneName::DISCOVER), "close", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both branches call open(), so that the feature opened for the first case does not carry
        // over into the locked one.
        if (c.navigation) open({FeatureName::HARBOR_NAVIGATE}, {});
        else open({}, {});
        main->nowScene(c.scene);
        // The flag is global and the first case leaves it true, so it is cleared before each case;
        // the later ones expect false.
        game::common::Common::IS_GO_TO_NEW_HARBOR() = false;
        testsupport::openerCalls().clear();
        DiscoverNewHarborPanel::showPanel(rt::Value(harbour({good(u"Cork")})));
        const auto p = DiscoverNewHarborPanel::getInstance();
        // Exactly one of the two buttons shows, and the harbour button has a point to offer only
        // while it is the visible one.
        EXPECT_EQ(p->goHarborBtn->visible(), c.navigation);
        EXPECT_EQ(p->cancelBtn->visible(), !c.navigation);
        EXPECT_EQ(static_cast<bool>(p->getHarborBtnPoint()), c.navigation);
        // Copied into a std::string because comparing two character pointers with == would compare
        // addresses, not text.
        const std::string press = c.press;
        rt::Ref<rt::DisplayObject> target = press == "go" ? rt::Ref<rt::DisplayObject>(p->goHarborBtn)
                                            : press == "cancel" ? rt::Ref<rt::DisplayObject>(p->cancelBtn)
                                                                : rt::as<rt::DisplayObject>(p->closeBtn);
        // The click is dispatched straight to the button, so the result does not depend on where
        // the stub layout places it or on what lies above it.
        target->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        // Whichever button was pressed, the panel must leave the stage and clear both its own and
        // the global shown flag.
        EXPECT_FALSE(p->parent());
        EXPECT_FALSE(p->isStartup);
        EXPECT_FALSE(game::common::Common::IS_SHOW_NEW_HARBOR_PANEL());
        EXPECT_TRUE(p->goodListArr().empty() || p->goodsListsp->numChildren() == 0);
        EXPECT_EQ(game::common::Common::IS_GO_TO_NEW_HARBOR(), c.goFlag);
        // Only navigation calls are kept, since the recorder may hold other openers too. rfind
        // with position 0 matches at the start of the string alone.
        std::vector<std::string> navigate;
        for (const auto& call : testsupport::openerCalls())
            if (call.rfind("showNavigate", 0) == 0) navigate.push_back(call);
        EXPECT_EQ(navigate, c.opened);
        // Pressed within the dim layer's half-second fade-in: the layer stays down once it would
        // have ended.
        advance(1000);
        EXPECT_FALSE(game::common::Common::ui()->panelModalTransparency()->visible()) << "the dim layer down";
    }
}

// Pointing at a goods picture shows its item in the item tip (equipment as a reward), leaving it
// closes the tip; a closed panel's old pictures no longer open it.
TEST_F(DiscoverNewHarborPanelTest, AGoodsPictureShowsItsItemTip) {
    using game::module::gameUI::ItemTipPanel;
    using game::module::gameUI::Pic50;
    struct Case {
        const char* name;
        // When set, the picture's specialty is replaced by a piece of equipment before it is
        // pointed at.
        bool equipment;
        const char16_t* title;
    };
    const std::vector<Case> cases = {
        {"a specialty", false, u"Port wine"},
        {"equipment", true, u"Brass cannon"},
    };
    // The tip's own fields.
    game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><ItemTipPanel>
        <text name="titleText"/><text name="levelText"/><text name="placeText"/><text name="blessLVText"/>
        <text name="effectsText"/><text name="introductionText"/><iconImg/></ItemTipPanel></GameUI>)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiscoverNewHarborPanel::showPanel(rt::Value(harbour({good(u"Port wine")})));
        const auto p = DiscoverNewHarborPanel::getInstance();
        // Ends the test if the picture is missing, as the next line takes the first element.
        ASSERT_EQ(p->goodListArr().size(), 1u);
        const auto item = rt::as<rt::MovieClip>(p->goodListArr()[0]->getChildByName(u"mainItem"));
        ASSERT_TRUE(item);
        // The goods symbol declares only "mainItem"; the picture inside it is put there at run
        // time, so its presence is checked before use.
        const auto picture = rt::as<Pic50>(item->getChildByName(u"goodsPicture"));
        ASSERT_TRUE(picture);
        if (c.equipment) {
            auto gun = rt::make<game::vo::fleet::EquipmentRoleSimpleVO>();
            gun->title = u"Brass cannon";
            // The harbour still lists "Port wine", so finding "Brass cannon" in the tip proves
            // that it reads the picture's present data and not the harbour's goods.
            picture->setData(rt::Value(gun));
        }
        picture->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
        advance(500);
        const auto& tip = ItemTipPanel::getInstance();
        EXPECT_TRUE(tip->isShow());
        EXPECT_NE(tip->titleText->text().indexOf(c.title), -1) << tip->titleText->text().toUtf8();
        picture->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
        // Time for the tip to go away. It must be hidden here, or the check after closing the
        // panel could not tell a new opening from a leftover one.
        advance(500);
        EXPECT_FALSE(tip->isShow());
        p->close();
        // The local reference keeps the picture alive after the panel has closed, so it can still
        // receive the event.
        picture->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
        advance(500);
        EXPECT_FALSE(tip->isShow()) << "closed: the old picture opens nothing";
    }
}

}  // namespace
