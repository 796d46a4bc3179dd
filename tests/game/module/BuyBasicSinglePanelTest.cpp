// The purchase question: the do-not-ask-again setting through real clicks, the price lines of
// each pay type, the confirm argument, staying open, sizing and stacking over another panel.
#include <gtest/gtest.h>

#include "BuyPanelFixture.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/XML.h"
#include "rt/kit/GBox.h"

using game::module::BuyBasicSinglePanel;

namespace {

// One panel serves a whole test, so what an earlier request left on it is part of what a later
// request meets. The confirm record also grows across requests, which is why later checks expect
// sizes of 2 and 3.
class BuyBasicSinglePanelTest : public BuyPanelFixture {
protected:
    // Made on first use, which comes after SetUp has assigned the layout and styles.
    rt::Ref<BuyBasicSinglePanel> panel() {
        if (!_panel) _panel = rt::make<BuyBasicSinglePanel>(u"Buy", u"buyTest");
        return _panel;
    }
    // A request object; the confirm function records its arguments.
    rt::Ref<rt::DynObject> request(std::int32_t gold, std::uint32_t payType, const char16_t* key = nullptr,
                                   const char16_t* type = u"t") {
        auto v = rt::make<rt::DynObject>();
        v->set(u"gold", gold);
        v->set(u"payType", payType);
        // An absent argument is recorded as "none", apart from an explicit false, because the
        // panel may call the function with nothing at all. The lambda captures the fixture, so the
        // request must not be used after the test ends.
        v->set(u"confirmFun", rt::Value(rt::makeFunction([this](const std::vector<rt::Value>& a) {
                   confirms.push_back(a.empty() ? "none" : (rt::toBoolean(a[0]) ? "true" : "false"));
               })));
        // Without a key both fields stay absent. An empty key is still a non-null pointer, so u""
        // does set them, and the two cases can be tested apart.
        if (key) {
            v->set(u"key", rt::String(key));
            v->set(u"type", rt::String(type));
        }
        return v;
    }
    // The second that passes lets the opening finish before a test clicks or checks the layers.
    void open(const rt::Ref<rt::DynObject>& v) {
        panel()->setValue(rt::Value(v));
        advance(1000);
    }
    bool shown() { return panel()->parent() != nullptr && panel()->visible(); }
    void click(const rt::Ref<rt::DisplayObject>& target) {
        input().clickOn(*target);
        advance(1000);
    }
    // One digit for each price line in the order 11, 12, 13, so "010" means that line12HBox alone
    // is visible.
    std::string lines() {
        std::string s;
        for (auto* box : {&panel()->line11HBox, &panel()->line12HBox, &panel()->line13HBox})
            s += (*box)->visible() ? "1" : "0";
        return s;
    }

    rt::Ref<BuyBasicSinglePanel> _panel;
    std::vector<std::string> confirms;
};

TEST_F(BuyBasicSinglePanelTest, TheDoNotAskAgainChoiceIsStoredAndHonoured) {
    using game::module::gameUI::setting::AutoBuySettingManager;
    // The choice goes full circle here: ticking the box and confirming stores it under "refresh"
    // and "t", and the next request with that pair confirms without a click.
    open(request(10, 1, u"refresh"));
    ASSERT_TRUE(shown());
    EXPECT_FALSE(panel()->tipTextField->visible()) << "the tip shows only for Q points on QQ";
    EXPECT_TRUE(panel()->isShowCheckBox->visible());
    EXPECT_FALSE(panel()->isShowCheckBox->selected()) << "auto-buy off: unticked";
    click(panel()->isShowCheckBox);
    EXPECT_TRUE(panel()->isShowCheckBox->selected());
    click(panel()->okBtn);
    EXPECT_EQ(confirms, std::vector<std::string>{"none"});
    EXPECT_TRUE(AutoBuySettingManager::getInstance()->getAutoSetting(u"refresh", u"t"));

    // No click follows this request, so the second entry in confirms can come only from setValue
    // itself.
    open(request(10, 1, u"refresh"));
    EXPECT_EQ(confirms.size(), 2u) << "confirmed at once";
    EXPECT_FALSE(panel()->parent()) << "nothing shown";

    // The setting is written directly because the box is hidden for this key and could not be
    // ticked.
    AutoBuySettingManager::getInstance()->setAutoSetting(u"story_9", u"t", true);
    open(request(10, 1, u"story_9"));
    EXPECT_EQ(confirms.size(), 3u) << "a story key hides the box but honours the stored choice";
    EXPECT_FALSE(panel()->isShowCheckBox->visible());
}

TEST_F(BuyBasicSinglePanelTest, PriceLinesOfEachPayType) {
    struct Case {
        bool qq;
        std::int32_t gold;
        std::uint32_t payType;
        const char* lines;
    };
    // The last two cases differ only in the QQ flag: 5000 of type 1 shows the second line with it
    // and the first line without it.
    for (const Case& c : {Case{false, 10, 2, "001"}, Case{false, 10, 1, "100"}, Case{true, 10, 3, "010"},
                          Case{true, 5000, 1, "010"}, Case{false, 5000, 1, "100"}}) {
        SCOPED_TRACE(std::to_string(c.gold) + " type " + std::to_string(c.payType) + (c.qq ? " qq" : ""));
        // The flag is global state that outlives the panel call, so each case sets it before
        // setPay.
        game::common::CommonNew::setIs_QQ(c.qq);
        panel()->setPay(c.gold, c.payType);
        EXPECT_EQ(lines(), c.lines);
    }
    game::common::CommonNew::setIs_QQ(false);
    // 123456 is shortened to whole ten-thousands, 12, with the fraction dropped. The "W" is text
    // 010308 from the fixture, and the tooltip keeps the full number.
    panel()->setPay(123456, 1);
    EXPECT_EQ(panel()->goldText1->text(), u"12W");
    EXPECT_EQ(panel()->goldText1->toolTip(), u"123456");
}

TEST_F(BuyBasicSinglePanelTest, EmptyKeyHidesTheBoxAndQPointsOnQQShowTheTip) {
    // Only EXPECT checks follow, so a failed one still reaches the line that turns the flag off
    // again.
    game::common::CommonNew::setIs_QQ(true);
    open(request(10, 3, u""));
    EXPECT_FALSE(panel()->isShowCheckBox->visible());
    EXPECT_TRUE(panel()->tipTextField->visible());
    EXPECT_EQ(panel()->tipTextField->text(), u"Tip");
    game::common::CommonNew::setIs_QQ(false);
}

TEST_F(BuyBasicSinglePanelTest, ConfirmArgumentAndStayingOpen) {
    auto v = request(10, 1);
    // The three requests cover the argument's forms: both fields set gives true, requestHasCD
    // without hasCD gives false, and neither field gives a call without arguments.
    v->set(u"requestHasCD", true);
    v->set(u"hasCD", true);
    open(v);
    click(panel()->okBtn);
    v = request(10, 1);
    v->set(u"requestHasCD", true);
    open(v);
    click(panel()->okBtn);
    open(request(10, 1));
    click(panel()->okBtn);
    EXPECT_EQ(confirms, (std::vector<std::string>{"true", "false", "none"}));

    v = request(10, 1);
    // The click helper waits a second after the click, so a panel that was closing would be gone
    // by the check.
    v->set(u"isCloseNow", false);
    open(v);
    click(panel()->okBtn);
    EXPECT_TRUE(shown()) << "isCloseNow false keeps the panel open";
}

TEST_F(BuyBasicSinglePanelTest, CancelClosesThenCallsItsFunction) {
    auto v = request(10, 1);
    int calls = 0;
    // Starts as true, so the false expected below proves that the callback ran and found isShow()
    // already off.
    bool stillShowing = true;
    v->set(u"cancelFun", rt::Value(rt::makeFunction([&](const std::vector<rt::Value>&) {
               ++calls;
               stillShowing = panel()->isShow();
           })));
    open(v);
    ASSERT_TRUE(panel()->isShow());
    click(panel()->cancelBtn);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stillShowing) << "called after the panel started closing";
    EXPECT_FALSE(shown());
    EXPECT_TRUE(confirms.empty());
}

TEST_F(BuyBasicSinglePanelTest, SizedByBodyOrFixed) {
    struct Case {
        double body;
        double w, h;
    };
    // The height follows the body plus 135: a body of 200 gives 335. A body of 50 would give 185,
    // but the panel does not go below 227. The width stays 420 although the drawing is 100 wide.
    for (const Case& c : {Case{200, 420, 335}, Case{50, 420, 227}}) {
        auto p = rt::make<BuyBasicSinglePanel>(u"Buy", u"sized");
        p->body->graphics()->beginFill(0);
        p->body->graphics()->drawRect(0, 0, 100, c.body);
        p->review();
        EXPECT_EQ(p->initWidth, c.w);
        EXPECT_EQ(p->initHeight, c.h);
        // A size set this way survives the next review(), so both body heights end at the same 400
        // by 250.
        p->reviewBySize(400, 250);
        p->review();
        EXPECT_EQ(p->initWidth, 400u);
        EXPECT_EQ(p->initHeight, 250u);
    }
}

TEST_F(BuyBasicSinglePanelTest, OverAnotherPanelItLiesDirectlyAboveTheMovedDimLayer) {
    auto first = rt::make<game::module::SinglePanel1>(u"First", u"first", 300, 200);
    first->setValue();
    advance(1000);
    open(request(10, 1));
    auto modal = ui->panelModalTransparency();
    ASSERT_TRUE(modal && modal->parent());
    auto layer = panel()->parent();
    // Child indexes can be compared only within one parent, so this has to hold before the order
    // is checked.
    ASSERT_EQ(modal->parent(), layer);
    // From the top down the order is the question, the dim layer, then the first panel, which is
    // therefore dimmed too.
    EXPECT_EQ(layer->getChildIndex(panel()), layer->numChildren() - 1);
    EXPECT_EQ(layer->getChildIndex(modal), layer->numChildren() - 2);
    EXPECT_LT(layer->getChildIndex(first), layer->getChildIndex(modal));
}

}  // namespace
