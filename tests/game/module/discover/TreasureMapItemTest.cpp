// The treasure map cell: its count, picture and name line, the tip's lines by what the map
// allows, the grey look of an unusable map that ignores clicks, and a roll-over on every move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/module/discover/TreasureMapItem.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemMapVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::discover::TreasureMapItem;
using game::vo::item::ItemMapVO;

// Feeds handmade maps to a treasure map cell and reads back what it shows and which events it
// sends out. The set-up puts a small layout, a table of two harbours and marker texts in place
// first, because the cell's name line and tip are built from them. One test then walks a table of
// maps and compares the cell's fields, picture, tip and filters with each row. The other keeps a
// single cell and swaps its data, to follow how clicks and moves are treated as the map changes.
class TreasureMapItemTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The name line's y of 54 given here is the value the first test expects on the cell, so
        // the two numbers change together.
        game::common::Constants::UIC_DISCOVER() = rt::XML::parse(uR"(<Discover><treasureMapTetm>
            <config width="70" height="76"/>
            <text style="gameTextField" name="numbTxt" property='{"x":36,"y":36,"width":30}'/>
            <nameText property='{"x":0,"y":54,"width":70}'/>
          </treasureMapTetm></Discover>)");
        auto res = testsupport::JsonResource::install();
        res->json[u"HarborsStaticData"] = testsupport::json(
            R"([{"harbor_id": 12, "name": "farcove", "title": "Far Cove"}, {"harbor_id": 28, "name": "kraken", "title": "Kraken Bay"}])");
        // The harbour table has to be in the installed resource before this call, since the tips
        // take the titles Far Cove and Kraken Bay from it by harbour id.
        game::common::StaticData::getInstance()->initStaticData();
        advance(1000);
        // Each text is set to its own id in brackets, so an expected tip such as "[110502]Old map"
        // shows which text was used as well as where it stands.
        for (const char* id : {"110501", "110502", "110503", "110504", "110515"})
            setText(id, std::string("[") + id + "]");
    }

    // Builds a map whose fixed name, title and introduction return in the expectations: the name
    // treasure_map becomes the picture treasure_map.png, the title the first tip line. The
    // arguments are the parts that decide the cell's look, and an empty harbour list leaves the
    // map's own array empty.
    static rt::Ref<ItemMapVO> map(std::uint32_t amount, bool available, bool reusable, std::vector<double> harbours) {
        auto m = rt::make<ItemMapVO>();
        m->item_id = 4001;
        m->name = u"treasure_map";
        m->title = u"Old map";
        m->introduction = u"Leads to a find.";
        m->amount = amount;
        m->available = available;
        m->is_reusable = reusable;
        for (double h : harbours) m->harbors->push(rt::Value(h));
        return m;
    }
};

TEST_F(TreasureMapItemTest, TheCellShowsTheMapAndItsTip) {
    struct Case {
        const char* name;
        rt::Ref<ItemMapVO> map;
        const char* count;
        const char* tip;
        bool grey;
    };
    // The tip is put together line by line. Text 110504 with the introduction is missing from the
    // tip of the unavailable map, each harbour title is followed by a space, text 110501 stands in
    // for the titles when there are no harbours, and an available map that is not reusable ends
    // with 110515. Grey follows availability and not the count: the map with amount 0 is still in
    // colour.
    const std::vector<Case> cases = {
        {"usable and reusable", map(2, true, true, {12, 28}), "2",
         "[110502]Old map\n[110504]Leads to a find.\n[110503]Far Cove Kraken Bay ", false},
        {"used up by its voyage", map(1, true, false, {12}), "1",
         "[110502]Old map\n[110504]Leads to a find.\n[110503]Far Cove \n[110515]", false},
        {"not usable now", map(3, false, true, {28}), "3", "[110502]Old map\n[110503]Kraken Bay ", true},
        {"no harbours", map(1, true, true, {}), "1", "[110502]Old map\n[110504]Leads to a find.\n[110503][110501]", false},
        {"none left", map(0, true, true, {12}), "0", "[110502]Old map\n[110504]Leads to a find.\n[110503]Far Cove ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = rt::make<TreasureMapItem>();
        // With its children closed to the mouse, the cell itself is the target of mouse events.
        EXPECT_FALSE(cell->mouseChildren());
        cell->setData(rt::Value(c.map));
        EXPECT_EQ(cell->numbTxt->text().toUtf8(), c.count);
        EXPECT_EQ(cell->imgIcon()->url(), u"assets/img/items/treasure_map.png");
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(cell)->toolTip().toUtf8(), c.tip);
        // The grey look is read from the filter list: any filter on the cell counts as grey, and
        // the hand cursor must be its exact opposite.
        EXPECT_EQ(!cell->filterList().empty(), c.grey);
        EXPECT_EQ(cell->buttonMode(), !c.grey);
        ASSERT_TRUE(cell->nameText);
        EXPECT_EQ(cell->nameText->parent().get(), cell.get());
        EXPECT_EQ(cell->nameText->y(), 54);
    }
}

// A greyed map ignores clicks; every move over a cell is a roll-over, leaving it a roll-out; a
// new map in the cell replaces its name line and takes the grey look off.
TEST_F(TreasureMapItemTest, ClicksMovesAndReuse) {
    auto cell = rt::make<TreasureMapItem>();
    std::vector<std::string> seen;
    // The three listeners share one list, so it records the order of the events as well as their
    // number.
    for (const char16_t* type : {ItemRendererEvent::ITEMRENDER_SELECTED, ItemRendererEvent::ITEMRENDERER_ROLL_OVER,
                                 ItemRendererEvent::ITEMRENDERER_ROLL_OUT})
        cell->addEventListener(type, [&seen](rt::Event& e) { seen.push_back(rt::String(e.type()).toUtf8()); });
    cell->setData(rt::Value(map(1, false, true, {12})));
    cell->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(seen.empty()) << "a greyed map is not chosen";
    // Two moves must give two roll-overs, without merging the repeat, and they come through
    // although this map is greyed and its click was ignored.
    cell->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_MOVE));
    cell->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_MOVE));
    cell->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::ROLL_OUT));
    EXPECT_EQ(seen, (std::vector<std::string>{"ITEMRENDERER_ROLL_OVER", "ITEMRENDERER_ROLL_OVER", "ITEMRENDERER_ROLL_OUT"}));

    // Holding the old name line keeps the object alive after the cell lets go of it, so its
    // missing parent can still be tested.
    const auto oldName = cell->nameText;
    cell->setData(rt::Value(map(2, true, true, {12})));
    EXPECT_FALSE(oldName->parent()) << "the old name line is replaced";
    EXPECT_TRUE(cell->filterList().empty());
    seen.clear();
    cell->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(seen, std::vector<std::string>{"ITEMRENDER_SELECTED"});

    // Null data is a valid state for a cell: the count becomes empty, and a click, which the same
    // cell reported a moment ago, is ignored again.
    cell->setData(rt::null);
    EXPECT_EQ(cell->numbTxt->text(), u"");
    seen.clear();
    cell->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(seen.empty());
}

}  // namespace
