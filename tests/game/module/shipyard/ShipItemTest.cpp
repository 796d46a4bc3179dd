// The ship cell's two backgrounds: the skins of the styles its layout names, the hover look on the
// pointer over, taken back on the pointer out except on the selected ship's cell, and the
// selected look of a cell its list selects.
#include <gtest/gtest.h>

#include <string>

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/model/MainModelLocator.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace {

using game::module::shipyard::ShipItem;
using game::vo::shipyard::ShipSimpleVO;

// Builds two ship cells on a stage from a small layout and two button styles, then drives them
// with pointer moves and model changes and reads back which skin each background shows. SetUp
// prepares symbols, styles and layout before the cells are made, and over() and away() move the
// pointer on and off them. shown() turns the current skins into one string to compare. The
// selected ship lives in the main model, which the fixture does not own, so a test that sets it
// also clears it.
class ShipItemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([
            {"name": "cell.{Up,Over,Down,Off}", "kind": "Sprite", "bounds": [0, 0, 64, 64]},
            {"name": "mark.{Up,Over,Down,Off}", "kind": "Sprite", "bounds": [0, 0, 64, 64]}])");
        // Each kind yields one style whose skins are that kind's four symbols: "cell" gives
        // "cellBg" with "cell.Up", "cell.Over", "cell.Down" and "cell.Off".
        for (const char* kind : {"cell", "mark"})
            setStyle(std::string(kind) + "Bg", std::string(R"({"upSkin": ")") + kind + R"(.Up", "overSkin": ")" + kind +
                                                   R"(.Over", "downSkin": ")" + kind + R"(.Down", "disabledSkin": ")" +
                                                   kind + R"(.Off"})");
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard><shipItem>
            <button style="cellBg" name="bg1"/><button style="markBg" name="bg2"/>
            <shipicon property='{"x": 9, "y": 14}'/></shipItem></Shipyard>)");
        for (int i = 0; i < 2; ++i) {
            cells[i] = rt::make<ShipItem>();
            auto ship = rt::make<ShipSimpleVO>();
            ship->role_ship_id = rt::String::fromUtf8("s" + std::to_string(i));
            cells[i]->setData(rt::Value(ship));
            cells[i]->setName(rt::String::fromUtf8("cell" + std::to_string(i)));
            // The 64 wide backgrounds cover x 100 to 164 and 200 to 264, so the pointer is never
            // on both cells, and the point (5, 5) is on neither.
            cells[i]->setX(100 + 100 * i);
            cells[i]->setY(100);
            stage()->addChild(cells[i]);
        }
    }
    void TearDown() override {
        // The null and parent checks let this run even when SetUp stopped early or a cell has
        // already left the stage.
        for (auto& c : cells)
            if (c && c->parent()) c->parent()->removeChild(c);
        UiFixture::TearDown();
    }
    // The skin a background shows ("Up", "Over", "Off", ...), both backgrounds as "bg1/bg2".
    static std::string shown(const ShipItem& cell) {
        // Compares the shown skin with the button's own state objects, so it tells which state is
        // up without knowing the symbol; a skin that matches no state gives "?".
        auto one = [](const rt::Ref<game::components::Button>& bg) -> std::string {
            if (!bg) return "none";
            const auto& s = bg->nowState();
            if (s == bg->upState()) return "Up";
            if (s == bg->overState()) return "Over";
            if (s == bg->downState()) return "Down";
            if (s == bg->disabledState()) return "Off";
            return "?";
        };
        return one(cell.bg1) + "/" + one(cell.bg2);
    }
    // 32 is half of the 64 pixel skin, so the pointer lands in the middle of the cell.
    void over(int i) { input().move(cells[i]->x() + 32, cells[i]->y() + 32); }
    void away() { input().move(5, 5); }
    rt::Ref<ShipItem> cells[2];
};

TEST_F(ShipItemTest, TheBackgroundsWearTheSkinsTheLayoutNames) {
    for (const auto& cell : cells) {
        ASSERT_TRUE(cell->bg1 && cell->bg2);
        // 64 is the width of the symbols' bounds, so a state without its skin would not measure
        // it.
        EXPECT_EQ(cell->bg1->upState()->width(), 64) << "the cell's skin, not a bare sprite";
        EXPECT_EQ(cell->bg2->overState()->width(), 64);
        EXPECT_EQ(shown(*cell), "Up/Up");
    }
}

TEST_F(ShipItemTest, ThePointerGivesTheHoverLookAndTheSelectedShipKeepsIt) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    struct Case {
        const char* name;
        int selected;  // the cell of the main model's selected ship, -1 none
        int cell;
        const char* over;
        const char* out;
    } cases[] = {
        {"no ship selected", -1, 0, "Over/Over", "Up/Up"},
        {"another cell's ship selected", 1, 0, "Over/Over", "Up/Up"},
        {"its own ship selected", 0, 0, "Over/Over", "Over/Over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The selection is made with the very ship object the cell holds, and before the pointer
        // enters, so it already stands when the cell handles the move in and out.
        main->selectShip(c.selected < 0 ? nullptr : cells[c.selected]->data().as<ShipSimpleVO>());
        away();
        over(c.cell);
        EXPECT_EQ(shown(*cells[c.cell]), c.over);
        away();
        EXPECT_EQ(shown(*cells[c.cell]), c.out);
        // In the last case the hover look stays after the pointer has left. Taking it back on the
        // buttons themselves leaves no look behind for a case added after it.
        cells[c.cell]->bg1->takeMouseOut();
        cells[c.cell]->bg2->takeMouseOut();
    }
    main->selectShip(nullptr);
}

TEST_F(ShipItemTest, ASelectedCellShowsItsBackgroundsDisabled) {
    cells[0]->setSelected(true);
    EXPECT_EQ(shown(*cells[0]), "Off/Off");
    EXPECT_TRUE(cells[0]->selected());
    over(0);
    EXPECT_EQ(shown(*cells[0]), "Off/Off") << "no hover look over the selected look";
    away();
    // The pointer has left by now, so the look that returns is "Up" and not the hover look.
    cells[0]->setSelected(false);
    EXPECT_EQ(shown(*cells[0]), "Up/Up");
    EXPECT_FALSE(cells[0]->selected());
}

}  // namespace
