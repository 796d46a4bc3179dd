// The feed sharing panel on the bundled Task.xml: the title, the reward strip of the feed's static
// record (rebuilt from x 0 for every feed), sharing (the page gets the feed on the web, then the
// reward is given up and the panel closes) and closing after the question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/GameWiring.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/common/UpdateEvent.h"
#include "game/events/task/GiveUpFeedRewardEvent.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/task/ShareFeedPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/task/TaskFeedVO.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/MarkupTexts.h"

namespace {

using game::common::Constants;
using game::module::task::ShareFeedPanel;

// The fixture swaps the static tables for three made-up tasks and listens for the give-up event,
// so a test can compare the task ids the panel sent with the ones it expects.
class ShareFeedPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        const std::string xml = testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Task.xml");
        Constants::UIC_TASK() = rt::XML::parse(rt::String::fromUtf8(xml));
        setText("1102013", "Share: {0}");
        setText("1102016", "Give the reward up?");
        setStyle("alert3", R"({"text": {"x": 20, "y": 40, "width": 300, "height": 100}, "okBtnStyle": "button1",
                "defaultBtnStyle": "button1", "btnSpacing": 10, "flagY": 180})");
        // The tables have to be in the resource before initStaticData() runs, since the panel
        // later finds a feed's rewards by task_id in what was built from them.
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = testsupport::json(R"({"chests": [{"item_id": 3, "name": "chest3"}]})");
        // Task 1 repeats one chest to show that duplicates are kept. Task 3 mixes a resource with
        // a kind the strip does not draw and a chest whose id 99 has no row in ItemStaticData.
        res->json[u"TaskStaticData"] = testsupport::json(R"([
            {"task_id": 1, "title": "One", "feed_rewards": {"changes": [{"type": "COINS", "amount": 100, "title": "Coins"},
                {"type": "CHEST", "id": 3}, {"type": "CHEST", "id": 3}]}},
            {"task_id": 2, "title": "Two", "feed_rewards": {"changes": [{"type": "GOLD", "amount": 1500, "title": "Gold"},
                {"type": "CHEST", "id": 3}]}},
            {"task_id": 3, "title": "Three", "feed_rewards": {"changes": [{"type": "MIRACLE", "amount": 5, "title": "Miracle"},
                {"type": "BOOK", "id": 1}, {"type": "CHEST", "id": 99}]}}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        given.clear();
        // The callback captures this and the dispatcher is shared, so the id is kept for TearDown
        // to remove it; a callback left behind would write into a destroyed fixture.
        listener = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)
                       ->addEventListener(game::events::task::GiveUpFeedRewardEvent::EVENT_ID, [this](rt::Event& e) {
                           if (auto* g = dynamic_cast<game::events::task::GiveUpFeedRewardEvent*>(&e)) given.push_back(g->task_id);
                       });
    }
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN)
            ->removeEventListener(game::events::task::GiveUpFeedRewardEvent::EVENT_ID, listener);
        WindowFixture::TearDown();
    }
    // Opens the panel the way the game does, by a static call with the feed as a value, and lets a
    // second pass before handing back the shared instance. A later call refills that same panel,
    // so a reference from an earlier show() stays good.
    rt::Ref<ShareFeedPanel> show(std::uint32_t taskId, const char16_t* title = u"Feat") {
        auto feed = rt::make<game::vo::task::TaskFeedVO>();
        feed->task_id = taskId;
        feed->title = title;
        ShareFeedPanel::showPanel(rt::Value(feed));
        advance(1000);
        return ShareFeedPanel::existing();
    }
    // Lists the children in display order, so one comparison checks both what was drawn and its
    // sequence. A resource reward adds two children, rewardBg and numtxt; a chest adds one pic50.
    static std::vector<std::string> names(const rt::Sprite& strip) {
        std::vector<std::string> out;
        for (int i = 0; i < strip.numChildren(); ++i) out.push_back(strip.getChildAt(i)->name().toUtf8());
        return out;
    }
    // Searches from the topmost child down, so with several alerts on the layer the latest one is
    // found; null means that no question is showing.
    rt::Ref<game::components::Alert> lastAlert() const {
        for (int i = ui->topLayer->numChildren() - 1; i >= 0; --i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }
    // Presses the alert button with this label by a real click. The ASSERT leaves just this
    // helper, so after a failure here the calling test still runs on.
    void answer(const rt::String& label) {
        auto alert = lastAlert();
        ASSERT_TRUE(alert);
        for (std::int32_t i = 0; i < alert->flagCont()->numChildren(); ++i) {
            auto button = rt::as<game::components::Button>(alert->flagCont()->getChildAt(i));
            if (button && button->label() == label) {
                input().clickOn(*button);
                return;
            }
        }
        ADD_FAILURE() << "no button " << label.toUtf8();
    }
    static bool onLayer(const ShareFeedPanel& p) { return p.parent() != nullptr; }

    std::vector<std::uint32_t> given;
    rt::ListenerId listener;
};

TEST_F(ShareFeedPanelTest, AFeedsTitleShowsAsWritten) {
    for (const char* text : testsupport::kMarkupTexts) {
        const auto title = rt::String::fromUtf8(text);
        // show() takes a zero-terminated pointer, so the view is copied into a string that owns
        // its characters and lives past the call.
        const std::u16string written(title.view());
        auto panel = show(1, written.c_str());
        ASSERT_TRUE(panel && panel->titleTxt);
        // The qualified call reads the text from the base class, passing by whatever GameTextField
        // itself would return.
        EXPECT_EQ(panel->titleTxt->rt::TextField::text(), u"Share: " + title);
    }
}

TEST_F(ShareFeedPanelTest, EachFeedShowsItsTitleAndOnlyItsOwnRewardsFromTheLeft) {
    auto panel = show(1);
    ASSERT_TRUE(panel && panel->rewardIcon && panel->titleTxt && panel->shareBtn);
    EXPECT_TRUE(onLayer(*panel));
    EXPECT_EQ(panel->titleTxt->text(), u"Share: Feat");
    // The coins give the first two names and each chest one more, although both chests have the
    // same id.
    EXPECT_EQ(names(*panel->rewardIcon), (std::vector<std::string>{"rewardBg", "numtxt", "pic50", "pic50"}));

    // The result is not needed: panel already refers to the instance being refilled. Had the strip
    // been appended to, it would now hold 4 + 3 children instead of 3.
    show(2, u"Gold rush");
    EXPECT_EQ(panel->titleTxt->text(), u"Share: Gold rush");
    const auto& strip = *panel->rewardIcon;
    ASSERT_EQ(names(strip), (std::vector<std::string>{"rewardBg", "numtxt", "pic50"}));
    EXPECT_EQ(strip.getChildAt(0)->x(), 0);
    EXPECT_GT(strip.getChildAt(2)->x(), 0) << "the chest after the gold";
    // The tip joins title and amount with a full-width colon, and the amount has no thousands
    // separator.
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(strip.getChildAt(0))->toolTip(), u"Gold\uFF1A1500");
    EXPECT_TRUE(rt::as<game::module::gameUI::Pic50>(strip.getChildAt(2)));

    // A miracle is a resource; an unknown kind and a missing item get nothing.
    show(3);
    EXPECT_EQ(names(strip), (std::vector<std::string>{"rewardBg", "numtxt"}));
    // A feed of no static record: the title alone.
    show(42, u"Nothing");
    EXPECT_EQ(panel->titleTxt->text(), u"Share: Nothing");
    // With no record to draw from, the strip must still lose the two children left by task 3.
    EXPECT_EQ(strip.numChildren(), 0);
}

TEST_F(ShareFeedPanelTest, SharingGivesTheRewardUpAndCloses) {
    for (bool web : {false, true}) {
        SCOPED_TRACE(web ? "web" : "app");
        // The loop variable hides the fixture's web() method, hence the explicit this.
        if (web) this->web();
        else app();
        given.clear();
        auto panel = show(2);
        input().clickOn(*panel->shareBtn);
        // Comparing the whole list catches a second request as well as a wrong task id.
        EXPECT_EQ(given, std::vector<std::uint32_t>{2}) << "one give-up request";
        EXPECT_FALSE(onLayer(*panel));
        EXPECT_FALSE(lastAlert());
    }
}

TEST_F(ShareFeedPanelTest, ClosingAsksAndOnlyOkGivesTheRewardUp) {
    auto panel = show(2);
    panel->click_closeBtn();
    // Cancel must leave the panel usable: the same instance is closed again below and has to ask
    // afresh.
    answer(game::components::Alert::CANCEL());
    EXPECT_TRUE(onLayer(*panel));
    EXPECT_TRUE(given.empty());
    panel->click_closeBtn();
    answer(game::components::Alert::OK());
    advance(1000);
    EXPECT_EQ(given, std::vector<std::uint32_t>{2});
    EXPECT_FALSE(onLayer(*panel));
}

TEST_F(ShareFeedPanelTest, AReplysTaskFeedOpensThePanelAndItGoesCleanlyWhileShown) {
    // The event is dispatched on the bus rather than handed to the panel, so the client's handlers
    // must be wired first.
    game::wireClient();
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        u"main", rt::make<game::events::common::UpdateEvent>(testsupport::json(
                     R"({"action":"tasks/submit","task_feed":{"task_id":2,"title":"Rush","summary":"s","msg":"m","pics":"p"}})")));
    advance(1000);
    auto panel = ShareFeedPanel::existing();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(onLayer(*panel));
    EXPECT_EQ(panel->titleTxt->text(), u"Share: Rush");
    // Task 2 again: two children for the gold and one for its chest.
    EXPECT_EQ(panel->rewardIcon->numChildren(), 3);
    // This reference would keep the panel alive past the drop. With it released, the panel can be
    // destroyed while still on its layer, and the second that follows gives leftover timers a
    // chance to run.
    panel = nullptr;
    rt::Singletons::drop<ShareFeedPanel>();
    advance(1000);
}

}  // namespace
