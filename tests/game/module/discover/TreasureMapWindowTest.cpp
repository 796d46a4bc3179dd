// The treasure map window: the player's maps as cells (unavailable ones greyed and not
// selectable), choosing and cancelling through the select function, the notice without maps,
// the item model's new list rebuilding the cells, and the guide's point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "../navigate/SailingChart.h"
#include "game/common/Constants.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/discover/TreasureMapItem.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/SingletonChecks.h"

using game::module::discover::TreasureMapItem;
using game::module::discover::TreasureMapWindow;
using game::vo::item::ItemMapVO;

namespace {

// Opens the treasure map window on lists of handmade maps, clicks its cells and buttons, and
// checks what reaches the select function. The helpers carry the data along one path: maps are
// collected in a hash map, show hands them to the window with a recording function, and cells
// reads the drawn cells back from the window's list. The window is a singleton, which the
// assertion here pins at compile time, so a test that opens it more than once closes it in
// between. Choices gather in one vector of the fixture.
static_assert(ClosedSingleton<TreasureMapWindow>);

class TreasureMapWindowTest : public WindowFixture {
protected:
    // Skins and styles are defined before the layout that names them: the cancel button's style
    // tmButton refers to the tm.Btn symbols, and the list's scroll bar needs both its symbols and
    // its element in the game UI layout.
    void SetUp() override {
        WindowFixture::SetUp();
        defineSymbols(R"([{"name": "tm.Btn${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 60, 24]}])");
        defineSymbols(testsupport::SCROLL_BAR_SYMBOLS);
        // The root is created only when there is none, because the scroll bar element is appended
        // to it and an existing layout must keep its other elements.
        if (!game::common::Constants::UIC_GAME_UI()) game::common::Constants::UIC_GAME_UI() = rt::XML::parse(u"<GameUI/>");
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(rt::String::fromUtf8(testsupport::SCROLL_BAR_ELEMENT)));
        setStyle("tmButton", R"({"upSkin": "tm.Btn$up", "overSkin": "tm.Btn$over", "downSkin": "tm.Btn$down"})");
        setText("110500", "Treasure maps");
        setText("110520", "You have no treasure map");
        // The list is 230 wide and a cell 70, so three cells take 210 and a fourth would need 280.
        // This is where the three to a row of the first test comes from.
        game::common::Constants::UIC_DISCOVER() = rt::XML::parse(uR"(<Discover><treasureMapWindow>
              <config scrollHeight="240"/>
              <button style="tmButton" name="cancelBtn" property='{"x":95,"y":310}'/>
              <list property='{"x":10,"y":40}' lineHeight="80" lwidth="230"/>
              <scrollBar property='{"x":5,"y":0}'/>
              <woringTxt property='{"x":40,"y":120}'/>
            </treasureMapWindow>
            <treasureMapTetm><config width="70" height="76"/></treasureMapTetm></Discover>)");
    }

    // The probability is used as the amount too, so the count on a cell tells which map it shows:
    // map(2, 100) shows 100. The role item id is "r" and the id, which makes a recorded choice
    // readable as "r2".
    static rt::Ref<ItemMapVO> map(std::uint32_t id, std::uint32_t probability, bool available = true) {
        auto m = rt::make<ItemMapVO>();
        m->item_id = id;
        m->role_item_id = rt::String(u"r") + rt::numberToString(id);
        m->name = u"map";
        m->probability = probability;
        m->amount = probability;
        m->available = available;
        return m;
    }
    static rt::Ref<game::utils::HashMap> maps(const std::vector<rt::Ref<ItemMapVO>>& list) {
        auto out = rt::make<game::utils::HashMap>();
        for (const auto& m : list) out->add(rt::Value(m));
        return out;
    }

    // Opens the window; the choices of its select function land in chosen ("null" for a cancel).
    rt::Ref<TreasureMapWindow> show(const rt::Ref<game::utils::HashMap>& value) {
        // The recording function captures the fixture, and it stores both the id and the object
        // itself, so a test can check identity and not just equal contents.
        TreasureMapWindow::show(rt::Value(value), [this](const rt::Ref<ItemMapVO>& m) {
            chosen.push_back(m ? m->role_item_id.toUtf8() : "null");
            chosenMap = m;
        });
        advance(500);
        return TreasureMapWindow::getInstance();
    }
    // Children of the list that are not treasure map cells are skipped. The result holds
    // references of its own, so it stays usable after the window has emptied its list.
    static std::vector<rt::Ref<TreasureMapItem>> cells(const TreasureMapWindow& w) {
        std::vector<rt::Ref<TreasureMapItem>> out;
        for (int i = 0; i < w.list()->numChildren(); ++i)
            if (auto cell = rt::as<TreasureMapItem>(w.list()->getChildAt(i))) out.push_back(cell);
        return out;
    }
    // Sends the click straight to the cell without going through the input driver, so neither the
    // cell's place on the stage nor anything lying over it matters.
    static void click(const rt::Ref<TreasureMapItem>& cell) {
        cell->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }

    // Grows with each call of the select function and is not emptied by show; a test that opens
    // the window in a loop and expects choices clears it itself.
    std::vector<std::string> chosen;
    rt::Ref<ItemMapVO> chosenMap;
};

TEST_F(TreasureMapWindowTest, ChoosingAnAvailableMapHandsBackTheModelsObjectAndCloses) {
    // The maps stay in this vector so that the object handed back can be compared by address with
    // the one that went in.
    const auto owned = std::vector<rt::Ref<ItemMapVO>>{map(1, 60, false), map(2, 100), map(3, 40), map(4, 80)};
    auto w = show(maps(owned));
    auto shown = cells(*w);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_FALSE(w->woringTxt()->visible());
    EXPECT_EQ(shown[1]->numbTxt->text(), u"100");
    EXPECT_FALSE(shown[0]->filterList().empty()) << "an unavailable map is greyed";
    EXPECT_TRUE(shown[1]->filterList().empty());
    // The fourth cell, index 3, begins the second row: the same x as the first cell and a larger
    // y.
    EXPECT_EQ(shown[3]->x(), shown[0]->x()) << "three to a row";
    EXPECT_GT(shown[3]->y(), shown[0]->y());

    click(shown[0]);
    EXPECT_TRUE(chosen.empty()) << "an unavailable map reports nothing";
    EXPECT_TRUE(w->parent());
    const auto point = w->getMapPoint();
    ASSERT_TRUE(point);
    // The guide's point is in stage coordinates, so the cell's own origin is converted before the
    // two are compared.
    const rt::Point second = shown[1]->localToGlobal(rt::Point(0, 0));
    EXPECT_DOUBLE_EQ(point->y, second.y) << "the guide points at the first available map";

    click(shown[2]);
    EXPECT_EQ(chosen, std::vector<std::string>{"r3"});
    EXPECT_EQ(chosenMap.get(), owned[2].get()) << "the same object";
    // Removal from the stage is checked after the closing has had time to run, while the choice
    // itself was already reported at the click.
    advance(500);
    EXPECT_FALSE(w->parent());
    EXPECT_TRUE(cells(*w).empty()) << "closing empties the cells";
}

// Both ways close the window, but cancelling calls the select function once with null, and the
// close box does not call it at all, which leaves an earlier choice in force.
TEST_F(TreasureMapWindowTest, CancelClearsTheChoiceAndTheCloseBoxKeepsIt) {
    struct Case {
        const char* name;
        const char* path;
        std::vector<std::string> chosen;
    };
    const std::vector<Case> cases = {
        {"cancel", "view3Layer.treasureMapWindow.cancelBtn", {"null"}},
        {"the close box", "view3Layer.treasureMapWindow.closeBtn", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the null recorded by the cancel case would otherwise be
        // counted for the close box.
        chosen.clear();
        auto w = show(maps({map(2, 100)}));
        input().clickOn(rt::String::fromUtf8(c.path));
        advance(500);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_FALSE(w->parent());
    }
}

// The notice depends on the list being empty, not on a map being usable: two unavailable maps hide
// it, yet they offer the guide no point and report nothing when clicked.
TEST_F(TreasureMapWindowTest, WithoutMapsOrUsableMapsTheNoticeAndNoGuidePoint) {
    struct Case {
        const char* name;
        std::vector<rt::Ref<ItemMapVO>> owned;
        bool notice;
    };
    const std::vector<Case> cases = {
        {"no maps", {}, true},
        {"only unavailable maps", {map(1, 50, false), map(2, 90, false)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = show(maps(c.owned));
        EXPECT_EQ(cells(*w).size(), c.owned.size());
        EXPECT_EQ(w->woringTxt()->visible(), c.notice);
        EXPECT_EQ(w->woringTxt()->text(), u"You have no treasure map");
        EXPECT_FALSE(w->getMapPoint());
        for (const auto& cell : cells(*w)) click(cell);
        EXPECT_TRUE(chosen.empty());
        // The singleton window is closed and given time to go before the next case opens it with
        // another list.
        w->closePanel();
        advance(500);
    }
}

// A new list of the item model rebuilds the cells of the open window; the notice keeps what it
// got when the window was filled.
TEST_F(TreasureMapWindowTest, ANewMapListOfTheItemModelRebuildsTheCells) {
    auto w = show(maps({}));
    ASSERT_TRUE(w->woringTxt()->visible());
    const auto pages = game::model::ItemModelLocator::getInstance()->mapsItems->itemList;
    // The list goes to the item model and not to the window. No time passes before the cells are
    // read, so the rebuild has to happen within this call.
    pages->showList(maps({map(5, 70), map(6, 30)}));
    auto shown = cells(*w);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(w->woringTxt()->visible());
    // The rebuilt cells still report to the select function given when the window was opened: the
    // second one, map 6, arrives as r6.
    click(shown[1]);
    EXPECT_EQ(chosen, std::vector<std::string>{"r6"});
}

}  // namespace
