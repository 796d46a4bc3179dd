// The automatic refit window: the present and the proposed cabins in four rows by category, one
// picture and the count per row, the price in coins, and what OK does for each price and type.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/shipyard/reform/AutoReformEvent.h"
#include "game/module/gameUI/ShipSpaceItem.h"
#include "game/module/shipyard/reform/AutoReformSpacesWindow.h"
#include "game/module/shipyard/reform/AutoShipSpaceItemList.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/InputDriver.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"

namespace {

using game::module::shipyard::reform::AutoReformSpacesWindow;
using game::module::shipyard::reform::AutoShipSpaceItemList;
using game::vo::shipyard::ShipSimpleVO;
using game::vo::shipyard::ShipSpaceVO;

// NaN compares false with every number, so a missing price can be told from a real 0. The table
// below expects it to be shown as 0 and yet still send the event, where a real 0 refuses a TRADE
// refit.
constexpr double kNoPrice = std::numeric_limits<double>::quiet_NaN();

// Cabins get the ids 1, 2, 3 and so on in argument order, so a repeated category gives separate
// cabins rather than the same one twice. An empty argument list gives an empty map, not null.
rt::Ref<game::utils::HashMap> spaces(std::initializer_list<const char*> categories) {
    auto map = rt::make<game::utils::HashMap>();
    std::uint32_t id = 0;
    // The category is pasted into the JSON text unescaped, so it must not hold quotes or
    // backslashes.
    for (const char* c : categories)
        map->add(rt::Value(ShipSpaceVO::getInstanceByObject(
            testsupport::json(R"({"space_id": )" + std::to_string(++id) + R"(, "category": ")" + c + "\"}"))));
    return map;
}

// Puts the texts and the layout in place before a test shows the window, and keeps in sent what
// the window dispatches on the shipyard channel, so a test compares plain strings instead of
// events.
class AutoReformSpacesWindowTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        setText("390017", "No trade refit");
        setText("390018", "No battle refit");
        // The layout sits behind a returned reference, so this assignment replaces it for all code
        // that reads the shipyard layout afterwards.
        game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(uR"(<Shipyard>
            <autoReformSpacesWindow>
              <list property='{"x": 10, "y": 10}'/>
              <reformList property='{"x": 200, "y": 10}'/>
            </autoReformSpacesWindow>
            <AutoShipSpaceItem>
              <text name="numText" property='{"x": 30, "width": 60, "height": 20}'/>
              <initSpaceIcon property='{"x": 2, "y": 2}'/>
            </AutoShipSpaceItem>
            </Shipyard>)");
        sent.clear();
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD)
                        ->addEventListener(game::events::shipyard::reform::AutoReformEvent::EVENT_ID, [this](rt::Event& e) {
                            // The cast is unchecked: it relies on whatever is dispatched under
                            // this id being an AutoReformEvent.
                            auto& ev = static_cast<game::events::shipyard::reform::AutoReformEvent&>(e);
                            sent.push_back(ev.role_ship_id.toUtf8() + ":" + ev.autoType.toUtf8());
                        });
    }
    // The ship id is fixed, which is why the expected events below start with "b:". Both cabin
    // maps are stored as given, not copied.
    static rt::Ref<ShipSimpleVO> preview(const char16_t* type, double price, rt::Ref<game::utils::HashMap> present,
                                         rt::Ref<game::utils::HashMap> proposed) {
        auto ship = rt::make<ShipSimpleVO>();
        ship->role_ship_id = u"b";
        ship->auto_type = type;
        ship->total_price = price;
        ship->spaces = present;
        ship->autoSpaces = proposed;
        return ship;
    }
    // Each row of a list as "<picture category>x<count>", "-" for an empty row.
    static std::string rowsOf(const rt::Ref<game::components::velmarComponents::List>& list) {
        std::string out;
        for (int i = 0; i < list->numChildren(); ++i) {
            auto row = rt::as<AutoShipSpaceItemList>(list->getChildAt(i));
            // Children of another type are passed over without a mark, so the positions in the
            // result count rows, not children.
            if (!row) continue;
            if (!out.empty()) out += " ";
            if (!row->icon()) {
                out += "-";
                continue;
            }
            // The count is the row's own text, so two cargo cabins read "CARGO/x 2". For a row
            // without a picture the text is not looked at.
            out += row->icon()->data().as<ShipSpaceVO>()->category.toUtf8() + "/" + row->numText->htmlText().toUtf8();
        }
        return out;
    }
    // The window must have been shown before, as existing() is dereferenced at once. The time run
    // after the click lets the closing finish before a test looks at the parent.
    void ok() {
        input().clickOn(*AutoReformSpacesWindow::existing()->okBtn);
        advance(1000);
    }
    std::vector<std::string> sent;
};

TEST_F(AutoReformSpacesWindowTest, RowsByCategory) {
    // Of the five present cabins the two CARGO ones share a row, SALE is dropped, and the missing
    // artillery leaves the second row as "-". The order given does not matter: CARGO comes first
    // here and is drawn last.
    AutoReformSpacesWindow::show(preview(u"FIGHT", 100, spaces({"CARGO", "SAILOR", "SUPPLY", "CARGO", "SALE"}),
                                         spaces({"ARTILLERY", "SAILOR", "ARTILLERY", "CARGO", "ARTILLERY"})));
    const auto window = AutoReformSpacesWindow::existing();
    ASSERT_TRUE(window);
    // Sailor, artillery, supply, cargo; sale cabins are not shown; a proposal without supply
    // stores leaves the third row empty.
    EXPECT_EQ(rowsOf(window->list), "SAILOR/x 1 - SUPPLY/x 1 CARGO/x 2");
    // The three ARTILLERY cabins are scattered through the proposal, so the count of 3 shows that
    // rows group by category and not by neighbours.
    EXPECT_EQ(rowsOf(window->reformList), "SAILOR/x 1 ARTILLERY/x 3 - CARGO/x 1");
    // A later preview reuses the window and redraws both lists.
    AutoReformSpacesWindow::show(preview(u"TRADE", 100, spaces({"CARGO"}), spaces({})));
    // The same object must come back, so nothing of the first preview may linger in it: the rows
    // and the style are checked again below.
    EXPECT_EQ(AutoReformSpacesWindow::existing(), window);
    EXPECT_EQ(rowsOf(window->list), "- - - CARGO/x 1");
    // An empty proposal still draws its four rows, all without a picture.
    EXPECT_EQ(rowsOf(window->reformList), "- - - -");
    EXPECT_EQ(window->spaceStyle(), u"TRADE");
}

TEST_F(AutoReformSpacesWindowTest, WhatOkDoesByPriceAndType) {
    // A price of zero or less refuses only the TRADE and FIGHT types, each with its own text.
    // OTHER at 0 and a missing price go through.
    struct Row {
        const char* name;
        const char16_t* type;
        double price;
        const char* shownPrice;
        std::vector<std::string> sent;
        std::vector<std::string> tips;
    } rows[] = {
        {"a price", u"FIGHT", 300, "300", {"b:FIGHT"}, {}},
        {"no price", u"TRADE", kNoPrice, "0", {"b:TRADE"}, {}},
        {"a trade refit for nothing", u"TRADE", 0, "0", {}, {"feedback:No trade refit|"}},
        {"a battle refit below nothing", u"FIGHT", -4, "0", {}, {"feedback:No battle refit|"}},
        {"another type for nothing", u"OTHER", 0, "0", {"b:OTHER"}, {}},
    };
    testsupport::FeedbackLog feedback;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both records grow with each confirmation, so they are emptied per row. Otherwise the
        // second row would also hold "b:FIGHT" from the first.
        sent.clear();
        feedback.lines.clear();
        AutoReformSpacesWindow::show(preview(r.type, r.price, spaces({"SAILOR"}), spaces({"CARGO"})));
        const auto window = AutoReformSpacesWindow::existing();
        ASSERT_TRUE(window);
        // What is shown can differ from the price held: -4 and a missing price both read "0".
        EXPECT_EQ(window->goldText3->text().toUtf8(), r.shownPrice) << "the price in coins";
        ok();
        EXPECT_EQ(sent, r.sent);
        EXPECT_EQ(feedback.lines, r.tips);
        // No parent means the window has left the display. This is checked for the refused rows
        // too, so a refusal also closes it.
        EXPECT_FALSE(window->parent()) << "closed after every confirmation";
    }
}

}  // namespace
