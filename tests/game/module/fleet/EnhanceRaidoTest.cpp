// The enhancement tab's option cell: its price and currency, its radio button in the tab's
// group, and which cell takes the choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Constants.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/enhance/EffectRaido.h"
#include "game/module/fleet/enhance/EffectsWindow.h"
#include "game/module/fleet/enhance/EnhanceRaido.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/MarkupTexts.h"
#include "support/UiFixture.h"

namespace {

using game::module::fleet::enhance::EnhanceRaido;
using game::module::fleet::enhance::EnhanceTab;
using game::vo::fleet::EnhanceSimpleVO;

// Builds the dotted path by which the input driver finds an object. It climbs from d through its
// parents, putting each name in front, so the outermost name comes first: c inside b inside a
// gives "a.b.c". The stage is left out, and an object that is not on the stage ends the climb at
// its null parent.
rt::String namePath(const rt::DisplayObject& d) {
    std::string path;
    for (const rt::DisplayObject* o = &d; o && o != rt::Stage::getInstance().get(); o = o->parent().get())
        path = o->name().toUtf8() + (path.empty() ? "" : "." + path);
    return rt::String::fromUtf8(path);
}

// Builds cells on a small layout made for these tests. The option cells and the effect cells share
// the currency icons, the texts and the radio style set here, so a test has to supply just the
// row's data.
class EnhanceRaidoTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        setStageSize(1000, 600);
        defineSymbols(R"([{"name": "Icon", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
                          {"name": "Radio", "kind": "BitmapData", "size": [12, 12]}])");
        setStyle("radioStyle", R"({"iconSkin": "Radio", "upSkin": "Radio", "overSkin": "Radio", "downSkin": "Radio",
                                   "disabledSkin": "Radio"})");
        // The first three texts start a price's tip, as in "Coins: 250000". The last three are the
        // tips of the currency icons themselves.
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"040111", "Coins: "}, {"040114", "Gold: "}, {"040112", "Military: "},
                 {"810406", "coins"}, {"810407", "gold"}, {"201112", "military"}})
            setText(id, text);
        // The three icons of a cell share one x, so a price reads properly with just one of them
        // visible. That x, 180 in the option cell, is also the edge that a long title must not
        // cross.
        game::common::Constants::UIC_FLEET() = rt::XML::parse(uR"(<Fleet><enhance><enhanceTime>
            <enhancelist itemStyle="radioStyle" property='{"x": 4, "y": 5}'/>
            <displayObject view="Icon" name="coinImg" property='{"x": 180}'/>
            <displayObject view="Icon" name="goldImg" property='{"x": 180}'/>
            <displayObject view="Icon" name="militaryImg" property='{"x": 180}'/>
            <text name="coinText" property='{"x": 200}'/></enhanceTime>
            <effectUp><displayObject view="Icon" name="coinImg" property='{"x": 150}'/>
            <displayObject view="Icon" name="goldImg" property='{"x": 150}'/>
            <displayObject view="Icon" name="militaryImg" property='{"x": 150}'/>
            <text name="coinText" property='{"x": 170}'/></effectUp></enhance></Fleet>)");
        // The choice and the group are static and outlive a test. Without this reset the first
        // cell could find an earlier test's choice and leave its own button off.
        EnhanceTab::selectEhanceRadio() = nullptr;
        EnhanceTab::group() = rt::make<game::components::RadioButtonGroup>();
    }
    // Decodes a server row given as JSON. Fields left out of the row count as unset, so a row
    // without prices makes a free option.
    static rt::Ref<EnhanceSimpleVO> option(const std::string& row) {
        return EnhanceSimpleVO::getInstanceByObject(testsupport::json(row));
    }
    // Puts the cell on the stage before it gets its data, and leaves it there. Cells of one test
    // therefore live side by side and share the tab's current group.
    rt::Ref<EnhanceRaido> cell(const rt::Ref<EnhanceSimpleVO>& vo) {
        auto c = rt::make<EnhanceRaido>();
        ui->topLayer->addChild(c);
        c->setData(rt::Value(vo));
        return c;
    }
    // Joins the names of the visible icons in a fixed order. Two icons left on by mistake give
    // "coingold" instead of "gold", so comparing with one name also checks that the others are
    // hidden.
    static std::string shownIcon(const EnhanceRaido& c) {
        std::string out;
        if (c.coinImg->visible()) out += "coin";
        if (c.goldImg->visible()) out += "gold";
        if (c.militaryImg->visible()) out += "military";
        return out;
    }
};

// The currencies are looked at in the order coins, gold, military, and a later non-zero one
// replaces an earlier one: 20 gold with 350000 military shows the military price. Coins and
// military go through getMyriadNumber2, while gold is written in full, as is the amount in each
// tip.
TEST_F(EnhanceRaidoTest, ThePriceShowsTheLastNonZeroCurrency) {
    using game::utils::GameFormat;
    const struct {
        const char* row;
        std::string text;
        const char* icon;
        std::string tip;
    } rows[] = {
        {R"({"coins": 250000})", GameFormat::getMyriadNumber2(250000).toUtf8(), "coin", "Coins: 250000"},
        {R"({"coins": 25000})", GameFormat::getMyriadNumber2(25000).toUtf8(), "coin", "Coins: 25000"},
        {R"({"coins": 250000, "golds": 120000})", "120000", "gold", "Gold: 120000"},
        {R"({"golds": 20, "military": 350000})", GameFormat::getMyriadNumber2(350000).toUtf8(), "military", "Military: 350000"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        auto c = cell(option(r.row));
        EXPECT_EQ(c->coinText->text().toUtf8(), r.text);
        EXPECT_EQ(shownIcon(*c), r.icon);
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(c->coinText)->toolTip().toUtf8(), r.tip);
    }
    // A free option shows no price.
    auto free = cell(option(R"({"enhance_id": 1})"));
    EXPECT_EQ(free->coinText->text().toUtf8(), "");
    // The icon's own tip does not depend on the price, so it is there for a free option too.
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(free->goldImg)->toolTip().toUtf8(), "gold");
}

// With no choice the first cell, 3, becomes the choice and stores itself. With 7 chosen just the
// cell of 7 is on. With 5 chosen no cell matches, so all stay off and the stored 5 is kept and not
// replaced by the first cell.
TEST_F(EnhanceRaidoTest, TheFirstCellTakesTheChoiceUnlessAnotherIsChosen) {
    const struct {
        int chosen;  // 0: none
        std::vector<bool> selected;
        unsigned after;
    } rows[] = {{0, {true, false, false}, 3}, {7, {false, true, false}, 7}, {5, {false, false, false}, 5}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.chosen);
        // A new group for each case keeps the buttons of the previous case from taking part in
        // this one's selection.
        EnhanceTab::group() = rt::make<game::components::RadioButtonGroup>();
        EnhanceTab::selectEhanceRadio() = r.chosen ? option("{\"enhance_id\": " + std::to_string(r.chosen) + "}") : nullptr;
        std::vector<bool> selected;
        for (int id : {3, 7, 9}) {
            auto c = cell(option("{\"enhance_id\": " + std::to_string(id) + ", \"title\": \"T" + std::to_string(id) + "\"}"));
            // Read straight after the cell is filled, so the value shows what this cell decided by
            // itself, before later cells are made.
            selected.push_back(c->_local3->selected());
            EXPECT_EQ(c->_local3->group().get(), EnhanceTab::group().get());
            EXPECT_EQ(c->_local3->label().toUtf8(), "T" + std::to_string(id));
        }
        EXPECT_EQ(selected, r.selected);
        ASSERT_TRUE(EnhanceTab::selectEhanceRadio());
        EXPECT_EQ(EnhanceTab::selectEhanceRadio()->enhance_id, r.after);
    }
}

// An option's title from the server reads on its radio button exactly as written, whatever markup
// it holds.
TEST_F(EnhanceRaidoTest, AnOptionsTitleShowsAsWritten) {
    for (const char* title : testsupport::kMarkupTexts) {
        SCOPED_TRACE(title);
        // Built as an object and not as JSON text, so quotes and backslashes in the title need no
        // escaping.
        auto row = rt::make<rt::DynObject>();
        row->set(u"enhance_id", 3);
        row->set(u"title", rt::String::fromUtf8(title));
        auto c = cell(EnhanceSimpleVO::getInstanceByObject(rt::Value(row)));
        const auto label = rt::as<rt::TextField>(c->_local3->getChildByName(u"textField"));
        ASSERT_TRUE(label);
        // The qualified call reads the text held by the base text field, past any override in the
        // field's own class.
        EXPECT_EQ(label->rt::TextField::text().toUtf8(), title);
    }
}

// However long an option's title, the row keeps its width: a title with no room before the
// price's icon is cut with the text field's marker, its tip showing it whole; one that fits
// shows whole, with no tip.
TEST_F(EnhanceRaidoTest, ATitleTooLongForItsRowIsCutBeforeThePrice) {
    // All rows have the same price, so a difference in width or in the cut can come from the title
    // alone.
    const auto row = [](const std::string& title) {
        auto r = rt::make<rt::DynObject>();
        r->set(u"enhance_id", 3);
        r->set(u"coins", 250000);
        r->set(u"title", rt::String::fromUtf8(title));
        return EnhanceSimpleVO::getInstanceByObject(rt::Value(r));
    };
    // The width of a row with an empty title is the measure for all the others.
    const double width = cell(row(""))->width();
    std::string markup;
    // Eight markup texts in a row, starting again from the first when the table is shorter, make a
    // title too long to fit.
    for (int i = 0; i < 8; ++i) markup += testsupport::kMarkupTexts[static_cast<std::size_t>(i) % testsupport::kMarkupTexts.size()];
    const struct {
        std::string title;
        bool cut;
    } rows[] = {{"Swift hull", false}, {testsupport::kMarkupTexts[0], false}, {std::string(120, 'W'), true}, {markup, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.title);
        auto c = cell(row(r.title));
        const auto& label = c->_local3->textField();
        const std::string shown = label->rt::TextField::text().toUtf8();
        EXPECT_EQ(c->width(), width) << "the row as wide as one without a title";
        // The bounds are taken in the cell's coordinates, the same ones in which the icon's x is
        // given.
        EXPECT_LE(label->getBounds(c.get()).right(), c->coinImg->x()) << "the title before the price";
        if (r.cut) {
            // This has to hold before the next line: the marker guarantees at least three
            // characters, so the size less 3 cannot wrap below zero. What remains must be the
            // start of the title, unchanged.
            ASSERT_TRUE(shown.ends_with("...")) << shown;
            EXPECT_EQ(r.title.substr(0, shown.size() - 3), shown.substr(0, shown.size() - 3));
            // The tip takes markup, so the title is escaped there and its own tags show as
            // characters.
            EXPECT_EQ(label->toolTip(), com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(rt::String::fromUtf8(r.title)));
        } else {
            EXPECT_EQ(shown, r.title);
            EXPECT_EQ(label->toolTip(), u"");
        }
    }
}

// No choice is stored at the start, so the first cell's button goes on as soon as it is made. The
// click on the second cell then has to move the selection within the shared group.
TEST_F(EnhanceRaidoTest, AClickOnTheCellSelectsItsButtonAndReportsTheCell) {
    using game::components::velmarComponents::events::ItemRendererEvent;
    auto first = cell(option(R"({"enhance_id": 3})"));
    auto second = cell(option(R"({"enhance_id": 7})"));
    // Moved down so the two cells do not overlap under the pointer, and named so that namePath
    // gives a path that leads to this cell.
    second->setY(40);
    second->setName(u"second");
    std::vector<std::string> heard;
    second->addEventListener(ItemRendererEvent::ITEMRENDER_SELECTED, [&](rt::Event& e) {
        heard.push_back(static_cast<ItemRendererEvent&>(e).data.as<EnhanceRaido>() == second ? "second" : "other");
    });
    second->setSelected(true);
    // The click lands on the price text and not on the radio button, which shows that the whole
    // cell answers it.
    input().clickOn(namePath(*second->coinText));
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(second->_local3->selected());
    // The group switches off the button that was on from the start.
    EXPECT_FALSE(first->_local3->selected());
}

// The effect cell writes its price in full, 250000 and not a shortened form, and looks at coins
// and then gold. A military price gives no text and no tip, and since no currency was picked, none
// of the three icons is hidden.
TEST_F(EnhanceRaidoTest, AnEffectCellShowsItsEfficiencyAndPriceAndNeverSelectsItself) {
    using game::module::fleet::enhance::EffectRaido;
    using game::module::fleet::enhance::EffectsWindow;
    // Effect cells join the static group of their own window, not the tab's, so that group needs a
    // fresh start here.
    EffectsWindow::group() = rt::make<game::components::RadioButtonGroup>();
    const struct {
        const char* row;
        const char* label;
        const char* text;
        const char* icon;
        const char* tip;
    } rows[] = {
        {R"({"efficiency": 150, "coins": 250000})", "150%", "250000", "coin", "Coins: 250000"},
        {R"({"efficiency": 0, "coins": 5, "golds": 30})", "0%", "30", "gold", "Gold: 30"},
        // A military price is not shown.
        {R"({"efficiency": 120, "military": 40})", "120%", "", "coingoldmilitary", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        auto c = rt::make<EffectRaido>();
        ui->topLayer->addChild(c);
        c->setData(rt::Value(option(r.row)));
        EXPECT_EQ(c->_local3->label().toUtf8(), r.label);
        EXPECT_EQ(c->coinText->text().toUtf8(), r.text);
        std::string icons;
        if (c->coinImg->visible()) icons += "coin";
        if (c->goldImg->visible()) icons += "gold";
        if (c->militaryImg->visible()) icons += "military";
        EXPECT_EQ(icons, r.icon);
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(c->coinText)->toolTip().toUtf8(), r.tip);
        // Unlike the first option cell, an effect cell leaves its button off even when the group
        // has no selection.
        EXPECT_FALSE(c->_local3->selected());
        EXPECT_EQ(c->_local3->group().get(), EffectsWindow::group().get());
        EXPECT_EQ(c->_local3->parent().get(), static_cast<rt::DisplayObjectContainer*>(c.get()));
    }
    // Filling effect cells must not touch the choice of the option list, which was cleared in
    // SetUp.
    EXPECT_FALSE(EnhanceTab::selectEhanceRadio());
}

}  // namespace
