// The seven-day gift panel: the day cells' marks, colours and grey, today's and the seventh
// day's rewards and the captions from the model's days (the edge cases as one table), the
// request on each show and the take of today's pack, bad days and the cell's reward tip.
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/item/gift/ItemsGetDaysPacksEvent.h"
#include "game/events/item/gift/ItemsTakeDaysPacksEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/gameUI/RewardTipPanel.h"
#include "game/module/inn/RewardSprite.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/GiftDaySimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "rt/Array.h"
#include "rt/EventDispatcher.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "support/Json.h"

namespace {

using game::module::gameUI::worldActivity::activity::GiftPanel;
using game::vo::item::GiftDaySimpleVO;

// Supplies the panel with its symbols, texts and layout, and logs both of its requests in one
// list. days() fills the model without drawing, so a test calls initGiftDataHandler() itself to
// play the part of the reply's arrival, and cells() turns the drawn result into one comparable
// line.
class GiftPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        web();
        // The children must be called ship and flag, since cells() asks for the marks by these
        // names.
        defineSymbols(R"([{"name": "GiftDays.Gift", "kind": "MovieClip", "bounds": [0, 0, 60, 60], "children": [
                              {"name": "ship", "type": "MovieClip"}, {"name": "flag", "type": "MovieClip"}]},
                          {"name": "GiftDays.Bg", "kind": "MovieClip", "bounds": [0, 0, 500, 300]}])");
        setText("2700415", "[take today]");
        setText("2700417", "[tomorrow]");
        // This pattern is for the cells' captions. The panel's own title shows the pack's title,
        // which week() also writes as "Day 2", so the two are easily confused.
        setText("2700411", "Day {0}");
        // takeBtn and takeBtn2 lie on the same spot, so one of them has to be hidden at a time.
        // GiftDayItem0 to GiftDayItem6 place the seven cells, while GiftDayItem without a number
        // describes what a cell contains.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><GiftPanel>
            <config width="600" height="420"/>
            <displayObject view="GiftDays.Bg" name="bg"/>
            <button name="takeBtn" property='{"x": 250, "y": 360}'/>
            <button name="takeBtn2" property='{"x": 250, "y": 360}'/>
            <button name="cancelBtn" property='{"x": 350, "y": 360}'/>
            <text name="titleText"/><text name="titleText2"/>
            <GiftDayItem0 property='{"x": 20}'/><GiftDayItem1 property='{"x": 100}'/><GiftDayItem2 property='{"x": 180}'/>
            <GiftDayItem3 property='{"x": 260}'/><GiftDayItem4 property='{"x": 340}'/><GiftDayItem5 property='{"x": 420}'/>
            <GiftDayItem6 property='{"x": 500}'/>
            <todayReward property='{"y": 200}'/><lastDayReward property='{"x": 300, "y": 200}'/>
            <GiftDayItem><displayObject view="GiftDays.Gift" name="gift"/><text name="titleText"/></GiftDayItem>
          </GiftPanel></GameUI>)");
        auto main = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // Both requests go into the same list, so a test sees their order as well as their number.
        main->addEventListener(game::events::item::gift::ItemsGetDaysPacksEvent::EVENT_ID,
                               [this](rt::Event&) { sent.push_back("get"); });
        main->addEventListener(game::events::item::gift::ItemsTakeDaysPacksEvent::EVENT_ID, [this](rt::Event& e) {
            sent.push_back("take:" + static_cast<game::events::item::gift::ItemsTakeDaysPacksEvent&>(e).pack_id.toUtf8());
        });
    }
    // The model's days from a reply's "days_packs".
    static void days(const char* list) {
        auto* items = game::model::ItemModelLocator::getInstance().get();
        items->giftListVO->giftDayHashMap(items->getGiftDayList(testsupport::json(list)));
    }
    // "t" taken, "a" takeable, "-" neither, for days 1 to n; each day's rewards hold one gold change.
    static std::string week(const std::string& flags) {
        std::string out = "[";
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const std::string d = std::to_string(i + 1);
            out += (i ? "," : "") + std::string(R"({"pack_id":"p)") + d + R"(","title":"Day )" + d +
                   R"(","role_days":)" + d + R"(,"is_taken":)" + (flags[i] == 't' ? "true" : "false") +
                   R"(,"is_allow_take":)" + (flags[i] == 'a' ? "true" : "false") +
                   R"(,"rewards":{"changes":[{"type":"COINS","amount":)" + d + "00}]}}";
        }
        return out + "]";
    }
    // showPanel() returns nothing here, so the panel is fetched through existing(); a second call
    // has to yield the same object.
    static rt::Ref<GiftPanel> open() {
        GiftPanel::showPanel();
        return GiftPanel::existing();
    }
    // Each cell as "ship/flag/grey/colour": S or -, F or -, G or -, the caption's colour.
    static std::string cells(const GiftPanel& p) {
        std::string out;
        for (const auto& c : p.items) {
            char buf[64];
            const auto f = c->filters();
            std::snprintf(buf, sizeof buf, "%s%c%c%c:%06X", out.empty() ? "" : " ",
                          c->mark(u"ship")->visible() ? 'S' : '-', c->mark(u"flag")->visible() ? 'F' : '-',
                          f && f->length() > 0 ? 'G' : '-', c->titleText ? c->titleText->textColor() : 0u);
            out += buf;
        }
        return out;
    }
    std::vector<std::string> sent;
};

// The rows run on one panel and depend on their order: rows three and four have no takeable day,
// so their "Day 3" is what row two left behind. Running them alone or sorted differently would
// change the expected title.
TEST_F(GiftPanelTest, TheDaysDrawTheCellsTheRewardsAndTheButtons) {
    struct Case {
        const char* name;
        std::string days;
        const char* cells;
        const char* today;  // pack shown as today's title
        const char* line;   // titleText2
        bool take;          // takeBtn shown (takeBtn2 the other)
        std::size_t todayRewards, lastRewards;
    };
    // In the first row day 3 is takeable too, but day 2 comes first. Its cell is therefore grey
    // without a ship, and its caption has colour 000000 instead of the 29AA09 of the days that are
    // not takeable.
    const Case cases[] = {
        {"two takeable: the first is today's", week("taa----"),
         "-F-:29AA09 S--:FF9600 --G:000000 --G:29AA09 --G:29AA09 --G:29AA09 --G:29AA09", "Day 2", "[take today]", true, 1, 1},
        {"days 1-2 taken, 3 takeable", week("tta----"),
         "-F-:29AA09 -F-:29AA09 S--:FF9600 --G:29AA09 --G:29AA09 --G:29AA09 --G:29AA09", "Day 3", "[take today]", true, 1, 1},
        {"none takeable, day 4 next: day 4's rewards; today stays the earlier one", week("ttt----"),
         "-F-:29AA09 -F-:29AA09 -F-:29AA09 --G:29AA09 --G:29AA09 --G:29AA09 --G:29AA09", "Day 3", "[tomorrow]", false, 1, 1},
        {"all taken", week("ttttttt"),
         "-F-:29AA09 -F-:29AA09 -F-:29AA09 -F-:29AA09 -F-:29AA09 -F-:29AA09 -F-:29AA09", "Day 3", "[tomorrow]", false, 1, 1},
    };
    auto panel = open();
    ASSERT_TRUE(panel);
    for (const Case& c : cases) {
        days(c.days.c_str());
        panel->initGiftDataHandler();
        EXPECT_EQ(cells(*panel), c.cells) << c.name;
        EXPECT_EQ(panel->titleText->text().toUtf8(), c.today) << c.name;
        EXPECT_EQ(panel->titleText2->text().toUtf8(), c.line) << c.name;
        EXPECT_EQ(panel->takeBtn->visible(), c.take) << c.name;
        EXPECT_EQ(panel->takeBtn2->visible(), !c.take) << c.name;
        // The rows' reward counts are compared only as zero or more than zero, because the icon's
        // number of children need not equal the number of changes.
        EXPECT_EQ(panel->todayReward->rewardIcon()->numChildren() > 0, c.todayRewards > 0) << c.name;
        EXPECT_EQ(panel->lastDayReward->rewardIcon()->numChildren() > 0, c.lastRewards > 0) << c.name;
    }
    EXPECT_EQ(panel->getChildByName(u"item0"), panel->items[0]);
    // The caption's number comes from GameFormat and not from plain digits, so the expected text
    // is built with the same call.
    EXPECT_EQ(panel->items[6]->titleText->text(), u"Day " + game::utils::GameFormat::getBigChineseByNumber(7));
}

// One panel takes four lists in turn, each leaving out something the one before had. The test
// shows what a list without a day does: the last day's rewards are cleared, while cells and
// buttons keep their state.
TEST_F(GiftPanelTest, NoSeventhDayClearsItsListAndBadDaysTouchNoCell) {
    auto panel = open();
    days(week("ta").c_str());
    panel->initGiftDataHandler();
    // At this point cell 1 has its flag and cell 2, today's, has its ship.
    const std::string before = cells(*panel);
    EXPECT_EQ(panel->lastDayReward->rewardIcon()->numChildren(), 0) << "no seventh day: its list is cleared";
    EXPECT_GT(panel->todayReward->rewardIcon()->numChildren(), 0);

    // Day 2 is missing from this list, yet the line of cells must equal the earlier one, so a cell
    // whose day is absent keeps its marks. Days 0 and 8 lie just outside the range 1 to 7 that
    // maps to items[0] to items[6].
    days(R"([{"pack_id":"z","role_days":0,"is_allow_take":true},{"pack_id":"e","role_days":8,"is_taken":true},
             {"pack_id":"p1","role_days":1,"is_taken":true}])");
    panel->initGiftDataHandler();
    EXPECT_EQ(cells(*panel), before) << "days 0 and 8 touch no cell (day 1 is taken as before)";

    // Null entries, a day without rewards, an empty list: no crash, the panel keeps its look.
    days(R"([null, {"pack_id":"p2","role_days":2,"is_allow_take":true}])");
    panel->initGiftDataHandler();
    EXPECT_EQ(panel->titleText2->text(), u"[take today]");
    days("[]");
    panel->initGiftDataHandler();
    // An empty list decides nothing, so the button shown for the previous list stays.
    EXPECT_TRUE(panel->takeBtn->visible());
}

// Follows one panel through show, take, close and show again. The clock must advance before the
// log is read, because the request waits for the show effect.
TEST_F(GiftPanelTest, EachShowAsksForTheDaysAndTheButtonTakesToday) {
    auto panel = open();
    advance(1000);
    EXPECT_EQ(sent, (std::vector<std::string>{"get"})) << "after the show effect";
    // The log still holds just the "get", so the click without a current pack sent no take request
    // with an empty id.
    panel->takeBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(sent.size(), 1u) << "no today yet: nothing";
    days(week("ta-----").c_str());
    panel->initGiftDataHandler();
    panel->takeBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // In "ta-----" day 2 is the first takeable day, hence p2.
    EXPECT_EQ(sent.back(), "take:p2");

    panel->closePanel();
    advance(1000);
    EXPECT_EQ(panel->titleText->text(), u"") << "reset empties the title";
    // With the log emptied, the "get" found at the end can only stem from the second show.
    sent.clear();
    EXPECT_EQ(open(), panel) << "one panel";
    EXPECT_EQ(panel->titleText->text(), u"Day 2") << "drawn from the model's days before the reply";
    advance(1000);
    EXPECT_EQ(sent, (std::vector<std::string>{"get"}));
}

// A day may carry a rewards object whose list of changes is empty. Cell 1 has such a day and must
// stay silent, while cell 2 has one change and brings up the tip.
TEST_F(GiftPanelTest, ACellTipsOnlyADayWithRewardChanges) {
    auto panel = open();
    days(R"([{"pack_id":"p1","role_days":1,"rewards":{"changes":[]}},
             {"pack_id":"p2","role_days":2,"rewards":{"changes":[{"type":"COINS","amount":5}]}}])");
    panel->initGiftDataHandler();
    panel->items[0]->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    // Both states count as no tip: a tip panel that was never made and one that exists but is
    // hidden.
    EXPECT_FALSE(game::module::gameUI::RewardTipPanel::existing() &&
                 game::module::gameUI::RewardTipPanel::existing()->isShow());
    panel->items[1]->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    ASSERT_TRUE(game::module::gameUI::RewardTipPanel::existing());
    // Ends the hover; nothing is checked after it.
    panel->items[1]->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
}

// Closes the panel while its show effect still runs. Two seconds then let what is left of both
// effects play out, and a late end of the show effect must not mark the panel as shown again. The
// second open has to reach the same object and complete normally.
TEST_F(GiftPanelTest, APanelClosedDuringItsShowEffectStaysUsable) {
    auto panel = open();
    panel->closePanel();
    advance(2000);
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(open(), panel);
    advance(1000);
    EXPECT_TRUE(panel->isShow());
}

}  // namespace
