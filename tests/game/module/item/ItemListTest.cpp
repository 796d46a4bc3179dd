// The item cell on the bundled Item.xml and church library: the count and fragment progress,
// an equipment's level and fitted state, a blessing fragment's picture over its glow (restarted
// once in the web build, still in the application build), hiding on no data, and the pointer
// reports with the items tab's selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/item/ItemList.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemPropVO.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"

namespace {

using game::common::Constants;
using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::item::ItemList;

// Puts item cells on the stage, feeds them props, fragments, equipment or nothing, and checks what
// they show and report. SetUp loads the layout and two blessings before any cell is made, and the
// static helpers build the values from small JSON objects. Cells made through the cell helper are
// kept in a list, so that TearDown can take them off the stage before the window fixture closes.
// One flag decides which glow symbols exist, and the derived fixture turns it off.
class ItemListTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (churchLibrary) defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        else
            testsupport::defineSymbols(R"([{"name": "church.WhiteView", "kind": "MovieClip"},
                                           {"name": "church.itemBackView", "kind": "MovieClip"}])",
                                       "commonGlows");
        const std::string xml = testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Item.xml");
        Constants::UIC_ITEM() = rt::XML::parse(rt::String::fromUtf8(xml));
        setText("710076", "Fitted");
        auto res = testsupport::JsonResource::install();
        // Two blessings of different rarity: fragments that compose into 104 or 106 are drawn as
        // blessings, with a glow. No equipment is listed, so another target id finds no blessing
        // here.
        res->json[u"ItemStaticData"] =
            testsupport::json(R"({"props":[],"fragments":[],"equipments":[],
                "blessings":[{"item_id":104,"type":1,"rare":4,"name":"b4","title":"Kind 4"},
                             {"item_id":106,"type":1,"rare":6,"name":"b6","title":"Kind 6"}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        game::model::ItemModelLocator::getInstance()->cheatItemsList->selectItem(rt::null);
    }
    void TearDown() override {
        for (auto& c : cells)
            if (c->parent()) c->parent()->removeChild(c);
        cells.clear();
        game::model::ItemModelLocator::getInstance()->cheatItemsList->selectItem(rt::null);
        WindowFixture::TearDown();
    }
    // The cell goes on the stage before it gets its data, and the list holds a reference to it
    // until TearDown.
    rt::Ref<ItemList> cell(const rt::Value& value) {
        auto c = rt::make<ItemList>();
        stage()->addChild(c);
        c->setData(value);
        cells.push_back(c);
        return c;
    }
    static rt::Value prop(std::uint32_t amount) {
        return rt::Value(game::vo::item::ItemPropVO::getInstanceByObject(testsupport::json(
            R"({"item_id":900,"name":"p","amount":)" + std::to_string(amount) + "}")));
    }
    // The default target 5000 matches neither blessing, so such a fragment shows its progress and
    // no glow.
    static rt::Value fragment(std::uint32_t amount, std::uint32_t needed, std::uint32_t target = 5000) {
        return rt::Value(game::vo::item::ItemFragmentVO::getInstanceByObject(testsupport::json(
            R"({"item_id":901,"name":"f","amount":)" + std::to_string(amount) + R"(,"fragments":)" +
            std::to_string(needed) + R"(,"synthetic_id":)" + std::to_string(target) + "}")));
    }
    // The amount is 4, yet the cases expect an empty count text: for equipment the level and the
    // fitted state are shown instead.
    static rt::Value equipment(std::uint32_t level, const char* ship) {
        return rt::Value(game::vo::fleet::EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(
            R"({"item_id":902,"name":"e","amount":4,"level":)" + std::to_string(level) + R"(,"role_ship_id":")" + ship +
            R"("})")));
    }
    static bool mc1Playing(const ItemList& c) {
        auto glow = rt::as<rt::DisplayObjectContainer>(c.picture().glow());
        auto mc = glow ? rt::as<rt::MovieClip>(glow->getChildByName(u"mc1")) : nullptr;
        return mc && mc->isPlaying();
    }
    // Returns -1 when there is no glow or no mc1 inside it, so an expected frame of 1 also proves
    // that the clip is there.
    static int mc1Frame(const ItemList& c) {
        auto glow = rt::as<rt::DisplayObjectContainer>(c.picture().glow());
        auto mc = glow ? rt::as<rt::MovieClip>(glow->getChildByName(u"mc1")) : nullptr;
        return mc ? mc->currentFrame() : -1;
    }
    std::vector<rt::Ref<ItemList>> cells;
    bool churchLibrary = true;
};

// Before the church library only the white glow and the back are defined (by the common one).
class ItemListBeforeTheChurchLibraryTest : public ItemListTest {
protected:
    // Set in the constructor because SetUp, which gtest runs afterwards, already reads the flag to
    // choose the symbols.
    ItemListBeforeTheChurchLibraryTest() { churchLibrary = false; }
};

// A prop's count appears from 2 upwards, so a single one stays blank. A fragment shows
// owned/needed, plain at 3/5 and green once the need is met, which includes exactly 5/5 as well as
// 7/5. An item with ship id "0" and level 0 leaves all three texts empty.
TEST_F(ItemListTest, CountsProgressAndEquipmentTexts) {
    struct Case {
        const char* what;
        rt::Value value;
        const char* num;
        const char* level;
        const char* status;
        bool fragmentLook;
    } cases[] = {
        {"one prop", prop(1), "", "", "", false},
        {"two props", prop(2), "2", "", "", false},
        {"3 of 5", fragment(3, 5), "3/5", "", "", true},
        {"5 of 5", fragment(5, 5), "<font color='#00fe00'>5/5</font>", "", "", true},
        {"7 of 5", fragment(7, 5), "<font color='#00fe00'>7/5</font>", "", "", true},
        {"0 of 5", fragment(0, 5), "0/5", "", "", true},
        {"spare level 0", equipment(0, "0"), "", "", "", false},
        {"fitted level 3", equipment(3, "77"), "", "+3", "Fitted", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = cell(c.value);
        EXPECT_EQ(item->itemWidth(), 52);
        EXPECT_EQ(item->itemHeight(), 52);
        EXPECT_TRUE(item->visible());
        EXPECT_EQ(item->numText->htmlText().toUtf8(), c.num);
        EXPECT_EQ(item->levelText->text().toUtf8(), c.level);
        EXPECT_EQ(item->statusText->text().toUtf8(), c.status);
        ASSERT_TRUE(item->icon);
        EXPECT_EQ(item->icon->parent().get(), static_cast<rt::DisplayObjectContainer*>(item->_itemIcon.get()));
        EXPECT_EQ(item->_itemIcon->numChildren(), 1) << "no glow outside a blessing";
    }
    // A reused cell keeps nothing of the equipment it showed before.
    auto reused = cell(equipment(3, "77"));
    // The cell showed "+3" and "Fitted" before; a prop sets neither, so both texts have to be
    // emptied and not just left alone.
    reused->setData(prop(2));
    EXPECT_EQ(reused->levelText->text().toUtf8(), "");
    EXPECT_EQ(reused->statusText->text().toUtf8(), "");
    EXPECT_EQ(reused->numText->htmlText().toUtf8(), "2");
}

TEST_F(ItemListTest, NoDataHidesTheCellAndAnItemShowsItAgain) {
    auto item = cell(prop(2));
    // Null data must empty the cell as well as hide it, or the old picture and count would still
    // be there when it is shown again.
    item->setData(rt::null);
    EXPECT_FALSE(item->visible());
    EXPECT_EQ(item->_itemIcon->numChildren(), 0);
    EXPECT_EQ(item->numText->htmlText().toUtf8(), "");
    // The same cell must become visible again by itself, with the new count 3 and not the earlier
    // 2.
    item->setData(prop(3));
    EXPECT_TRUE(item->visible());
    EXPECT_EQ(item->numText->htmlText().toUtf8(), "3");
}

TEST_F(ItemListTest, ABlessingFragmentShowsTheBlessingOverItsGlow) {
    // In the web build a restart of the glow is pending right after setData; in the application
    // build none is ever scheduled.
    struct Case {
        bool isApp;
        bool pendingAfterSet;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isApp);
        if (c.isApp) app();
        else web();
        // Target 104 is a listed blessing, so the cell takes the blessing's picture, b4.png,
        // instead of the fragment's own.
        auto item = cell(fragment(2, 30, 104));
        ASSERT_TRUE(item->picture().glow());
        // Asserted, not just expected, because the next checks read children 1 and 2 by index. The
        // order matters too: a later child is drawn over an earlier one, so the picture lies on
        // top of its glow.
        ASSERT_EQ(item->_itemIcon->numChildren(), 3) << "back, glow, picture";
        EXPECT_EQ(item->_itemIcon->getChildAt(1), item->picture().glow());
        EXPECT_EQ(item->_itemIcon->getChildAt(2), rt::Ref<rt::DisplayObject>(item->icon));
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(item->picture().glow())).toUtf8(), "church::PurpleView");
        EXPECT_NE(item->icon->url().toUtf8().find("b4.png"), std::string::npos) << "the blessing's picture";
        EXPECT_EQ(item->picture().restartPending(), c.pendingAfterSet);
        // At 99 ms the state must be unchanged; the further 501 ms bring the total to 600, by
        // which time a pending restart must have run.
        advance(99);
        EXPECT_EQ(item->picture().restartPending(), c.pendingAfterSet);
        advance(501);
        EXPECT_FALSE(item->picture().restartPending()) << "restarted between 100 and 600 ms";
        if (c.isApp) {
            EXPECT_EQ(mc1Frame(*item), 1) << "stands on its first frame";
            EXPECT_FALSE(mc1Playing(*item));
        } else {
            EXPECT_TRUE(mc1Playing(*item)) << "played again";
        }
        // New data takes the glow away with the rest.
        item->setData(prop(1));
        // A prop has no blessing, so back and glow must both go, leaving the picture as the only
        // child.
        EXPECT_FALSE(item->picture().glow());
        EXPECT_EQ(item->_itemIcon->numChildren(), 1);
    }
    // The last case left the application build switched on, so the web build is set again before
    // the ordinary fragment is checked.
    web();
    auto plain = cell(fragment(2, 30, 5000));
    EXPECT_FALSE(plain->picture().glow()) << "a fragment whose target is no blessing is an ordinary one";
}

TEST_F(ItemListTest, ACellDestroyedWithARestartPendingLeavesNothingBehind) {
    {
        // Made directly and not through the cell helper, whose list would keep the cell alive
        // until TearDown. Here the block's end drops the test's reference while the restart is
        // still waiting.
        auto item = rt::make<ItemList>();
        stage()->addChild(item);
        item->setData(fragment(2, 30, 104));
        // Without a pending restart the test would prove nothing, so this is asserted before the
        // cell is let go.
        ASSERT_TRUE(item->picture().restartPending());
        stage()->removeChild(item);
    }
    // Runs well past the 600 ms by which a restart is due, so a timer left behind would fire now,
    // after the test has let go of the cell.
    advance(1000);
}

TEST_F(ItemListTest, PointerReportsAndTheItemsTabSelection) {
    auto item = cell(prop(2));
    std::vector<std::string> seen;
    for (const char16_t* type : {ItemRendererEvent::ITEMRENDER_SELECTED, ItemRendererEvent::ITEMRENDERER_ROLL_OVER,
                                 ItemRendererEvent::ITEMRENDERER_ROLL_OUT})
        item->addEventListener(type, this, u"seen", [&seen, type](rt::Event& e) {
            seen.push_back(rt::String(type).toUtf8());
            EXPECT_TRUE(rt::as<ItemList>(static_cast<ItemRendererEvent&>(e).data.as<rt::Object>()));
        });
    using game::module::gameUI::ItemTipPanel;
    // The panel may exist and yet be off the stage or invisible, so all three conditions are
    // needed to call it shown.
    auto tipShown = [] { return ItemTipPanel::existing() && ItemTipPanel::existing()->stage() && ItemTipPanel::existing()->visible(); };
    item->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER, false));
    EXPECT_TRUE(tipShown()) << "the item's tip";
    item->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT, false));
    // Gives the tip time to go away before it is checked.
    advance(1000);
    EXPECT_FALSE(tipShown());
    // Hovering alone must not select; this also makes sure that the selection found at the end
    // came from the click.
    EXPECT_TRUE(game::model::ItemModelLocator::getInstance()->cheatItemsList->selectItem().isNullish());
    input().clickOn(*item);
    // The click moves the pointer onto the cell first.
    const std::string over = rt::String(ItemRendererEvent::ITEMRENDERER_ROLL_OVER).toUtf8();
    // The first over and out come from the two events dispatched by hand, the second over from the
    // pointer reaching the cell, and the selection from the click itself.
    EXPECT_EQ(seen, (std::vector<std::string>{over, rt::String(ItemRendererEvent::ITEMRENDERER_ROLL_OUT).toUtf8(), over,
                                              rt::String(ItemRendererEvent::ITEMRENDER_SELECTED).toUtf8()}));
    // Compared as objects: the selection must be the very item the cell holds, not an equal copy.
    EXPECT_EQ(game::model::ItemModelLocator::getInstance()->cheatItemsList->selectItem().as<rt::Object>(),
              item->data().as<rt::Object>());
}

// Blessing 106 calls for a glow that is not defined with this fixture's symbols, so the white one
// must be used. Two cells are made because a display object has only one parent: if they shared a
// single glow, one of them would be left with two children instead of three.
TEST_F(ItemListBeforeTheChurchLibraryTest, TheOrangeGlowFallsBackToTheWhiteOne) {
    web();
    auto first = cell(fragment(1, 30, 106));
    auto second = cell(fragment(1, 30, 106));
    for (const auto& c : {first, second}) {
        ASSERT_TRUE(c->picture().glow());
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(c->picture().glow())).toUtf8(), "church::WhiteView");
        EXPECT_EQ(c->_itemIcon->numChildren(), 3) << "back, glow, picture";
    }
}

}  // namespace
