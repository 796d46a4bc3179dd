// The list through real clicks and rolls on its renderers: how many renderers a map gives, the
// rebuild on every data, the selection and noEvent, the list events and what they carry, the
// layouts (one row, a grid, addHeight, unequal heights), clearing that leaves no listener, and a
// long list under a scroll bar that makes only the rows in view.
#include <gtest/gtest.h>

#include <vector>

#include "game/common/Constants.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/utils/HashData.h"
#include "game/utils/HashMap.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace listtest {

using game::components::velmarComponents::abstract::ItemRendererBase;
using game::components::velmarComponents::events::ItemRendererEvent;

// A value with the size its renderer draws.
class Cell : public game::utils::HashData {
    RT_CLASS(Cell, game::utils::HashData)
public:
    Cell(int key = 0, double w = 20, double h = 20) : HashData(rt::Value(key)), w(w), h(h) {}
    double w, h;
    int declaredHeight = 0;
    bool equal = true;
};

// Draws its value's size; a click selects, roll-over and roll-out are reported.
class CellRenderer : public ItemRendererBase {
    RT_CLASS(CellRenderer, ItemRendererBase)
public:
    CellRenderer() {
        on(rt::MouseEvent::CLICK, this, &CellRenderer::onClick);
        on(rt::MouseEvent::MOUSE_OVER, this, &CellRenderer::onOver);
        on(rt::MouseEvent::MOUSE_OUT, this, &CellRenderer::onOut);
    }
    int resets = 0;
    int added = 0;
    int views = 0;
    void reset() override { ++resets; }
    void addToStage() override { ++added; }
    void doWithView() override { ++views; }

protected:
    void dataChanged() override {
        auto cell = data().as<Cell>();
        if (!cell) return;
        graphics()->beginFill(0x336699, 1);
        graphics()->drawRect(0, 0, cell->w, cell->h);
        graphics()->endFill();
        setItemHeight(cell->declaredHeight);
        equal = cell->equal;
    }
    virtual const char16_t* clickType() const { return ItemRendererEvent::ITEMRENDER_SELECTED; }

private:
    void report(const char16_t* type) {
        ItemRendererEvent e(type, rt::Ref<rt::Object>(self<CellRenderer>()));
        dispatchEvent(e);
    }
    void onClick(rt::MouseEvent&) { report(clickType()); }
    void onOver(rt::MouseEvent&) { report(ItemRendererEvent::ITEMRENDERER_ROLL_OVER); }
    void onOut(rt::MouseEvent&) { report(ItemRendererEvent::ITEMRENDERER_ROLL_OUT); }
};

// A click that acts without selecting.
class ActionRenderer : public CellRenderer {
    RT_CLASS(ActionRenderer, CellRenderer)
protected:
    const char16_t* clickType() const override { return ItemRendererEvent::ITEMRENDER_CLICK; }
};

// Two parts side by side with a gap between them at the cell's centre (a picture and a label,
// say); a press selects, as most renderers report.
class GappedRenderer : public ItemRendererBase {
    RT_CLASS(GappedRenderer, ItemRendererBase)
public:
    GappedRenderer() {
        for (double x : {0.0, 34.0}) {
            auto part = rt::make<rt::Sprite>();
            part->graphics()->beginFill(0x336699, 1);
            part->graphics()->drawRect(0, 0, 26, 20);
            part->graphics()->endFill();
            part->setX(x);
            addChild(part);
        }
        on(rt::MouseEvent::MOUSE_DOWN, this, &GappedRenderer::onDown);
    }

private:
    void onDown(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED); }
};

// A task-list row: a title and a label side by side with a gap between them, both starting 4 px
// below the row's origin (as a row whose first part is a text field placed at y 4), 26 + 26 wide
// and 16 high. Tappable or display-only (no tap listener of its own, as a list of plain lines).
class InsetRenderer : public ItemRendererBase {
    RT_CLASS(InsetRenderer, ItemRendererBase)
public:
    explicit InsetRenderer(bool tappable = true) {
        for (double x : {0.0, 34.0}) {
            auto part = rt::make<rt::Sprite>();
            part->graphics()->beginFill(0x336699, 1);
            part->graphics()->drawRect(0, 0, 26, 16);
            part->graphics()->endFill();
            part->setX(x);
            part->setY(4);
            addChild(part);
        }
        if (tappable) on(rt::MouseEvent::CLICK, this, &InsetRenderer::onClick);
    }

private:
    void onClick(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED); }
};

class DisplayOnlyRenderer : public InsetRenderer {
    RT_CLASS(DisplayOnlyRenderer, InsetRenderer)
public:
    DisplayOnlyRenderer() : InsetRenderer(false) {}
};

RT_DEFINE_CLASS(Cell, "listtest.Cell") {}
RT_DEFINE_CLASS(InsetRenderer, "listtest.InsetRenderer") { c.constructible(); }
RT_DEFINE_CLASS(DisplayOnlyRenderer, "listtest.DisplayOnlyRenderer") { c.constructible(); }
RT_DEFINE_CLASS(GappedRenderer, "listtest.GappedRenderer") { c.constructible(); }
RT_DEFINE_CLASS(CellRenderer, "listtest.CellRenderer") { c.constructible(); }
RT_DEFINE_CLASS(ActionRenderer, "listtest.ActionRenderer") { c.constructible(); }

}  // namespace listtest

using game::components::velmarComponents::List;
using game::components::velmarComponents::abstract::ItemRendererBase;
using game::components::velmarComponents::events::ItemRendererEvent;
using game::components::velmarComponents::events::ListEvent;
using listtest::Cell;
using listtest::CellRenderer;

namespace {

struct Heard {
    rt::String type;
    rt::Value data;
};

class ListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        setStageSize(1000, 600);
    }
    rt::Ref<List> placed(int rows, int columns, const rt::ClassInfo& renderer = CellRenderer::staticClassInfo(),
                         int rowGap = 0, int columnGap = 0, bool addHeight = false) {
        auto list = rt::make<List>(rows, columns, &renderer, rowGap, columnGap, u"test", addHeight);
        list->setName(u"list");
        ui->view3Layer->addChild(list);
        for (const char16_t* type : {ListEvent::ITEM_SELECTED, ListEvent::ITEM_CLICK, ListEvent::ITEM_ROLL_OVER,
                                     ListEvent::ITEM_ROLL_OUT, ListEvent::DATA_CHANGE})
            list->addEventListener(type, [this](rt::Event& e) {
                heard.push_back({e.type(), static_cast<ListEvent&>(e).data});
            });
        return list;
    }
    static rt::Ref<game::utils::HashMap> cells(const std::vector<rt::Ref<Cell>>& values) {
        auto map = rt::make<game::utils::HashMap>();
        for (const auto& v : values) map->add(rt::Ref<rt::Object>(v));
        return map;
    }
    static rt::Ref<game::utils::HashMap> cells(int n) {
        std::vector<rt::Ref<Cell>> v;
        for (int i = 0; i < n; ++i) v.push_back(rt::make<Cell>(i));
        return cells(v);
    }
    static rt::Ref<CellRenderer> renderer(const List& list, int i) { return rt::as<CellRenderer>(list.getChildAt(i)); }
    std::vector<Heard> heard;
};

}  // namespace

TEST_F(ListTest, AMapShowsItsFirstRowsTimesColumnsValuesOnNewRenderersEachTime) {
    struct Case {
        int rows, columns, values, shown;
    };
    for (const Case& c : {Case{2, 2, 5, 4}, Case{2, 3, 4, 4}, Case{3, 1, 0, 0}, Case{0, 4, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns << ", " << c.values << " values");
        auto list = placed(c.rows, c.columns);
        auto map = cells(c.values);
        list->setData(map);
        ASSERT_EQ(list->numChildren(), c.shown);
        for (int i = 0; i < c.shown; ++i) {
            EXPECT_EQ(renderer(*list, i)->index, i);
            EXPECT_TRUE(rt::strictEquals(renderer(*list, i)->data(), map->getValueByIndex(i)));
            EXPECT_EQ(renderer(*list, i)->added, 1);
        }
        EXPECT_EQ(list->selectedIndex(), -1);
        ui->view3Layer->removeChild(list);
    }

    auto list = placed(1, 3);
    auto map = cells(3);
    list->setData(map);
    list->setSelectedIndex(1);
    auto before = renderer(*list, 1);
    list->setData(map);  // the same map: every renderer new, the selection gone
    EXPECT_NE(renderer(*list, 1), before);
    EXPECT_EQ(before->resets, 1);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_FALSE(list->selectedRender());
    EXPECT_TRUE(list->selectedItem().isNull());
    EXPECT_FALSE(renderer(*list, 1)->selected());

    list->doWithView();
    EXPECT_EQ(renderer(*list, 0)->views, 1);
    list->setData(nullptr);
    EXPECT_EQ(list->numChildren(), 0);
    EXPECT_FALSE(list->data());

    auto without = rt::make<List>(2, 2);  // no renderer class: data changes nothing
    without->setData(map);
    EXPECT_EQ(without->numChildren(), 0);
}

TEST_F(ListTest, ClicksSelectNoEventSilencesOneSelectionAndEventsCarryRendererOrValue) {
    auto list = placed(1, 3, CellRenderer::staticClassInfo(), 0, 10);  // cells 20 wide at x 0, 30, 60
    auto map = cells(3);
    list->setData(map);

    input().click(35, 5);
    ASSERT_GE(heard.size(), 1u);
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_TRUE(rt::strictEquals(list->selectedItem(), map->getValueByIndex(1)));
    EXPECT_EQ(list->selectedRender(), renderer(*list, 1));
    EXPECT_TRUE(renderer(*list, 1)->selected());
    EXPECT_EQ(renderer(*list, 1)->filters()->length(), 1u) << "the selection glow";

    heard.clear();
    list->noEvent = true;
    list->setSelectedIndex(0);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_FALSE(renderer(*list, 1)->selected());
    EXPECT_FALSE(list->noEvent);
    input().click(65, 5);
    ASSERT_EQ(heard.size(), 3u);  // out of the first, over the third, then the selection
    EXPECT_EQ(heard.back().type, ListEvent::ITEM_SELECTED) << "noEvent was consumed";
    heard.clear();
    input().move(500, 500);
    input().move(5, 5);
    input().click(5, 5);
    std::vector<rt::String> types;
    for (const Heard& h : heard) types.push_back(h.type);
    EXPECT_EQ(types, (std::vector<rt::String>{ListEvent::ITEM_ROLL_OUT, ListEvent::ITEM_ROLL_OVER, ListEvent::ITEM_SELECTED}));
    for (const Heard& h : heard)
        EXPECT_EQ(h.data.asObject(), rt::Ref<rt::Object>(renderer(*list, h.type == ListEvent::ITEM_ROLL_OUT ? 2 : 0)));

    auto actions = placed(1, 2, listtest::ActionRenderer::staticClassInfo());
    actions->setY(100);
    actions->setData(map);
    heard.clear();
    input().click(5, 105);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().type, ListEvent::ITEM_CLICK);
    EXPECT_TRUE(rt::strictEquals(heard.back().data, map->getValueByIndex(0))) << "the value, not the renderer";
    EXPECT_EQ(actions->selectedIndex(), -1);
}

TEST_F(ListTest, SelectionByItemAndRendererFindsTheFirstEqualValue) {
    auto list = placed(1, 4);
    auto a = rt::make<Cell>(1), b = rt::make<Cell>(2);
    auto map = cells({a, b, a});
    list->setData(map);
    list->setSelectedRender(renderer(*list, 2));
    EXPECT_EQ(list->selectedIndex(), 0) << "the index of the first equal value";
    EXPECT_EQ(list->getValueIndex(rt::Ref<rt::Object>(b)), 1);
    EXPECT_EQ(list->getValueIndex(rt::Ref<rt::Object>(rt::make<Cell>(2))), -1);

    heard.clear();
    list->setSelectedItem(rt::Ref<rt::Object>(rt::make<Cell>(2)));  // an equal key
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(heard.size(), 1u);
    list->setSelectedItem(rt::Ref<rt::Object>(rt::make<Cell>(9)));  // not in the map
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_FALSE(list->selectedRender());
    EXPECT_EQ(heard.size(), 1u);
    list->setSelectedIndex(7);  // beyond the shown values
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(ListTest, RenderersArePlacedByTheLayoutRules) {
    auto sized = [](std::vector<std::pair<double, double>> sizes, int declared = 0, bool equal = true) {
        std::vector<rt::Ref<Cell>> v;
        int key = 0;
        for (auto [w, h] : sizes) {
            auto c = rt::make<Cell>(key++, w, h);
            c->declaredHeight = declared;
            c->equal = equal;
            v.push_back(c);
        }
        return cells(v);
    };
    struct Case {
        const char* name;
        int rows, columns, rowGap, columnGap;
        bool addHeight;
        rt::Ref<game::utils::HashMap> map;
        std::vector<std::pair<double, double>> at;
    };
    const Case cases[] = {
        {"one row of widths 30, 50, 40, gap 5", 1, 3, 0, 5, false, sized({{30, 20}, {50, 20}, {40, 20}}),
         {{0, 0}, {35, 0}, {90, 0}}},
        {"three columns, rowGap 4, itemHeight 20", 2, 3, 4, 6, false, sized(std::vector<std::pair<double, double>>(5, {25, 20})),
         {{0, 0}, {31, 0}, {62, 0}, {0, 24}, {31, 24}}},
        {"addHeight 10, 30, 20 whatever rowGap", 3, 1, 7, 0, true, sized({{20, 10}, {20, 30}, {20, 20}}),
         {{0, 0}, {0, 10}, {0, 40}}},
        {"equal false 20, 35, 20 declared 20", 3, 1, 0, 0, false, sized({{20, 20}, {20, 35}, {20, 20}}, 20, false),
         {{0, 0}, {0, 20}, {0, 55}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = placed(c.rows, c.columns, CellRenderer::staticClassInfo(), c.rowGap, c.columnGap, c.addHeight);
        list->setData(c.map);
        ASSERT_EQ(list->numChildren(), static_cast<int>(c.at.size()));
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            EXPECT_EQ(list->getChildAt(static_cast<int>(i))->x(), c.at[i].first) << i;
            EXPECT_EQ(list->getChildAt(static_cast<int>(i))->y(), c.at[i].second) << i;
        }
        ui->view3Layer->removeChild(list);
    }
}

TEST_F(ListTest, ClearingResetsTheRenderersAndLeavesThemNoListener) {
    auto list = placed(1, 2);
    list->setData(cells(2));
    auto kept = renderer(*list, 0);
    list->setData(nullptr);
    EXPECT_EQ(kept->resets, 1);
    EXPECT_FALSE(kept->parent());
    heard.clear();
    for (const char16_t* type : {ItemRendererEvent::ITEMRENDER_SELECTED, ItemRendererEvent::ITEMRENDER_CLICK,
                                 ItemRendererEvent::ITEMRENDERER_ROLL_OVER, ItemRendererEvent::ITEMRENDERER_ROLL_OUT}) {
        EXPECT_FALSE(kept->hasEventListener(type));
        ItemRendererEvent e(type, rt::Ref<rt::Object>(kept));
        kept->dispatchEvent(e);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(list->selectedIndex(), -1);

    list->setData(cells(2));
    auto orphan = renderer(*list, 1);
    ui->view3Layer->removeChild(list);
    list.reset();  // a renderer that outlives its list reaches nothing
    ItemRendererEvent e(ItemRendererEvent::ITEMRENDER_SELECTED, rt::Ref<rt::Object>(orphan));
    orphan->dispatchEvent(e);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ListTest, TheEventsKeepTheirSpellingsAndDoNotBubble) {
    EXPECT_EQ(rt::String(ItemRendererEvent::ITEMRENDER_SELECTED), u"ITEMRENDER_SELECTED");
    EXPECT_EQ(rt::String(ItemRendererEvent::ITEMRENDER_CLICK), u"ITEMRENDER_CLICK");
    EXPECT_EQ(rt::String(ItemRendererEvent::ITEMRENDERER_ROLL_OVER), u"ITEMRENDERER_ROLL_OVER");
    EXPECT_EQ(rt::String(ItemRendererEvent::ITEMRENDERER_ROLL_OUT), u"ITEMRENDERER_ROLL_OUT");
    EXPECT_FALSE(ListEvent(ListEvent::ITEM_CLICK).bubbles());
    EXPECT_FALSE(ItemRendererEvent(ItemRendererEvent::ITEMRENDER_CLICK).cancelable());
    auto r = rt::make<ItemRendererBase>();
    r->setData(rt::Value(5));  // not an IHashData
    EXPECT_TRUE(r->data().isNull());
    EXPECT_EQ(r->itemWidth(), 0);
    r->setItemWidth(33);
    EXPECT_EQ(r->itemWidth(), 33);
}

// A tap anywhere in a cell reaches its renderer, between its parts as on them, and never falls
// through to what lies under the list (a window's background); outside the cells it still does.
TEST_F(ListTest, ATapBetweenARenderersPartsSelectsItNotWhatLiesUnderTheList) {
    auto background = rt::make<rt::Sprite>();
    background->setName(u"background");
    background->graphics()->beginFill(0x000000, 1);
    background->graphics()->drawRect(0, 0, 400, 100);
    background->graphics()->endFill();
    int backgroundTaps = 0;
    background->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++backgroundTaps; });
    ui->view3Layer->addChild(background);
    auto list = placed(1, 3, listtest::GappedRenderer::staticClassInfo(), 0, 10);  // cells 60 wide at x 0, 70, 140
    list->setData(cells(3));
    ASSERT_EQ(list->numChildren(), 3);
    input().clickOn(*list->getChildAt(1));  // at its centre, (100, 10): the gap between its parts
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(backgroundTaps, 0);
    input().click(65, 10);  // between two cells
    EXPECT_EQ(backgroundTaps, 1);
    EXPECT_EQ(list->selectedIndex(), 1);
}

// The fill that takes a tap between a row's parts changes no measure of the row: rows whose parts
// start 4 px below their origin stand their displayed height (16) apart, stacked or in a grid, as
// they did before any fill (a fill from the origin made a stacked list's rows 20 apart); a
// display-only row (no tap listener of its own) lets a tap between its parts fall through, as it
// did before any fill, while a tappable one takes it.
TEST_F(ListTest, TheTapFillKeepsEveryRowsMeasureAndLeavesDisplayOnlyRowsTransparent) {
    struct Case {
        const char* what;
        const rt::ClassInfo& renderer;
        bool addHeight;
        bool takesGapTaps;
    };
    const Case cases[] = {
        {"stacked, tappable", listtest::InsetRenderer::staticClassInfo(), true, true},
        {"stacked, display-only", listtest::DisplayOnlyRenderer::staticClassInfo(), true, false},
        {"grid, tappable", listtest::InsetRenderer::staticClassInfo(), false, true},
        {"grid, display-only", listtest::DisplayOnlyRenderer::staticClassInfo(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto background = rt::make<rt::Sprite>();
        background->graphics()->beginFill(0x000000, 1);
        background->graphics()->drawRect(0, 0, 400, 200);
        background->graphics()->endFill();
        int backgroundTaps = 0;
        background->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++backgroundTaps; });
        ui->view3Layer->addChild(background);
        auto list = placed(3, 1, c.renderer, 0, 0, c.addHeight);
        list->setData(cells(3));
        ASSERT_EQ(list->numChildren(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* row = list->getChildAt(i).get();
            const rt::Rectangle box = row->getBounds(row);
            EXPECT_EQ(box.y, 4) << "row " << i;
            EXPECT_EQ(box.height, 16) << "row " << i;
            EXPECT_EQ(box.width, 60) << "row " << i;
            EXPECT_EQ(row->y(), 16 * i) << "row " << i;
        }
        EXPECT_EQ(list->height(), 2 * 16 + 16);  // the first part's top to the last one's bottom

        input().click(30, 16 + 4 + 8);  // the gap between the second row's parts
        EXPECT_EQ(backgroundTaps, c.takesGapTaps ? 0 : 1);
        EXPECT_EQ(list->selectedIndex(), c.takesGapTaps ? 1 : -1);
        ui->view3Layer->removeChild(list);
        ui->view3Layer->removeChild(background);
    }
}

// Under a scroll bar a list with a view height makes only the rows in view (and one more), each at
// its place in the whole list, so the bar measures the whole list; the bar's moves bring the
// others, and a tap on a row reached so selects that row's value. A list that fits is made whole.
TEST_F(ListTest, AListWithAViewHeightMakesOnlyTheRowsInViewAndTheBarBringsTheRest) {
    defineSymbols(R"([{"name": "test.Scroll", "kind": "MovieClip", "bounds": [0, 0, 16, 16], "children": [
        {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 16, 16]},
        {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 16, 100]},
        {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 16, 16]},
        {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 16, 30]}]}])", "scroll");
    game::common::Constants::UIC_GAME_UI() =
        rt::XML::parse(uR"(<GameUI><scrollBar view="test.Scroll" bgHeight="32" barInstance="0" bgInstance="0"/></GameUI>)");
    struct Case {
        int values;
        int made;          // renderers on the list at the top
        double whole;      // what the bar measures
        int lastFirstRow;  // the window's first row at the end
    };
    // Rows 20 high under a view of 100: five in view, seven made at most; the last window is full.
    for (const Case& c : {Case{3, 3, 60, 0}, Case{7, 7, 140, 0}, Case{10000, 7, 200000, 9993}}) {
        SCOPED_TRACE(c.values);
        auto bar = game::components::MyScrollBar::create();
        ASSERT_FALSE(bar->isStandIn());
        bar->setName(u"bar");
        bar->setX(100);
        ui->view3Layer->addChild(bar);
        bar->setHeight(100, 20);
        auto list = placed(c.values, 1);
        list->setViewHeight(100);
        auto map = cells(c.values);
        list->setData(map);
        EXPECT_EQ(list->numChildren(), c.made);
        EXPECT_DOUBLE_EQ(list->wholeHeight(), c.whole);
        bar->source(list, rt::toInt32(list->wholeHeight()));
        bar->addEventListener(rt::Event::SCROLL, [&](rt::Event&) { list->setFirstRow(bar->scrolled() / list->rowPitch()); });
        ASSERT_EQ(bar->scrollBar->visible(), c.values > 5) << "the bar shows while the list is longer than its view";
        if (bar->scrollBar->visible()) input().clickOn(*bar->down());
        EXPECT_EQ(bar->scrolled(), c.values > 5 ? 20 : 0) << "a line down";
        EXPECT_EQ(list->firstRow(), c.values > 7 ? 1 : 0) << "a list made whole stays so";
        bar->setMaxY();
        EXPECT_EQ(list->firstRow(), c.lastFirstRow);
        EXPECT_LE(list->numChildren(), 7);
        const auto last = renderer(*list, list->numChildren() - 1);
        EXPECT_EQ(last->index, c.values - 1) << "the last row made at the end";
        EXPECT_DOUBLE_EQ(last->y(), (c.values - 1) * 20.0) << "at its place in the whole list";
        EXPECT_TRUE(rt::strictEquals(last->data(), map->getValueByIndex(c.values - 1)));
        // The last row in view takes the tap: its value selected.
        input().clickOn(*last);
        EXPECT_EQ(list->selectedIndex(), c.values - 1);
        list->setSelectedIndex(0);
        EXPECT_EQ(list->selectedIndex(), c.values > 7 ? -1 : 0) << "a row not made is not selected";
        ui->view3Layer->removeChild(bar);
    }
}
