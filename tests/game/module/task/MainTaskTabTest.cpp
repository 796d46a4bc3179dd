// The task window's main tab and its rows on the bundled Task.xml: the list order (level met,
// completed, type), an empty list, the buttons and warning by status and level, the hand-in
// point, the targets joined for the link conversion, the rows' colours, marks and rarity, the
// reward strip, the peerages alert below level 70 and the guide's pulse of accepted tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/task/MainTaskTab.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/module/task/TaskItem.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Array.h"
#include "rt/ColorTransform.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/TempDir.h"
#include "support/MarkupTexts.h"

namespace {

using game::common::Constants;
using game::module::task::MainTaskTab;
using game::module::task::TaskItem;

// Keeps a live main tab on the screen and feeds it through the task model. show() turns JSON into
// a sorted list, and the bindings draw the rows, select a task and fill the detail, which the
// tests read back from the display objects. The role's level and the guide's task live in the main
// model and are set before the list is shown, because the fill decides by them on order, warnings,
// the peerages question and the pulse. Some of that state lasts for one opening of the tab, so
// tests hide and show it again to start anew.
class MainTaskTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineContentLibrary("assets/swf/TaskView.swf", "TaskView");
        const std::string xml = testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Task.xml");
        // Set before the tab is made, since the tab takes its layout from here.
        Constants::UIC_TASK() = rt::XML::parse(rt::String::fromUtf8(xml));
        setText("110213", "Level {0} needed");
        setText("110215", "Finish the targets");
        setText("110216", "Not now");
        setText("410011", "No task: peerages?");
        setText("110217", "Peerages");
        setText("110206", "Later");
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
                "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        auto res = testsupport::JsonResource::install();
        // Only chest 3 and stuff 4 exist in this data. The reward strip test also names a chest
        // 99, which must find nothing.
        res->json[u"ItemStaticData"] =
            testsupport::json(R"({"chests": [{"item_id": 3, "name": "chest3"}], "stuffs": [{"item_id": 4, "name": "stuff4"}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // Level 20 meets the level 1 used by most tasks here and fails 21 and 30. Guide task 0
        // means that no guide runs, so rows do not pulse unless a test asks for it.
        level(20);
        guideTask(0);
        tab = rt::make<MainTaskTab>();
        screen->addChild(tab);
        tab->show();
        advance(1000);  // the show effect; then the tab listens to its list and buttons
    }
    // The tab is released while the fixture's screen still stands. The checks allow for the test
    // that destroys the tab itself.
    void TearDown() override {
        if (tab && tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        WindowFixture::TearDown();
    }
    // Makes a role only when there is none and otherwise changes the level of the present one.
    // Tests call show() afterwards so that the list is judged by the new level.
    static void level(std::uint32_t l) {
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
        main->role()->level = l;
    }
    static void guideTask(std::int32_t id) { game::model::MainModelLocator::getInstance()->main->taskID(id); }
    // The alerts on the top layer, oldest first.
    std::vector<rt::Ref<game::components::Alert>> alerts() const {
        std::vector<rt::Ref<game::components::Alert>> out;
        // Walks from the bottom child up, so back() is the newest alert.
        for (int i = 0; i < ui->topLayer->numChildren(); ++i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) out.push_back(a);
        return out;
    }
    // Clicks the button with this label and returns at once, without letting time pass. A caller
    // that counts the alerts afterwards must call advance() first.
    void answer(const rt::Ref<game::components::Alert>& alert, const rt::String& label) {
        for (std::int32_t i = 0; i < alert->flagCont()->numChildren(); ++i) {
            auto button = rt::as<game::components::Button>(alert->flagCont()->getChildAt(i));
            if (button && button->label() == label) {
                input().clickOn(*button);
                return;
            }
        }
        ADD_FAILURE() << "no button " << label.toUtf8();
    }
    static const rt::Ref<game::vo::task::MainTaskVO>& model() { return game::model::TaskModelLocator::getInstance()->main; }
    static void show(const std::string& tasks) {
        // Puts the index back to the first row, so a row chosen under the former list does not
        // carry over into the new one.
        model()->taskList->selectedIndex(0);
        model()->taskList->showList(game::model::TaskModelLocator::getInstance()->getShowList(testsupport::json(tasks)));
    }
    // Joins JSON text without escaping. Task 3 becomes role_task_id "r3", task_id 3 and title
    // "T3"; extra is added at the end, after a comma of its own.
    static std::string task(int id, const std::string& status, int minLevel, const std::string& extra = "") {
        return R"({"role_task_id":"r)" + std::to_string(id) + R"(","task_id":)" + std::to_string(id) + R"(,"title":"T)" +
               std::to_string(id) + R"(","status":")" + status + R"(","require_min_level":)" + std::to_string(minLevel) +
               (extra.empty() ? "" : "," + extra) + "}";
    }
    rt::Ref<TaskItem> row(int i) const { return rt::as<TaskItem>(tab->list()->getChildAt(i)); }
    rt::Ref<MainTaskTab> tab;
};

TEST_F(MainTaskTabTest, TheListPutsTasksOfTheRoleLevelFirstThenCompletedThenByType) {
    // Task 1 needs level 30 against the role's 20 and goes last although it is given first. Of the
    // other three the completed 3 leads, and 4 comes before 2 because its name contains QM: 3421.
    show("[" + task(1, "AVAILABLE", 30) + "," + task(2, "AVAILABLE", 1, R"("name":"x")") + "," +
         task(3, "COMPLETED", 1, R"("name":"x")") + "," + task(4, "AVAILABLE", 1, R"("name":"xQMy")") + "]");
    std::string order;
    // The ids are joined without a separator, which is clear only while they have one digit.
    for (int i = 0; i < tab->list()->numChildren(); ++i) order += std::to_string(row(i)->data().as<game::vo::task::TaskSimpleVO>()->task_id);
    EXPECT_EQ(order, "3421");
    ASSERT_TRUE(model()->selectedTask());
    EXPECT_EQ(model()->selectedTask()->task_id, 3u) << "the first row is selected";
    EXPECT_EQ(row(0)->name(), u"taskItem0");
}

TEST_F(MainTaskTabTest, AnEmptyListSelectsNothingAndLeavesTheDetailEmpty) {
    // A filled list comes first, so the empty one has a selection, a name and a visible button to
    // clear.
    show("[" + task(1, "COMPLETED", 1) + "]");
    ASSERT_TRUE(model()->selectedTask());
    show("[]");
    EXPECT_FALSE(model()->selectedTask());
    EXPECT_EQ(tab->nameText->text(), u"");
    EXPECT_FALSE(tab->submitBtn->visible());
    EXPECT_FALSE(tab->getSubmitBtnPoint());
}

TEST_F(MainTaskTabTest, TheButtonsAndWarningFollowTheStatusAndTheLevel) {
    struct Case {
        const char* name;
        std::string task;
        bool accept, submit, submitEnabled, turnIn;
        const char16_t* warning;
    };
    // An accepted task shows the hand-in button disabled; being paid adds the turn-in button and
    // removes the warning but does not enable it. The level outranks the status: a completed task
    // for level 21 shows no button to a role at 20.
    const Case cases[] = {
        {"available", task(1, "AVAILABLE", 1), true, false, false, false, u""},
        {"completed", task(1, "COMPLETED", 1), false, true, true, false, u""},
        {"accepted", task(1, "ACCEPT", 1), false, true, false, false, u"Finish the targets"},
        {"accepted, paid", task(1, "ACCEPT", 1, R"("is_require_paid":true)"), false, true, false, true, u""},
        {"above the level", task(1, "COMPLETED", 21), false, false, false, false, u"Level 21 needed"},
        {"another status", task(1, "UNAVAILABLE", 1), false, false, false, false, u"Not now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show("[" + c.task + "]");
        EXPECT_EQ(tab->acceptBtn->visible(), c.accept);
        EXPECT_EQ(tab->submitBtn->visible(), c.submit);
        // Compared only where the button is shown, since the enabled state of a hidden button says
        // nothing.
        if (c.submit) { EXPECT_EQ(tab->submitBtn->enabled(), c.submitEnabled); }
        EXPECT_EQ(tab->turnInBtn->visible(), c.turnIn);
        EXPECT_EQ(tab->woringText->text(), c.warning);
        // The point exists only for a button that is both visible and enabled, so the merely
        // accepted tasks give none.
        EXPECT_EQ(static_cast<bool>(tab->getSubmitBtnPoint()), c.submit && c.submitEnabled);
    }
}

TEST_F(MainTaskTabTest, TheTargetsAreJoinedWithoutSeparatorForTheLinkConversion) {
    show("[" + task(1, "ACCEPT", 1, R"("targets":[{"text":"X"},{"text":"Y"},{"text":"Z"}])") + "]");
    EXPECT_EQ(tab->targetText->text(), u"XYZ");
}

TEST_F(MainTaskTabTest, ATargetFromTheReplyShowsAsWritten) {
    for (const char* text : testsupport::kMarkupTexts) {
        // The texts go into the JSON as they are, so each must be valid inside a JSON string
        // without escaping.
        show("[" + task(1, "ACCEPT", 1, R"("targets":[{"text":")" + std::string(text) + R"("}])") + "]");
        // The qualified call reads the text of the base field, whatever a derived class's text()
        // would return.
        EXPECT_EQ(tab->targetText->rt::TextField::text(), rt::String::fromUtf8(text));
    }
}

TEST_F(MainTaskTabTest, RowsColourTheTitleByRarityAndMarkTheirStatus) {
    // Tasks 2 and 3 share rarity 2, so the grey title of 3 can come only from its level, 30
    // against 20. It is accepted as well, yet shows no mark for that.
    show("[" + task(1, "ACCEPT", 1, R"("rare":7)") + "," + task(2, "COMPLETED", 1, R"("rare":2)") + "," +
         task(3, "ACCEPT", 30, R"("rare":2)") + "]");
    ASSERT_EQ(tab->list()->numChildren(), 3);
    // Checks the parts of each row first, because the comparisons below dereference them.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(row(i)->ask && row(i)->cross && row(i)->nameText);
    // The list is sorted when shown, so the rows are looked up by task and not by the order in the
    // JSON.
    const auto byId = [&](std::uint32_t id) -> rt::Ref<TaskItem> {
        for (int i = 0; i < 3; ++i)
            if (row(i)->data().as<game::vo::task::TaskSimpleVO>()->task_id == id) return row(i);
        return nullptr;
    };
    EXPECT_EQ(byId(1)->nameText->textColor(), 0xFFFFFFu);
    EXPECT_TRUE(byId(1)->ask->visible());
    EXPECT_FALSE(byId(1)->cross->visible());
    EXPECT_EQ(byId(2)->nameText->textColor(), 0x36C411u);
    EXPECT_TRUE(byId(2)->cross->visible());
    EXPECT_FALSE(byId(2)->ask->visible());
    EXPECT_EQ(byId(3)->nameText->textColor(), 0x666666u) << "above the role's level";
    EXPECT_FALSE(byId(3)->ask->visible());
    EXPECT_FALSE(byId(3)->cross->visible());
}

TEST_F(MainTaskTabTest, RowsShowTheRarityMarkOnlyForARarity) {
    // The QM in its name moves task 2 ahead of task 1, so row 0 is the one with a rarity.
    show("[" + task(1, "AVAILABLE", 1, R"("rare":0)") + "," + task(2, "AVAILABLE", 1, R"("rare":3,"name":"QM")") + "]");
    ASSERT_EQ(tab->list()->numChildren(), 2);
    ASSERT_TRUE(row(0)->star && row(1)->star);
    EXPECT_EQ(row(0)->data().as<game::vo::task::TaskSimpleVO>()->task_id, 2u);
    EXPECT_TRUE(row(0)->star->visible());
    const auto& number = row(0)->star->numberTxt;  // a stand-in where the library lacks the clip
    EXPECT_EQ(game::ui::Layout::isStandIn(number) ? 4 : number->currentFrame(), 4) << "frame n + 1 shows n";
    EXPECT_FALSE(row(1)->star->visible()) << "rarity 0";
}

TEST_F(MainTaskTabTest, TheRewardStripDrawsResourcesAndKnownItemsAndSkipsTheRest) {
    // A resource, a miracle (a resource too), a chest and a stuff from the static data, a kind
    // without a cell and a chest missing from the static data.
    show("[" + task(1, "ACCEPT", 1, R"("rewards":{"changes":[{"type":"COINS","amount":100,"title":"Coins"},)"
                                    R"({"type":"MIRACLE","amount":5,"title":"Miracle"},{"type":"CHEST","id":3},)"
                                    R"({"type":"STUFF","id":4},{"type":"BOOK","id":1},{"type":"CHEST","id":99}]})") + "]");
    ASSERT_TRUE(tab->rewardIcon);
    std::vector<std::string> names;
    for (int i = 0; i < tab->rewardIcon->numChildren(); ++i) names.push_back(tab->rewardIcon->getChildAt(i)->name().toUtf8());
    // Coins and miracle give a background and an amount each, chest 3 and stuff 4 a picture each,
    // the book and chest 99 nothing: 2 + 2 + 1 + 1 makes six.
    EXPECT_EQ(names, (std::vector<std::string>{"rewardBg", "numtxt", "rewardBg", "numtxt", "pic50", "pic50"}));
    // Stops here on a wrong count, since the positions below read children up to index 5.
    ASSERT_EQ(names.size(), 6u);
    const auto at = [&](int i) { return tab->rewardIcon->getChildAt(i); };
    EXPECT_EQ(at(0)->x(), 0);
    EXPECT_EQ(at(1)->x(), 0);
    // The position is cut to a whole number: an amount 33.6 wide would put the next cell at 43,
    // not 43.6. The amount itself starts at 0, so its width is all that counts.
    EXPECT_EQ(at(2)->x(), static_cast<double>(static_cast<int>(at(1)->width() + 10))) << "the next cell 10 after the amount";
    // Picture cells stand a fixed 60 apart, unlike the resources, whose step follows the width of
    // the amount.
    EXPECT_EQ(at(5)->x() - at(4)->x(), 60);
    // Compares the classes, which shows that the cell carries a chest item; the tip below then
    // confirms the id.
    EXPECT_EQ(rt::as<game::module::gameUI::Pic50>(at(4))->data.as<rt::Object>()->classInfo().name(),
              game::common::StaticData::getInstance()->getItemData(u"CHEST", rt::Value(3))->classInfo().name());
    using game::module::gameUI::ItemTipPanel;
    // Sent straight to the cell, without the input driver, so the check does not depend on where
    // the cell lies on the screen.
    at(4)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    ASSERT_TRUE(ItemTipPanel::existing()) << "the item's tip";
    const auto shown = ItemTipPanel::existing()->obj.as<game::vo::item::ItemBasicVO>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->item_id, 3u);
    at(4)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    EXPECT_TRUE(tab->submitBtn->visible()) << "the buttons come after the strip";
    EXPECT_EQ(tab->woringText->text(), u"Finish the targets");
    // The second task has no rewards key at all, and the six children of the first must still go.
    show("[" + task(2, "AVAILABLE", 1) + "]");
    EXPECT_EQ(tab->rewardIcon->numChildren(), 0) << "a task without rewards empties the strip";
}

TEST_F(MainTaskTabTest, WithoutADoableTaskBelowLevel70AnAlertProposesThePeerages) {
    // Levels 80 and 75 are out of reach for a role at 70 as well as at 69, so the same list serves
    // both sides of the limit.
    const std::string above = "[" + task(1, "AVAILABLE", 80) + "," + task(2, "ACCEPT", 75) + "]";
    level(70);
    show(above);
    EXPECT_TRUE(alerts().empty()) << "level 70";
    EXPECT_NE(game::components::Alert::OK(), u"Peerages") << "the labels stay";
    // Empties the list before the level drops, so that the next non-empty list alone can bring up
    // the question.
    show("[]");
    level(69);
    show("[]");
    EXPECT_TRUE(alerts().empty()) << "an empty list asks nothing";
    // The level is met here, so the question must come from the status.
    show("[" + task(3, "UNAVAILABLE", 1) + "]");
    ASSERT_EQ(alerts().size(), 1u) << "an unavailable task cannot be done";
    // The refusing answer must open nothing and still put the usual labels back.
    answer(alerts().back(), u"Later");
    advance(1000);
    EXPECT_TRUE(ui->opened.empty());
    EXPECT_NE(game::components::Alert::OK(), u"Peerages") << "the labels are restored";
    // Tasks beyond the level ask as an unavailable one does, now that the role is below 70.
    show(above);
    ASSERT_FALSE(alerts().empty());
    const auto alert = alerts().back();
    EXPECT_EQ(alert->message(), u"No task: peerages?");
    answer(alert, u"Peerages");
    EXPECT_EQ(ui->opened, std::vector<std::string>{"showGovernor:peeragesTab"});
    // Level 69 against a role at 69: an equal level counts as met, so this task can be done.
    show("[" + task(4, "AVAILABLE", 69) + "]");
    // Lets the answered alert leave first; any alert found after that would be a new one.
    advance(1000);
    EXPECT_TRUE(alerts().empty()) << "a task at the role's level";
}

// The peerage question of the bundled tables: its buttons read what they do, and Cancel opens
// nothing.
TEST_F(MainTaskTabTest, ThePeerageQuestionsButtonsReadInBothLanguages) {
    struct Case {
        const char *language, *ok, *cancel;
    };
    level(69);
    for (const auto& [language, ok, cancel] : {Case{"en", "Go to peerages", "Cancel"}, Case{"zh_cn", "前往爵位", "取消"}}) {
        SCOPED_TRACE(language);
        // Replaces the short texts from SetUp by the bundled ones of this language before the
        // question is built, since the buttons take their labels from these ids.
        for (const char* id : {"110217", "110206", "410011"}) setText(id, testsupport::bundledText(language, id));
        // Each round passes through an empty list, so the second language starts from the same
        // state as the first.
        show("[]");
        show("[" + task(3, "UNAVAILABLE", 1) + "]");
        // The button that leads on comes first and the refusing one second; the click below uses
        // index 1.
        const auto buttons = alertButtons();
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->label().toUtf8(), ok);
        EXPECT_EQ(buttons[1]->label().toUtf8(), cancel);
        input().clickOn(*buttons[1]);
        // The alert must be gone before the next round, which expects exactly two buttons.
        advance(1000);
        EXPECT_TRUE(ui->opened.empty());
    }
}

TEST_F(MainTaskTabTest, WhileTheGuideRunsItsTasksTheOtherAcceptedTasksPulse) {
    // Joins the ids of the pulsing rows in list order, so "58" means the tasks 5 and 8.
    const auto pulsing = [&] {
        std::string ids;
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (row(i)->isPulsing()) ids += std::to_string(row(i)->data().as<game::vo::task::TaskSimpleVO>()->task_id);
        return ids;
    };
    const auto rowOf = [&](std::uint32_t id) -> rt::Ref<TaskItem> {
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (row(i)->data().as<game::vo::task::TaskSimpleVO>()->task_id == id) return row(i);
        return nullptr;
    };
    // Closes and opens the tab, giving both effects time to end. Whether the rows may pulse is
    // settled anew with each opening, which is what the later steps depend on.
    const auto reopen = [&] {
        tab->hide();
        advance(1000);
        tab->show();
        advance(1000);
    };
    // The completed 7 leads and gets the selection, so no accepted task is selected at the start;
    // selecting one other than 310 would end the pulse.
    const std::string tasks = "[" + task(7, "COMPLETED", 1) + "," + task(5, "ACCEPT", 1) + "," + task(310, "ACCEPT", 1) + "," +
                              task(6, "AVAILABLE", 1) + "," + task(8, "ACCEPT", 1) + "]";
    guideTask(283);
    show(tasks);
    EXPECT_EQ(pulsing(), "58") << "the accepted tasks but 310";
    const auto five = rowOf(5);
    ASSERT_TRUE(five && five->nameText);
    // Stops in the middle of the pulse, where the glow is partly visible and its alpha above 0.
    advance(500);
    const auto filters = five->nameText->filters();
    // A single filter in the pulse's colour: while the row pulses, the glow takes the place of the
    // configured stroke.
    ASSERT_EQ(filters->length(), 1);
    const auto glow = filters->get(0).as<rt::GlowFilter>();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color, 0xFCFF00u);
    EXPECT_GT(glow->alpha, 0);

    // Task 310 is accepted but exempt, both from pulsing and from ending the pulse of the others.
    input().clickOn(*rowOf(310));
    EXPECT_EQ(model()->selectedTask()->task_id, 310u);
    EXPECT_EQ(pulsing(), "58") << "selecting task 310 keeps the pulse";
    // Selecting task 5 stops task 8 as well, not just the row that was clicked.
    input().clickOn(*five);
    EXPECT_EQ(model()->selectedTask()->task_id, 5u);
    EXPECT_EQ(pulsing(), "") << "another accepted task stops it";
    const auto after = five->nameText->filters();
    ASSERT_EQ(after->length(), 1) << "only the stroke";
    EXPECT_EQ(after->get(0).as<rt::GlowFilter>()->color, 0x000000u);
    // A multiplier of 1 and an offset of 0 leave the colour as it is, so no tint from the pulse
    // stays on the title.
    EXPECT_EQ(five->nameText->colorTransform().redMultiplier, 1);
    EXPECT_EQ(five->nameText->colorTransform().redOffset, 0);
    // The guide task is still 283, yet a new fill does not bring back a pulse that a selection has
    // ended.
    show(tasks);
    EXPECT_EQ(pulsing(), "") << "stopped until the tab starts again";

    reopen();
    // Task 310 as guide task lets the others pulse just as 283 does.
    guideTask(310);
    show(tasks);
    EXPECT_EQ(pulsing(), "58") << "again after a new start";
    reopen();
    EXPECT_EQ(tab->list()->numChildren(), 0);
    // This opening begins with a fill without a guide task. Setting 283 afterwards and filling
    // again must not start the pulse, so the order of these two fills matters.
    guideTask(0);
    show(tasks);
    EXPECT_EQ(pulsing(), "") << "no guide task";
    guideTask(283);
    show(tasks);
    EXPECT_EQ(pulsing(), "") << "a fill without the guide task ends it for this opening";
}

TEST_F(MainTaskTabTest, ARowThatNeverPulsedStopsCleanly) {
    show("[" + task(1, "AVAILABLE", 1) + "]");
    const auto r = row(0);
    // Replaces the configured filters by a plain glow, so the black stroke found afterwards must
    // have been put back by tweenStop().
    r->nameText->setFilters(rt::make<rt::Array>(std::vector<rt::Value>{rt::Value(rt::make<rt::GlowFilter>())}));
    // No tween has run on this row; stopping must cope with that and still restore the look.
    r->tweenStop();
    const auto filters = r->nameText->filters();
    ASSERT_EQ(filters->length(), 1);
    EXPECT_EQ(filters->get(0).as<rt::GlowFilter>()->color, 0x000000u) << "the configured stroke";
    EXPECT_FALSE(r->isPulsing());
}

TEST_F(MainTaskTabTest, DestroyedWhilePulsingTheTabLeavesNoTweenOrBindingBehind) {
    guideTask(283);
    // The completed 6 goes to row 0 and is selected, which leaves the accepted 5 in row 1 to
    // pulse.
    show("[" + task(5, "ACCEPT", 1) + "," + task(6, "COMPLETED", 1) + "]");
    ASSERT_TRUE(row(1)->isPulsing());
    advance(300);
    // Weak references to the title and the tab, so the test itself keeps neither alive.
    const rt::Weak<game::display::GameTextField> title = row(1)->nameText;
    const rt::Weak<MainTaskTab> gone = tab;
    screen->removeChild(tab);
    tab = nullptr;
    // The tab must go at once, in the middle of a pulse; a tween or binding that owned it would
    // keep it.
    EXPECT_TRUE(gone.expired());
    // The title is checked only after this wait, which gives the tween system time to let go of
    // it.
    advance(2000);
    EXPECT_TRUE(title.expired()) << "the pulse let its title go";
    show("[" + task(7, "COMPLETED", 1) + "]");
    ASSERT_TRUE(model()->selectedTask());
    // A tab still bound would have selected the completed 7 from the new list, so an unchanged 6
    // shows that none reacted.
    EXPECT_EQ(model()->selectedTask()->task_id, 6u) << "no binding of the gone tab selects";
}

}  // namespace
