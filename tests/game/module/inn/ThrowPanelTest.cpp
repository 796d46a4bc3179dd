// The throw panel on the manual clock: the coin stack and texts by stage, the rewards shown,
// a winning tap with its 2 s wait and 1 s flight, a failed throw and its reversal (refused when
// the reversal is no longer allowed), the coin's pending call cleared by a new spin, and a
// panel dropped with its wait and flight pending.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/inn/InnGambleFlipEvent.h"
#include "game/events/inn/InnGambleReverseEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/module/BuyPanelFixture.h"
#include "game/module/PayPanel.h"
#include "game/module/inn/ChangeGambleSprite.h"
#include "game/module/inn/GoldMovie.h"
#include "game/module/inn/RewardSprite.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/inn/InnGambleVO.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/XML.h"
#include "support/Json.h"

namespace {

using game::common::Constants;
using game::module::inn::ChangeGambleSprite;
using game::vo::inn::InnGambleVO;

// Tests put a gamble state into the inn model with state(), call startup() to draw it, and play
// the server's part by passing replies to the panel's handlers themselves. Requests the panel
// sends are caught on the inn dispatcher and noted in sent, so no reply arrives unless the test
// gives one.
class ThrowPanelTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // The {0} is filled with the number of stages won, so a quantity of 2 is expected to read
        // "2 won".
        for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"810437", "Throw"}, {"810447", "Stage {0}"}, {"810448", "{0} won"}, {"810449", "{0} won, lost one"},
                 {"810450", "All won"}, {"810439", "Reverse for "}, {"810454", "gold"}, {"810443", "Gamble"}})
            setText(id, text);
        defineSymbols(R"([{"name": "test.Coin", "kind": "MovieClip", "bounds": [0, 0, 40, 30]},
                          {"name": "test.OpenCoin", "kind": "MovieClip", "bounds": [0, 0, 40, 30]},
                          {"name": "test.GoldMc", "kind": "MovieClip", "frames": 2, "bounds": [0, 0, 60, 60]},
                          {"name": "inn.gamble.openGold", "kind": "MovieClip", "bounds": [0, 0, 60, 60]}])");
        // The list's height of 30 is the step between stacked coins: the tests expect y values of
        // 0, -30, -60 and so on, growing upwards.
        Constants::UIC_INN() = rt::XML::parse(
            u"<Inn><gambleTab><gambleSprite><changeGambleSprite bgAlpha='0.6' moveX='100' moveY='-200'>"
            u"<button style='buyButton' name='okBtn'/><button style='buyButton' name='goldBtn'/>"
            u"<text style='gameTextField' name='reThrowText'/><text style='gameTextField' name='titleText'/>"
            u"<text style='gameTextField' name='rewardText'/><text style='gameTextField' name='quantityText'/>"
            u"<displayObject view='test.GoldMc' name='goldMc' property='{\"x\":260,\"y\":320}'/>"
            u"<displayObject view='test.Coin' name='arrow' property='{\"x\":240,\"y\":300}'/>"
            u"<currentReward property='{\"x\":10}'/><reward property='{\"x\":200}'/>"
            u"<list property='{\"x\":300,\"y\":250}' height='30' view='test.Coin' view1='test.OpenCoin' alpha='0.4'/>"
            u"<goldMovieItem property='{\"x\":150,\"y\":100}'><displayObject view='test.OpenCoin' name='openGold'/>"
            u"<displayObject view='test.Coin' name='closeGold'/></goldMovieItem>"
            u"</changeGambleSprite></gambleSprite></gambleTab></Inn>");
        auto& inn = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INN);
        // The listeners are registered under this fixture and the keys f and r, and TearDown must
        // use the same pairs to take them off again.
        inn.addEventListener(game::events::inn::InnGambleFlipEvent::EVENT_ID, this, u"f", [this](rt::Event&) { sent.push_back("flip"); });
        inn.addEventListener(game::events::inn::InnGambleReverseEvent::EVENT_ID, this, u"r",
                             [this](rt::Event&) { sent.push_back("reverse"); });
        // Built last, once the texts, symbols and layout are in place.
        panel = rt::make<ChangeGambleSprite>();
    }
    // The dispatcher is shared and the lambdas capture this fixture, so they must be removed
    // before it goes, or a later event would write into a dead object. The panel is dropped while
    // the base fixture's set-up still stands.
    void TearDown() override {
        auto& inn = *game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INN);
        inn.removeEventListener(game::events::inn::InnGambleFlipEvent::EVENT_ID, this, u"f");
        inn.removeEventListener(game::events::inn::InnGambleReverseEvent::EVENT_ID, this, u"r");
        panel = nullptr;
        BuyPanelFixture::TearDown();
    }
    // A ladder of max stages, each with a coin reward.
    static std::string ladder(int max) {
        std::string s;
        // The loop includes max, so the array has one entry more than there are throws to win.
        // ladder(2) gives quantities 0, 1 and 2 with rewards of 100, 200 and 300 coins.
        for (int i = 0; i <= max; ++i)
            s += std::string(i ? "," : "") + R"({"quantity": )" + std::to_string(i) +
                 R"(, "rewards": {"changes": [{"type": "COINS", "amount": )" + std::to_string(100 * (i + 1)) + "}]}}";
        return s;
    }
    // Replaces the model's gamble state as a whole. It does not redraw, so startup() or a handler
    // must follow before the panel shows it.
    static void state(int quantity, int max, bool allow) {
        // Stage 0 starts the ladder, so the last stage's quantity is max.
        game::model::InnModelLocator::getInstance()->innGambleVO = InnGambleVO::getInstance(testsupport::json(
            R"({"quantity": )" + std::to_string(quantity) + R"(, "is_allow_change": )" + (allow ? "true" : "false") +
            R"(, "change_require_gold": 10, "stages": [)" + ladder(max) + "]}"));
    }
    // A reply to a throw carries only the new quantity and whether a reversal is allowed. It has
    // no stages, so the panel has to keep the ladder from the stored state. A win raises the
    // quantity; a loss repeats it with allow set to true.
    static rt::Ref<InnGambleVO> flip(int quantity, bool allow) {
        return InnGambleVO::getInstance(testsupport::json(R"({"quantity": )" + std::to_string(quantity) +
                                                          R"(, "is_allow_change": )" + (allow ? "true" : "false") + "}"));
    }
    // Turns each child of the stack into its name and whole y, such as "won@-30", so that kind,
    // order and position are compared at once.
    std::vector<std::string> coins() const {
        std::vector<std::string> out;
        for (int i = 0; i < panel->list()->numChildren(); ++i) {
            const auto c = panel->list()->getChildAt(i);
            out.push_back(c->name().toUtf8() + "@" + std::to_string(int(c->y())));
        }
        return out;
    }
    rt::Ref<ChangeGambleSprite> panel;
    // The requests the panel has dispatched, in order.
    std::vector<std::string> sent;
};

// One panel goes through every case, so a coin or text left over from the last case would show up
// as a failure in the next.
TEST_F(ThrowPanelTest, CoinStackAndTexts) {
    struct Case {
        const char* name;
        int quantity, max;
        bool allow;
        std::vector<std::string> coins;
        const char* count;
        const char* complete;
        bool canThrow, current, next;
    };
    // Won coins start at 0 and open ones continue above them: two of five gives 0 and -30, then
    // -60 to -120. With none won the open coins still begin at -30 and the place at 0 stays empty.
    // The last case has stages left but offers no throw, because a reversal is pending.
    const Case cases[] = {
        {"two of five", 2, 5, false, {"won@0", "won@-30", "open@-60", "open@-90", "open@-120"}, "2 won", "", true, true, true},
        {"none of three", 0, 3, false, {"open@-30", "open@-60", "open@-90"}, "", "", true, false, true},
        {"five of five", 5, 5, false, {"won@0", "won@-30", "won@-60", "won@-90", "won@-120"}, "5 won", "All won", false, true,
         false},
        {"a failed throw at one of three", 1, 3, true, {"won@0", "open@-30", "open@-60"}, "1 won, lost one", "", false, true,
         true},
    };
    for (const Case& c : cases) {
        state(c.quantity, c.max, c.allow);
        panel->startup();
        EXPECT_TRUE(panel->visible() && panel->stage()) << c.name;
        EXPECT_EQ(coins(), c.coins) << c.name;
        EXPECT_EQ(panel->quantityText->text().toUtf8(), c.count) << c.name;
        EXPECT_EQ(panel->rewardText->text().toUtf8(), c.complete) << c.name;
        EXPECT_EQ(panel->reThrowText->visible(), c.canThrow) << c.name;
        EXPECT_EQ(panel->goldMc->visible(), c.canThrow) << c.name;
        EXPECT_EQ(panel->okBtn->visible(), c.allow) << c.name;
        // reward() has an icon once a stage is won and currentReward() while a further stage
        // remains. At none of three only currentReward() is filled, at five of five only reward(),
        // and in between both are.
        EXPECT_EQ(panel->reward()->rewardIcon()->numChildren() > 0, c.current) << c.name;
        EXPECT_EQ(panel->currentReward()->rewardIcon()->numChildren() > 0, c.next) << c.name;
        panel->hide();
        EXPECT_FALSE(panel->stage()) << c.name;
        // The middle line is checked apart from the panel because it must leave the stage as well.
        EXPECT_FALSE(panel->middleLine()->stage()) << c.name;
    }
}

TEST_F(ThrowPanelTest, TheStackHoldsOneCoinPerStageWhateverTheCountsSay) {
    // -1 reads as 4294967295; a ladder of five stages past the first.
    for (const auto& [quantity, won] : std::vector<std::pair<std::int64_t, int>>{{-1, 5}, {0, 0}, {5, 5}, {2147483648, 5}}) {
        // The state is written out here because state() takes an int, and 2147483648 does not fit
        // in one. As a signed 32-bit value it would turn negative and count as nothing won; the
        // test expects it to count as all five.
        game::model::InnModelLocator::getInstance()->innGambleVO = InnGambleVO::getInstance(testsupport::json(
            R"({"quantity": )" + std::to_string(quantity) + R"(, "is_allow_change": false, "stages": [)" + ladder(5) + "]}"));
        panel->startup();
        const auto c = coins();
        EXPECT_EQ(c.size(), 5u) << quantity;
        // Only the prefix is compared, so the count of won coins does not depend on where they
        // stand.
        EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const std::string& s) { return s.rfind("won@", 0) == 0; }), won) << quantity;
        panel->hide();
    }
    // A last stage of -1 stacks no more coins than the ladder has stages.
    game::model::InnModelLocator::getInstance()->innGambleVO = InnGambleVO::getInstance(testsupport::json(
        R"({"quantity": 1, "is_allow_change": false, "stages": [{"quantity": 0}, {"quantity": 1}, {"quantity": -1}]})"));
    panel->startup();
    // Here the three stage entries set the height. With ladder(5) above it was the last stage's
    // quantity, giving five coins for six entries.
    EXPECT_EQ(coins(), (std::vector<std::string>{"won@0", "open@-30", "open@-60"}));
    panel->hide();
}

// The reply raises the quantity from 1 to 2, which makes it a win. The stored state changes as
// soon as the reply arrives, while the stack and its text wait until the flying coin has landed.
TEST_F(ThrowPanelTest, AWinningThrowFliesOntoTheStack) {
    state(1, 3, false);
    panel->startup();
    input().clickOn(*panel->goldMc);
    // The tap only sends the request. The spin starts with the reply on the next line.
    EXPECT_EQ(sent, (std::vector<std::string>{"flip"}));
    panel->flipHandler(flip(2, false));
    EXPECT_TRUE(panel->goldMovieItem->bgShape->visible()) << "the coin spins and takes the tap";
    EXPECT_FALSE(panel->goldMc->visible());
    EXPECT_EQ(game::model::InnModelLocator::getInstance()->innGambleVO->quantity, 2u);
    advance(1000);
    input().clickOn(*panel->goldMovieItem);  // the player's tap on the spinning coin
    ASSERT_TRUE(panel->tempSprite() && panel->tempSprite()->parent());
    EXPECT_EQ(coins().size(), 3u) << "not redrawn yet";
    // Time counts from the tap on the spinning coin. At 1900 ms the coin is still opaque, at 2100
    // ms the flight has begun to fade it, and at 3100 ms the 2 s and the 1 s have both passed and
    // it is off the display.
    advance(1900);
    EXPECT_EQ(panel->tempSprite()->alpha(), 1) << "the 2 s wait";
    advance(200);
    EXPECT_LT(panel->tempSprite()->alpha(), 1) << "the flight";
    advance(1000);
    EXPECT_FALSE(panel->tempSprite()->parent());
    EXPECT_EQ(coins(), (std::vector<std::string>{"won@0", "won@-30", "open@-60"}));
    EXPECT_EQ(panel->quantityText->text().toUtf8(), "2 won");
}

// The quantity stays at 1 and the reversal is allowed, which marks the throw as lost.
// showMovieComplete() is called directly in place of the tap that ends the spin.
TEST_F(ThrowPanelTest, AFailedThrowIsReversedForGold) {
    state(1, 3, false);
    panel->startup();
    panel->flipHandler(flip(1, true));
    panel->showMovieComplete();
    EXPECT_TRUE(panel->goldMovieItem->closeGold()->visible());
    advance(2100);
    EXPECT_TRUE(panel->okBtn->visible()) << "2 s later the reversal is offered";
    EXPECT_EQ(panel->quantityText->text().toUtf8(), "1 won, lost one");
    // A throw is not offered meanwhile, nor taken.
    EXPECT_FALSE(panel->goldMc->visible());
    // The event goes straight to the hidden coin, past any hit test, so this proves that the click
    // handler itself refuses and not merely that the coin can't be reached.
    panel->goldMc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(sent.empty());

    // The flag changes while the pay panel is open, so the permission has to be checked when the
    // player confirms. The second round also starts with the flag still false from the first,
    // which shows that opening the pay panel does not depend on it.
    for (bool stillAllowed : {false, true}) {
        sent.clear();
        panel->okBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(1000);
        const auto pay = game::module::PayPanel::existing();
        ASSERT_TRUE(pay && pay->isShow());
        game::model::InnModelLocator::getInstance()->innGambleVO->is_allow_change = stillAllowed;
        input().clickOn(*pay->okBtn);
        advance(1000);
        // Paying after the permission has lapsed must send nothing.
        EXPECT_EQ(sent, stillAllowed ? std::vector<std::string>{"reverse"} : std::vector<std::string>{}) << stillAllowed;
    }
    // The reverse reply turns the coin to its open face, then the win follows.
    auto& stored = *game::model::InnModelLocator::getInstance()->innGambleVO;
    // changeHandler() takes no argument and works from the model, so the reply is imitated by
    // editing the stored state first: the win is now counted and no further reversal is allowed.
    stored.is_allow_change = false;
    stored.quantity = 2;
    panel->changeHandler();
    advance(300);
    EXPECT_TRUE(panel->goldMovieItem->openGold()->visible() || panel->tempSprite());
    // Long enough for the coin to turn and for the 2 s wait and 1 s flight that follow, after
    // which the second coin counts as won.
    advance(4000);
    EXPECT_EQ(coins(), (std::vector<std::string>{"won@0", "won@-30", "open@-60"}));
}

// The coin is tested without its panel. A callFun must be set after startMovie(), since starting a
// spin discards the one already there.
TEST_F(ThrowPanelTest, ANewSpinClearsThePendingCall) {
    auto coin = rt::make<game::module::inn::GoldMovieItem>();
    int calls = 0;
    // Set before the spin, so stopMovie() finds nothing to call and the count stays 0.
    coin->callFun = [&] { ++calls; };
    coin->startMovie();
    advance(1000);
    // The argument picks the face left showing: false gives the open one, true the closed one.
    coin->stopMovie(false);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(coin->openGold->visible());
    EXPECT_FALSE(coin->closeGold->visible());
    coin->callFun = [&] { ++calls; };
    // The first stop runs the call and lets go of it; the second finds none, so the count stays at
    // 1.
    coin->stopMovie(true);
    coin->stopMovie(true);
    EXPECT_EQ(calls, 1) << "once";
    EXPECT_TRUE(coin->closeGold->visible());
    // Stopping must undo whatever turn the spin had reached, so that the face is shown flat and at
    // full width.
    EXPECT_EQ(coin->rotationY(), 0);
    EXPECT_EQ(coin->scaleX(), 1);
    // The spin keeps going until stopped.
    coin->startMovie();
    advance(5000);
    coin->clear();
    advance(1000);
}

// Each round uses a new panel and drops it at a different moment: 500 ms falls inside the 2 s
// wait, 2500 ms inside the flight that runs from 2000 to 3000 ms.
TEST_F(ThrowPanelTest, DroppedWithItsWaitAndFlightPending) {
    for (int wait : {500, 2500}) {
        state(1, 3, false);
        panel = rt::make<ChangeGambleSprite>();
        panel->startup();
        panel->flipHandler(flip(2, false));
        panel->showMovieComplete();
        advance(wait);  // in the wait, or in the flight
        panel->hide();
        panel = nullptr;
        // Runs the clock well past both stages, so a callback still holding the dropped panel
        // would fire here. Getting through without a crash is the whole test.
        advance(5000);
    }
    SUCCEED();
}

}  // namespace
