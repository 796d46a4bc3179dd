// The chest activity's purchase panel and the uncharted activity's panel on the manual clock: the
// chest offer's price and VIP level (kept when a reply lacks them), the purchases left following
// the chest cool-down record, the texts and size from the running activity, the four partners'
// portraits (a missing one left empty), confirm and cancel; the uncharted entries left and the
// enter button, a missing record, the introduction of the activity it was made with, and the
// panels destroyed while bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../BuyPanelFixture.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/assistent/AssistentTakeGameChestsEvent.h"
#include "game/events/uncharted/EnterUnchartedEvent.h"
#include "game/module/gameUI/worldActivity/chest/ChestActivityPanel.h"
#include "game/module/gameUI/worldActivity/chest/UnchartedActivityPanel.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Connections.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/kit/GBox.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SingletonChecks.h"
#include "support/SeenViews.h"

namespace {

using game::module::gameUI::worldActivity::chest::ChestActivityPanel;
using game::module::gameUI::worldActivity::chest::UnchartedActivityPanel;
using game::vo::main::WorldGameVO;

// Exercises two singleton panels through their static entry points. The chest panel takes its
// price and VIP level from a reply, its texts from the running activity in the model and its
// purchases left from the cool-down record, which it keeps following while open; the uncharted
// panel is handed its entry record with the call. A test fills the model first, shows a panel,
// moves the manual clock on a second and then reads fields or clicks. Requests are caught as short
// strings in sent, which also record whether the panel was still open.
static_assert(ClosedSingleton<ChestActivityPanel>);
static_assert(ClosedSingleton<UnchartedActivityPanel>);

// Both panels are built from the layouts and the partner table set up here, so these have to be in
// place before a test first shows a panel.
class ChestActivityPanelTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // The time and times fields are given no y here, so the distances that the offer test
        // measures between them come from the panel's own code.
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(uR"(<chestActivity><chestActivityPanel>
            <text name="infoText" property='{"x": 40, "y": 50, "width": 300, "multiline": true, "wordWrap": true}'/>
            <text name="timeLabelText" property='{"x": 200, "width": 80, "height": 18}'/>
            <text name="timeText" property='{"x": 280, "width": 120, "height": 18}'/>
            <text name="timesLabelText" property='{"x": 200, "width": 80, "height": 18}'/>
            <text name="timesText" property='{"x": 280, "width": 120, "height": 18}'/>
            </chestActivityPanel></chestActivity>)"));
        game::common::Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(uR"(<unchartedActivity>
            <text name="titleText" property='{"x": 40, "y": 60, "width": 370, "height": 100}'/>
            <text name="timesText" property='{"x": 40, "y": 240, "width": 370, "height": 20}'/>
            <button style="buyButton" name="okBtn" property='{"x": 185, "y": 285}'/></unchartedActivity>)"));
        // Each text is its own id in brackets, so a field shows which id it was filled from.
        for (const char* id : {"3200009", "3200010", "3200012", "010301", "010605"}) setText(id, std::string("[") + id + "]");
        setText("201431", "Entries left:{0}");
        res = testsupport::JsonResource::install();
        res->json[u"PartnersStaticData"] = testsupport::json(R"([
            {"candidate_id": 94, "title": "Alvaro", "header": "portraits/h94"},
            {"candidate_id": 95, "title": "Beatriz", "header": "portraits/h95"},
            {"candidate_id": 97, "title": "Leonor", "header": "portraits/h97"}])");
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        listeners.add(*channel, game::events::assistent::AssistentTakeGameChestsEvent::EVENT_ID, [this](rt::Event& e) {
            auto& take = static_cast<game::events::assistent::AssistentTakeGameChestsEvent&>(e);
            // The panel is looked up while the event is being sent, so the suffix tells whether
            // the request goes out before or after the panel closes: a chest confirm gives "take
            // 50 4 open", an uncharted entry gives plain "enter".
            const auto panel = ChestActivityPanel::existing();
            sent.push_back("take " + std::to_string(take.require_golds) + " " + std::to_string(take.require_vip) +
                           (panel && panel->isShow() ? " open" : ""));
        });
        listeners.add(*channel, game::events::uncharted::EnterUnchartedEvent::EVENT_ID, [this](rt::Event&) {
            const auto panel = UnchartedActivityPanel::existing();
            sent.push_back(std::string("enter") + (panel && panel->isShow() ? " open" : ""));
        });
    }
    void TearDown() override {
        // The listeners capture this fixture and sit on a shared dispatcher, so they are taken off
        // before the base is torn down.
        listeners.clear();
        BuyPanelFixture::TearDown();
    }
    static void chestRecord(std::uint32_t tokens, std::uint32_t total) {
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->tokens = tokens;
        record->token_total = total;
        game::model::MainModelLocator::getInstance()->coolDown->chest_game(record);
    }
    static rt::Ref<WorldGameVO> running(const char16_t* category, const char16_t* introduction) {
        auto g = rt::make<WorldGameVO>();
        g->category = category;
        g->left = 1;
        g->left_seconds = 3600;
        g->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
        g->info->title = u"Chests";
        g->info->time = u"All day";
        g->info->introduction = introduction;
        return g;
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // The result is null if no panel was made, so the tests check it before use. A key left out of
    // the reply keeps its earlier value, so {} reopens the panel with the last price.
    rt::Ref<ChestActivityPanel> offer(const char* reply) {
        ChestActivityPanel::show(testsupport::json(reply));
        advance(1000);
        return ChestActivityPanel::existing();
    }
    // The added second lets a close that the click starts run its course before the test looks.
    void click(const rt::Ref<rt::DisplayObject>& target) {
        target->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(1000);
    }
    // A missing field reads as a dash, so it cannot pass for an empty text.
    static std::string text(const rt::Ref<game::display::GameTextField>& t) { return t ? t->htmlText().toUtf8() : "-"; }

    rt::Ref<testsupport::JsonResource> res;
    rt::Connections listeners;
    std::vector<std::string> sent;
};

TEST_F(ChestActivityPanelTest, TheOfferShowsThePriceTheActivityAndThePurchasesLeft) {
    main()->chestWorldGameSimpleVO(running(u"GAME_CATEGORY_CHEST", u"Four captains"));
    chestRecord(2, 3);
    auto panel = offer(R"({"require_golds": 50, "require_vip": 2})");
    ASSERT_TRUE(panel && panel->isShow());
    EXPECT_EQ(panel->require_golds, 50u);
    EXPECT_EQ(panel->require_vip, 2u);
    EXPECT_EQ(panel->goldText1->text(), u"50");
    EXPECT_EQ(text(panel->timeText), "All day");
    EXPECT_EQ(text(panel->infoText), "Four captains");
    EXPECT_EQ(text(panel->timeLabelText), "[3200010]");
    EXPECT_EQ(text(panel->timesLabelText), "[3200012]");
    EXPECT_EQ(text(panel->timesText), "2 / 3");
    EXPECT_TRUE(panel->okBtn->enabled());
    EXPECT_FALSE(panel->isShowCheckBox->visible()) << "no auto-buy setting";
    EXPECT_EQ(panel->headPanel->y(), panel->infoText->y() + panel->infoText->height() + 15);
    EXPECT_EQ(panel->timesText->y(), panel->timeText->y() + 17);
    EXPECT_EQ(panel->timeText->y(), panel->bottomBox->y() + 21);

    // The purchases left follow the record while the panel is open.
    struct Step {
        std::uint32_t tokens, total;
        const char* shown;
        bool ok;
    };
    // The middle step goes back up from 0, so the button has to be enabled again as well as
    // disabled. No time passes: the panel answers the record at once.
    for (const Step& s : {Step{0, 3, "0 / 3", false}, Step{2, 3, "2 / 3", true}, Step{1, 5, "1 / 5", true}}) {
        SCOPED_TRACE(s.shown);
        chestRecord(s.tokens, s.total);
        EXPECT_EQ(text(panel->timesText), s.shown);
        EXPECT_EQ(panel->okBtn->enabled(), s.ok);
    }
}

TEST_F(ChestActivityPanelTest, ASecondOfferRefillsTheSamePanelAndItsSizeFollowsTheIntroduction) {
    main()->chestWorldGameSimpleVO(running(u"GAME_CATEGORY_CHEST", u"Short"));
    chestRecord(0, 3);
    auto panel = offer(R"({"require_golds": 50, "require_vip": 2})");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->okBtn->enabled());
    const double shortHeight = panel->infoText->height();
    const double bottom = panel->bottomBox->y();

    main()->chestWorldGameSimpleVO(
        running(u"GAME_CATEGORY_CHEST", u"Four captains<br>sail with the chests<br>for gold<br>while it runs"));
    chestRecord(2, 3);
    const auto again = offer(R"({"require_golds": 70})");
    EXPECT_EQ(again, panel) << "one panel for the run";
    EXPECT_TRUE(panel->isShow());
    EXPECT_EQ(panel->require_golds, 70u);
    EXPECT_EQ(panel->require_vip, 2u) << "a reply without the key keeps the last value";
    EXPECT_EQ(panel->goldText1->text(), u"70");
    EXPECT_GT(panel->infoText->height(), shortHeight);
    // The bottom box has to move down by as much as the text grew, give or take one pixel; in a
    // fixed place it would be reached by a longer introduction.
    EXPECT_NEAR(panel->bottomBox->y() - bottom, panel->infoText->height() - shortHeight, 1) << "the panel grew";
    EXPECT_EQ(panel->headPanel->y(), panel->infoText->y() + panel->infoText->height() + 15);
    EXPECT_TRUE(panel->okBtn->enabled());
}

TEST_F(ChestActivityPanelTest, ConfirmSendsTheOffersPriceAndVipAndCloses) {
    main()->chestWorldGameSimpleVO(running(u"GAME_CATEGORY_CHEST", u"Four captains"));
    chestRecord(2, 3);
    auto panel = offer(R"({"require_golds": 50, "require_vip": 4})");
    ASSERT_TRUE(panel);
    click(panel->okBtn);
    // The request leaves while the panel is still open, with the price and level of the reply, and
    // the panel closes after it.
    EXPECT_EQ(sent, std::vector<std::string>{"take 50 4 open"});
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(text(panel->timeText), "") << "emptied on reset";

    // Cancel only closes.
    offer("{}");
    // The closed panel is reused, so the reference taken from the first offer is still the one on
    // show.
    ASSERT_TRUE(panel->isShow());
    click(panel->cancelBtn);
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(ChestActivityPanelTest, TheFourPartnersPortraitsAMissingOneLeftEmpty) {
    main()->chestWorldGameSimpleVO(running(u"GAME_CATEGORY_CHEST", u"Four captains"));
    chestRecord(2, 3);
    auto panel = offer("{}");
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->headPanel->numChildren(), 4);
    // The places stand for partners 94, 95, 96 and 97 in that order; the empty string marks 96,
    // which the table lacks.
    const std::vector<const char*> headers = {"portraits/h94", "portraits/h95", "", "portraits/h97"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto clip = rt::as<rt::MovieClip>(panel->headPanel->getChildAt(i));
        ASSERT_TRUE(clip);
        // A place keeps its 70 pixels even when empty, so the fourth portrait stands at 210 and
        // does not move up to 140.
        EXPECT_EQ(clip->x(), 70.0 * i);
        if (*headers[i] == 0) {
            EXPECT_EQ(clip->numChildren(), 0) << "partner 96 is not in the table";
            continue;
        }
        auto loader = rt::as<game::components::GameLoader>(clip->getChildAt(0));
        ASSERT_TRUE(loader);
        EXPECT_NE(loader->url().indexOf(rt::String(u"assets/img/") + rt::String::fromUtf8(headers[i]) + u".png"), -1);
    }
    EXPECT_EQ(logsContaining("a chest partner is not in the static table"), 1u);
    // Filling the panel a second time meets the same gap, but must not write the log line again.
    offer("{}");
    EXPECT_EQ(logsContaining("a chest partner is not in the static table"), 1u) << "logged once";

    // The card belongs to the place under the pointer: the second one shows the portrait of 95,
    // and leaving it hides the card again.
    panel->headPanel->getChildAt(1)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_TRUE(testsupport::officerCard().shown);
    EXPECT_NE(testsupport::officerCard().portrait.find("portraits/h95"), std::string::npos)
        << testsupport::officerCard().portrait;
    panel->headPanel->getChildAt(1)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    EXPECT_FALSE(testsupport::officerCard().shown);
    panel->headPanel->getChildAt(2)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_FALSE(testsupport::officerCard().shown) << "the empty place has no card";
}

TEST_F(ChestActivityPanelTest, TheUnchartedPanelShowsTheEntriesLeftAndEnters) {
    main()->unchartedWorldGameSimpleVO(running(u"GAME_CATEGORY_UNCHARTED", u"The fog bank"));
    struct Case {
        const char* name;
        const char* record;  // null: no record
        const char* count;
        bool ok;
    };
    // A record that cannot be read counts as zero of zero and disables the button: null, a bare
    // number, and an object whose tokens is a text and whose total is missing.
    const std::vector<Case> cases = {
        {"none left", R"({"tokens": 0, "token_total": 3})", "0 / 3", false},
        {"three left", R"({"tokens": 3, "token_total": 5})", "3 / 5", true},
        {"no record", nullptr, "0 / 0", false},
        {"a record that is no object", "7", "0 / 0", false},
        {"a record without numbers", R"({"tokens": "x"})", "0 / 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnchartedActivityPanel::showPanel(c.record ? testsupport::json(c.record) : rt::Value(rt::null));
        advance(1000);
        auto panel = UnchartedActivityPanel::existing();
        ASSERT_TRUE(panel && panel->isShow());
        EXPECT_EQ(panel->parent(), ui->view3Layer);
        // The placeholder in the set text is replaced by the count with its colour and a space on
        // either side, so "Entries left:{0}" reads "Entries left: 0 / 3 " in the first case.
        EXPECT_EQ(text(panel->timesText), std::string("Entries left: <font color='#fa222c'>") + c.count + "</font> ");
        EXPECT_EQ(panel->okBtn->enabled(), c.ok);
        EXPECT_EQ(text(panel->titleText), "The fog bank");
    }
    // The last table row left the button disabled, so an entry has to be given before the click.
    UnchartedActivityPanel::showPanel(testsupport::json(R"({"tokens": 1, "token_total": 3})"));
    advance(1000);
    auto panel = UnchartedActivityPanel::existing();
    click(panel->okBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"enter"}) << "closed before the request";
    EXPECT_FALSE(panel->isShow());
}

TEST_F(ChestActivityPanelTest, TheUnchartedPanelKeepsTheIntroductionItWasMadeWith) {
    main()->unchartedWorldGameSimpleVO(running(u"GAME_CATEGORY_UNCHARTED", u"The fog bank"));
    UnchartedActivityPanel::showPanel(testsupport::json(R"({"tokens": 1, "token_total": 3})"));
    advance(1000);
    main()->unchartedWorldGameSimpleVO(running(u"GAME_CATEGORY_UNCHARTED", u"The reef"));
    // The second call finds the panel already made, so the changed activity does not reach its
    // title, though the record is taken anew by each call.
    UnchartedActivityPanel::showPanel(testsupport::json(R"({"tokens": 1, "token_total": 3})"));
    advance(1000);
    EXPECT_EQ(text(UnchartedActivityPanel::existing()->titleText), "The fog bank");

    // Made while no activity runs: no introduction.
    rt::Singletons::drop<UnchartedActivityPanel>();
    // The drop above makes the next call build a new panel, which is when the introduction is
    // read; here there is no activity to read it from.
    main()->unchartedWorldGameSimpleVO(nullptr);
    UnchartedActivityPanel::showPanel(testsupport::json(R"({"tokens": 1, "token_total": 3})"));
    advance(1000);
    EXPECT_EQ(text(UnchartedActivityPanel::existing()->titleText), "");
}

TEST_F(ChestActivityPanelTest, PanelsDestroyedWhileBoundLeaveNothingBehind) {
    main()->chestWorldGameSimpleVO(running(u"GAME_CATEGORY_CHEST", u"Four captains"));
    chestRecord(2, 3);
    ASSERT_TRUE(offer("{}"));
    UnchartedActivityPanel::showPanel(testsupport::json(R"({"tokens": 1, "token_total": 3})"));
    advance(1000);
    rt::Singletons::drop<ChestActivityPanel>();
    rt::Singletons::drop<UnchartedActivityPanel>();
    advance(1000);
    // The change of record comes after both panels are gone: a binding left behind would be called
    // for a destroyed panel, or bring it back, which the check below would catch.
    chestRecord(1, 3);
    EXPECT_FALSE(ChestActivityPanel::exists());
    // Dropping an open panel must not count as a confirm, so no request may have gone out.
    EXPECT_TRUE(sent.empty());
}

}  // namespace
