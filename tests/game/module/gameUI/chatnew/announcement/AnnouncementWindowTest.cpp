// The bulletin window: the pages of 8, 9 and 0 bulletins, the page kept between openings and
// clamped by the page query, the time cut to 19 characters, paging and the cancel button, and
// one window for the run on the view-3 layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementItem.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementWindow.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/BulletinVO.h"
#include "rt/InputDriver.h"
#include "rt/XML.h"
#include "support/SingletonChecks.h"

using game::module::gameUI::chatnew::announcement::AnnouncementItem;
using game::module::gameUI::chatnew::announcement::AnnouncementWindow;

namespace {

// Checked at compile time, so breaking the rule stops the build and not just one test.
static_assert(ClosedSingleton<AnnouncementWindow>);

class AnnouncementWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        web();
        defineSymbols(R"([{"name": "ann.Btn${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 60, 24]},
                          {"name": "ann.{Prev,Next}", "kind": "SimpleButton", "bounds": [0, 0, 20, 20]}])");
        // The next button sits at 80 within the pager, clear of the previous one at 0, so a click
        // on it by name cannot land on its neighbour.
        setStyle("page1", R"({"prevBtn": {"view": "ann.Prev", "property": {"x": 0}},
            "nextBtn": {"view": "ann.Next", "property": {"x": 80}}, "numText": {"x": 24, "width": 50}})");
        setStyle("annButton", R"({"upSkin": "ann.Btn$up", "overSkin": "ann.Btn$over", "downSkin": "ann.Btn$down"})");
        setText("380016", "Bulletins");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><chatNew><announcement>
              <announcementWindow>
                <config width="560" height="360"/>
                <button style="annButton" name="cancelButton" property='{"x":230,"y":310}'/>
                <list property='{"x":20,"y":50}'/>
                <page property='{"x":200,"y":280}'/>
                <announcementItem>
                  <config width="520" height="28"/>
                  <text style="gameTextField" name="titleText" property='{"x":0,"y":4,"width":360,"height":20}'/>
                  <text style="gameTextField" name="timeText" property='{"x":370,"y":4,"width":150,"height":20}'/>
                </announcementItem>
              </announcementWindow></announcement></chatNew></GameUI>)");
    }
    // The texts are numbered from 0 so that a row tells which bulletin it shows, and n = 0 gives
    // an empty map. The default time has 23 characters; the first 19 end at the seconds and the
    // last four are ".000".
    static rt::Ref<game::utils::HashMap> bulletins(int n, const char16_t* time = u"2026-12-01 09:00:00.000") {
        auto map = rt::make<game::utils::HashMap>();
        for (int i = 0; i < n; ++i) {
            auto b = rt::make<game::vo::main::BulletinVO>();
            b->title = u"title";
            b->text = rt::String(u"bulletin ") + rt::String::fromUtf8(std::to_string(i));
            b->time = time;
            map->add(rt::Value(b));
        }
        return map;
    }
    // Opens the window or refreshes the open one, then lets half a second pass before anything is
    // read from it.
    rt::Ref<AnnouncementWindow> show(const rt::Value& value) {
        AnnouncementWindow::show(value);
        advance(500);
        return AnnouncementWindow::getInstance();
    }
    // The rows' texts and times.
    static std::vector<std::string> rows(const AnnouncementWindow& w) {
        std::vector<std::string> out;
        for (int i = 0; i < w.list()->numChildren(); ++i)
            if (auto item = rt::as<AnnouncementItem>(w.list()->getChildAt(i)))
                out.push_back(item->titleText->text().toUtf8() + "|" + item->timeText->text().toUtf8());
        return out;
    }
};

TEST_F(AnnouncementWindowTest, PagesOfEightAndAnEmptyMapLeavesTheList) {
    struct Case {
        int bulletins;
        std::int32_t pages;
        std::size_t rowsShown;
    };
    // The single bulletin comes last on purpose: its one row is what the empty values below must
    // leave in place.
    for (const Case& c : std::vector<Case>{{8, 1, 8}, {9, 2, 8}, {1, 1, 1}}) {
        SCOPED_TRACE(c.bulletins);
        auto w = show(rt::Value(bulletins(c.bulletins)));
        EXPECT_EQ(w->page()->pageNum(), c.pages);
        EXPECT_EQ(w->page()->currentPage(), 1);
        EXPECT_EQ(rows(*w).size(), c.rowsShown);
        EXPECT_EQ(rows(*w).front(), "bulletin 0|2026-12-01 09:00:00") << "the time cut to 19 characters";
    }
    auto w = AnnouncementWindow::getInstance();
    // An empty map, a null and a value of the wrong type are all treated alike.
    for (const rt::Value& nothing : {rt::Value(bulletins(0)), rt::Value(rt::null), rt::Value(u"text")}) {
        show(nothing);
        EXPECT_EQ(rows(*w).size(), 1u) << "the list unchanged";
    }
    w->closePanel();
    advance(500);
    EXPECT_TRUE(rows(*w).empty()) << "closing empties it";
    // After a close there are no old rows to keep, so the same empty map now gives an empty list.
    show(rt::Value(bulletins(0)));
    EXPECT_TRUE(rows(*w).empty());
}

// Nine bulletins make a page of 8 and a page of 1, so the second page holds only number 8. The
// window is closed on that page and opened with three bulletins, which fill a single page.
TEST_F(AnnouncementWindowTest, TheSecondPageAndAReopeningWithAShorterMap) {
    auto w = show(rt::Value(bulletins(9)));
    input().clickOn(u"view3Layer.announcementWindow.page.nextBtn");
    EXPECT_EQ(w->page()->currentPage(), 2);
    EXPECT_EQ(rows(*w), std::vector<std::string>{"bulletin 8|2026-12-01 09:00:00"});
    input().clickOn(u"view3Layer.announcementWindow.cancelButton");
    advance(500);
    EXPECT_FALSE(w->parent());
    // At 5 characters the time is shorter than the cut at 19, so this also covers a time that
    // needs no cutting.
    show(rt::Value(bulletins(3, u"12:00")));
    EXPECT_EQ(w->page()->currentPage(), 2) << "the pager keeps its page";
    EXPECT_EQ(rows(*w), (std::vector<std::string>{"bulletin 0|12:00", "bulletin 1|12:00", "bulletin 2|12:00"}))
        << "the page query shows the last page, and a short time whole";
}

TEST_F(AnnouncementWindowTest, OneWindowOnTheView3LayerRefreshedInPlace) {
    auto w = show(rt::Value(bulletins(2)));
    EXPECT_EQ(w->parent(), ui->view3Layer);
    EXPECT_EQ(w->panelName(), u"chatAnnouncementWindow");
    EXPECT_EQ(w->title(), u"Bulletins");
    // Shown again while open, with no close between: the same window takes the new map, and its
    // rows go from 2 to 5.
    EXPECT_EQ(show(rt::Value(bulletins(5))), w);
    EXPECT_EQ(rows(*w).size(), 5u);
    EXPECT_EQ(w->hashData()->length(), 5);
}

}  // namespace
