// The quick-attack panel on the manual clock: the count preset and its link, a run's attacks on
// the answer's interval, the Held state, the refusal's text, the yield rows, a stop and a close
// during the wait, the double button's purchase, counts the client refuses; and the result lines.
#include <gtest/gtest.h>

#include <functional>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/events/story/GetStoryQuickAttackEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "game/utils/SystemManager.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/story/AttackResultItem.h"
#include "game/module/story/QuickAttackPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StoryQuickAttackVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "QuickAttackSkins.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::module::story::AttackResultItem;
using game::module::story::QuickAttackPanel;
using game::vo::story::StoryQuickAttackVO;

// Drives the quick-attack panel without a server. SetUp puts a recorder in front of the story
// dispatcher that keeps each request's callback, and a test later plays the reply by calling
// answer() or refuse() with the request's number. Time moves only through advance(), so intervals
// can be checked to the millisecond. Tokens and story states are written to the shared model
// locators, and a test sets them before it opens the panel that should read them.
class QuickAttackPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Each of these ids is its own text, so a label can be compared with the id directly. The
        // texts with a placeholder follow separately, to show which value was filled in.
        for (const char* id : {"110623", "110628", "110631", "110630", "110642"}) setText(id, id);
        setText("110622", "left {0}");
        setText("110627", "No.{0}");
        setText("110633", "refused: {0}");
        setText("110650", "<b>{0}</b>");
        game::common::Constants::UIC_STORY() = rt::XML::parse(
            u"<Story><quickAttackPanel>"
            u"<getSprit property='{}'/><inputbg property='{}'/><doubleBtn property='{}'/><checkBox1 property='{}'/>"
            u"<scrollBar property='{}'/><list lineHeight='120' property='{}'/><config scrollHeight='240'/>"
            u"<text style='gameTextField' name='timetext'/><text style='gameTextField' name='timelabe'/>"
            u"<text style='gameTextField' name='infotext'/><text style='gameTextField' name='maxTimetext'/>"
            u"<button style='button1' name='attackBtn'/><button style='button1' name='cancelBtn'/>"
            u"</quickAttackPanel></Story>");
        testsupport::defineQuickAttackSkins();
        testsupport::JsonResource::install();
        // Twelve is above the preset of ten, so the preset and the maximum can be told apart.
        tokens(12);
        // Priority 100 together with stopImmediatePropagation keeps the request from listeners of
        // lower priority, so the tests alone decide when and how it is answered.
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_STORY)
            ->addEventListener(
                game::events::story::GetStoryQuickAttackEvent::EVENT_ID, this, u"recorder",
                [this](rt::Event& e) {
                    auto& q = static_cast<game::events::story::GetStoryQuickAttackEvent&>(e);
                    sent.push_back(q.callFun);
                    // True only when both automatic flags are set on the request; one of them
                    // alone records false.
                    autoFlags.push_back(q.auto_cd && q.auto_token);
                    e.stopImmediatePropagation();
                },
                false, 100);
    }
    void TearDown() override {
        // The dispatcher is shared between tests and the recorder's lambda holds this fixture, so
        // it is taken off before the fixture goes away. Owner and name must match those used in
        // SetUp.
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_STORY)
            ->removeEventListener(game::events::story::GetStoryQuickAttackEvent::EVENT_ID, this, u"recorder");
        WindowFixture::TearDown();
    }
    static void tokens(std::uint32_t n) {
        auto cd = rt::make<game::vo::main::CoolDownSimpleVO>();
        cd->tokens = n;
        game::model::MainModelLocator::getInstance()->coolDown->story(cd);
    }
    static void states(double multiply, bool autoMode = true) {
        auto state = rt::make<game::vo::story::StoryListStateVO>();
        state->military_multiply = multiply;
        state->is_enable_auto_quickattack = autoMode;
        state->is_enable_quickattack_double_military = true;
        auto dict = rt::make<rt::Dictionary>();
        // The key is the story id and has to equal the story_id that target() sets, otherwise the
        // panel finds no state for its target.
        dict->set(rt::Value(1u), rt::Value(state));
        game::model::StoryModelLocator::getInstance()->story->storyListStatesDict = dict;
    }
    static rt::Ref<game::vo::story::TargetVO> target(std::uint32_t military = 50, std::uint32_t coins = 0) {
        auto t = rt::make<game::vo::story::TargetVO>();
        t->story_id = 1;
        t->fort_id = 2;
        t->target_id = 7;
        t->military = military;
        t->coins = coins;
        return t;
    }
    // Shows the panel and lets a second of clock time pass before handing it out. The result is
    // whatever existing() returns, so a test that depends on it checks it first.
    rt::Ref<QuickAttackPanel> open(const rt::Ref<game::vo::story::TargetVO>& t = target()) {
        QuickAttackPanel::showPanel(t);
        advance(1000);
        return QuickAttackPanel::existing();
    }
    // The server's answer to the n-th request, in the command's order: the model first, then the
    // callback.
    void answer(std::size_t n, const std::string& reply) {
        const auto data = testsupport::json(reply).as<rt::DynObject>();
        game::model::StoryModelLocator::getInstance()->story->StoryQuickAttack(StoryQuickAttackVO::getInstanceByObject(rt::Value(data)));
        // at() throws when the n-th request was never sent, so a missing request fails the test
        // instead of calling an empty slot.
        sent.at(n)(true, data);
    }
    // A refusal goes to the callback alone; unlike answer(), it leaves the story model untouched.
    void refuse(std::size_t n, const std::string& reply) { sent.at(n)(false, testsupport::json(reply).as<rt::DynObject>()); }
    static void press(const rt::Ref<rt::DisplayObject>& d) { d->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    // Reads the rows from top to bottom as their overClass: 0 is an answered attack, 1 an attack
    // under way, 2 the closing line of a run and 3 a refusal.
    static std::vector<std::uint32_t> kinds(const QuickAttackPanel& p) {
        std::vector<std::uint32_t> out;
        for (std::int32_t i = 0; i < p.lines()->length(); ++i) out.push_back(p.lines()->getValueByIndex(i).as<StoryQuickAttackVO>()->overClass);
        return out;
    }
    // Callbacks in the order of sending, so the index is the request's number. autoFlags grows in
    // step with it.
    std::vector<std::function<void(bool, const rt::Ref<rt::DynObject>&)>> sent;
    std::vector<bool> autoFlags;
};

TEST_F(QuickAttackPanelTest, TheCountPresetAndTheMaxLink) {
    auto p = open();
    ASSERT_TRUE(p && p->inputTxt() && p->maxTimetext);
    EXPECT_EQ(p->inputTxt()->text().toUtf8(), "10");
    EXPECT_EQ(p->leftAttackTimes, 10);
    // The link takes the whole token count, 12, and is not held to the preset's ten.
    press(p->maxTimetext);
    EXPECT_EQ(p->inputTxt()->text().toUtf8(), "12");
    EXPECT_EQ(p->leftAttackTimes, 12);
    p->closePanel();
    advance(1000);
    // Changed while the panel is closed, so the next opening has to work out the preset again:
    // seven tokens are fewer than ten, so 7 is shown.
    tokens(7);
    p = open();
    EXPECT_EQ(p->inputTxt()->text().toUtf8(), "7");
}

// Three tokens preset a run of three. The first request leaves on the press, the other two each
// wait for the previous answer plus its interval, and the third answer ends the run instead of
// starting another wait.
TEST_F(QuickAttackPanelTest, ARunOfThreeWaitsTheIntervalAfterEachAnswerAndEndsWithItsLine) {
    tokens(3);
    states(0);
    auto p = open();
    press(p->attackBtn);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(p->isAttack);
    EXPECT_EQ(p->attackBtn->label().toUtf8(), "110628");
    const std::string reply = R"({"left_tokens": 2, "attack_interval": 2})";
    for (std::size_t n = 0; n < 2; ++n) {
        answer(n, reply);
        // The interval of 2 is in seconds: at 1999 ms nothing may have left, and one more
        // millisecond sends the next request.
        advance(1999);
        EXPECT_EQ(sent.size(), n + 1) << n;
        advance(1);
        EXPECT_EQ(sent.size(), n + 2) << n;
    }
    answer(2, reply);
    // Longer than two intervals, so a timer left running after the last answer would show up as a
    // fourth request.
    advance(5000);
    EXPECT_EQ(sent.size(), 3u);
    // Three answered attacks and then the closing line; the rows drawn in the list below must come
    // to the same four.
    EXPECT_EQ(kinds(*p), (std::vector<std::uint32_t>{0, 0, 0, 2}));
    EXPECT_FALSE(p->timetext->visible());
    EXPECT_EQ(p->inputTxt()->text().toUtf8(), "3");
    EXPECT_EQ(p->leftAttackTimes, 3);
    EXPECT_FALSE(p->isAttack);
    EXPECT_EQ(p->attackBtn->label().toUtf8(), "110623");
    ASSERT_TRUE(p->list());
    EXPECT_EQ(p->list()->numChildren(), 4);
}

// An interval of 0 pauses the run rather than ending it. One of three attacks is done, so 2 stay
// in the count, no timer starts, and the next press goes on with those 2.
TEST_F(QuickAttackPanelTest, AnAnswerWithoutIntervalHoldsTheRemainingCount) {
    tokens(3);
    auto p = open();
    press(p->attackBtn);
    answer(0, R"({"attack_interval": 0})");
    EXPECT_FALSE(p->isAttack);
    EXPECT_EQ(p->attackBtn->label().toUtf8(), "110623");
    EXPECT_TRUE(p->timetext->visible());
    EXPECT_EQ(p->timetext->text().toUtf8(), "left 2");
    advance(5000);
    EXPECT_EQ(sent.size(), 1u);
    press(p->attackBtn);  // a new run with the remaining count, on an emptied list
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(p->leftAttackTimes, 2);
    EXPECT_EQ(p->lines()->length(), 0);
}

// The message is cut at "@@" and the second piece is shown. A message without the separator is
// shown whole, and a reply without an error gives an empty text, but still a refusal row.
TEST_F(QuickAttackPanelTest, ARefusalShowsTheMessagesMiddlePiece) {
    struct Case {
        const char* reply;
        const char* text;
    } cases[] = {
        {R"({"error": {"message": "a@@No tokens@@b"}})", "No tokens"},
        {R"({"error": {"message": "a@@tail"}})", "tail"},
        {R"({"error": {"message": "whole"}})", "whole"},
        {R"({})", ""},
    };
    auto p = open();
    for (const auto& c : cases) {
        press(p->attackBtn);
        refuse(sent.size() - 1, c.reply);
        // Exactly one row each time although the panel stays open through all cases, because every
        // press empties the list first.
        ASSERT_EQ(kinds(*p), (std::vector<std::uint32_t>{3})) << c.reply;
        EXPECT_EQ(p->lines()->getValueByIndex(0).as<StoryQuickAttackVO>()->errorMassage.toUtf8(), c.text) << c.reply;
        EXPECT_FALSE(p->isAttack);
        // A refused attack uses up nothing: the count is back at 10 for the next press.
        EXPECT_EQ(p->inputTxt()->text().toUtf8(), "10");
    }
}

// The yield is raised by the multiply as a percentage and rounded: 50 with 20 gives 60, 50 with 0
// stays 50, and 25 with 50 gives 37.5, shown as 38.
TEST_F(QuickAttackPanelTest, TheMilitaryRowFollowsTheStorysMultiply) {
    struct Case {
        std::uint32_t military;
        double multiply;
        const char* shown;
    } cases[] = {{50, 20, "60"}, {50, 0, "50"}, {25, 50, "38"}};
    for (const auto& c : cases) {
        states(c.multiply);
        auto p = open(target(c.military, 9));
        // Each yield row adds two children, with its text as the second: index 1 belongs to the
        // military row and index 3 to the coins row, 21 pixels lower.
        auto text = rt::as<game::display::GameTextField>(p->getSprit()->getChildAt(1));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text().toUtf8(), c.shown) << c.military << " " << c.multiply;
        EXPECT_EQ(text->y(), 0);
        ASSERT_EQ(p->getSprit()->numChildren(), 4);  // and the coins row below
        EXPECT_EQ(p->getSprit()->getChildAt(3)->y(), 21);
        p->closePanel();
        advance(1000);
        // The reference in p keeps the closed panel readable. Its rows must be gone, or the next
        // case would find old children in front of its own.
        EXPECT_EQ(p->getSprit()->numChildren(), 0);
    }
}

TEST_F(QuickAttackPanelTest, WithoutTheStorysStateTheAutomaticModeAndTheDoubleButtonAreHidden) {
    auto p = open();
    EXPECT_FALSE(p->checkBox()->visible());
    EXPECT_FALSE(p->doubleBtn->visible());
    EXPECT_FALSE(p->isAlowDouble);
    // The stored switch still sets the automatic flags of every attack.
    game::module::gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(u"story_quickattack", u"function", true);
    p->closePanel();
    advance(1000);
    p = open();
    press(p->attackBtn);
    ASSERT_EQ(autoFlags.size(), 1u);
    EXPECT_TRUE(autoFlags[0]);
}

// The first pass stops the run during the wait, the second also starts a new run and closes the
// panel with its request unanswered. Both must end with no timer and no further request.
TEST_F(QuickAttackPanelTest, AStopOrACloseDuringTheWaitSendsNothingMore) {
    for (bool close : {false, true}) {
        // Request numbers start again at 0 for each pass, so answer(0) meets this pass's first
        // request and not an old callback.
        sent.clear();
        auto p = open();
        press(p->attackBtn);
        answer(0, R"({"attack_interval": 2})");
        ASSERT_TRUE(p->attackScheduled());
        press(p->attackBtn);  // the in-flight answer of a second attack is gone; no timer either way
        if (close) {
            press(p->attackBtn);  // a new run, its request on the way
            p->closePanel();
            advance(1000);
            EXPECT_FALSE(p->attackScheduled());
            // The late answer is still listed on the emptied list; nothing follows.
            answer(sent.size() - 1, R"({"attack_interval": 2})");
            // The new run had emptied the list, so the first run's row is missing. The late answer
            // adds its own row, and the closing line follows at once because the run does not go
            // on after the close.
            EXPECT_EQ(kinds(*p), (std::vector<std::uint32_t>{0, 2}));
        } else {
            EXPECT_FALSE(p->isAttack);
            EXPECT_FALSE(p->attackScheduled());
        }
        // Taken after the late answer, so a request set off by that answer's interval would be
        // counted as well.
        const auto before = sent.size();
        advance(5000);
        EXPECT_EQ(sent.size(), before) << close;
        p->closePanel();
        advance(1000);
    }
}

// Covers an empty field, zero with and without leading zeros, a negative number, a fraction and a
// letter. The press must neither send a request nor switch the panel to its running state.
TEST_F(QuickAttackPanelTest, CountsTheClientCanTellAreWrongStartNothing) {
    auto p = open();
    for (const char* text : {"", "0", "00", "-3", "2.5", "x"}) {
        p->inputTxt()->setText(rt::String::fromUtf8(text));
        press(p->attackBtn);
        EXPECT_TRUE(sent.empty()) << text;
        EXPECT_FALSE(p->isAttack) << text;
    }
}

// The stored quick_attack token setting decides what a press does: when on, the purchase event
// goes out at once with no window; when off, the purchase window opens and no event is sent until
// then.
TEST_F(QuickAttackPanelTest, TheDoubleButtonBuysATokenOrOpensThePurchase) {
    states(0);
    std::size_t bought = 0;
    auto main = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    // Counts the purchases and stops them here, so listeners of lower priority do not receive the
    // event.
    main->addEventListener(
        game::events::role::PurchaseTokenEvent::EVENT_ID, this, u"buy",
        [&](rt::Event& e) {
            ++bought;
            e.stopImmediatePropagation();
        },
        false, 100);
    auto* autos = game::module::gameUI::setting::AutoBuySettingManager::getInstance().get();
    autos->setAutoSetting(u"quick_attack", u"token", true);
    auto p = open();
    // No quick-attack record: greyed, yet it can be pressed.
    EXPECT_GT(p->doubleBtn->filters()->length(), 0u);
    press(p->doubleBtn);
    EXPECT_EQ(bought, 1u);
    EXPECT_FALSE(game::module::gameUI::BuyTokenPanel::exists());
    autos->setAutoSetting(u"quick_attack", u"token", false);
    press(p->doubleBtn);
    EXPECT_EQ(bought, 1u);
    ASSERT_TRUE(game::module::gameUI::BuyTokenPanel::exists());
    game::module::gameUI::BuyTokenPanel::existing()->ClosePanelWhenUncharted();
    advance(1000);
    // Opening and closing the purchase window must leave the panel with the target it was opened
    // for.
    EXPECT_EQ(p->targetVO()->target_id, 7u);
    main->removeEventListener(game::events::role::PurchaseTokenEvent::EVENT_ID, this, u"buy");
}

TEST_F(QuickAttackPanelTest, TheDoubleButtonGlowsUnderThePointer) {
    states(0);
    auto p = open();
    // Finds the cyan glow among the button's filters and returns its alpha. The -1 for a missing
    // glow keeps it apart from a glow faded to 0, which is what remains after the pointer leaves.
    const auto glow = [&]() -> double {
        const auto filters = p->doubleBtn->filters();
        for (std::size_t i = 0; filters && i < filters->length(); ++i)
            if (auto g = filters->get(i).as<rt::GlowFilter>(); g && g->color == 0x00FFFF) return g->alpha;
        return -1;
    };
    p->doubleBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    advance(1);
    EXPECT_DOUBLE_EQ(glow(), 1);
    p->doubleBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    advance(1);
    EXPECT_DOUBLE_EQ(glow(), 0);
}

TEST_F(QuickAttackPanelTest, ClosingShowsTheNoticeOfAFragmentReadyToCombine) {
    auto res = testsupport::JsonResource::install();
    // The fragment table must be in place before initStaticData() reads it, since the notice later
    // takes its title from there.
    res->json[u"ItemStaticData"] = testsupport::json(R"({"fragments": [{"item_id": 3001, "title": "Map fragment"}]})");
    game::common::StaticData::getInstance()->initStaticData();
    advance(10);
    using game::module::gameUI::result::ResultItemNotifyTipPanel;
    auto p = open();
    p->closePanel();
    advance(1000);
    EXPECT_FALSE(ResultItemNotifyTipPanel::exists()) << "no fragment waiting";
    p = open();
    // Set while the panel is open, so the id is picked up on closing. As text it has to match the
    // numeric item_id 3001 of the table; the close before it, with no id set, shows no notice.
    game::utils::SystemManager::getInstance()->integrate_id = u"3001";
    p->closePanel();
    advance(1000);
    ASSERT_TRUE(ResultItemNotifyTipPanel::exists());
    const auto held = ResultItemNotifyTipPanel::getInstance()->held().as<game::vo::item::ItemFragmentVO>();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->title.toUtf8(), "Map fragment");
}

// The result lines, drawn alone.
class AttackResultItemTest : public QuickAttackPanelTest {
protected:
    // Builds one result line outside the panel. The row's index and the overClass are set before
    // setData(), so that they are known when the line is filled.
    rt::Ref<AttackResultItem> line(const std::string& json, std::int32_t index = 0, std::uint32_t overClass = 0) {
        auto vo = StoryQuickAttackVO::getInstanceByObject(testsupport::json(json));
        vo->overClass = overClass;
        auto item = rt::make<AttackResultItem>();
        item->index = index;
        item->setData(rt::Value(vo));
        return item;
    }
};

TEST_F(AttackResultItemTest, TitlesLossesAndGains) {
    // The index counts from zero and the title from one, so index 2 reads No.3.
    EXPECT_EQ(line("{}", 2)->titleText->text().toUtf8(), "No.3");
    auto two = line(R"({"loss": {"changes": [{"type": "SUPPLY", "amount": 12}, {"type": "SAILOR", "amount": 3}]},
                        "gets": {"changes": [{"type": "MILITARY", "amount": 200}]}, "is_double_military": true})");
    // Children are named by side and position: L for losses, G for gains, then icon or text, then
    // the number of the change counted from zero.
    auto icon0 = two->getChildByName(u"Licon0"), text0 = two->getChildByName(u"Ltext0"), icon1 = two->getChildByName(u"Licon1");
    ASSERT_TRUE(icon0 && text0 && icon1);
    EXPECT_EQ(icon0->x(), 45);
    EXPECT_EQ(text0->x(), 67);
    // The next loss starts 13 pixels after the previous text, which begins at 67, cut to a whole
    // pixel. With a text width of 14.6 the sum is 94.6 and the icon stands at 94.
    EXPECT_EQ(icon1->x(), std::trunc(80 + text0->width()));
    EXPECT_FALSE(two->fightTxt->visible()) << "no status text under the finished attack's losses";
    auto underWay = line("{}", 1, 1);
    EXPECT_TRUE(underWay->fightTxt->visible());
    EXPECT_EQ(underWay->fightTxt->text().toUtf8(), "110630");
    auto gain = rt::as<game::display::GameTextField>(two->getChildByName(u"Gtext0"));
    ASSERT_TRUE(gain);
    // With is_double_military set, the amount passes through text 110650, which wraps it in bold
    // tags here; the line without the flag below shows the bare 200.
    EXPECT_NE(gain->htmlText().indexOf(u"<b>200</b>"), -1);
    auto plain = line(R"({"loss": {"changes": []}, "gets": {"changes": [{"type": "MILITARY", "amount": 200}]}})");
    EXPECT_EQ(rt::as<game::display::GameTextField>(plain->getChildByName(u"Gtext0"))->text().toUtf8(), "200");
    // Gains are drawn only when the reply has a loss object. An empty list of changes is enough,
    // as in the line before, while a reply without it still gets its title.
    auto noLoss = line(R"({"gets": {"changes": [{"type": "MILITARY", "amount": 200}]}})");
    EXPECT_FALSE(noLoss->getChildByName(u"Gtext0"));
    EXPECT_EQ(noLoss->titleText->text().toUtf8(), "No.1");
    // For the closing line the overClass decides the title, so the index of 3 does not appear as a
    // number, and the loss label is hidden.
    auto end = line("{}", 3, 2);
    EXPECT_EQ(end->titleText->text().toUtf8(), "110631");
    EXPECT_EQ(end->fightTxt->text().toUtf8(), "");
    EXPECT_FALSE(end->lossText->visible());
}

}  // namespace
