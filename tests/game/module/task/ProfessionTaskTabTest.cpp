// The task window's profession tab, its rows and the profession choice window on the bundled
// Task.xml: the list with and without the role's own profession row, the 11 drawn rows, the
// detail's buttons, marks and messages by status, level and rank with the guide's point, the
// rows' numerals, colours, icons and links, the requests of the buttons (the free switch's
// question and the paid one's panel), the profession count-down on the shared timer, and the
// choice window made and centred once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/task/SubmitTaskEvent.h"
#include "game/events/task/daily/AcceptDailyTaskEvent.h"
#include "game/events/task/profession/GetProfessionTaskListEvent.h"
#include "game/events/task/profession/SetProfessionEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/guide/GuideMainTaskManager.h"
#include "game/module/task/ActivityItem.h"
#include "game/module/task/ProfessionTaskTab.h"
#include "game/module/task/ProfessionTaskWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/PageData.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/task/CurrentProfessionVO.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "game/vo/task/TaskProfessionVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace professiontabtest {

// Professions 1 (rank 1, 100 gold), 2 (rank 2, 200 gold) and 3 (rank 2, free); the static tasks
// 21 and 22 of profession 1, named "QC1_first" and "QC1_second".
class Tables : public game::common::interfaces::IStaticData {
    // The maps are members of this class and not of the interface, which shows here as the two
    // load methods. Both overrides are empty because the fixture fills the maps by hand in SetUp.
    RT_CLASS(Tables, game::common::interfaces::IStaticData)
public:
    rt::Ref<game::utils::HashMap> tasksStaticData = rt::make<game::utils::HashMap>();
    rt::Ref<game::utils::HashMap> professionStaticData = rt::make<game::utils::HashMap>();
    void loadStaticData() override {}
    void initStaticData() override {}
};
// Each map is registered under its member's own name, so it can also be looked up by that name.
// Renaming a member here means keeping the registered string as it is.
RT_DEFINE_CLASS(Tables, "professiontabtest.Tables") {
    c.var(u"tasksStaticData", &Tables::tasksStaticData).var(u"professionStaticData", &Tables::professionStaticData);
}

}  // namespace professiontabtest

namespace {

using game::common::Constants;
using game::module::task::ActivityItem;
using game::module::task::ProfessionTaskTab;
using game::module::task::ProfessionTaskWindow;
using game::vo::task::TaskSimpleVO;
namespace ev = game::events::task;

// Each test starts with the tab shown, a level 20 role without a profession, and one "list" entry
// in sent. A test feeds the tab through reply() or professionCD(), clicks, and compares sent or
// the tab's parts with what it expects.
class ProfessionTaskTabTest : public BuyPanelFixture {
protected:
    // The order matters: the base fixture comes first because ui, role() and setText() come from
    // it. The libraries, the configuration and the static tables follow, then the request
    // listeners, and the tab comes last. A listener added after the tab was shown would miss the
    // "list" request that the first test expects.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineContentLibrary("assets/swf/TaskView.swf", "TaskView");
        defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
        const std::string xml = testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Task.xml");
        Constants::UIC_TASK() = rt::XML::parse(rt::String::fromUtf8(xml));
        // The three font sizes differ so that a test can tell from the text field which style is
        // in use: size 12 means style2, as the count-down test checks.
        Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(
            u"<cdList><normal style1='{\"size\":11}' style2='{\"size\":12}' style3='{\"size\":13}'/></cdList>"));
        // Each id gets a wording of its own, so an expected string shows which text was chosen.
        // The {0} is filled in by the code under test: a required level of 21 gives "Level 21
        // first".
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"110113", "Level {0} first"}, {"110403", "Take it up"}, {"110426", "Finish it"}, {"110427", "Not now"},
                 {"110433", "Targets first"}, {"110409", "Set"}, {"110410", "Switch for gold?"}, {"110411", "{0} gold"},
                 {"110425", "Switch"}, {"110206", "Keep"}, {"110431", "Current"}, {"110432", "Switch for free?"}})
            setText(id, text);
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
            "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        auto tables = rt::make<professiontabtest::Tables>();
        // Professions 2 and 3 share rank 2, which lets a task of profession 2 be tested against a
        // current profession of the same rank but another id.
        for (const auto& [id, rank, gold] : {std::tuple{1u, 1u, 100u}, {2u, 2u, 200u}, {3u, 2u, 0u}}) {
            auto p = rt::make<game::vo::task::TaskProfessionVO>();
            p->prof_id = id;
            p->prof_level = rank;
            p->require_golds = gold;
            p->title = u"Profession " + rt::numberToString(id);
            tables->professionStaticData->add(rt::Value(p));
        }
        // Two tasks of one profession are needed to see which one names the role's own row; the
        // first test expects the later one, "QC1_second".
        for (const auto& [id, name] : {std::pair{21u, u"QC1_first"}, {22u, u"QC1_second"}}) {
            auto t = rt::make<game::vo::task::TaskBasicVO>();
            t->task_id = id;
            t->name = name;
            t->prof_id = 1;
            tables->tasksStaticData->add(rt::Value(t));
        }
        game::common::Common::staticData() = tables;
        role()->level = 20;
        // This is the role's record, which is separate from the current profession that reply()
        // puts into the task model. A test that needs the role to have a profession sets this
        // field itself.
        role()->prof_id = 0;

        // The lambdas hold a pointer to this fixture while the dispatcher is shared, so TearDown
        // takes each one off again with the same owner and the same key, "sent".
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_TASK);
        channel->addEventListener(ev::profession::GetProfessionTaskListEvent::EVENT_ID, this, u"sent",
                                  [this](rt::Event&) { sent.push_back("list"); });
        channel->addEventListener(ev::daily::AcceptDailyTaskEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& a = static_cast<ev::daily::AcceptDailyTaskEvent&>(e);
            // The suffix is added only when the flag is set, so comparing with "accept a profs"
            // also checks that cancel_old was off. The gold suffix of the submit entry works the
            // same way.
            sent.push_back("accept " + a.role_task_id.toUtf8() + " " + a.taskType.toUtf8() + (a.cancel_old ? " old" : ""));
        });
        channel->addEventListener(ev::SubmitTaskEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            auto& s = static_cast<ev::SubmitTaskEvent&>(e);
            sent.push_back("submit " + s.role_task_id.toUtf8() + " " + std::to_string(s.task_id) + (s.is_use_gold ? " gold" : ""));
        });
        channel->addEventListener(ev::profession::SetProfessionEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            sent.push_back("set " + std::to_string(static_cast<ev::profession::SetProfessionEvent&>(e).prof_id));
        });

        tab = rt::make<ProfessionTaskTab>();
        ui->windowLayer->addChild(tab);  // a window's tab, below the windows and panels it opens
        tab->show();
        advance(1000);  // the show effect; then the tab listens to its list and buttons
    }
    // The listeners go first, so nothing is recorded while the tab is taken down. The tab is
    // released before the static tables and the base fixture that it was built on.
    void TearDown() override {
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_TASK);
        for (const char16_t* id : {ev::profession::GetProfessionTaskListEvent::EVENT_ID, ev::daily::AcceptDailyTaskEvent::EVENT_ID,
                                   ev::SubmitTaskEvent::EVENT_ID, ev::profession::SetProfessionEvent::EVENT_ID})
            channel->removeEventListener(id, this, u"sent");
        // Both checks are needed: the count-down test removes the tab and clears the pointer
        // itself, so there may be nothing left to remove here.
        if (tab && tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        game::common::Common::staticData() = nullptr;
        BuyPanelFixture::TearDown();
    }
    static const rt::Ref<game::vo::task::ProfessionTaskVO>& model() {
        return game::model::TaskModelLocator::getInstance()->profession;
    }
    // The reply's steps as the profession list's command applies them: the list, then the
    // current profession (prof_id, or none when negative).
    static void reply(const std::string& tasks, int current = -1, const std::string& effects = "[]") {
        // The index goes back to 0 before the new list comes in, so a row picked after an earlier
        // reply is not carried over and the first row is the selected one.
        model()->taskList->selectedIndex(0);
        model()->taskList->showList(game::model::TaskModelLocator::getInstance()->getShowList(testsupport::json(tasks)));
        if (current >= 0)
            model()->currentProfession(game::vo::task::CurrentProfessionVO::getInstanceByObject(testsupport::json(
                R"({"prof_id":)" + std::to_string(current) + R"(,"effects":)" + effects + "}")));
    }
    // Builds one task as JSON text. The task_id is 100 plus the profession, so profession 2 gives
    // 102, the number seen in the submit entries. The extra part is raw JSON members without a
    // leading comma; nothing is escaped, so ids and statuses must be plain text.
    static std::string task(const std::string& id, int prof, const std::string& status, const std::string& extra = "") {
        return R"({"role_task_id":")" + id + R"(","task_id":)" + std::to_string(100 + prof) + R"(,"title":"T)" + id +
               R"(","prof_id":)" + std::to_string(prof) + R"(,"status":")" + status + "\"" +
               (extra.empty() ? "" : "," + extra) + "}";
    }
    // The first value is the seconds left, the second the bound at which the style changes. With 5
    // and 3 the display keeps style 3 at 5, 4 and 3 seconds and has style 2 from 2 seconds down.
    static void professionCD(std::int32_t left, std::uint32_t bound) {
        auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
        cd->left_time = left;
        cd->bound_time = bound;
        game::model::MainModelLocator::getInstance()->coolDown->profession(cd);
    }
    // The callers use the result without a check, so the index must be below the list's number of
    // children.
    rt::Ref<ActivityItem> row(int i) const { return rt::as<ActivityItem>(tab->list()->getChildAt(i)); }
    // Joins the drawn rows from top to bottom. The role's own row is recognised by its empty
    // role_task_id and written as "own", so the tasks given in a test need ids that are not empty.
    std::string shownIds() const {
        std::string out;
        for (int i = 0; i < tab->list()->numChildren(); ++i) {
            const auto t = row(i)->data().as<TaskSimpleVO>();
            out += (out.empty() ? "" : ",") + (t->role_task_id.isEmpty() ? std::string("own") : t->role_task_id.toUtf8());
        }
        return out;
    }
    // Searches from the last child down, so with several alerts on the layer the topmost one is
    // returned, and null when there is none.
    rt::Ref<game::components::Alert> alert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    // A missing object counts as hidden, so the same check serves for parts that may not have been
    // made.
    static bool on(const rt::Ref<rt::DisplayObject>& d) { return d && d->visible(); }

    rt::Ref<ProfessionTaskTab> tab;
    // The requests in the order they were sent, one string each: "list", "accept <id> <type>",
    // "submit <id> <task_id>" or "set <prof_id>". Tests clear it before an action, so that a
    // comparison of the whole vector also catches a request too many.
    std::vector<std::string> sent;
};

TEST_F(ProfessionTaskTabTest, TheListPutsTheRolesOwnProfessionFirstAndSelectsIt) {
    EXPECT_EQ(sent, std::vector<std::string>{"list"}) << "each start asks for the list";
    // Without a profession: the server's tasks, completed first, the first selected.
    reply("[" + task("a", 2, "AVAILABLE") + "," + task("c", 3, "COMPLETED") + "]", 0);
    // The completed task moves up although the reply named it second.
    EXPECT_EQ(shownIds(), "c,a");
    ASSERT_TRUE(model()->selectedTask());
    EXPECT_EQ(model()->selectedTask()->role_task_id, u"c");

    // With profession 1: its own row first and selected, with its title, effects and the name of
    // its last static task; "current" on that row only.
    reply("[" + task("a", 2, "AVAILABLE") + "," + task("c", 3, "COMPLETED") + "]", 1,
          R"([{"title":"<b>Faster</b>"},{"title":"Cheaper"}])");
    // The own row stands above even the completed task, and the others keep the order they had
    // without it.
    EXPECT_EQ(shownIds(), "own,c,a");
    const auto own = model()->selectedTask();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->role_task_id, u"");
    EXPECT_EQ(own->title, u"Profession 1");
    EXPECT_EQ(own->name, u"QC1_second");
    EXPECT_EQ(own->prof_id, 1u);
    EXPECT_TRUE(on(row(0)->currentTxt));
    EXPECT_FALSE(on(row(1)->currentTxt));
    EXPECT_EQ(tab->nameText->text(), u"Profession 1");
    // Each effect gets a text field of its own, 20 pixels below the one before: the first at 0,
    // the second at 20.
    ASSERT_EQ(tab->skillsSprite()->numChildren(), 2);
    EXPECT_EQ(rt::as<rt::TextField>(tab->skillsSprite()->getChildAt(1))->text(), u"Cheaper");
    EXPECT_EQ(tab->skillsSprite()->getChildAt(1)->y(), 20);
    // Its status is empty and the rank check finds its own rank: the message, no button, no mark.
    EXPECT_EQ(tab->professionNeedText->text(), u"Take it up");
    EXPECT_EQ(tab->woringText->text(), u"Not now");
    for (const auto& b : {tab->acceptBtn, tab->submitBtn, tab->turnInBtn, tab->goldTaskBtn}) EXPECT_FALSE(on(b));
    EXPECT_FALSE(on(tab->taskOk) || on(tab->taskNo));
    EXPECT_EQ(tab->targets->text(), u"");
    // With no button to point at, the guide gets no point at all rather than a point at some
    // default place.
    EXPECT_FALSE(tab->getAcceptBtnPoint());

    // An empty list selects nothing.
    reply("[]");
    // That reply left profession 1 in the model, and still no task is selected.
    EXPECT_FALSE(model()->selectedTask());
}

// Here the current profession is set directly, without reply(), so the row has to appear with no
// task list ever received. The JSON has no effects either.
TEST_F(ProfessionTaskTabTest, AProfessionBeforeAnyListListsItsOwnRowAlone) {
    model()->currentProfession(game::vo::task::CurrentProfessionVO::getInstanceByObject(testsupport::json(R"({"prof_id":2})")));
    EXPECT_EQ(shownIds(), "own");
    ASSERT_TRUE(model()->selectedTask());
    EXPECT_EQ(model()->selectedTask()->title, u"Profession 2");
    // The title comes from the profession's record, but prof_id comes from a static task. The
    // tables hold tasks of profession 1 alone, so it stays 0 for profession 2.
    EXPECT_EQ(model()->selectedTask()->prof_id, 0u) << "no static task of profession 2";
    model()->currentProfession(game::vo::task::CurrentProfessionVO::getInstanceByObject(testsupport::json(R"({"prof_id":0})")));
    EXPECT_EQ(tab->list()->numChildren(), 0);
}

// The current profession is 0, so no own row takes up a place: eleven of the twelve tasks are
// drawn. Names count from 0, which makes activityItem10 the eleventh and last row.
TEST_F(ProfessionTaskTabTest, TwelveTasksDrawElevenRows) {
    std::string tasks = "[";
    for (int i = 0; i < 12; ++i) tasks += std::string(i ? "," : "") + task("t" + std::to_string(i), 2, "AVAILABLE");
    reply(tasks + "]", 0);
    EXPECT_EQ(tab->list()->numChildren(), 11);
    EXPECT_EQ(row(10)->name(), u"activityItem10");
}

TEST_F(ProfessionTaskTabTest, TheDetailFollowsTheStatusTheLevelAndTheRank) {
    // One row of the table is one task with the state expected of the whole detail, so a case
    // checks the hidden parts as well as the shown ones.
    struct Case {
        const char* name;
        std::string task;
        int current;  // the role's profession (rank 1 for 1, rank 2 for 2 and 3)
        bool accept, submit, submitEnabled, turnIn, gold, ok, no;
        const char16_t* warning;
        const char16_t* targets;
        // An empty string means that no point is expected. The guide does not simply follow what
        // is visible: above the level the submit button is hidden, yet the point is still at its
        // place.
        const char* guide;  // the button the guide points at
    };
    // The three target texts are shown joined without a separator, hence "XYZ" in the cases.
    const std::string targets = R"("targets":[{"text":"X"},{"text":"Y"},{"text":"Z"}])";
    const Case cases[] = {
        {"available", task("a", 2, "AVAILABLE", targets), 1, true, false, false, false, false, false, true, u"", u"XYZ", "accept"},
        {"completed", task("a", 2, "COMPLETED", targets), 1, false, true, true, false, false, true, false, u"", u"XYZ", "submit"},
        {"accepted", task("a", 2, "ACCEPT", targets), 1, false, true, false, false, false, false, true, u"Finish it", u"XYZ", ""},
        {"accepted, paid", task("a", 2, "ACCEPT", targets + R"(,"is_require_paid":true)"), 1, false, true, false, true, false,
         false, true, u"", u"XYZ", "turnIn"},
        {"unavailable, another profession", task("a", 2, "UNAVAILABLE", targets), 1, false, false, false, false, true, false,
         true, u"", u"XYZ", ""},
        {"another status", task("a", 2, "LOCKED", targets), 1, false, false, false, false, false, false, true, u"Not now", u"XYZ",
         ""},
        {"above the level", task("a", 2, "COMPLETED", targets + R"(,"require_min_level":21)"), 1, false, false, false, false,
         false, false, true, u"Level 21 first", u"XYZ", "submit"},
        {"of the current rank", task("a", 2, "AVAILABLE", targets), 3, true, false, false, false, false, false, false, u"", u"",
         "accept"},
    };
    // The case of the unavailable task expects the set-profession button, which the tab offers
    // under this flag.
    model()->is_show_set_profession = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a current profession, so the own row takes index 0 and reply() selects
        // that one; the task under test has to be picked by hand.
        reply("[" + c.task + "]", c.current);
        // The task's own row is the second.
        tab->list()->setSelectedIndex(1);
        ASSERT_TRUE(model()->selectedTask());
        ASSERT_EQ(model()->selectedTask()->role_task_id, u"a");
        EXPECT_EQ(on(tab->acceptBtn), c.accept);
        EXPECT_EQ(on(tab->submitBtn), c.submit);
        // The enabled state is compared only for a shown button; an accepted task shows it
        // disabled, a completed one enabled.
        if (c.submit) { EXPECT_EQ(tab->submitBtn->enabled(), c.submitEnabled); }
        EXPECT_EQ(on(tab->turnInBtn), c.turnIn);
        EXPECT_EQ(on(tab->goldTaskBtn), c.gold);
        EXPECT_EQ(on(tab->taskOk), c.ok);
        EXPECT_EQ(on(tab->taskNo), c.no);
        EXPECT_EQ(tab->woringText->text(), c.warning);
        EXPECT_EQ(tab->targets->text(), c.targets);
        EXPECT_EQ(tab->professionNeedText->text(), u"Take it up");
        // The right edge of the drawn text, not of the field. The mark stands 10 pixels after it
        // and the turn-in button 40, so both fit side by side in the paid case.
        const double end = tab->targets->x() + tab->targets->textWidth();
        if (c.ok || c.no) { EXPECT_EQ((c.ok ? tab->taskOk : tab->taskNo)->x(), end + 10); }
        if (c.turnIn) { EXPECT_EQ(tab->turnInBtn->x(), end + 40); }
        const rt::Ref<game::components::Button> guided = std::string(c.guide) == "accept"   ? tab->acceptBtn
                                                         : std::string(c.guide) == "submit" ? tab->submitBtn
                                                         : std::string(c.guide) == "turnIn" ? tab->turnInBtn
                                                                                            : nullptr;
        const auto point = tab->getAcceptBtnPoint();
        // Comparing the two as booleans first makes sure that a missing point is met by a missing
        // button, before either is dereferenced.
        ASSERT_EQ(static_cast<bool>(point), static_cast<bool>(guided));
        if (guided) {
            // The point is on the button's top edge, 4 pixels left of its middle, in stage
            // coordinates. A button at x 100 with a width of 60 would give 126 within the tab.
            const rt::Point expected = tab->localToGlobal(rt::Point(guided->x() + guided->width() / 2 - 4, guided->y()));
            EXPECT_EQ(point->x, expected.x);
            EXPECT_EQ(point->y, expected.y);
        }
    }
    // The role's own profession: no set-profession button for its unavailable task.
    role()->prof_id = 2;
    reply("[" + task("a", 2, "UNAVAILABLE") + "]", 1);
    tab->list()->setSelectedIndex(1);
    EXPECT_FALSE(on(tab->goldTaskBtn));
    // A level-up redraws the shown task: the message goes once the level is reached.
    reply("[" + task("a", 2, "AVAILABLE", R"("require_min_level":21)") + "]", 1);
    tab->list()->setSelectedIndex(1);
    EXPECT_EQ(tab->woringText->text(), u"Level 21 first");
    // A new record is set on the model with no reply in between, so the redraw must come from that
    // assignment. Level 21 itself satisfies a required level of 21.
    auto higher = rt::make<game::vo::main::RoleVO>();
    higher->level = 21;
    game::model::MainModelLocator::getInstance()->main->role(higher);
    EXPECT_EQ(tab->woringText->text(), u"");
    EXPECT_TRUE(on(tab->acceptBtn));
}

TEST_F(ProfessionTaskTabTest, RowsShowTheRankTheStatusColourTheFamilyIconAndTheLink) {
    // The role's record says profession 3 while the replies below give a current profession of 0.
    // That makes row c the role's own for the link without adding an own row to the list.
    role()->prof_id = 3;
    reply("[" + task("a", 1, "ACCEPT", R"("name":"QC1_x")") + "," + task("b", 2, "UNAVAILABLE", R"("name":"QC2_y")") + "," +
          task("c", 3, "UNAVAILABLE", R"("name":"QC3_z")") + "," + task("d", 9, "AVAILABLE", R"("name":"QX_w")") + "]", 0);
    // None of the four is completed, so they stay in the order given and the row numbers below
    // match a, b, c and d.
    ASSERT_EQ(shownIds(), "a,b,c,d");
    EXPECT_EQ(row(0)->numTxt->text(), u"Ⅰ");
    EXPECT_EQ(row(1)->numTxt->text(), u"Ⅱ");
    EXPECT_EQ(row(3)->numTxt->text(), u"") << "no record of profession 9";
    EXPECT_EQ(ActivityItem::numeral(4), u"Ⅳ");
    // Roman numerals have an end: 4 still has its sign, 5 is written as a plain digit.
    EXPECT_EQ(ActivityItem::numeral(5), u"5");
    // Yellow marks the accepted task, on both the name and the numeral.
    EXPECT_EQ(row(0)->nameText->textColor(), 0xFFFF00u);
    EXPECT_EQ(row(0)->numTxt->textColor(), 0xFFFF00u);
    EXPECT_NE(row(1)->nameText->textColor(), 0xFFFF00u);
    const char16_t* icons[] = {u"task::ExploreIcon", u"task::BusinessIcon", u"task::SoldierIcon"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(row(i)->icon());
        EXPECT_EQ(rt::getQualifiedClassName(rt::Value(rt::Ref<rt::Object>(row(i)->icon()))), icons[i]);
        EXPECT_EQ(row(i)->icon()->x(), 4);
        EXPECT_GE(row(i)->icon()->y(), 0);
        EXPECT_LE(row(i)->icon()->y() + row(i)->icon()->height(), row(i)->itemHeight())
            << "the icon makes the row taller than the step between rows";
        EXPECT_EQ(row(i)->getChildIndex(row(i)->numTxt), row(i)->numChildren() - 1) << "the numeral on top";
    }
    // Row d has a name with none of the three prefixes and a profession without a record; it stays
    // without an icon.
    EXPECT_FALSE(row(3)->icon());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(on(row(i)->ask) || on(row(i)->cross) || on(row(i)->exclamation));
    // The link: kept for the other profession's unavailable task, hidden for the role's own.
    EXPECT_TRUE(on(row(1)->setProfessionBtn()));
    EXPECT_FALSE(on(row(2)->setProfessionBtn()));
    // Row a is accepted, not unavailable, and its link is shown as well.
    EXPECT_TRUE(on(row(0)->setProfessionBtn()));
    // While the tab offers its own button, unavailable rows have no link.
    model()->is_show_set_profession = true;
    reply("[" + task("b", 2, "UNAVAILABLE") + "]", 0);
    EXPECT_FALSE(on(row(0)->setProfessionBtn()));
    // The selected row has its backgrounds disabled.
    EXPECT_FALSE(row(0)->bg1->enabled());
}

// The free change's question of the bundled tables: its first button reads so and changes, the
// second reads Cancel.
TEST_F(ProfessionTaskTabTest, TheFreeChangesButtonsReadConfirmAndCancelInBothLanguages) {
    model()->is_show_set_profession = true;
    model()->set_profession_free = true;
    struct Case {
        const char *language, *ok, *cancel;
    };
    for (const auto& [language, ok, cancel] : {Case{"en", "Confirm", "Cancel"}, Case{"zh_cn", "确认", "取消"}}) {
        SCOPED_TRACE(language);
        // The bundled texts replace the short ones from SetUp, so this test fails when the wording
        // in the tables changes.
        for (const char* id : {"110425", "110206", "110432"}) setText(id, testsupport::bundledText(language, id));
        // Nothing answers the "set" request here, so the role still has no profession in the
        // second pass and the task offers the button again.
        reply("[" + task("u", 2, "UNAVAILABLE") + "]", 0);
        sent.clear();
        input().clickOn(*tab->goldTaskBtn);
        const auto buttons = alertButtons();
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->label().toUtf8(), ok);
        EXPECT_EQ(buttons[1]->label().toUtf8(), cancel);
        input().clickOn(*buttons[0]);
        advance(1000);
        EXPECT_EQ(sent, std::vector<std::string>{"set 2"});
    }
}

TEST_F(ProfessionTaskTabTest, TheButtonsSendTheirRequests) {
    // A current profession of 0 leaves the task as the single row, already selected. Clearing sent
    // afterwards drops the "list" entry from SetUp and whatever the earlier steps recorded.
    const auto shown = [&](const std::string& t) {
        reply("[" + t + "]", 0);
        sent.clear();
    };
    shown(task("a", 2, "AVAILABLE"));
    // The guide may have been hidden before this click, so the count is compared as a difference.
    const int hides = ui->hideGuideCalls;
    input().clickOn(*tab->acceptBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"accept a profs"});
    EXPECT_EQ(ui->hideGuideCalls - hides, 1) << "the acceptance hides the guide";

    shown(task("c", 2, "COMPLETED"));
    input().clickOn(*tab->submitBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"submit c 102"});
    shown(task("p", 2, "ACCEPT", R"("is_require_paid":true)"));
    input().clickOn(*tab->turnInBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"submit p 102"});

    // The set-profession button: free after the question, kept on "Keep"; the labels come back.
    model()->is_show_set_profession = true;
    model()->set_profession_free = true;
    shown(task("u", 2, "UNAVAILABLE"));
    ASSERT_TRUE(on(tab->goldTaskBtn));
    input().clickOn(*tab->goldTaskBtn);
    auto a = alert();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->message(), u"Switch for free?");
    // The labels are shared by all alerts. They are changed for this question and put back once it
    // is built; left changed, the next alert would read "Switch" and "Keep".
    EXPECT_NE(game::components::Alert::OK(), u"Switch") << "the standard labels are back while it shows";
    game::events::core::CloseEvent keep(u"close", rt::Value(rt::String(u"Keep")));
    // The handler is called directly with the label of the chosen button. The alert stays in
    // place, so the same one can take the refusal and then the consent, and clear() has to remove
    // it at the end.
    a->closeHandler(keep);
    EXPECT_TRUE(sent.empty());
    game::events::core::CloseEvent go(u"close", rt::Value(rt::String(u"Switch")));
    a->closeHandler(go);
    EXPECT_EQ(sent, std::vector<std::string>{"set 2"});
    EXPECT_NE(game::components::Alert::CANCEL(), u"Keep");
    a->clear();
    advance(1000);

    // Paid: the purchase panel with the profession's price; its confirmation sends.
    model()->set_profession_free = false;
    // The price in the task's own profession record differs on purpose from the 200 in the static
    // table: the panel must show 250.
    shown(task("v", 2, "UNAVAILABLE", R"("profession":{"prof_id":2,"require_golds":250})"));
    input().clickOn(*tab->goldTaskBtn);
    advance(1000);
    auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay && pay->isShow());
    EXPECT_EQ(pay->infoText->text(), u"Switch for gold?");
    EXPECT_EQ(pay->goldText1->text(), u"250");
    EXPECT_TRUE(sent.empty());
    input().clickOn(*pay->okBtn);
    advance(1000);
    EXPECT_EQ(sent, std::vector<std::string>{"set 2"});

    // The cancel button closes the window.
    int closes = 0;
    tab->addEventListener(u"close", [&](rt::Event&) { ++closes; });
    input().clickOn(*tab->cancelBtn);
    EXPECT_EQ(closes, 1);
    // The accepted task the guide asks for: the first accepted row.
    reply("[" + task("x", 2, "AVAILABLE") + "," + task("y", 2, "ACCEPT") + "," + task("z", 3, "ACCEPT") + "]", 0);
    // Row x comes first but is only available, and z is accepted but later, so y is the answer.
    ASSERT_TRUE(tab->getSelectTask());
    EXPECT_EQ(tab->getSelectTask()->role_task_id, u"y");
}

TEST_F(ProfessionTaskTabTest, TheCoolDownCountsDownInItsStylesAndLeavesTheTimerAtZero) {
    auto timers = game::utils::MyTimerManager::getInstance();
    professionCD(5, 3);
    professionCD(5, 3);  // registered once
    EXPECT_TRUE(timers->hasEventListenerByKey(ProfessionTaskTab::getProfessionKey()));
    // The first entry is taken before any tick. Six ticks follow for five seconds, so the last one
    // shows that the display rests at zero.
    std::vector<std::pair<std::string, int>> seen{{tab->coolDown->text().toUtf8(), tab->countDownStyle()}};
    for (int i = 0; i < 6; ++i) {
        advance(1000);
        seen.emplace_back(tab->coolDown->text().toUtf8(), tab->countDownStyle());
    }
    // A double registration would show here as steps of two seconds. At zero the text changes from
    // minutes and seconds to the longer form with hours.
    const std::vector<std::pair<std::string, int>> expected{{"00:05", 3}, {"00:04", 3}, {"00:03", 3}, {"00:02", 2},
                                                            {"00:01", 2}, {"00:00:00", 2}, {"00:00:00", 2}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(tab->professionTime(), 0) << "never below 0";
    EXPECT_FALSE(timers->hasEventListenerByKey(ProfessionTaskTab::getProfessionKey())) << "gone at 0";
    EXPECT_FALSE(on(tab->clearCDBtn));
    EXPECT_EQ(tab->coolDown->size(), 12) << "style2";

    // A record without time left takes the listener off; a tab destroyed while counting leaves
    // nothing behind.
    professionCD(30, 3);
    ASSERT_TRUE(timers->hasEventListenerByKey(ProfessionTaskTab::getProfessionKey()));
    professionCD(0, 3);
    EXPECT_FALSE(timers->hasEventListenerByKey(ProfessionTaskTab::getProfessionKey()));
    professionCD(30, 3);
    ui->windowLayer->removeChild(tab);
    // Dropping the fixture's reference after the removal is what destroys the tab; the timer must
    // not keep it alive or call it in the ticks that follow.
    tab = nullptr;
    EXPECT_FALSE(timers->hasEventListenerByKey(ProfessionTaskTab::getProfessionKey()));
    advance(2000);
    professionCD(10, 3);  // the binding went with the tab
    EXPECT_FALSE(timers->hasEventListenerByKey(ProfessionTaskTab::getProfessionKey()));
}

TEST_F(ProfessionTaskTabTest, TheChoiceWindowIsMadeAndCentredOnceAndSendsTheShownProfession) {
    role()->prof_id = 1;
    reply("[" + task("b", 2, "UNAVAILABLE", R"("profession":{"prof_id":2,"require_golds":0})") + "," +
          task("c", 3, "UNAVAILABLE", R"("profession":{"prof_id":3,"require_golds":80})") + "]", 0);
    sent.clear();
    // A task without a profession has no price and opens nothing.
    ProfessionTaskWindow::show(rt::Value(TaskSimpleVO::getInstanceByObject(testsupport::json(R"({"prof_id":9})"))));
    EXPECT_FALSE(ProfessionTaskWindow::exists());
    // Finds a row by its task id, so the test does not depend on the order in which the list puts
    // b and c.
    const auto rowOf = [&](const char16_t* id) -> rt::Ref<ActivityItem> {
        for (int i = 0; i < tab->list()->numChildren(); ++i)
            if (row(i)->data().as<TaskSimpleVO>()->role_task_id == id) return row(i);
        return nullptr;
    };
    ASSERT_TRUE(rowOf(u"b") && rowOf(u"c"));
    ASSERT_TRUE(on(rowOf(u"b")->setProfessionBtn()));
    input().clickOn(*rowOf(u"b")->setProfessionBtn());
    advance(1000);
    ASSERT_TRUE(ProfessionTaskWindow::exists());
    const auto window = ProfessionTaskWindow::existing();
    EXPECT_TRUE(window->stage());
    EXPECT_EQ(window->goldText->text(), u"0 gold") << "a price of 0";
    // Despite its name the value is the profession's id: row b has task_id 102, and 2 is expected.
    EXPECT_EQ(window->taskId(), 2u);

    // Its veil keeps the rows out of reach: closed first, it opens again for the next row, where
    // it stands (set off the centre while closed).
    input().clickOn(*window->closeBtn());
    advance(1000);
    ASSERT_FALSE(window->stage());
    // Opening by centring again would undo this shift of 33 pixels, so the saved x tells the two
    // apart.
    window->setX(window->x() + 33);
    const double x = window->x(), y = window->y();
    input().clickOn(*rowOf(u"c")->setProfessionBtn());
    advance(1000);
    EXPECT_EQ(ProfessionTaskWindow::existing(), window) << "one window";
    EXPECT_EQ(window->x(), x) << "centred only when made";
    EXPECT_EQ(window->y(), y);
    // The 80 comes from the task's record; the static table has profession 3 as free.
    EXPECT_EQ(window->goldText->text(), u"80 gold");
    EXPECT_EQ(window->taskId(), 3u);
    // A value without a profession changes nothing: not through the link, nor given directly.
    ProfessionTaskWindow::show(rt::Value(TaskSimpleVO::getInstanceByObject(testsupport::json(R"({"prof_id":9})"))));
    // This goes past show() and its check, straight to the window, which must keep profession 3
    // and its price by itself.
    window->setValue(rt::Value(TaskSimpleVO::getInstanceByObject(testsupport::json(R"({"prof_id":9})"))));
    EXPECT_EQ(window->taskId(), 3u);
    EXPECT_EQ(window->goldText->text(), u"80 gold");

    EXPECT_TRUE(sent.empty()) << "opening sends nothing";
    input().clickOn(*window->submitBtn);
    advance(1000);
    // The window was opened for profession 2 before, so a request that held on to the first value
    // would show as "set 2", and one sent for both as two entries.
    EXPECT_EQ(sent, std::vector<std::string>{"set 3"}) << "one request for the shown profession";
    EXPECT_FALSE(window->stage()) << "closed";
}

}  // namespace
