// The role ranking tab and its rows: the requests of the first showing, the list links, the
// search (remembered on focus-out) and the pager; the rows rebuilt from the ranking model with
// the pager's figures and the threshold warning; a row's figures, tips, highlight and links.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/rank/GetRoleRankEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/RankModelLocator.h"
#include "game/module/rank/RankItem.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/module/rank/RoleRankTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/rank/RoleBottomVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/rank/RoleRankVO.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/FocusEvent.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::events::rank::GetRoleRankEvent;
using game::module::rank::RankItem;
using game::module::rank::RoleRankTab;
using game::vo::rank::RoleRankSimpleVO;

// Fixture for the tab and its rows. The tab stands on the stage without a surrounding window; its
// requests are caught on the arena channel and written to sent as text, and page plays the
// server's part by filling the ranking model, from which the tab rebuilds its list. Rows can also
// be made singly, with no tab at all.
class RoleRankTabTest : public WindowFixture {
protected:
    // The tab is created last, since it is built from the skin and symbols defined before it, and
    // the listener already stands when it sends its first request.
    void SetUp() override {
        WindowFixture::SetUp();
        // The child names matter: lit looks up btn1 to btn4 inside rank.Lit by name.
        defineSymbols(R"([
          {"name": "rank.SearchBox", "kind": "MovieClip", "bounds": [0, 0, 160, 24], "children": [
            {"name": "nameText", "type": "TextField", "bounds": [4, 2, 150, 20]}]},
          {"name": "rank.Lit", "kind": "MovieClip", "bounds": [0, 0, 300, 20], "children": [
            {"name": "btn1", "type": "MovieClip", "bounds": [0, 0, 60, 20]}, {"name": "btn2", "type": "MovieClip", "bounds": [80, 0, 60, 20]},
            {"name": "btn3", "type": "MovieClip", "bounds": [160, 0, 60, 20]}, {"name": "btn4", "type": "MovieClip", "bounds": [240, 0, 60, 20]}]},
          {"name": "rank.RowBg", "kind": "Sprite", "bounds": [0, 0, 500, 30]}])");
        // Two layouts in one skin: personalRanking serves the tab and rankingItem each of its
        // rows, so both are needed as soon as a page with ranks lands.
        Constants::UIC_ARENA() = rt::XML::parse(uR"(<Arena><personalRanking>
            <displayObject view="rank.SearchBox" name="serachName"/><displayObject view="rank.Lit" name="rankBtnMC"/>
            <text name="warningText"/><button style="button1" name="searchBtn"/><button style="button1" name="backBtn"/>
            <list/><page/><levelText/><reputationText/><militaryText/><coinsText/></personalRanking>
            <rankingItem><displayObject view="rank.RowBg" name="itemBg"/><text name="rankNumText"/><text name="roleLevelText"/>
            <text name="reputationText"/><text name="militaryText"/><text name="coinsText"/><userName/><guildText/></rankingItem></Arena>)");
        // In the warning pattern {0} takes the name of the figure and {1} its formatted threshold,
        // as in "Needs force ..." for the military list.
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"110806", "Needs {0} {1}"}, {"201113", "reputation"}, {"200208", "force"}, {"9100003", "investment"}})
            setText(id, text);
        auto& main = game::model::MainModelLocator::getInstance()->main;
        // An existing role in the singleton model is kept and only its uid is overwritten. That
        // uid decides which row counts as the player's own.
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        main->role()->uid = u"me";
        // A request is noted as page, order and quoted search, for example "1 LEVEL ''"; the
        // quotes make an empty search visible.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ARENA)
            ->addEventListener(GetRoleRankEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                auto& r = static_cast<GetRoleRankEvent&>(e);
                sent.push_back(std::to_string(r.page) + " " + r.order_by.toUtf8() + " '" + r.search.toUtf8() + "'");
            });
        tab = rt::make<RoleRankTab>();
        stage()->addChild(tab);
    }
    // The listener captures this, so it is removed from the shared channel first; then the fixture
    // lets go of the tab before the base class cleans up.
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ARENA)
            ->removeEventListener(GetRoleRankEvent::EVENT_ID, this, u"sent");
        tab = nullptr;
        WindowFixture::TearDown();
    }
    static void click(rt::EventDispatcher& target) { target.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    // Sets the input and then reports the loss of focus, because that event, not the text change,
    // is what makes the tab remember the search.
    void type(const char16_t* text) {
        tab->_searchName->setText(text);
        tab->_searchName->dispatchEvent(rt::make<rt::FocusEvent>(rt::FocusEvent::FOCUS_OUT));
    }
    // Joins the names of all visible markers, so two lit at once would read "btn1btn3" and fail a
    // comparison with a single name.
    std::string lit() const {
        std::string s;
        const auto box = rt::as<rt::DisplayObjectContainer>(tab->rankBtnMC);
        for (int i = 1; i <= 4; ++i)
            if (box->getChildByName(u"btn" + rt::numberToString(i))->visible()) s += "btn" + std::to_string(i);
        return s;
    }
    // A page into the model as the ranking reply stores it.
    static void page(const std::string& reply) {
        // The reply is parsed into a temporary object and copied field by field into the model's
        // existing one, so whoever watches that object keeps watching the right one. The list goes
        // in last: code that reacts to it then finds the thresholds, page and total already up to
        // date.
        const auto built = game::vo::rank::RoleRankVO::getInstanceByObject(testsupport::json(reply));
        const auto model = game::model::RankModelLocator::getInstance()->roleRankVO;
        model->bottom = built->bottom;
        // A page of 0 is stored as 1.
        model->currentPage(built->currentPage() == 0 ? 1 : built->currentPage());
        model->total(built->total());
        model->dataList(built->dataList());
    }
    // Collects the list's children that really are rows, in display order; the cast yields null
    // for other children and they are skipped.
    std::vector<rt::Ref<RankItem>> rows() const {
        std::vector<rt::Ref<RankItem>> out;
        for (int i = 0; i < tab->_list->numChildren(); ++i)
            if (auto r = rt::as<RankItem>(tab->_list->getChildAt(i))) out.push_back(r);
        return out;
    }
    rt::Ref<RoleRankTab> tab;
    // Grows over the whole test and is not cleared between steps, so a comparison covers every
    // request since SetUp.
    std::vector<std::string> sent;
};

// Walks through the controls and compares all requests at the end. The seven entries come from
// startup, the list links, the search button and one page flip; neither call of type adds one, so
// a request sent on typing would break the comparison.
TEST_F(RoleRankTabTest, TheListsTheSearchAndThePagerAskForTheirPages) {
    tab->startup();
    EXPECT_EQ(lit(), "btn1");
    click(*tab->militaryText);
    EXPECT_EQ(lit(), "btn3");
    // Only remembered here; it first shows up in the next request, "1 INVEST 'Ann'".
    type(u"Ann");
    click(*tab->coinsText);
    // Searching goes back to the level list at page 1, away from the investment list chosen just
    // before.
    click(*tab->searchBtn);
    EXPECT_EQ(lit(), "btn1");
    click(*tab->reputationText);
    // Flipping changes the page alone: the order REPUTATION and the search 'Ann' stay. The next
    // click on a list link starts at page 1 again.
    tab->_page->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 3));
    type(u"");
    click(*tab->reputationText);
    EXPECT_EQ(sent, (std::vector<std::string>{"1 LEVEL ''", "1 FORCE ''", "1 INVEST 'Ann'", "1 LEVEL 'Ann'",
                                              "1 REPUTATION 'Ann'", "3 REPUTATION 'Ann'", "1 REPUTATION ''"}));

    // Hidden and shown again: the input is empty, the remembered search still filters.
    type(u"Bo");
    tab->reset();
    EXPECT_EQ(tab->_searchName->text(), u"");
    tab->startup();
    EXPECT_EQ(sent.back(), "1 LEVEL 'Bo'");
    // The reputation list was showing before the reset, so btn1 proves that startup returns to the
    // level list.
    EXPECT_EQ(lit(), "btn1");
}

// The cases run on one tab, each page replacing the last. Cases without thresholds follow ones
// that show the warning, so it also has to disappear again.
TEST_F(RoleRankTabTest, APageRebuildsTheRowsThePagerAndTheWarning) {
    tab->startup();
    struct Case {
        const char* name;
        // Has to run before the page lands, since the warning names the figure of the list on show
        // at that moment.
        std::function<void()> show;  // the list shown before the page lands
        std::string reply;
        std::size_t rows;
        std::int32_t pages;
        bool warning;
        std::string warningText;
    };
    // The level case carries two thresholds, level 15 and reputation 10001, and the warning must
    // name the reputation. An empty bottom object and a missing one both mean no warning. The last
    // two cases switch no list and stay on the level list.
    const std::vector<Case> cases = {
        {"military list with a force threshold", [this] { click(*tab->militaryText); },
         R"({"total": 17, "page": 2, "bottom": {"force": 20000}, "ranks": [{"user_id": "a"}, {"user_id": "b"}]})", 2, 3,
         true, "Needs force " + game::utils::GameFormat::getMyriadNumber2(20000).toUtf8()},
        {"level list names the reputation", [this] { click(*tab->levelText); },
         R"({"total": 8, "page": 1, "bottom": {"level": 15, "reputation": 10001}, "ranks": [{"user_id": "c"}]})", 1, 1,
         true, "Needs reputation " + game::utils::GameFormat::getMyriadNumber2(10001).toUtf8()},
        {"all thresholds 0", [] {}, R"({"total": 0, "page": 1, "bottom": {}, "ranks": [{"user_id": "d"}]})", 1, 0, false,
         ""},
        {"no thresholds", [] {}, R"({"total": 3, "page": 1, "ranks": [{"user_id": "e"}]})", 1, 1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        page(c.reply);
        // The rows follow at once from the model change. The second page must give 1 row; if rows
        // were added to the old ones, there would be 3.
        EXPECT_EQ(rows().size(), c.rows);
        EXPECT_EQ(tab->warningText->visible(), c.warning);
        // The text matters only while the warning is visible; a hidden field may hold anything.
        if (c.warning) { EXPECT_EQ(tab->warningText->text().toUtf8(), c.warningText); }
    }
}

// Checks rows on their own, first their figures at the limits, then the handling of markup in
// names and the link to the profile.
TEST_F(RoleRankTabTest, ARowShowsItsFiguresTipsHighlightAndLinks) {
    struct Case {
        const char* name;
        std::string row;
        std::string reputation, coins;
        bool reputationTip, coinsTip, own;
    };
    using game::utils::GameFormat;
    // Expected texts come from GameFormat itself, so the cases test which formatter is chosen:
    // reputation 99999999 still uses getMyriadNumber2, while 123456789 uses getMyriadNumber3. A
    // tip appears only above ten thousand: an investment of 10001 has one, 10000 has none.
    const std::vector<Case> cases = {
        {"large figures", R"({"user_id": "me", "reputation": 123456789, "invest": 10001})",
         GameFormat::getMyriadNumber3(123456789).toUtf8(), GameFormat::getMyriadNumber2(10001).toUtf8(), true, true, true},
        {"below a hundred million", R"({"user_id": "u1", "reputation": 99999999, "invest": 10000})",
         GameFormat::getMyriadNumber2(99999999).toUtf8(), GameFormat::getMyriadNumber2(10000).toUtf8(), true, false,
         false},
        {"exactly ten thousand", R"({"user_id": "u2", "reputation": 10000, "invest": 0})",
         GameFormat::getMyriadNumber2(10000).toUtf8(), GameFormat::getMyriadNumber2(0).toUtf8(), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new row per case, so no tip or highlight can remain from the one before.
        auto row = rt::make<RankItem>();
        row->setData(rt::Value(RoleRankSimpleVO::getInstanceByObject(testsupport::json(c.row))));
        EXPECT_EQ(row->reputationText->text().toUtf8(), c.reputation);
        EXPECT_EQ(row->coinsText->text().toUtf8(), c.coins);
        EXPECT_EQ(!game::utils::ToolTipUtil::getInstance(row->reputationText)->toolTip().isEmpty(), c.reputationTip);
        EXPECT_EQ(!game::utils::ToolTipUtil::getInstance(row->coinsText)->toolTip().isEmpty(), c.coinsTip);
        // The background serves as the highlight and shows only when the row's user_id equals the
        // own role's uid, "me".
        EXPECT_EQ(row->itemBg->visible(), c.own);
    }
    // Both names go into HTML fields, so their tags must not get through as markup; the checks
    // look for the raw opening tags.
    auto row = rt::make<RankItem>();
    row->setData(rt::Value(RoleRankSimpleVO::getInstanceByObject(
        testsupport::json(R"({"user_id": "u7", "nickname": "<b>Eve</b>", "guild_title": "<i>G</i>"})"))));
    EXPECT_EQ(row->userName->htmlText().indexOf(u"<b>"), -1);
    EXPECT_EQ(row->guildText->htmlText().indexOf(u"<i>"), -1);
    // Created before the click so that it can note the request. The profile must be asked for by
    // user_id, "u7", not by the displayed name.
    testsupport::ProfileWatch profiles;
    click(*row->userName);
    EXPECT_EQ(profiles.asked(), std::vector<std::string>{"u7"});
}

}  // namespace
