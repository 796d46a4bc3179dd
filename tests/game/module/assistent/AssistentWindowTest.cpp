// The assistant window and its tabs on the manual clock: the tabs in their order (the gift-card
// tab only on the web outside "jp"), the categories handed to the calendars, the toggling
// opening, the daily tasks tab (the sort, the heading, the rows, the redeem tip and payment, the
// points bar and its chests, the bindings live only while shown) and the gift-card tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/GameWiring.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentAcquireEvent.h"
#include "game/events/assistent/AssistentGetDataEvent.h"
#include "game/events/assistent/AssistentGetGiftCardEvent.h"
#include "game/events/assistent/AssistentRedeemEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/assistent/ActivityTab.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/assistent/AssistentActivityItem.h"
#include "game/module/assistent/AssistentItem.h"
#include "game/module/assistent/AssistentRedeemToolTip.h"
#include "game/module/assistent/AssistentTab.h"
#include "game/module/assistent/GiftCardTab.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/vo/task/DictKeySimpleVO.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentTaskVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "rt/Connections.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::model::AssistentModelLocator;
using namespace game::module::assistent;
namespace ev = game::events::assistent;

// The input driver's name path of an object on the stage.
rt::String pathOf(const rt::DisplayObject& d) {
    std::string path;
    // The climb ends at the stage, whose own name is left out, or at a null parent, so a detached
    // object gives just the names up to its topmost parent. A button "okBtn" in a panel "pay" on
    // the stage gives "pay.okBtn".
    for (const rt::DisplayObject* o = &d; o && o != rt::Stage::getInstance().get(); o = o->parent().get())
        path = o->name().toUtf8() + (path.empty() ? "" : "." + path);
    return rt::String::fromUtf8(path);
}

// Plays both ends of the window's talk with the server. Requests land as text in sent, and replies
// are written by tasks(), offers() and points() into the model's shared vo, whose bindings redraw
// the open tab at once. The tests therefore read the tab straight after a reply without moving the
// clock.
class AssistentWindowTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        using game::module::feature::FeatureName;
        open({FeatureName::ASSISTANT, FeatureName::ASSISTANT_GAMES, FeatureName::ITEM_PACKS}, {});
        // The bar has 100 frames, so with a top threshold of 100 the frame number can be read as
        // the points: 45 points stop it at frame 45. The input's text field has to be named and
        // typed as input here, as the gift-card test types into it.
        defineSymbols(R"([{"name": "t.Bar", "kind": "MovieClip", "frames": 100, "bounds": [0, 0, 400, 10]},
            {"name": "t.Icon", "kind": "MovieClip", "bounds": [0, 0, 20, 20]},
            {"name": "t.Input", "kind": "MovieClip", "bounds": [0, 0, 200, 26], "children": [
              {"name": "numbTxt", "type": "TextField", "input": true, "bounds": [4, 3, 192, 20]}]}])");
        // The expected positions rest on these numbers. A lineHeight of 25 spaces the task rows,
        // and initX 100, initY 20 and totalWidth 400 place the chests, so changing one here means
        // changing the sums in the tests too.
        Constants::UIC_ASSISTENT() = rt::XML::parse(uR"(<Assistent><npc name="npc_a"/><assistentTab>
            <text name="titleText" property='{"x": 0, "y": 0, "width": 200, "height": 20}'/>
            <text name="activityText" property='{"x": 0, "y": 20, "width": 60, "height": 20}'/>
            <button style="buyButton" name="backBtn" property='{"x": 500, "y": 300}'/>
            <activityProcessBG view="t.Bar" property='{"x": 100, "y": 40}'/>
            <scrollBar scrollHeight="100" property='{"x": 520, "y": 60}'/>
            <list lineHeight="25" property='{"x": 0, "y": 60}'/>
            <assistentActivityItem totalWidth="400" initX="100" initY="20">
              <displayObject view="t.Icon" name="chestBtn"/><displayObject view="t.Icon" name="openChestBtn"/>
              <text name="activityText" property='{"x": 0, "y": 24, "width": 40, "height": 18}'/>
            </assistentActivityItem>
            <assistentItem>
              <displayObject view="t.Icon" name="statusIcon" property='{"x": 226, "y": 2}'/>
              <displayObject view="t.Icon" name="redeemIcon" property='{"x": 200, "y": 2}'/>
              <text name="titleText" property='{"x": 0, "y": 2, "width": 120, "height": 20}'/>
              <text name="completeText" property='{"x": 120, "y": 2, "width": 40, "height": 20}'/>
              <text name="activityText" property='{"x": 160, "y": 2, "width": 40, "height": 20}'/>
            </assistentItem>
            <assistentRedeemToolTip><text name="coinsText" property='{"x": 10, "y": 14, "width": 140, "height": 20}'/>
            </assistentRedeemToolTip></assistentTab>
            <giftCard><button style="buyButton" name="okBtn" property='{"x": 300, "y": 10}'/>
              <input view="t.Input" property='{"x": 10, "y": 10}'/></giftCard></Assistent>)");
        // Short patterns of our own make the filled-in values visible, so a check such as "To do:
        // 3" tests the number and not a translation.
        setText("2700004", "To do: {0}");
        setText("2700007", "{0} a step");
        setText("2700024", "{0} coins for {1} gold?");
        setText("810406", "Coins");
        // Every task is worth 4 points a step, so the points in the rows are multiples of 4. Tasks
        // 3 to 5 carry no detail.
        auto res = testsupport::JsonResource::install();
        res->json[u"TaskStaticData"] = testsupport::json(R"([{"task_id":1,"title":"One","detail":"D1","activity":4},
            {"task_id":2,"title":"Two","detail":"D2","activity":4},{"task_id":3,"title":"Three","activity":4},
            {"task_id":4,"title":"Four","activity":4},{"task_id":5,"title":"Five","activity":4}])");
        // Comes after the table is put in the resource, so that the static data is built from
        // these five tasks.
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        for (const char16_t* id : {ev::AssistentGetDataEvent::EVENT_ID, ev::AssistentRedeemEvent::EVENT_ID,
                                   ev::AssistentAcquireEvent::EVENT_ID})
            listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_ASSISTENT), id,
                          [this](rt::Event& e) { record(e); });
        // The gift-card request goes out on the main channel, unlike the three above, and needs
        // its own listener there.
        listeners.add(*game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN),
                      ev::AssistentGetGiftCardEvent::EVENT_ID, [this](rt::Event& e) { record(e); });
        // The same object the tabs are bound to. A test that replaced it in the model would leave
        // the helpers writing to the old one.
        vo = AssistentModelLocator::getInstance()->assistentVO;
    }
    void TearDown() override {
        // The handlers hold a bare this, so they go before the fixture below them is taken down.
        listeners.clear();
        BuyPanelFixture::TearDown();
    }
    // The tab's requests, kept from the server.
    void record(rt::Event& e) {
        // The line is the event type plus the one value that matters, as in
        // "assistentAcquireEvent:20". The data request carries none and stays bare. The card
        // number stands in brackets so that a blank at its end shows up in a comparison.
        std::string line = e.type().toUtf8();
        if (auto* a = dynamic_cast<ev::AssistentAcquireEvent*>(&e)) line += ":" + std::to_string(a->activity);
        if (auto* r = dynamic_cast<ev::AssistentRedeemEvent*>(&e)) line += ":" + r->category.toUtf8();
        if (auto* g = dynamic_cast<ev::AssistentGetGiftCardEvent*>(&e)) line += ":[" + g->cardid.toUtf8() + "]";
        sent.push_back(line);
        // Ends the dispatch here, so listeners that come after this one on the channel do not get
        // the request.
        e.stopImmediatePropagation();
    }
    // Opens the window on the tab and lets a second pass on the manual clock for the opening to
    // finish. On the daily tasks tab this already leaves one data request in sent, which later
    // counts have to allow for.
    rt::Ref<Assistent> openedOn(const rt::String& tab) {
        auto w = Assistent::instance();
        ui->openWindow(w, tab);
        advance(1000);
        return w;
    }
    // Goes through the model's own parser, so the tests also cover how a raw reply becomes the
    // map. Setting the property on the vo is what fires the binding.
    void tasks(const char* rows) {
        vo->assistentTaskHashMap(AssistentModelLocator::getInstance()->getAssistentTaskHashMap(testsupport::json(rows)));
    }
    void offers(const char* rows) {
        vo->assistentRedeemHashMap(AssistentModelLocator::getInstance()->getAssistentRedeemHashMap(testsupport::json(rows)));
    }
    void points(const char* row) {
        vo->roleActivityVO(game::vo::assistent::AssistentRoleActivityVO::getInstanceByObject(testsupport::json(row)));
    }
    // The rows of the list in order, each "name done/total points colour finished".
    std::vector<std::string> rows(const rt::Ref<AssistentTab>& tab) const {
        std::vector<std::string> out;
        const auto& list = tab->list();
        // A missing list and one taken off its parent both count as no rows, so an empty result
        // means that nothing is drawn, whatever the tab still holds.
        for (int i = 0; list && list->parent() && i < list->numChildren(); ++i) {
            auto row = rt::as<AssistentItem>(list->getChildAt(i));
            if (!row) continue;
            // A row reads like "task2 2 / 3 [+8] open @0,0": name, steps, points in brackets,
            // state and position. Empty brackets mean no points yet.
            out.push_back(row->name().toUtf8() + " " + row->completeText->text().toUtf8() + " [" +
                          row->activityText->text().toUtf8() + "] " + (row->statusIcon->visible() ? "done" : "open") + " @" +
                          std::to_string(static_cast<int>(row->x())) + "," + std::to_string(static_cast<int>(row->y())));
        }
        return out;
    }

    rt::Ref<game::vo::assistent::AssistentVO> vo;
    rt::Connections listeners;
    // In the order sent and not emptied between steps, so a test looks at the last entry or
    // compares sizes.
    std::vector<std::string> sent;
};

TEST_F(AssistentWindowTest, TheTabsComeInTheirOrderWithTheGiftCardTabOnlyOnTheWebOutsideJapanese) {
    struct Case {
        const char* name;
        bool app;
        const char16_t* language;
        bool giftCard;
    };
    // The jp case stays on the web and the app case stays in English, so each shows that its one
    // condition is enough to remove the tab.
    for (const Case& c : std::vector<Case>{{"web", false, u"en", true}, {"jp", false, u"jp", false}, {"app", true, u"en", false}}) {
        SCOPED_TRACE(c.name);
        // Without the drop, instance() would hand back the window built for the case before, with
        // that case's tabs.
        rt::Singletons::drop<Assistent>();
        if (c.app) app(); else web();
        game::common::CommonNew::setLanguage(c.language);
        auto w = Assistent::instance();
        EXPECT_EQ(!!w->giftCardTab(), c.giftCard);
        EXPECT_EQ(!!w->getTabBtnPointByName(WindowName::ASSISTENT_GIFTCARD_TAB), c.giftCard);
        for (const char16_t* tab : {WindowName::ASSISTENT_ACTIVITY_TAB, WindowName::ASSISTENT_ACTIVITY_WEEK_TAB,
                                    WindowName::ASSISTENT_ASSISTENT_TAB})
            EXPECT_TRUE(w->getTabBtnPointByName(tab)) << rt::String(tab).toUtf8();
        EXPECT_EQ(w->getIndexZeroTabName(), WindowName::ASSISTENT_ACTIVITY_TAB);
        EXPECT_FALSE(w->activityTab()->isWeek());
        EXPECT_TRUE(w->activityWeekTab()->isWeek());
    }
    // Platform and language outlive the test and the loop ends as the app, so both are put back
    // for the tests that follow.
    web();
    game::common::CommonNew::setLanguage(u"en");
}

TEST_F(AssistentWindowTest, CategoriesReachTheirCalendarAndASecondOpeningOnTheSameTabClosesTheWindow) {
    auto w = Assistent::instance();
    EXPECT_EQ(Assistent::instance(), w) << "one window";
    // The two categories are kept apart: this one goes to the week calendar and leaves the other
    // empty, and setting the other below leaves this one as it was.
    w->initCategory(u"A_INVITE");
    EXPECT_EQ(w->weekCategory(), u"A_INVITE");
    EXPECT_EQ(w->category(), u"");
    w->category(u"GAME_CATEGORY_ARENA");
    EXPECT_EQ(w->category(), u"GAME_CATEGORY_ARENA");
    EXPECT_EQ(w->weekCategory(), u"A_INVITE");

    // Three calls in a row on one window: the first opens it, the second finds it open on another
    // tab and switches, the third finds it on the tab asked for and closes it.
    ui->manager->openOrCloseWindow(2, w, WindowName::ASSISTENT_ASSISTENT_TAB);
    advance(1000);
    EXPECT_TRUE(w->parent());
    EXPECT_EQ(w->panel(), w->assistentTab());
    ui->manager->openOrCloseWindow(2, w, WindowName::ASSISTENT_ACTIVITY_TAB);
    advance(1000);
    EXPECT_EQ(w->panel(), w->activityTab()) << "another tab switches";
    ui->manager->openOrCloseWindow(2, w, WindowName::ASSISTENT_ACTIVITY_TAB);
    advance(1000);
    EXPECT_FALSE(w->parent()) << "the same tab closes";

    // A close on the assistant channel closes it too.
    ui->openWindow(w, WindowName::ASSISTENT_ASSISTENT_TAB);
    advance(1000);
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MN_ASSISTENT, rt::make<game::events::core::CloseEvent>(game::events::core::CloseEvent::CLOSE));
    advance(1000);
    EXPECT_FALSE(w->parent());

    // The daily tasks' back button closes every window.
    ui->openWindow(w, WindowName::ASSISTENT_ASSISTENT_TAB);
    advance(1000);
    input().clickOn(*w->assistentTab()->backBtn);
    advance(1000);
    EXPECT_FALSE(w->parent());
}

TEST_F(AssistentWindowTest, TasksSortByStepsDoneWithTheFinishedLastInTwoColumns) {
    auto w = openedOn(WindowName::ASSISTENT_ASSISTENT_TAB);
    auto tab = w->assistentTab();
    // Showing the tab is enough to ask for the data, and it asks once.
    EXPECT_EQ(sent, std::vector<std::string>{"assistentGetDataEvent"});
    // Covers the cases of the sort: none, some and all steps done, and task 5 with more steps done
    // than its total.
    tasks(R"([{"task_id":1,"completes":0,"total":3},{"task_id":2,"completes":2,"total":3},
              {"task_id":3,"completes":3,"total":3},{"task_id":4,"completes":1,"total":3},
              {"task_id":5,"completes":5,"total":3}])");
    // Counts the unfinished tasks: five less the finished 3 and 5.
    EXPECT_EQ(tab->titleText->text(), u"To do: 3");
    // Points are the steps done times 4, with the steps capped at the total: task 2 has 2 * 4 = 8,
    // and task 5 with 5 of 3 shows 3 / 3 and 3 * 4 = 12. The rows fill left to right, 250 apart,
    // then go down by 25, so the fourth is at 250,25 and the fifth at 0,50.
    EXPECT_EQ(rows(tab), (std::vector<std::string>{"task2 2 / 3 [+8] open @0,0", "task4 1 / 3 [+4] open @250,0",
                                                   "task1 0 / 3 [] open @0,25", "task3 3 / 3 [+12] done @250,25",
                                                   "task5 3 / 3 [+12] done @0,50"}));
    // More steps before fewer as numbers: 10 of 12 before 9 of 12.
    tasks(R"([{"task_id":1,"completes":9,"total":12},{"task_id":2,"completes":10,"total":12}])");
    // Compared as text, "9" would come before "10" and the two rows would swap.
    EXPECT_EQ(rows(tab), (std::vector<std::string>{"task2 10 / 12 [+40] open @0,0", "task1 9 / 12 [+36] open @250,0"}));
    // The title's tip: its detail and its points.
    auto first = rt::as<AssistentItem>(tab->list()->getChildAt(0));
    // The detail and the filled pattern "{0} a step" are joined by a comma. The 4 is the value of
    // one step, not the points earned so far.
    EXPECT_EQ(first->titleText->toolTip(), u"D2,4 a step");
    // Its guide links lead where they name; other links do nothing.
    const auto& guide = game::module::task::TaskGuideManager::getInstance();
    first->titleText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"other"));
    EXPECT_FALSE(guide->currentDictKeySimpleVO());
    // What follows "showLinkGuide" in the link is the key handed to the guide, here "STORY_1".
    first->titleText->dispatchEvent(rt::make<rt::TextEvent>(rt::TextEvent::LINK, false, false, u"showLinkGuideSTORY_1"));
    ASSERT_TRUE(guide->currentDictKeySimpleVO());
    EXPECT_EQ(guide->currentDictKeySimpleVO()->key, u"STORY_1");
    // No list for none, an empty map or a list that is not one.
    for (const char* bad : {"[]", "{\"a\":1}"}) {
        // The list still holds two rows when the first bad reply comes, so the old rows have to be
        // removed and not just left alone.
        tasks(bad);
        EXPECT_TRUE(rows(tab).empty()) << bad;
    }
}

TEST_F(AssistentWindowTest, TheRedeemIconTipsItsCoinsAndOpensThePaymentWhoseOkRedeemsTheOffer) {
    auto w = openedOn(WindowName::ASSISTENT_ASSISTENT_TAB);
    auto tab = w->assistentTab();
    // The offers are in place before the tasks arrive, so the rows are drawn with them. They are
    // matched by task id: they come as 2 then 1, and task 3 has none.
    offers(R"([{"task_id":2,"category":"c2","golds":10,"rewards":{"COINS":300}},{"task_id":1,"category":"c1","golds":5,
               "rewards":{"GOLDS":5}}])");
    tasks(R"([{"task_id":1,"completes":0,"total":3},{"task_id":2,"completes":2,"total":3},{"task_id":3,"completes":1,"total":3}])");
    // Finds a row by its name, as the sort puts the tasks in the order 2, 3, 1 and an index would
    // say little.
    auto row = [&](int id) {
        return rt::as<AssistentItem>(tab->list()->getChildByName(rt::String::fromUtf8("task" + std::to_string(id))));
    };
    EXPECT_FALSE(row(3)->redeemIcon->visible()) << "no offer";
    ASSERT_TRUE(row(2)->redeemIcon->visible());
    // The last child is drawn over its siblings and meets the pointer first, so the texts of the
    // row cannot cover the icon.
    EXPECT_EQ(row(2)->getChildIndex(row(2)->redeemIcon), row(2)->numChildren() - 1) << "on top";

    // The tip hangs on the pointer resting on the icon, so the move is followed by time on the
    // clock before it is looked for.
    input().moveOn(pathOf(*row(2)->redeemIcon));
    advance(400);
    ASSERT_TRUE(AssistentRedeemToolTip::exists());
    EXPECT_TRUE(AssistentRedeemToolTip::getInstance()->isShow());
    EXPECT_EQ(AssistentRedeemToolTip::getInstance()->coinsText->text(), u"Coins: 300");
    // Far from the icon, near the bottom edge, so the pointer leaves it and the tip goes.
    input().move(0, 590);
    advance(400);
    EXPECT_FALSE(AssistentRedeemToolTip::getInstance()->isShow());

    // An offer without coins shows no tip, but its icon still asks the payment.
    input().moveOn(pathOf(*row(1)->redeemIcon));
    advance(400);
    EXPECT_FALSE(AssistentRedeemToolTip::getInstance()->isShow());
    input().clickOn(*row(1)->redeemIcon);
    advance(400);
    ASSERT_TRUE(game::module::PayPanel::exists());
    // The missing coins count as 0 in the question, and the 5 is the price of the offer in gold.
    EXPECT_EQ(game::module::PayPanel::getInstance()->infoText->text(), u"0 coins for 5 gold?");
    input().clickOn(*game::module::PayPanel::getInstance()->okBtn);
    advance(400);
    // The request names the offer by its category, not by the task id.
    EXPECT_EQ(sent.back(), "assistentRedeemEvent:c1");
}

TEST_F(AssistentWindowTest, TheBarFollowsTheTopThresholdAndOnlyAReachedChestStillToTakeIsTaken) {
    auto w = openedOn(WindowName::ASSISTENT_ASSISTENT_TAB);
    auto tab = w->assistentTab();
    // The last threshold, 100, is the full length of the bar. With 45 points the first chest is
    // reached and the other two are not.
    points(R"({"today_activity":45,"rewards":[{"activity":20,"chest_id":4},{"activity":50,"chest_id":7},
              {"activity":100,"chest_id":9}]})");
    EXPECT_EQ(tab->activityText->text(), u"45");
    EXPECT_EQ(tab->activityProcessBG->currentFrame(), 45);
    auto chests = tab->chests();
    ASSERT_EQ(chests.size(), 3u);
    // A chest sits at its share of the bar: 20 of 100 on a width of 400 from x 100 gives 180, and
    // 50 gives 300. The one at the top threshold is drawn back by 10 from the end at 500, to 490.
    EXPECT_EQ(chests[0]->x(), 100 + 0.2 * 400);
    EXPECT_EQ(chests[1]->x(), 100 + 0.5 * 400);
    EXPECT_EQ(chests[2]->x(), 500 - 10);
    EXPECT_EQ(chests[0]->y(), 20);
    // The grey look is a filter on the button, so no filter means that the chest can be taken.
    EXPECT_TRUE(chests[0]->chestBtn->filters()->length() == 0) << "reached";
    EXPECT_EQ(chests[1]->chestBtn->filters()->length(), 1u) << "grey";
    input().clickOn(*chests[1]->chestBtn);
    // The one entry is the data request from the opening.
    EXPECT_TRUE(sent.size() == 1) << "a grey chest sends nothing";
    input().clickOn(*chests[0]->chestBtn);
    // The request carries the threshold, 20, and not the chest id, 4.
    EXPECT_EQ(sent.back(), "assistentAcquireEvent:20");

    // Taken: the open chest shows and sends nothing.
    points(R"({"today_activity":45,"rewards":[{"activity":20,"chest_id":0},{"activity":100,"chest_id":9}]})");
    // Read again because a reply builds the chests anew: there are two now. A chest id of 0 marks
    // a reward already taken, which swaps the closed chest for the open one.
    chests = tab->chests();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_FALSE(chests[0]->chestBtn->visible());
    EXPECT_TRUE(chests[0]->openChestBtn->visible());
    const std::size_t before = sent.size();
    input().clickOn(*chests[0]->openChestBtn);
    EXPECT_EQ(sent.size(), before);

    // The frame does not fall below 2 while thresholds are there: 0 and 1 points both give 2, and
    // from 3 on the frame follows the points. Frame 1 is left to the emptied tab.
    for (const auto& [row, frame] : std::vector<std::pair<const char*, int>>{
             {R"({"today_activity":1,"rewards":[{"activity":100,"chest_id":9}]})", 2},
             {R"({"today_activity":0,"rewards":[{"activity":100,"chest_id":9}]})", 2},
             {R"({"today_activity":3,"rewards":[{"activity":100,"chest_id":9}]})", 3}}) {
        points(row);
        EXPECT_EQ(tab->activityProcessBG->currentFrame(), frame) << row;
    }
    // Points without thresholds draw the points only.
    points(R"({"today_activity":7})");
    EXPECT_EQ(tab->activityText->text(), u"7");
    EXPECT_TRUE(tab->chests().empty());
    // Puts the points on the tab without a reply from the server.
    w->setDebug(50);
    EXPECT_EQ(tab->activityText->text(), u"50");
}

TEST_F(AssistentWindowTest, AReShownTabStaysEmptyUntilTheRepliesComeAndAHiddenOneDrawsNothing) {
    auto w = openedOn(WindowName::ASSISTENT_ASSISTENT_TAB);
    auto tab = w->assistentTab();
    // Fills the rows, the heading, the bar and the chests first, so that the empty checks below
    // show a clearing.
    tasks(R"([{"task_id":1,"completes":0,"total":3}])");
    points(R"({"today_activity":45,"rewards":[{"activity":100,"chest_id":9}]})");
    ASSERT_EQ(rows(tab).size(), 1u);
    ASSERT_EQ(tab->chests().size(), 1u);
    ui->openWindow(w, WindowName::ASSISTENT_ACTIVITY_TAB);
    advance(1000);
    EXPECT_TRUE(rows(tab).empty());
    EXPECT_TRUE(tab->chests().empty());
    EXPECT_EQ(tab->activityProcessBG->currentFrame(), 1);
    EXPECT_EQ(tab->titleText->text(), u"");
    // The vo takes the new map although the tab is hidden, which sets up the check after the tab
    // is shown again.
    tasks(R"([{"task_id":2,"completes":0,"total":3}])");
    EXPECT_TRUE(rows(tab).empty()) << "hidden: not drawn";

    // The map for task 2 is already in the vo by now. The tab stays empty all the same, because it
    // draws on a change and not on the value it finds, and so depends on the reply to its new
    // request.
    ui->openWindow(w, WindowName::ASSISTENT_ASSISTENT_TAB);
    advance(1000);
    EXPECT_TRUE(rows(tab).empty()) << "the binding does not call at switch-on";
    EXPECT_TRUE(tab->chests().empty());
    // One request for each of the two showings.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "assistentGetDataEvent"), 2);
    tasks(R"([{"task_id":2,"completes":0,"total":3}])");
    EXPECT_EQ(rows(tab).size(), 1u);
}

TEST_F(AssistentWindowTest, TheGiftCardGoesAsTypedOnOkOrEnterAndLeavingEmptiesTheField) {
    auto w = openedOn(WindowName::ASSISTENT_GIFTCARD_TAB);
    auto tab = w->giftCardTab();
    // The tab exists only on the web outside "jp", so this test needs that setting and stops here
    // without it.
    ASSERT_TRUE(tab && tab->cardTxt && tab->okBtn);
    input().clickOn(*tab->okBtn);
    // It also shows that opening on this tab asks for no task data.
    EXPECT_TRUE(sent.empty()) << "an empty field sends nothing";

    // The click gives the field the focus, without which the typing would not reach it.
    input().clickOn(*tab->cardTxt);
    input().type(u"AB C ");
    EXPECT_TRUE(sent.empty()) << "other keys send nothing";
    EXPECT_EQ(tab->cardTxt->text(), u"AB C ");
    input().clickOn(*tab->okBtn);
    // The blank at the end is still there: the number is sent untrimmed.
    EXPECT_EQ(sent, std::vector<std::string>{"assistentGetGiftCardEvent:[AB C ]"});
    // The click on the button took the focus away, so the field needs it back before Enter, key
    // 13, can count.
    input().clickOn(*tab->cardTxt);
    input().key(13);
    EXPECT_EQ(sent.size(), 2u) << "Enter sends too";
    EXPECT_EQ(tab->cardTxt->text(), u"AB C ") << "kept after sending";

    ui->openWindow(w, WindowName::ASSISTENT_ASSISTENT_TAB);
    advance(1000);
    EXPECT_EQ(tab->cardTxt->text(), u"");
}

TEST_F(AssistentWindowTest, AWindowDestroyedWithItsTabsBoundLeavesNoBindingOrChannelListener) {
    auto w = openedOn(WindowName::ASSISTENT_ASSISTENT_TAB);
    tasks(R"([{"task_id":1,"completes":0,"total":3}])");
    // A weak reference, so that the test itself does not keep the tab alive.
    rt::Weak<AssistentTab> tab(w->assistentTab());
    // The test's own reference goes first, or the window would outlive the drop of the singleton.
    w = nullptr;
    ui->closeWindow(Assistent::instance());
    rt::Singletons::drop<Assistent>();
    advance(1000);
    EXPECT_FALSE(tab.lock()) << "the tab went with the window";
    // Nothing is checked after this: the replies and the close are sent to see that no binding or
    // listener still reaches for the destroyed tab or window.
    tasks(R"([{"task_id":2,"completes":0,"total":3}])");
    points(R"({"today_activity":1})");
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        Constants::MN_ASSISTENT, rt::make<game::events::core::CloseEvent>(game::events::core::CloseEvent::CLOSE));
}

}  // namespace
