// The pager through real clicks on its buttons: the page count rule, the button states and the
// page text, FLIP without a page change, rest and clear, and a style without buttons.
#include <gtest/gtest.h>

#include <vector>

#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/ui/Page1.h"
#include "rt/Error.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/UiFixture.h"

using game::events::core::PageEvent;
using game::ui::Page1;

namespace {

// Every test starts with a pager built from stub symbols and a JSON style, put on view3Layer and
// driven both through its setters and through clicks on its buttons. A FLIP listener appends the
// page each click asks for to flips, so a test can tell a request for a page from a change of
// page. expectShows then compares both button states and the page text in one step.
class Page1Test : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "pg.{Prev,Next}", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]},
                          {"name": "pg.NumBg", "kind": "Sprite", "bounds": [0, 0, 60, 20]}])");
        // The style has to exist before the pager is made, because Page1 reads it while building
        // and throws for a key it can't find. The constructor without arguments uses the key
        // page1.
        setStyle("page1", R"({"numBg": {"view": "pg.NumBg", "property": {"x": 24}},
                              "prevBtn": {"view": "pg.Prev", "property": {"x": 0}},
                              "nextBtn": {"view": "pg.Next", "property": "{\"x\": 88}"},
                              "numText": {"x": 30, "y": 2}})");
        setStageSize(1000, 600);
        page = rt::make<Page1>();
        // The name is what lets the click paths, such as view3Layer.page1.nextBtn, find the pager.
        page->setName(u"page1");
        ui->view3Layer->addChild(page);
        page->addEventListener(PageEvent::FLIP, [this](rt::Event& e) { flips.push_back(static_cast<PageEvent&>(e).currentPage); });
    }
    void expectShows(bool prev, bool next, const char16_t* text) {
        EXPECT_EQ(page->pervBtn()->enabled(), prev);
        EXPECT_EQ(page->nextBtn()->enabled(), next);
        EXPECT_EQ(page->numText()->text(), text);
    }
    rt::Ref<Page1> page;
    std::vector<int> flips;
};

}  // namespace

TEST_F(Page1Test, SetPageNumRoundsUpAndGivesAtLeastOnePage) {
    struct Case {
        std::uint32_t length, each;
        int pages;
    };
    // 25 items at 10 each need a third, partly filled page, while 30 fill exactly 3 and must not
    // give 4. No items, or 0 items per page, still give one page.
    for (const Case& c : {Case{25, 10, 3}, Case{30, 10, 3}, Case{0, 10, 1}, Case{5, 0, 1}, Case{1, 1, 1}}) {
        page->setPageNum(c.length, c.each);
        EXPECT_EQ(page->pageNum(), c.pages) << c.length << " / " << c.each;
    }
}

TEST_F(Page1Test, ButtonsFollowThePageAndClicksAskForAnotherPageWithoutTakingIt) {
    EXPECT_EQ(page->getChildByName(u"numBg")->x(), 24);
    EXPECT_EQ(page->nextBtn()->x(), 88) << "a property given as JSON text";
    page->setPageNum(3);
    page->setCurrentPage(1);
    expectShows(false, true, u"1  /  3");
    input().clickOn(u"view3Layer.page1.nextBtn");
    EXPECT_EQ(flips, std::vector<int>{2});
    EXPECT_EQ(page->currentPage(), 1) << "the owner turns the page";
    input().clickOn(u"view3Layer.page1.pervBtn");  // disabled on page 1: nothing
    EXPECT_EQ(flips, std::vector<int>{2});

    page->setCurrentPage(3);
    expectShows(true, false, u"3  /  3");
    input().clickOn(u"view3Layer.page1.nextBtn");
    EXPECT_EQ(flips, std::vector<int>{2});
    input().clickOn(u"view3Layer.page1.pervBtn");
    // The second 2 comes from the previous button on page 3. The extra parentheses keep the macro
    // from splitting its argument at the comma.
    EXPECT_EQ(flips, (std::vector<int>{2, 2}));

    page->setPageNum(1);
    page->setCurrentPage(1);
    expectShows(false, false, u"1  /  1");
}

TEST_F(Page1Test, RestEmptiesThePagerAndClearRaisesItToOnePage) {
    page->setPageNum(4);
    page->setCurrentPage(2);
    page->rest();
    EXPECT_EQ(page->pageNum(), 0);
    EXPECT_EQ(page->currentPage(), 0);
    // Page 0 is not page 1, where previous goes off, but it equals the count, where next goes off.
    expectShows(true, false, u"0  /  0");
    page->clear();
    EXPECT_EQ(page->currentPage(), 1);
    EXPECT_EQ(page->pageNum(), 1);
    expectShows(false, false, u"1  /  1");
    page->setPageNum(2);
    // Page 5 lies beyond the 2 pages, and clear brings it back to the last one rather than to page
    // 1.
    page->setCurrentPage(5);
    page->clear();
    EXPECT_EQ(page->currentPage(), 2);
}

TEST_F(Page1Test, AStyleWithoutButtonSymbolsIsAnErrorNamingTheKey) {
    // pg.NumBg is a Sprite, so nextBtn has a symbol here but not a button.
    setStyle("broken", R"({"prevBtn": {"view": "pg.Prev"}, "nextBtn": {"view": "pg.NumBg"}})");
    try {
        rt::make<Page1>(u"broken");
        FAIL() << "built";
    } catch (const rt::Error& e) {
        EXPECT_NE(e.message().indexOf(u"nextBtn"), -1) << e.message().toUtf8();
        EXPECT_NE(e.message().indexOf(u"broken"), -1);
    }
    EXPECT_THROW(rt::make<Page1>(u"none"), rt::Error);
    // With both buttons but no numText entry the pager builds, and numText() is null.
    setStyle("bare", R"({"prevBtn": {"view": "pg.Prev"}, "nextBtn": {"view": "pg.Next"}})");
    EXPECT_FALSE(rt::make<Page1>(u"bare", 2)->numText());
}
