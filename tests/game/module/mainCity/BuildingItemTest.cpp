// A main-city building: its place by the harbour's template (or the layout's), the labels of all
// buildings on hover, the bright and grey looks and the tip, the click's window by kind and the
// feature gating, the square that takes no pointer, and a building dropped while listening.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureName.h"
#include "game/utils/ToolTipUtil.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/mainCity/BuildingItem.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/BitmapData.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "rt/kit/GBitmapMovieClip.h"
#include "game/module/feature/FeatureFixture.h"

namespace {

using game::module::feature::FeatureName;
using game::module::mainCity::BuildingItem;

// Puts main-city buildings on a test screen, moves and clicks a simulated pointer over them, and
// checks the place, label, look, tip and window that follow. A test first sets the shared state
// the buildings read: the harbour's template name, the open features and the web or app build. It
// then makes buildings from XML attributes, drives the input, advances the clock and reads either
// the building or the log of opened windows. Skins defined here are 100 x 80, so the pointer
// coordinates in the tests follow from where each building stands.
class BuildingItemTest : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        web();
        // Only city.Exchange carries a nameTextField child; city.Plain lacks it, so a test picks
        // the skin by whether it needs a filled label.
        defineSymbols(R"([{"name": "city.Exchange", "kind": "MovieClip", "bounds": [0, 0, 100, 80], "children": [
                              {"name": "nameTextField", "type": "TextField", "bounds": [10, 60, 80, 20]}]},
                          {"name": "city.Plain", "kind": "MovieClip", "bounds": [0, 0, 100, 80]},
                          {"name": "city.NameBg", "kind": "Sprite", "bounds": [0, 0, 80, 20]}])");
        game::common::Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(
            R"(<MainCity><nameTextBg view="city.NameBg"/><nameText property='{"x": 4}'/></MainCity>)");
        // B1 and B2 are the keys that buildings name in buildingTipID; 040201 is the text a closed
        // building shows as its tip.
        setText("B1", "Exchange");
        setText("B2", "Inn");
        setText("040201", "Not open yet");
        harbour(u"city1");
        open({FeatureName::EXCHANGE}, {});
    }
    // Puts a new harbour into the shared main model. Call it before making a building whose place
    // depends on the template name.
    static void harbour(const char16_t* templateName) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->template_ = templateName;
        game::model::MainModelLocator::getInstance()->main->harbor(h);
    }
    // Splices the attributes into a building element, puts the building on the screen and then
    // calls init. The list also holds a reference, so a building lives on after removeChildren
    // until the list lets go of it.
    rt::Ref<BuildingItem> building(const std::string& attrs) {
        auto b = rt::make<BuildingItem>(rt::XML::parseUtf8("<building " + attrs + "/>"));
        screen->addChild(b);
        b->init();
        built.push_back(b);
        return b;
    }
    // The buildings are released first, while the fixture they were made under is still standing.
    void TearDown() override {
        built.clear();
        FeatureFixture::TearDown();
    }
    std::vector<rt::Ref<BuildingItem>> built;
    // A building of kind 001 at (x, 50). The default covers x 100 to 200 and y 50 to 130, so (150,
    // 90) is its centre; with x = 400 the centre is (450, 90). The cast keeps decimals out of the
    // JSON.
    rt::Ref<BuildingItem> exchange(double x = 100) {
        return building(R"(name="1" nameId="exchange" introId="001" buildingTipID="B1" city1='{"x": )" +
                        std::to_string(static_cast<int>(x)) + R"(, "y": 50, "view": "city.Exchange"}')");
    }
    // Returns the logged calls that begin with "show" and empties the log, so each call reports
    // only what came since the last one. Tests also call it bare to discard earlier entries.
    std::vector<std::string> opened() {
        std::vector<std::string> out;
        for (const auto& c : ui->opened)
            if (c.rfind("show", 0) == 0) out.push_back(c);
        ui->opened.clear();
        return out;
    }
};

// The attribute named after the template wins over property: city1 gives (300, 120) where property
// says (5, 6). When that attribute is missing, unreadable or not an object, or the template name
// is refused, the place falls back to property, and a skin then appears only if the element has
// its own view.
TEST_F(BuildingItemTest, ThePlaceByTheTemplateOrTheLayout) {
    struct Case {
        const char* name;
        const char16_t* templateName;
        std::string attrs;
        double x, y;
        bool skin;
    } cases[] = {
        {"the template's place and skin", u"city1",
         R"(property='{"x": 5, "y": 6}' city1='{"x": 300, "y": 120, "view": "city.Plain"}')", 300, 120, true},
        {"no attribute for the template", u"city2", R"(property='{"x": 5, "y": 6}' view="city.Plain" city1='{"x": 300}')", 5, 6, true},
        {"unreadable JSON", u"city1", R"(property='{"x": 5, "y": 6}' city1='{x: 300')", 5, 6, false},
        {"not an object", u"city1", R"(property='{"x": 5, "y": 6}' city1='[1, 2]')", 5, 6, false},
        {"a template that is no plain name", u"../city1", R"(property='{"x": 5, "y": 6}' city1='{"x": 300}')", 5, 6, false},
        {"no template", u"", R"(property='{"x": 5, "y": 6}')", 5, 6, false},
    };
    for (const auto& c : cases) {
        // The harbour is set first because the building made on the next line picks its attribute
        // by this template name.
        harbour(c.templateName);
        const auto b = building(R"(name="2" introId="002" buildingTipID="B2" )" + c.attrs);
        EXPECT_EQ(b->x(), c.x) << c.name;
        EXPECT_EQ(b->y(), c.y) << c.name;
        EXPECT_EQ(static_cast<bool>(b->view), c.skin) << c.name;
    }
}

// Hovering one building reveals the labels of both, while the brightening filter stays with the
// one under the pointer.
TEST_F(BuildingItemTest, PointingAtOneShowsEveryLabelAndLeavingHidesThem) {
    const auto open = exchange(100);
    // Kind 002 is not among the features SetUp opened, which is why this label is expected to be
    // greyed while the other is not.
    const auto closed = building(R"(name="2" nameId="inn" introId="002" buildingTipID="B2" city1='{"x": 400, "y": 50, "view": "city.Exchange"}')");
    EXPECT_EQ(open->nameText->text(), u"Exchange");
    EXPECT_FALSE(open->nameText->visible());
    input().move(150, 90);
    EXPECT_EQ(open->filters() ? open->filters()->length() : 0u, 1u) << "the building under the pointer brightens";
    advance(1000);
    EXPECT_TRUE(open->nameText->visible());
    EXPECT_TRUE(closed->nameText->visible()) << "every building's label";
    EXPECT_EQ(closed->nameText->filters() ? closed->nameText->filters()->length() : 0u, 1u) << "greyed";
    EXPECT_EQ(open->nameText->alpha(), 1);
    // Straight onto the other building: out and in again.
    input().move(450, 90);
    // The first building gets an out and the second an in without a pause between them; the labels
    // must outlast that, and only the first one's brightness goes.
    advance(1000);
    EXPECT_TRUE(open->nameText->visible());
    EXPECT_EQ(open->filters() ? open->filters()->length() : 0u, 0u);
    // (900, 500) lies outside both buildings, so this is a real leave with no new hover after it.
    input().move(900, 500);
    advance(1000);
    EXPECT_FALSE(open->nameText->visible());
    EXPECT_FALSE(closed->nameText->visible());
}

TEST_F(BuildingItemTest, AClickOpensTheKindsWindowUnlessGatingHidesIt) {
    struct Case {
        const char16_t* introId;
        const char* opens;
    } cases[] = {
        {u"001", "showExchange:exchangeTab"}, {u"002", "showInn:partnerTab"},
        {u"003", "showGuild:guildListTab|0"}, {u"004", "showShipyard:shipBuildingTab"},
        {u"006", "showChurch:reliefTab"},     {u"007", "showGovernor:peeragesTab"},
        {u"999", ""},
    };
    for (const auto& c : cases) {
        // Each case stands at the same spot, so the previous building has to go before the next
        // one is clicked.
        screen->removeChildren();
        const auto b = building(std::string(R"(name="1" buildingTipID="B1" city1='{"x": 100, "y": 50, "view": "city.Plain"}' introId=")") +
                                rt::String(c.introId).toUtf8() + "\"");
        const auto key = BuildingItem::viewKeyOf(c.introId);
        open({FeatureName::EXCHANGE, FeatureName::INN_PARTNERS, FeatureName::GUILD_GUILDS, FeatureName::SHIPYARD_BUY,
              FeatureName::CHURCH_BLESS, FeatureName::GOVERNOR_PEERAGE},
             {});
        (void)key;
        // Drops whatever was logged before the click, so the comparison sees this click's window
        // alone.
        opened();
        input().clickOn(*b);
        EXPECT_EQ(opened(), c.opens[0] ? std::vector<std::string>{c.opens} : std::vector<std::string>{})
            << rt::String(c.introId).toUtf8();
    }
    // An unknown id gets the exchange's key as its fallback, so a key alone does not prove that a
    // kind is known; showFeatureById is what refuses 999, and it refuses the square's 005 too.
    EXPECT_EQ(std::u16string(BuildingItem::viewKeyOf(u"999")), std::u16string(game::module::feature::FeatureViewKey::BUILDING_EXCHANGE));
    EXPECT_FALSE(BuildingItem::showFeatureById(u"999"));
    EXPECT_FALSE(BuildingItem::showFeatureById(u"005"));
    EXPECT_TRUE(BuildingItem::showFeatureById(u"001"));
    // With both lists empty the gate hides the exchange, in contrast to the next test, where the
    // feature is closed but the gate still says SHOW.
    open({}, {});
    opened();
    screen->removeChildren();
    input().clickOn(*exchange());
    EXPECT_TRUE(opened().empty()) << "gating hides it: no window";
}

// The feature lists can change before gating is rebuilt from them (the update rebuilds it 10 ms
// later): a building whose feature is no longer open but not hidden yet still opens its window;
// only its label (greyed) and its tip differ.
TEST_F(BuildingItemTest, AClosedButNotHiddenBuildingStillOpens) {
    const auto b = exchange();
    for (const bool isOpen : {true, false}) {
        SCOPED_TRACE(isOpen ? "open" : "closed, not hidden");
        // Writes the list straight into the model instead of calling open(), so the gate keeps its
        // earlier answer; the assertion below confirms that before the pointer moves.
        game::model::FeatureModelLocator::getInstance()->shows =
            ids(isOpen ? std::vector<int>{FeatureName::EXCHANGE} : std::vector<int>{});
        ASSERT_EQ(state(game::module::feature::FeatureViewKey::BUILDING_EXCHANGE), game::module::feature::FeatureManager::SHOW);
        input().move(150, 90);
        advance(1000);
        EXPECT_TRUE(b->nameText->visible());
        // True only for exactly one filter that is a colour matrix. An open label's outline is a
        // filter of another class, so counting filters would not tell the two apart.
        const auto grey = [](const rt::Ref<rt::DisplayObject>& d) {
            const auto f = d->filters();
            return f && f->length() == 1 && f->get(0).as<rt::ColorMatrixFilter>();
        };
        EXPECT_EQ(grey(b->nameText), !isOpen) << "the label greyed when closed, outlined when open";
        EXPECT_EQ(grey(b->nameTextBg), !isOpen);
        const rt::String tip = game::utils::ToolTipUtil::getInstance(b)->toolTip();
        // An open building may have a null or an empty tip; both are read as empty here.
        EXPECT_EQ(tip.isNull() ? rt::String(u"") : tip, isOpen ? rt::String(u"") : rt::String(u"Not open yet"));
        opened();
        input().click(150, 90);
        EXPECT_EQ(opened(), std::vector<std::string>{"showExchange:exchangeTab"});
        // Leaves the building so that the next round's move is a fresh hover, made under the
        // changed list.
        input().move(900, 500);
        advance(1000);
    }
}

// Runs on the web build and then the app build. The square's geyser plays on the web and is paused
// in the app; the rest must hold for both.
TEST_F(BuildingItemTest, TheSquareTakesNoPointer) {
    for (const bool inApp : {false, true}) {
        // The build is switched before the square is made, so the new square starts out under it.
        if (inApp) app();
        screen->removeChildren();
        const auto square = building(R"(name="5" introId="005" buildingTipID="B1" city1='{"x": 100, "y": 50, "view": "city.Exchange"}')");
        const auto other = exchange(400);
        ASSERT_TRUE(square->geyserMc());
        EXPECT_EQ(square->geyserMc()->paused(), inApp);
        EXPECT_FALSE(square->mouseEnabled());
        // Hovering the exchange would reveal the label of an ordinary neighbour; the square's must
        // stay hidden.
        input().move(450, 90);
        EXPECT_FALSE(square->nameText->visible()) << "ignores the channel";
        input().move(150, 90);
        EXPECT_EQ(square->filters() ? square->filters()->length() : 0u, 0u);
        input().move(900, 500);
        opened();
        input().click(150, 90);
        EXPECT_TRUE(opened().empty());
        (void)other;
    }
}

// The geyser's frames are the 200 x 200 cells of its strip, row by row; it lies at (-45, -65)
// between the skin's layer and the name label; without a strip it has no frame and logs.
TEST_F(BuildingItemTest, TheSquaresGeyserIsCutFromItsStrip) {
    // The strip is deliberately uneven: 650 / 200 gives 3 whole columns with 50 left over, and 420
    // / 200 gives 2 rows with 20 left over, hence 3 x 2 = 6 frames.
    defineSymbols(R"([{"name": "mainCity.Geyser", "kind": "BitmapData", "size": [650, 420]}])");
    const auto square = building(R"(name="5" introId="005" buildingTipID="B1" city1='{"x": 100, "y": 50, "view": "city.Exchange"}')");
    const auto& geyser = square->geyserMc();
    ASSERT_TRUE(geyser);
    EXPECT_EQ(geyser->totalFrames(), 6) << "three columns of two rows; the cut edges are left out";
    for (const auto& frame : geyser->bitmaps()) {
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->width(), 200);
        EXPECT_EQ(frame->height(), 200);
    }
    EXPECT_EQ(geyser->x(), -45);
    EXPECT_EQ(geyser->y(), -65);
    EXPECT_TRUE(geyser->visible());
    // The geyser's child index must lie between the two: less than the label background's, and
    // greater than 0.
    EXPECT_LT(square->getChildIndex(geyser), square->getChildIndex(square->nameTextBg)) << "below the label";
    EXPECT_GT(square->getChildIndex(geyser), 0) << "above the skin's layer";
}

// The text for B2 exists ("Inn"), yet the label stays empty, because city.Plain has no name field.
TEST_F(BuildingItemTest, ASkinWithoutItsNameFieldLeavesTheLabelEmpty) {
    const auto b = building(R"(name="2" introId="002" buildingTipID="B2" city1='{"x": 1, "y": 1, "view": "city.Plain"}')");
    EXPECT_EQ(b->nameText->text(), u"");
    EXPECT_FALSE(b->nameTextField);
}

// The building is held by the screen, the list and the local variable. All three let go before the
// weak pointer is tested, so a reference left in a listener would show up as a failure.
TEST_F(BuildingItemTest, DroppedWhileListening) {
    auto b = exchange();
    const auto other = exchange(400);
    screen->removeChild(b);
    std::erase(built, b);
    const std::weak_ptr<BuildingItem> gone = b.shared();
    b = nullptr;
    EXPECT_TRUE(gone.expired()) << "a building and the gate it keeps go together";
    // Hovering and leaving the remaining building sends the label signals once more, now with one
    // listener gone.
    input().move(450, 90);
    input().move(900, 500);
    advance(1000);
    EXPECT_FALSE(other->nameText->visible());
}

}  // namespace
