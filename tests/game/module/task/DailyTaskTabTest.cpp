// The task window's daily tab on the bundled Task.xml: the list order (completed, then rarity
// as a number from high to low) and the selected row (the last accepted one, else the first),
// the counter, the stars, the reward strip's item kinds, the buttons and warning by status and
// level, accepting with the replace question, giving up, handing in, the gold finish and the two
// refreshes through the pay panel, and the tab's start and reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/task/SubmitTaskEvent.h"
#include "game/events/task/daily/AcceptDailyTaskEvent.h"
#include "game/events/task/daily/CancelDailyTaskEvent.h"
#include "game/events/task/daily/GetDailyTaskListEvent.h"
#include "game/events/task/daily/RefreshDailyTaskListEvent.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/task/DailyTaskTab.h"
#include "game/module/task/TaskItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/task/DailyTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::common::Constants;
using game::components::Alert;
using game::module::task::DailyTaskTab;
using game::module::task::TaskItem;
using game::mvc::control::MvcEventDispatcher;
namespace ev = game::events::task;

// Runs a live tab against the daily model. SetUp installs layout, texts and item data, puts a tab
// on the screen and shows it; show() then feeds the model a JSON task list, and the tab's bindings
// redraw rows, buttons and texts. Clicks go through the input driver, and each listener turns the
// event it receives into a short string in sent, so a test compares exactly what was asked and in
// which order. Showing the tab already records an entry, so tests clear sent before the click they
// examine. Alerts and the pay panel need time to pass, which click() and answer() provide.
class DailyTaskTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/TaskView.swf", "TaskView");
        const std::string xml = testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Task.xml");
        // The layout must be in place before the tab is made further down, since the tab builds
        // its parts from it.
        Constants::UIC_TASK() = rt::XML::parse(rt::String::fromUtf8(xml));
        setText("110213", "Level {0} needed");
        setText("110215", "Finish the targets");
        setText("110319", "Replace?");
        setText("110311", "Finish");
        setText("110206", "Later");
        setText("110317", "Finish for {0} gold?");
        setText("110314", "Refresh for {0} gold?");
        setText("110316", "Refresh to the top?");
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
                "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        auto res = testsupport::JsonResource::install();
        // Chest 3 and stuff 4 are the item data set up here, before initStaticData() loads it. The
        // reward strip test names both ids.
        res->json[u"ItemStaticData"] =
            testsupport::json(R"({"chests": [{"item_id": 3, "name": "chest3"}], "stuffs": [{"item_id": 4, "name": "stuff4"}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // Level 20 meets the required level 1 that task() writes, so a task is held back by level
        // just where a test raises the requirement above 20.
        role()->level = 20;
        model()->total = 10;
        // With a total of 10 this makes the counter start from known numbers, and the flags below
        // start with the optional buttons and links off, so a test turns on just what it needs.
        model()->completed(0);
        model()->is_show_gold_btn = false;
        model()->is_show_refresh = model()->is_show_top = false;
        // cancel_old is part of the text, so "accept a daily" and "accept a daily cancel_old"
        // compare as different, and a flag set or missed by mistake fails the test.
        listen(ev::daily::AcceptDailyTaskEvent::EVENT_ID, [](rt::Event& e) {
            auto& a = static_cast<ev::daily::AcceptDailyTaskEvent&>(e);
            return "accept " + a.role_task_id.toUtf8() + " " + a.taskType.toUtf8() + (a.cancel_old ? " cancel_old" : "");
        });
        listen(ev::daily::CancelDailyTaskEvent::EVENT_ID, [](rt::Event& e) {
            return "cancel " + static_cast<ev::daily::CancelDailyTaskEvent&>(e).role_task_id.toUtf8();
        });
        listen(ev::SubmitTaskEvent::EVENT_ID, [](rt::Event& e) {
            auto& s = static_cast<ev::SubmitTaskEvent&>(e);
            return "submit " + s.role_task_id.toUtf8() + (s.is_use_gold ? " gold" : "");
        });
        listen(ev::daily::RefreshDailyTaskListEvent::EVENT_ID, [](rt::Event& e) {
            return std::string(static_cast<ev::daily::RefreshDailyTaskListEvent&>(e).get_top ? "refresh top" : "refresh");
        });
        // This listener sits on the MAIN dispatcher, while listen() uses MN_TASK. An entry "daily
        // list" therefore also proves which dispatcher carried the request.
        MvcEventDispatcher::getInstance(Constants::MAIN)
            ->addEventListener(ev::daily::GetDailyTaskListEvent::EVENT_ID, [this](rt::Event&) { sent.push_back("daily list"); });
        // The tab comes last: its start sends the list request at once, and a listener added after
        // show() would miss it.
        tab = rt::make<DailyTaskTab>();
        screen->addChild(tab);
        tab->show();
        advance(1000);
    }
    // The tab goes before the base fixture takes down what it stands on. The checks cover a test
    // that has already removed the tab and set the pointer to null.
    void TearDown() override {
        if (tab && tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    // Takes a plain function pointer, so a describer cannot capture anything and works from the
    // event alone. It casts the event without a check, which holds as long as the id and the event
    // class given to listen() belong together.
    void listen(const char16_t* type, std::string (*describe)(rt::Event&)) {
        MvcEventDispatcher::getInstance(Constants::MN_TASK)->addEventListener(type, [this, describe](rt::Event& e) {
            sent.push_back(describe(e));
        });
    }
    static const rt::Ref<game::vo::task::DailyTaskVO>& model() { return game::model::TaskModelLocator::getInstance()->daily; }
    // The JSON passes through the locator's getShowList() and the list's showList(), the real path
    // of a reply, so the order tests cover the sorting and not just the drawing.
    static void show(const std::string& tasks) {
        model()->taskList->showList(game::model::TaskModelLocator::getInstance()->getShowList(testsupport::json(tasks)));
    }
    // Joins JSON text without escaping, so the arguments must be valid inside JSON strings.
    // task_id is rare + 100: rarity 9 gives 109, and two tasks of equal rarity share it, which is
    // why the tests tell tasks apart by role_task_id. extra goes last, so a key repeated there,
    // such as require_min_level, takes effect over the one written before it.
    static std::string task(const std::string& id, const std::string& status, std::int64_t rare, const std::string& extra = "") {
        return R"({"role_task_id":")" + id + R"(","task_id":)" + std::to_string(rare + 100) + R"(,"title":"T)" + id +
               R"(","status":")" + status + R"(","rare":)" + std::to_string(rare) + R"(,"require_min_level":1)" +
               (extra.empty() ? "" : "," + extra) + "}";
    }
    rt::Ref<TaskItem> row(int i) const { return rt::as<TaskItem>(tab->list()->getChildAt(i)); }
    // Reads the ids from the drawn rows and not from the model, joined by blanks as in "d b a c",
    // so a row that is missing or out of place shows up.
    std::string order() const {
        std::string out;
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            out += (i ? " " : "") + row(i)->data().as<game::vo::task::TaskSimpleVO>()->role_task_id.toUtf8();
        return out;
    }
    std::string selected() const {
        const auto t = model()->selectedTask();
        return t ? t->role_task_id.toUtf8() : "none";
    }
    // Searches from the top child down, so the newest alert is found first. Null means that
    // nothing was asked, which the accept test relies on.
    rt::Ref<Alert> lastAlert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    // Finds the button by its label, so callers need not know the order of the buttons. A failed
    // ASSERT leaves just this helper, not the calling test. It returns right after the click
    // because the click can close the alert whose children the loop walks.
    void answer(const rt::Ref<Alert>& alert, const rt::String& label) {
        ASSERT_TRUE(alert);
        for (std::int32_t i = 0; i < alert->flagCont()->numChildren(); ++i) {
            auto button = rt::as<game::components::Button>(alert->flagCont()->getChildAt(i));
            if (button && button->label() == label) {
                input().clickOn(*button);
                // Gives the answered alert time to go, so the next lastAlert() does not pick it
                // up.
                advance(1000);
                return;
            }
        }
        ADD_FAILURE() << "no button " << label.toUtf8();
    }
    void click(const rt::Ref<rt::DisplayObject>& target) {
        ASSERT_TRUE(target);
        input().clickOn(*target);
        advance(1000);
    }
    rt::Ref<DailyTaskTab> tab;
    std::vector<std::string> sent;
};

TEST_F(DailyTaskTabTest, TheListPutsCompletedTasksFirstThenTheHigherRarityAndSelectsTheAcceptedTask) {
    EXPECT_EQ(sent, std::vector<std::string>{"daily list"}) << "the start asks on \"main\"";
    EXPECT_TRUE(game::common::Common::dailyTaskTabIsOpen());
    struct Case {
        const char* name;
        std::string tasks, order, selected;
    };
    // Rarities 9 and 10 separate a number order from a text order, in which "9" would rank above
    // "10". In the first case d leads with rarity 2 because it is completed, then 10, 9 and 0
    // follow: d b a c. In the second, a and c are both accepted; the rows run b a c, and the
    // selection is c, not the first row b.
    const Case cases[] = {
        {"rarity as a number, none accepted",
         "[" + task("a", "AVAILABLE", 9) + "," + task("b", "AVAILABLE", 10) + "," + task("c", "AVAILABLE", 0) + "," +
             task("d", "COMPLETED", 2) + "]",
         "d b a c", "d"},
        {"the last accepted task",
         "[" + task("a", "ACCEPT", 9) + "," + task("b", "AVAILABLE", 10) + "," + task("c", "ACCEPT", 0) + "]", "b a c", "c"},
        {"one accepted task", "[" + task("a", "AVAILABLE", 3) + "," + task("b", "ACCEPT", 4) + "]", "b a", "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.tasks);
        EXPECT_EQ(order(), c.order);
        EXPECT_EQ(selected(), c.selected);
    }
    // The empty list follows a filled one, so "none" shows that the former selection is dropped.
    show("[]");
    EXPECT_EQ(selected(), "none");
    EXPECT_FALSE(tab->isHaveDailyTask());
}

TEST_F(DailyTaskTabTest, TheCounterShowsTheTasksLeftNeverBelowZero) {
    // With 10 in total, 7 done leaves 3, and 12 done must read 0: the count is unsigned, so a
    // plain 10 - 12 would wrap to a huge number.
    for (const auto& [completed, text] : std::vector<std::pair<std::uint32_t, std::u16string>>{
             {7, u"3 / 10"}, {0, u"10 / 10"}, {10, u"0 / 10"}, {12, u"0 / 10"}}) {
        // No list is shown here; the setter alone must reach the text through the tab's binding.
        model()->completed(completed);
        EXPECT_EQ(tab->frequencyText->text(), text);
    }
}

TEST_F(DailyTaskTabTest, TheStarsAndTheRewardStripFollowTheSelectedTask) {
    // Three rewards give three children, but not one each: the coins draw a background and an
    // amount, the chest draws one picture and the stuff draws nothing.
    show("[" + task("a", "AVAILABLE", 3, R"("rewards":{"changes":[{"type":"COINS","amount":10,"title":"Coins"},)"
                                         R"({"type":"CHEST","id":3},{"type":"STUFF","id":4}]})") + "]");
    const auto stars = tab->starContainer();
    ASSERT_EQ(stars->numChildren(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stars->getChildAt(i)->x(), 20.0 * i);  // the bundled step: ten fit the frame
    std::vector<std::string> names;
    for (int i = 0; i < tab->rewardIcon->numChildren(); ++i) names.push_back(tab->rewardIcon->getChildAt(i)->name().toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"rewardBg", "numtxt", "pic50"})) << "no cell for a stuff here";
    EXPECT_TRUE(tab->acceptBtn->visible()) << "the buttons follow the strip";
    // A task with rarity 0 and no rewards comes after one with both, so stars or cells left over
    // from the first would be counted.
    show("[" + task("b", "AVAILABLE", 0) + "]");
    EXPECT_EQ(stars->numChildren(), 0);
    EXPECT_EQ(tab->rewardIcon->numChildren(), 0);
}

// The values sit on the edges. 0 draws nothing, 10 just fills the row, and 2147483648 is one above
// the largest signed 32-bit number, so a count kept as signed would turn negative and draw no
// stars instead of ten.
TEST_F(DailyTaskTabTest, ARarityFromTheReplyShowsNoMoreStarsThanTheRowHolds) {
    // -1 reads as 4294967295.
    for (const auto& [rare, stars] : std::vector<std::pair<std::int64_t, int>>{{-1, 10}, {0, 0}, {10, 10}, {2147483648, 10}}) {
        show("[" + task("a", "AVAILABLE", rare) + "]");
        EXPECT_EQ(tab->starContainer()->numChildren(), stars) << rare;
    }
}

TEST_F(DailyTaskTabTest, TheButtonsAndWarningFollowTheStatusTheLevelAndTheGoldFlag) {
    struct Case {
        const char* name;
        std::string task;
        bool gold;
        bool accept, submit, cancelTask, goldBtn, turnIn;
        const char16_t* warning;
    };
    // The gold flag is on for the available, completed and unavailable tasks as well, where the
    // gold button must stay hidden: it needs an accepted task too. A paid task swaps the warning
    // for the turn-in button, and a completed one can still be given up.
    const Case cases[] = {
        {"available", task("a", "AVAILABLE", 1), true, true, false, false, false, false, u""},
        {"completed", task("a", "COMPLETED", 1), true, false, true, true, false, false, u""},
        {"accepted", task("a", "ACCEPT", 1), false, false, false, true, false, false, u"Finish the targets"},
        {"accepted, gold finish", task("a", "ACCEPT", 1), true, false, false, true, true, false, u"Finish the targets"},
        {"accepted, paid", task("a", "ACCEPT", 1, R"("is_require_paid":true)"), false, false, false, true, false, true, u""},
        {"another status", task("a", "UNAVAILABLE", 1), true, false, false, false, false, false, u"Finish the targets"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before show(), so that the redraw caused by the new list sees the flag.
        model()->is_show_gold_btn = c.gold;
        show("[" + c.task + "]");
        EXPECT_EQ(tab->acceptBtn->visible(), c.accept);
        EXPECT_EQ(tab->submitBtn->visible(), c.submit);
        EXPECT_EQ(tab->cancelTaskBtn->visible(), c.cancelTask);
        EXPECT_EQ(tab->goldBtn->visible(), c.goldBtn);
        EXPECT_EQ(tab->turnInBtn->visible(), c.turnIn);
        EXPECT_EQ(tab->woringText->text(), c.warning);
    }
    // Level 30 in extra overrides the 1 from task(), and the role is at 20. The gold flag is still
    // on from the last case, so the hidden gold button is due to the level. The give-up button is
    // not part of this check.
    show("[" + task("a", "ACCEPT", 1, R"("require_min_level":30)") + "]");
    EXPECT_EQ(tab->woringText->text(), u"Level 30 needed");
    for (const auto& b : {tab->acceptBtn, tab->submitBtn, tab->goldBtn, tab->turnInBtn}) EXPECT_FALSE(b->visible());
}

TEST_F(DailyTaskTabTest, TheRefreshLinksShowAsTheModelSays) {
    // The two flags are opposite in both rounds, so links wired to each other's flag would fail.
    for (const bool on : {true, false}) {
        model()->is_show_refresh = on;
        model()->is_show_top = !on;
        show("[" + task("a", "AVAILABLE", 1) + "]");
        EXPECT_EQ(tab->refreshBtn->visible(), on);
        EXPECT_EQ(tab->toTopBtn->visible(), !on);
    }
}

TEST_F(DailyTaskTabTest, AcceptingWhileAnotherTaskIsAcceptedAsksAndDropsTheOldOne) {
    // With nothing accepted the first row is selected, and a leads with rarity 9, so the button
    // acts on a.
    show("[" + task("a", "AVAILABLE", 9) + "," + task("b", "AVAILABLE", 3) + "]");
    sent.clear();
    click(tab->acceptBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"accept a daily"}) << "nothing accepted: at once";
    EXPECT_FALSE(lastAlert());

    show("[" + task("a", "AVAILABLE", 9) + "," + task("b", "ACCEPT", 3) + "]");
    ASSERT_EQ(selected(), "b");
    // The new list selects the accepted b. Selecting a by a click makes the selected and the
    // accepted task differ, which is the state in which the question appears.
    click(row(0));
    ASSERT_EQ(selected(), "a");
    // Cancel goes first and must send nothing. The events are merely recorded and no new list
    // comes, so b stays accepted and the second round can ask again.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        sent.clear();
        click(tab->acceptBtn);
        const auto alert = lastAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), u"Replace?");
        EXPECT_TRUE(sent.empty()) << "asks first";
        answer(alert, ok ? Alert::OK() : Alert::CANCEL());
        EXPECT_EQ(sent, ok ? std::vector<std::string>{"accept a daily cancel_old"} : std::vector<std::string>{});
    }
}

TEST_F(DailyTaskTabTest, GivingUpAndHandingInSendAtOnceTheGoldFinishAsksWithThePrice) {
    model()->is_show_gold_btn = true;
    show("[" + task("a", "ACCEPT", 2, R"("price":35)") + "]");
    sent.clear();
    click(tab->cancelTaskBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"cancel a"});

    // Taken before the first question, whose buttons read Finish and Later in place of the usual
    // labels. Comparing after both answers shows that neither leaves the changed label behind for
    // later alerts.
    const rt::String ok = Alert::OK();
    for (const bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "finish" : "later");
        sent.clear();
        click(tab->goldBtn);
        const auto alert = lastAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), u"Finish for 35 gold?");
        answer(alert, finish ? u"Finish" : u"Later");
        EXPECT_EQ(sent, finish ? std::vector<std::string>{"submit a gold"} : std::vector<std::string>{});
        EXPECT_EQ(Alert::OK(), ok) << "the labels are restored";
    }

    // A fresh list replaces the accepted task by a completed one, whose hand-in sends at once and
    // without the gold mark.
    show("[" + task("c", "COMPLETED", 2) + "]");
    sent.clear();
    click(tab->submitBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"submit c"});
}

TEST_F(DailyTaskTabTest, TheRefreshHonoursTheAutoBuySettingTheRefreshToTheTopAlwaysAsks) {
    using game::module::PayPanel;
    using game::module::gameUI::setting::AutoBuySettingManager;
    // The prices differ, so a question built with the wrong one would read 50 instead of 10.
    model()->refreshPrice = 10;
    model()->get_top_price = 50;
    model()->is_show_refresh = model()->is_show_top = true;
    show("[" + task("a", "AVAILABLE", 2) + "]");
    sent.clear();
    click(tab->refreshBtn);
    // exists() stands first so that existing() is not used before a panel has been made.
    ASSERT_TRUE(PayPanel::exists() && PayPanel::existing()->isShow());
    EXPECT_EQ(PayPanel::existing()->infoText->text(), u"Refresh for 10 gold?");
    EXPECT_TRUE(sent.empty());
    click(PayPanel::existing()->okBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"refresh"});

    // Turned on after the plain question has been checked, and left on for the refresh to the top.
    // That makes the last part meaningful: the setting is active and the panel must still ask.
    AutoBuySettingManager::getInstance()->setAutoSetting(AutoBuySettingManager::DAILY_TASK, AutoBuySettingManager::FUNCTION, true);
    sent.clear();
    click(tab->refreshBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"refresh"}) << "confirmed at once";
    EXPECT_FALSE(PayPanel::existing()->isShow());

    sent.clear();
    click(tab->toTopBtn);
    ASSERT_TRUE(PayPanel::existing()->isShow()) << "the refresh to the top always asks";
    EXPECT_EQ(PayPanel::existing()->infoText->text(), u"Refresh to the top?");
    EXPECT_TRUE(sent.empty());
    click(PayPanel::existing()->okBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"refresh top"});
}

TEST_F(DailyTaskTabTest, HiddenTheTabClearsTheSelectionAndStillFollowsTheModel) {
    show("[" + task("a", "ACCEPT", 2) + "]");
    ASSERT_EQ(selected(), "a");
    tab->hide();
    advance(1000);
    EXPECT_FALSE(game::common::Common::dailyTaskTabIsOpen());
    EXPECT_EQ(selected(), "none");
    EXPECT_EQ(tab->list()->numChildren(), 0);
    EXPECT_EQ(tab->nameText->text(), u"");
    // Set while the tab is hidden: 10 - 4 gives 6, so the counter is already right when the tab
    // comes back.
    model()->completed(4);
    EXPECT_EQ(tab->frequencyText->text(), u"6 / 10") << "the bindings stay while hidden";
    sent.clear();
    // A second show must ask for the list again, since hiding has emptied it.
    tab->show();
    advance(1000);
    EXPECT_EQ(sent, std::vector<std::string>{"daily list"});
}

TEST_F(DailyTaskTabTest, DestroyedWhileShownTheTabLeavesNoBindingBehind) {
    show("[" + task("a", "ACCEPT", 2) + "]");
    // Only a weak reference remains once the screen and the member let go. If a binding owned the
    // tab, expired() would be false.
    const rt::Weak<DailyTaskTab> gone = tab;
    screen->removeChild(tab);
    tab = nullptr;
    EXPECT_TRUE(gone.expired());
    // Clears the selection first. A tab still bound would select the accepted b from the next
    // list, so "none" at the end means that nobody reacted.
    model()->selectedTask(nullptr);
    show("[" + task("b", "ACCEPT", 2) + "]");
    model()->completed(3);
    EXPECT_EQ(selected(), "none") << "no binding of the gone tab selects";
}

}  // namespace
