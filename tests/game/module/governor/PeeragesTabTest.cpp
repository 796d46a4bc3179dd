// The peerages tab on the manual clock: the report cool-down (its count-down, styles, buttons and
// warning), the report list of three with its first row selected, the report through the
// cool-down check with the auto-clear setting switched off, the entertainment's tokens and price,
// the next rung's preview, and a tab destroyed with its count-down running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/governor/PeeragesReportEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/governor/PeeragesTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/MyTimerManager.h"
#include "game/vo/governor/PeeragesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::module::governor::PeeragesTab;

// The tests drive the peerages tab through the models it follows and read the outcome off its
// public controls. SetUp has to place the layout, texts, static data and role before the tab is
// created and started. After that the helpers feed JSON into the cool-down and peerage models, and
// each test checks the tab straight away or moves the clock with advance(). Report requests leave
// by the governor event channel, where a listener writes them into sent. The two colours are the
// ones SetUp puts into the count-down styles.
constexpr std::uint32_t kFree = 0xffff99, kBlocked = 0xff6600;

class PeeragesTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        defineSymbols(R"([{"name": "gov.Clear", "kind": "Sprite", "bounds": [0, 0, 16, 16]}])");
        // The layout covers only part of the tab. Tests also read controls without an element
        // here, such as woring1Text and goldtokenText, so the tab has to provide those without a
        // layout entry.
        Constants::UIC_GOVERNOR() = rt::XML::parse(uR"(<Governor><peeragesTab>
            <displayObject view="gov.Clear" name="clearCDBtn"/><displayObject view="gov.Clear" name="arrow"/>
            <text name="reportCdText" property='{"x": 20, "y": 300}'/>
            <button style="button1" name="reportBtn" property='{"x": 200, "y": 340}'/>
            <button style="button1" name="goldReportBtn"/><button style="button1" name="cancelBtn"/><list/></peeragesTab>
            <reportItem><text name="militaryText"/><text name="reputationText"/><reportRaido itemStyle="radio"/></reportItem>
            </Governor>)");
        // style2 carries the same colour as kFree and style3 the same as kBlocked, so a change
        // here must be made in those constants too.
        Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(
            uR"(<cdList><normal style2='{"color":"0xffff99"}' style3='{"color":"0xff6600"}'/></cdList>)"));
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"201131", "No report left"}, {"201132", "No entertainment left"}, {"201127", "Not open"}})
            setText(id, text);
        auto res = testsupport::JsonResource::install();
        // Level 2 is the last rung, so level 1 has a next rung to preview and level 2 has none.
        // max_stories stands only on level 2, which makes the previewed 10 traceable to that
        // entry.
        res->json[u"PeeragesStaticData"] = testsupport::json(R"([
            {"level": 1, "title": "Commoner", "max_ships": 3},
            {"level": 2, "title": "Knight", "max_ships": 4, "max_partners": 5, "max_stories": 10}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        role()->peerage_level = 1;
        // The lambda captures this, and the listener is keyed by this and "sent"; TearDown has to
        // pass the same event, owner and key to take it off again.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GOVERNOR)
            ->addEventListener(game::events::governor::PeeragesReportEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                const auto& r = static_cast<game::events::governor::PeeragesReportEvent&>(e);
                // A request for type 3 is recorded as "3", or as "3 cd" when it also asks for the
                // cool-down to be cleared, so one string comparison checks both fields.
                sent.push_back(std::to_string(r.report_id) + (r.auto_cd ? " cd" : ""));
            });
        tab = rt::make<PeeragesTab>();
        stage()->addChild(tab);
        tab->startup();
    }
    // The listener goes first because its lambda points into this fixture, and the tab is released
    // while the base fixture's environment still stands.
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GOVERNOR)
            ->removeEventListener(game::events::governor::PeeragesReportEvent::EVENT_ID, this, u"sent");
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    // Replaces the report cool-down through the model's setter. Tests check the tab directly after
    // the call, so the tab has to refresh within it, without a clock step.
    static void report(const std::string& json) {
        game::model::MainModelLocator::getInstance()->coolDown->report(
            game::vo::main::CoolDownSimpleVO::getInstanceByObject(testsupport::json(json)));
    }
    static void entertain(const std::string& json) {
        game::model::MainModelLocator::getInstance()->coolDown->entertain(
            game::vo::main::CoolDownSimpleVO::getInstanceByObject(testsupport::json(json)));
    }
    // Feeds the report types as a JSON array. The array's order matters, as the tab selects the
    // first entry, and "[]" stands for a map without types.
    static void types(const std::string& json) {
        game::model::GovernorModelLocator::getInstance()->peeragesVO->updataPeeragesReportHashMap(testsupport::json(json));
    }
    static void click(rt::EventDispatcher& target) { target.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    rt::Ref<PeeragesTab> tab;
    std::vector<std::string> sent;
};

// The bound decides the colour: with 5 seconds left and a bound of 4 the text is blocked, at 4 it
// still is, and at 3 it turns free. Five more seconds would pass zero, so the last step checks
// that the count stops there instead of going below.
TEST_F(PeeragesTabTest, TheReportCoolDownCountsDownWithItsStylesAndButtons) {
    auto timers = game::utils::MyTimerManager::getInstance();
    report(R"({"left_time": 0, "tokens": 2, "token_total": 3})");
    EXPECT_EQ(tab->reportCdText->text(), u"00:00:00");
    EXPECT_FALSE(tab->clearCDBtn->visible());
    EXPECT_EQ(tab->reportTimesText->text(), u"2 / 3");
    report(R"({"left_time": 5, "bound_time": 4, "tokens": 2, "token_total": 3})");
    EXPECT_TRUE(timers->hasEventListenerByKey(u"peeragesReport"));
    EXPECT_TRUE(tab->clearCDBtn->visible());
    EXPECT_EQ(tab->reportCdText->color(), kBlocked);
    advance(1000);
    EXPECT_EQ(tab->reportCdText->color(), kBlocked) << "at the bound";
    advance(1000);
    EXPECT_EQ(tab->reportCdText->color(), kFree);
    advance(5000);
    EXPECT_EQ(tab->reportCdText->text(), u"00:00:00") << "and stays there";
    EXPECT_EQ(tab->reportTime(), 0u);
    // The time left is zero both here and in the next report, so the token count alone decides
    // between button and warning. The guide's point follows the button: none without a token, one
    // as soon as a token is back.
    report(R"({"left_time": 0, "tokens": 0, "token_total": 3})");
    EXPECT_FALSE(timers->hasEventListenerByKey(u"peeragesReport"));
    EXPECT_FALSE(tab->reportBtn->visible()) << "no token left";
    EXPECT_TRUE(tab->woring1Text->visible());
    EXPECT_FALSE(tab->getReportBtnPoint());
    report(R"({"left_time": 0, "tokens": 1, "token_total": 3})");
    EXPECT_TRUE(tab->getReportBtnPoint());
}

// Each new map selects its first type again, while an empty one leaves reportID alone. The ids run
// 7, 7, then 3, and the click at the end has to send the last of them.
TEST_F(PeeragesTabTest, TheReportListAndTheReport) {
    types(R"([{"report_id": 7, "reputation": 10}, {"report_id": 8}, {"report_id": 9}, {"report_id": 10}])");
    EXPECT_EQ(tab->_list->numChildren(), 3) << "three rows for four types";
    EXPECT_EQ(tab->reportID(), 7u) << "the first row selected";
    types("[]");
    EXPECT_EQ(tab->reportID(), 7u) << "an empty map keeps the last type";
    types(R"([{"report_id": 3}, {"report_id": 4}])");
    EXPECT_EQ(tab->reportID(), 3u);

    using game::module::gameUI::setting::AutoBuySettingManager;
    auto settings = AutoBuySettingManager::getInstance();
    // Switched on beforehand, so that finding it off after the click proves the click itself
    // cleared it.
    settings->setAutoSetting(u"report", AutoBuySettingManager::CD, true);
    report(R"({"left_time": 0, "bound_time": 600, "tokens": 2, "token_total": 3, "queues": [{"ordinal": 1}]})");
    click(*tab->reportBtn);
    EXPECT_FALSE(settings->getAutoSetting(u"report", AutoBuySettingManager::CD)) << "always asked again";
    // A plain "3" without " cd" shows that the request went out with auto_cd off.
    EXPECT_EQ(sent, std::vector<std::string>{"3"});
}

TEST_F(PeeragesTabTest, TheEntertainmentAndTheNextRungsPreview) {
    entertain(R"({"tokens": 1, "token_total": 2})");
    EXPECT_EQ(tab->goldtokenText->text(), u"(1/2)");
    EXPECT_TRUE(tab->goldReportBtn->visible());
    EXPECT_FALSE(tab->woring2Text->visible());
    entertain(R"({"tokens": 0, "token_total": 2})");
    EXPECT_FALSE(tab->goldReportBtn->visible());
    EXPECT_TRUE(tab->woring2Text->visible());
    // A total of zero is a different state from having used up the tokens: the text says so in
    // red, and the button and the warning both stay hidden.
    entertain(R"({"tokens": 0, "token_total": 0})");
    EXPECT_EQ(tab->goldtokenText->text(), u"Not open");
    EXPECT_EQ(tab->goldtokenText->textColor(), 0xFF0000u);
    EXPECT_FALSE(tab->goldReportBtn->visible());
    EXPECT_FALSE(tab->woring2Text->visible());
    // The price arrives through the peerage model and not with the cool-down, so the label has to
    // follow this setter by itself.
    game::model::GovernorModelLocator::getInstance()->peeragesVO->entertain_golds(20);
    EXPECT_EQ(tab->goldReportLab->text(), u"20");

    EXPECT_EQ(tab->nowPeeragesText->text(), u"Commoner(1)");
    tab->nextPeeragesText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_MOVE));
    EXPECT_TRUE(tab->NmaxShipText->visible());
    EXPECT_EQ(tab->NmaxStoryText->text(), u"10");
    tab->nextPeeragesText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    EXPECT_FALSE(tab->NmaxShipText->visible());
    // A whole new role is set through the model, which lets the tab notice the change. Level 2 is
    // the last entry of the static data, so no rung is left to preview.
    auto top = rt::make<game::vo::main::RoleVO>();
    top->peerage_level = 2;
    game::model::MainModelLocator::getInstance()->main->role(top);
    tab->nextPeeragesText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(tab->NmaxShipText->visible()) << "the top rung previews nothing";
}

// The count-down must be running before the tab goes, otherwise the final timer check would hold
// trivially. Both owners, the parent and the fixture's member, have to let go before the weak
// reference can expire.
TEST_F(PeeragesTabTest, ATabGoneLeavesNoCountDownBehind) {
    report(R"({"left_time": 50, "tokens": 1, "token_total": 3})");
    const rt::Weak<PeeragesTab> weak(tab);
    if (tab->parent()) tab->parent()->removeChild(tab);
    tab = nullptr;
    ASSERT_FALSE(weak.lock());
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"peeragesReport"));
    // With the tab destroyed, the models change and the clock runs on; a listener left behind on
    // either would be called here.
    EXPECT_NO_THROW({
        report(R"({"left_time": 9})");
        types("[]");
        advance(2000);
    });
}

}  // namespace
