// The priest cell of the blessing tab, built from the bundled Church.xml and church library:
// the figure, arrow, title colour and gold button by priest, the coin donation on the figure
// (none for a priest that takes no coins, drawn greyed), the gold donation through the pay
// panel or the remembered choice, the gold price tip and the hover reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/church/DonateBlessEvent.h"
#include "game/module/PayPanel.h"
#include "game/module/church/PriestListItem.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/church/PriestsVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::common::Constants;
using game::components::velmarComponents::events::ItemRendererEvent;
using game::module::church::PriestListItem;
using game::vo::church::PriestsVO;

// Builds priest cells from small JSON rows, presses or hovers their parts and reads the result
// from the cell, the pay panel, the tip or the donation events on the church channel. Every
// donation ends up in `sent` as the priest's id and the means of payment, for example "donate 4
// gold". Layouts and texts are set first, as cells and panels are built from them. The remembered
// choice, the pay panel and the tip are shared by all cells, so the tests that use them bring them
// back to a known state.
class PriestListItemTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/ChurchView.swf", "ChurchView");
        const std::string xml =
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Church.xml");
        Constants::UIC_CHURCH() = rt::XML::parse(rt::String::fromUtf8(xml));
        // The tip panel reads its layout from the general UI configuration, so a minimal one with
        // just the title field is appended before the panel is first created.
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(
            u"<itemBlessTipPanel><text name='titleText' property='{\"x\":10,\"y\":10,\"multiline\":true}'/></itemBlessTipPanel>"));
        setText("200380", "Bless with {0}?");
        // The placeholder takes the price together with its colour markup, so the tip test looks
        // for the tag right after "Costs".
        setText("200381", "Costs {0}");
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH);
        // Coins and gold travel in the same event and differ only in is_use_gold, so the text has
        // to name both the priest and the means.
        channel->addEventListener(game::events::church::DonateBlessEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& d = static_cast<game::events::church::DonateBlessEvent&>(e);
            sent.push_back("donate " + std::to_string(d.id) + (d.is_use_gold ? " gold" : " coins"));
        });
    }
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_CHURCH)
            ->removeEventListener(game::events::church::DonateBlessEvent::EVENT_ID, this, u"sent");
        // Cells may have been detached already, hence the check on the parent before removal.
        for (auto& c : cells)
            if (c->parent()) c->parent()->removeChild(c);
        BuyPanelFixture::TearDown();
    }
    // The cell is put on the stage before it gets its data, so that clicks can reach it. The price
    // defaults to 20 and matters only to the tests that look at gold.
    rt::Ref<PriestListItem> cell(std::uint32_t id, bool coins, bool golds, std::uint32_t requireGolds = 20) {
        auto p = PriestsVO::getInstanceByObject(testsupport::json(
            R"({"id":)" + std::to_string(id) + R"(,"title":"Priest )" + std::to_string(id) + R"(","require_golds":)" +
            std::to_string(requireGolds) + R"(,"is_allow_coins":)" + (coins ? "true" : "false") +
            R"(,"is_allow_golds":)" + (golds ? "true" : "false") + "}"));
        auto c = rt::make<PriestListItem>();
        stage()->addChild(c);
        c->setData(rt::Value(p));
        cells.push_back(c);
        return c;
    }
    // The five figures are children of the image named P1 to P5, and the priest's number picks
    // one. A missing figure counts as not visible.
    static bool visibleFigure(const rt::Ref<PriestListItem>& c, int n) {
        auto img = rt::as<rt::DisplayObjectContainer>(c->image());
        auto f = img ? img->getChildByName(u"P" + rt::numberToString(n)) : nullptr;
        return f && f->visible();
    }
    // An object without filters may return null as well as an empty array; both count as zero.
    static std::size_t filters(const rt::Ref<rt::DisplayObject>& d) {
        const auto f = d ? d->filters() : nullptr;
        return f ? f->length() : 0;
    }
    static void hover(rt::DisplayObject& d, const char16_t* type) { d.dispatchEvent(rt::make<rt::MouseEvent>(type, false)); }
    std::vector<rt::Ref<PriestListItem>> cells;
    std::vector<std::string> sent;
};

TEST_F(PriestListItemTest, FigureArrowTitleAndGoldButtonFollowThePriestInBothBuilds) {
    struct Case {
        std::uint32_t id;
        bool golds;
        // The gold button needs a priest that takes gold and is not number 1, so {1, true} still
        // hides it. The arrow leads on to the next priest and is therefore missing only at number
        // 5, whatever the payment.
        bool goldButton, arrow;
    } cases[] = {
        {1, true, false, true}, {1, false, false, true}, {2, true, true, true}, {2, false, false, true},
        {3, true, true, true},  {4, true, true, true},   {5, true, true, false}, {5, false, false, false},
    };
    for (bool isApp : {false, true}) {
        // The build has to be switched before the cells are made. The same table holds for both,
        // so neither figure nor button depends on it.
        if (isApp) app();
        else web();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + (c.golds ? " gold" : "") + (isApp ? " app" : " web"));
            auto item = cell(c.id, true, c.golds);
            ASSERT_TRUE(item->priest && item->priestName && item->goldBlessBtn && item->image() && item->direction());
            EXPECT_EQ(item->itemWidth(), 110);
            EXPECT_EQ(item->itemHeight(), 70);
            // All five figures are looked at, not just the expected one, so a second figure left
            // visible is caught too.
            for (int n = 1; n <= 5; ++n) EXPECT_EQ(visibleFigure(item, n), n == static_cast<int>(c.id)) << "P" << n;
            EXPECT_EQ(item->goldBlessBtn->visible(), c.goldButton);
            EXPECT_EQ(item->direction()->visible(), c.arrow);
            EXPECT_EQ(item->priestName->text().toUtf8(), "Priest " + std::to_string(c.id));
            // The priest's number is used as a rarity: priest 3 gets the title colour of an item
            // of rarity 3.
            EXPECT_EQ(item->priestName->textColor(), game::vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(c.id)));
            EXPECT_EQ(item->data().as<PriestsVO>(), item->vo());
        }
    }
}

TEST_F(PriestListItemTest, TheFigureDonatesForCoinsOnlyForAPriestThatTakesThem) {
    auto taking = cell(2, true, false);
    EXPECT_EQ(filters(taking->priest), 0u);
    input().clickOn(*taking->image());
    EXPECT_EQ(sent, std::vector<std::string>{"donate 2 coins"});

    sent.clear();
    // This priest does take gold, which shows that a press on the figure never falls back to the
    // other payment.
    auto refusing = cell(3, false, true);
    EXPECT_EQ(filters(refusing->priest), 1u) << "greyed and darkened at once";
    input().clickOn(*refusing->image());
    EXPECT_TRUE(sent.empty());
    // Without button mode the pointer does not turn into a hand over a figure that cannot be
    // pressed.
    EXPECT_FALSE(rt::as<rt::Sprite>(refusing->image())->buttonMode());

    sent.clear();
    auto empty = rt::make<PriestListItem>();  // no data: the figure does nothing
    stage()->addChild(empty);
    // Registering the cell by hand is needed because it bypasses cell(), and TearDown takes only
    // registered ones off the stage.
    cells.push_back(empty);
    input().clickOn(*empty->image());
    EXPECT_TRUE(sent.empty());
}

TEST_F(PriestListItemTest, TheGoldButtonAsksThroughThePayPanelOrTheRememberedChoice) {
    using game::module::gameUI::setting::AutoBuySettingManager;
    struct Case {
        const char* name;
        bool remembered;
        const char* press;  // the pay panel's button, or "" when no panel shows
        std::vector<std::string> sent;
    } cases[] = {
        {"confirmed", false, "ok", {"donate 4 gold"}},
        {"cancelled", false, "cancel", {}},
        {"remembered: no panel", true, "", {"donate 4 gold"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice is set in every case, false included, since the manager is shared and would
        // otherwise keep the value of the case before.
        AutoBuySettingManager::getInstance()->setAutoSetting(AutoBuySettingManager::PRIEST_BLESS,
                                                             AutoBuySettingManager::FUNCTION, c.remembered);
        sent.clear();
        auto item = cell(4, true, true, 35);
        input().clickOn(*item->goldBlessBtn);
        advance(1000);
        auto pay = game::module::PayPanel::existing();
        // A panel may exist without being shown: after the first two cases it has been built and
        // closed, so the remembered case must ask isShow() and not merely whether there is one.
        const bool shown = pay && pay->isShow();
        EXPECT_EQ(shown, std::string(c.press) != "");
        if (shown) {
            EXPECT_NE(pay->infoText->htmlText().toUtf8().find("<font color='#cd91ff'>Priest 4</font>"), std::string::npos);
            // The price is 35 and not the helper's default of 20, so the number must come from
            // this priest's own data.
            EXPECT_EQ(pay->goldText1->text().toUtf8(), "35");
            input().clickOn(std::string(c.press) == "ok" ? *pay->okBtn : *pay->cancelBtn);
            advance(1000);
        }
        EXPECT_EQ(sent, c.sent);
    }
    // Left at true, the choice would suppress the pay panel in whatever runs next in this process.
    AutoBuySettingManager::getInstance()->setAutoSetting(AutoBuySettingManager::PRIEST_BLESS,
                                                         AutoBuySettingManager::FUNCTION, false);
}

TEST_F(PriestListItemTest, TheGoldTipShowsThePriceInRedEvenAtZero) {
    const auto& tip = game::module::gameUI::ItemBlessTipPanel::getInstance();
    // Zero is included because a price of nothing must still be written out, as "Costs" followed
    // by a red 0, and not be left blank.
    for (std::uint32_t golds : {0u, 120u}) {
        SCOPED_TRACE(golds);
        auto item = cell(5, true, true, golds);
        hover(*item->goldBlessBtn, rt::MouseEvent::MOUSE_OVER);
        const std::string html = tip->titleText->htmlText().toUtf8();
        EXPECT_NE(html.find("<b>Priest 5</b>"), std::string::npos) << html;
        EXPECT_NE(html.find("f01f73"), std::string::npos) << html;
        EXPECT_NE(html.find("Costs <font color='#ff0000'>" + std::to_string(golds) + "</font>"), std::string::npos) << html;
        // The tip is a single shared panel, so it is dismissed and given a second before the next
        // price is hovered.
        hover(*item->goldBlessBtn, rt::MouseEvent::MOUSE_OUT);
        advance(1000);
    }
}

TEST_F(PriestListItemTest, HoveringTheFigureReportsTheCellToItsList) {
    // The priest takes neither coins nor gold, so the reports must not depend on whether the cell
    // can be pressed.
    auto item = cell(2, false, false);
    std::vector<std::string> seen;
    for (const char16_t* type : {ItemRendererEvent::ITEMRENDERER_ROLL_OVER, ItemRendererEvent::ITEMRENDERER_ROLL_OUT})
        item->addEventListener(type, this, u"seen", [&, item](rt::Event& e) {
            auto& r = static_cast<ItemRendererEvent&>(e);
            // The list learns which cell is meant from the event's data, so it has to be this very
            // cell; anything else is noted as "other".
            seen.push_back(e.type().toUtf8() + (r.data.as<PriestListItem>() == item ? " self" : " other"));
        });
    hover(*item->image(), rt::MouseEvent::ROLL_OVER);
    hover(*item->image(), rt::MouseEvent::ROLL_OUT);
    EXPECT_EQ(seen, (std::vector<std::string>{std::string(rt::String(ItemRendererEvent::ITEMRENDERER_ROLL_OVER).toUtf8()) + " self",
                                              std::string(rt::String(ItemRendererEvent::ITEMRENDERER_ROLL_OUT).toUtf8()) + " self"}));
    // The listeners refer to the local `seen` and also hold the cell they are attached to.
    // Removing them ends both before the test returns, and lets the cell be released.
    for (const char16_t* type : {ItemRendererEvent::ITEMRENDERER_ROLL_OVER, ItemRendererEvent::ITEMRENDERER_ROLL_OUT})
        item->removeEventListener(type, this, u"seen");
}

}  // namespace
