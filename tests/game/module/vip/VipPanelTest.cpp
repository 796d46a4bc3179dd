// The VIP window: the level display by role, platform and channel; paging; the progress bar on
// the manual clock; the recharge roads and the pay buttons; the recharge panel.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "VipSkins.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/utils/IHashMap.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/vip/StoredPanel.h"
#include "game/module/vip/VipPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResponseManager.h"
#include "game/ui/Page1.h"
#include "game/utils/Log.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Navigate.h"
#include "rt/Singletons.h"
#include "rt/TextField.h"
#include "rt/Timer.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SingletonChecks.h"

using game::common::CommonNew;
using game::module::vip::StoredPanel;
using game::module::vip::VipPanel;
using game::vo::compass::QQCompassBasicVO;

namespace {

// Checks the VIP window and the recharge panel against small made-up skins, texts and a table
// whose round numbers can be worked out by hand. A test sets the platform, channel and role first
// and then calls open(), which replaces the panel singleton so that the new one sees those
// settings. Payment events are turned into text lines in pays, and their completion callbacks are
// kept in completes to be called later, as a finished payment would. Time moves only through
// advance(), so bar frames can be checked tick by tick.
static_assert(ClosedSingleton<game::module::vip::VipPanel> && ClosedSingleton<game::module::vip::StoredPanel>);

// Holds the settings and recorders shared by both panels' tests; StoredPanelTest derives from it
// to reuse them unchanged.
class VipPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The skins go into the configuration and game UI document that the base SetUp has
        // prepared, so this has to follow it.
        testsupport::defineVipSkins(*config);
        // The texts are short templates, so an expected string shows which text was chosen and
        // which numbers filled it: "Need {0} for VIP{1}" with 50 and 1 reads "Need 50 for VIP1".
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"2600118", "VIP"}, {"2600002", "Need {0} for VIP{1}"}, {"2600003", "VIP{0} privileges"},
                 {"2600004", "Top"}, {"2600005", "Reached"}, {"3100115", "Get yellow"}, {"3100116", "Get blue"},
                 {"2600119", "QQ needs {0} for VIP{1}"}, {"010613", "{0} price {1}"}, {"010617", "yellow"},
                 {"010618", "blue"}, {"2600114", "Quick"}, {"2601111", "Recharge"}, {"2601112", "{0} gold"}, {"010308", "W"}})
            setText(id, text);
        for (int i = 0; i <= 12; ++i) {
            // The level is padded to two digits to form the text id: level 7 gives 2600107 and
            // level 12 gives 2600112.
            const std::string two = (i < 10 ? "0" : "") + std::to_string(i);
            // The underscore separates two privilege lines, so level 4's "v4a_v4b" should fill two
            // rows of the list.
            setText("26001" + two, "v" + std::to_string(i) + "a_v" + std::to_string(i) + "b");
            setText("31001" + two, "q" + std::to_string(i));
        }
        res = testsupport::JsonResource::install();
        // Thirteen rows cover levels 0 to 12, which makes 12 the top level.
        levels(13);
        // An ordinary channel is the default; tests that depend on another one set it before
        // opening.
        CommonNew::FUID() = u"ch";
        const auto& events = game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain");
        for (const char16_t* type : {u"APP_PAY", u"ZanverPay"})
            events->addEventListener(type, [this](rt::Event& e) {
                // An event without an object as its data is recorded by its type alone and adds
                // nothing to completes, so the two lists can differ in length.
                auto& mvc = dynamic_cast<game::mvc::control::MvcEvent&>(e);
                std::string line = e.type().toUtf8();
                if (auto data = mvc.data.as<rt::DynObject>()) {
                    line += "|" + rt::toString(data->get(u"name")).toUtf8() + "|" + rt::toString(data->get(u"fee")).toUtf8();
                    completes.push_back(data->get(u"completeFun"));
                }
                pays.push_back(line);
            });
    }

    void TearDown() override {
        // Closing is followed by a second on the clock so that the panels finish closing while the
        // fixture's stage still exists.
        VipPanel::hidePanel();
        if (const auto& stored = StoredPanel::existing()) stored->closePanel();
        advance(1000);
        WindowFixture::TearDown();
    }

    // The VIP table: cash 100 a level and spends 50 a level (level 0 needs 0), n rows.
    void levels(int n, int cashOfLevel1 = 100) {
        std::string rows = "[";
        // The parameter replaces the cash of row 1 alone. levels(4) gives cash 0, 100, 200, 300
        // and spends 0, 50, 100, 150; levels(13, 0) makes level 1 cost nothing. A later call
        // replaces the whole table.
        for (int i = 0; i < n; ++i)
            rows += (i ? "," : "") + std::string("{\"vip\":") + std::to_string(i) + ",\"cash\":" +
                    std::to_string(i == 1 ? cashOfLevel1 : i * 100) + ",\"spends\":" + std::to_string(i * 50) + "}";
        res->json[u"VipStaticData"] = testsupport::json(rows + "]");
    }

    static rt::Ref<game::vo::main::RoleVO> role(std::uint32_t vip, std::uint32_t cash) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->vip = vip;
        r->cash = cash;
        // With the unit text "W", this amount of gold is expected on the panel as "12W".
        r->gold = 120000;
        // Handing the role to the model is also what makes a panel that is already showing redraw.
        game::model::MainModelLocator::getInstance()->main->role(r);
        return r;
    }

    // At most one of the two platform flags is set, and neither when on is false. The memberships
    // are separate from the platform, so a yellow platform with yellow = 0 is a player without the
    // diamond.
    static void qq(bool on, bool yellowPlatform = true, std::uint32_t yellow = 0, std::uint32_t blue = 0) {
        CommonNew::setIs_QQ(on);
        QQCompassBasicVO::isYellow() = on && yellowPlatform;
        QQCompassBasicVO::isBule() = on && !yellowPlatform;
        auto info = rt::make<game::vo::qq::QQInfoVO>();
        info->is_yellow_vip = yellow;
        info->is_blue_vip = blue;
        game::model::MainModelLocator::getInstance()->qq->info(info);
    }

    // A new panel (the channel and platform are read when it is made), opened.
    rt::Ref<VipPanel> open(bool movie = false, std::uint32_t oldCash = 0, bool vipUp = false, double settle = 1000) {
        // The old panel is taken off the stage before the singleton is dropped; the local
        // reference keeps it alive until this block ends. Without the drop, showPanel would reuse
        // a panel made under the previous case's channel.
        if (auto old = VipPanel::existing()) {
            if (old->parent()) old->parent()->removeChild(old);
            rt::Singletons::drop<VipPanel>();
        }
        VipPanel::showPanel(rt::null, movie, oldCash, vipUp);
        // A settle of 0 leaves the clock where it is, which the progress bar test needs to see the
        // first frame of the count.
        advance(settle);
        return VipPanel::existing();
    }

    void click(const rt::Ref<rt::DisplayObject>& target) {
        // A null target ends this helper with a failure; the calling test continues.
        ASSERT_TRUE(target);
        input().clickOn(*target);
        advance(100);
    }

    // The text without its markup.
    static std::string plain(const rt::Ref<game::display::GameTextField>& field) {
        // A text such as "<font color='#FF3300'>Top</font>" comes back as "Top", so tests can
        // compare words without tying themselves to the markup. Colour checks read the raw text
        // instead.
        return std::regex_replace(field->text().toUtf8(), std::regex("<[^>]*>"), "");
    }

    // Sends the pager's own flip event directly, so a test can jump to a page without clicking
    // through those between. The event is a local, so the panel has to be done with it when the
    // dispatch returns.
    static void flip(const rt::Ref<VipPanel>& p, std::int32_t page) {
        game::events::core::PageEvent e(game::events::core::PageEvent::FLIP, page);
        p->page->dispatchEvent(e);
    }

    // The bar's skin has 100 frames, so the frame number reads as a percentage.
    static std::int32_t frame(const rt::Ref<VipPanel>& p) { return p->vipProgressBar->currentFrame(); }

    rt::Ref<testsupport::JsonResource> res;
    std::vector<std::string> pays;
    std::vector<rt::Value> completes;
};

// Off QQ, a page shows the level one below its number: VIP 5 opens on page 7 for level 6, while
// VIP 12 has nothing above it and stays on page 13. For a QQ member the page is three below the
// level: level 6 is page 3 and level 12 is page 9. A QQ player without the diamond lands on page 1
// and is shown as VIP0 whatever the role says.
TEST_F(VipPanelTest, TheLevelDisplayByRolePlatformAndChannel) {
    struct Case {
        const char* name;
        bool isQQ, yellowPlatform;
        std::uint32_t yellow, vip, cash;
        const char* channel;
        std::int32_t page;
        const char* next;  // vipNextTxt's text
        std::int32_t bar;
        const char* level;
        bool gold, qqIcon, upLink, box;
        const char* discount;
    };
    // The amounts follow from the table. Off QQ the cash column counts: 540 of 600 for level 6
    // leaves 60 and fills 90 %. On QQ the spends column counts: 250 of 300 leaves 50 and fills 83
    // %, rounded down.
    const std::vector<Case> cases = {
        {"VIP 0", false, true, 0, 0, 50, "ch", 2, "Need 50 for VIP1", 50, "VIP0", true, false, false, true, ""},
        {"VIP 0 on 91", false, true, 0, 0, 50, "91new", 2, "Need 50 for VIP1", 50, "VIP0", true, false, false, false, ""},
        {"VIP 5", false, true, 0, 5, 540, "ch", 7, "Need 60 for VIP6", 90, "VIP5", true, false, false, false, ""},
        {"VIP 12", false, true, 0, 12, 1500, "ch", 13, "Top", 100, "VIP12", false, false, false, false, ""},
        {"VIP 14", false, true, 0, 14, 1500, "ch", 15, "Top", 100, "VIP14", false, false, false, false, ""},
        {"QQ without the diamond", true, true, 0, 5, 300, "ch", 1, "Get yellow", 100, "VIP0", false, false, false, false, ""},
        {"QQ blue without", true, false, 0, 5, 300, "ch", 1, "Get yellow", 100, "VIP0", false, false, false, false, ""},
        {"QQ member", true, true, 1, 5, 250, "ch", 3, "QQ needs 50 for VIP6", 83, "VIP5", false, true, true, false,
         "yellow price 40"},
        {"QQ top", true, true, 1, 12, 900, "ch", 9, "Top", 100, "VIP12", false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Platform, channel and role are all set before open(), since the new panel takes them up
        // as it is made.
        qq(c.isQQ, c.yellowPlatform, c.yellow);
        CommonNew::FUID() = rt::String::fromUtf8(c.channel);
        role(c.vip, c.cash);
        const auto p = open();
        ASSERT_TRUE(p && p->isShow());
        EXPECT_EQ(p->page->currentPage(), c.page);
        EXPECT_EQ(p->page->pageNum(), c.isQQ ? 7 : 13);
        EXPECT_EQ(plain(p->vipNextTxt), c.next);
        EXPECT_EQ(frame(p), c.bar);
        EXPECT_EQ(p->vipLevTxt->text().toUtf8(), c.level);
        EXPECT_EQ(p->goldIcon->visible(), c.gold);
        EXPECT_EQ(p->qqIcon->visible(), c.qqIcon);
        EXPECT_EQ(p->vipUpLink->visible(), c.upLink);
        // The treasure box belongs to the level 1 page, and channel "91new" goes without it even
        // there.
        EXPECT_EQ(p->vipTreasureBox->visible(), c.box);
        EXPECT_EQ(plain(p->qqYellowTxt), c.discount);
        EXPECT_EQ(p->totVip(), c.isQQ ? 9u : 13u);
        // The colour sits in the markup, so this looks at the raw text and not at plain().
        if (c.bar == 100 && !c.isQQ) { EXPECT_NE(p->vipNextTxt->text().indexOf(u"#FF3300"), -1) << "in red"; }
        // The gold line does not depend on level, platform or channel, so it is the same for each
        // case.
        EXPECT_EQ(p->goldenTxt->text().toUtf8(), "12W");
    }
}

TEST_F(VipPanelTest, PrivilegePagesAndPaging) {
    // VIP 3 with 350 cash opens on page 5, the page of level 4.
    role(3, 350);
    auto p = open();
    EXPECT_EQ(plain(p->vipShowTxt), "VIP4 privileges");
    ASSERT_TRUE(p->vipTipList && p->vipTipList->data());
    EXPECT_EQ(p->vipTipList->data()->length(), 2u);
    // Page 3 is level 2, which the role has passed: the bar is full and there is no amount left
    // for the gold icon to stand beside.
    flip(p, 3);
    EXPECT_EQ(p->page->currentPage(), 3);
    EXPECT_EQ(plain(p->vipShowTxt), "VIP2 privileges");
    EXPECT_EQ(plain(p->vipNextTxt), "Reached");
    EXPECT_EQ(frame(p), 100);
    EXPECT_FALSE(p->goldIcon->visible());
    // Page 6 is level 5, which needs 500: 150 are missing and 350 of 500 makes frame 70.
    flip(p, 6);
    EXPECT_EQ(plain(p->vipNextTxt), "Need 150 for VIP5");
    EXPECT_EQ(frame(p), 70);
    EXPECT_TRUE(p->goldIcon->visible());
    flip(p, 2);
    // The box follows the page being looked at, not the role's level, which is 3 here.
    EXPECT_TRUE(p->vipTreasureBox->visible()) << "the VIP 1 page";
}

TEST_F(VipPanelTest, ALevelThatNeedsNothingOrHasNoRowIsShownReached) {
    // With cash 0 for level 1, the share would be 0 of 0; the panel has to show a full bar instead
    // of dividing.
    levels(13, 0);
    role(0, 0);
    auto p = open();
    EXPECT_EQ(plain(p->vipNextTxt), "Reached");
    EXPECT_EQ(frame(p), 100);
}

TEST_F(VipPanelTest, ALevelWithoutARowIsShownReached) {
    // The table ends at level 3 while the role's next level is 6, so the lookup finds no row. The
    // animated opening is used so that the counting path meets the missing row as well as the
    // text.
    levels(4);
    role(5, 700);
    auto p = open(true, 100);
    advance(50 * 100);
    EXPECT_EQ(frame(p), 100);
    p = open(true, 100);
    EXPECT_EQ(plain(p->vipNextTxt), "Reached");
    advance(10000);
    // Even without a row to count towards, the run has to come to an end and not leave a timer
    // ticking.
    EXPECT_FALSE(p->timer()->running());
}

TEST_F(VipPanelTest, TheBarCountsUpOneFrameEvery50Ms) {
    app();  // shown at once: the count starts with the opening
    role(2, 250);  // level 3 needs 300: 83 %
    auto p = open(true, 150, false, 0);
    // The count starts at the share of the old cash: 150 of the 300 for level 3 is 50.
    EXPECT_EQ(p->stopInt(), 50) << "from the old cash";
    advance(50);
    EXPECT_EQ(frame(p), 51);
    // One tick has led to 51, so 31 more lead to 82, one short of the end.
    advance(50 * 31);
    EXPECT_EQ(frame(p), 82);
    advance(50);
    EXPECT_EQ(frame(p), 83);
    // The timer stops on reaching frame 83, and the further half second shows that the bar stays
    // there.
    EXPECT_FALSE(p->timer()->running());
    advance(500);
    EXPECT_EQ(frame(p), 83);

    // With the level rise flag the old cash of 150 no longer sets the start: ten ticks from 0 give
    // frame 10.
    p = open(true, 150, true, 0);
    advance(50 * 10);
    EXPECT_EQ(frame(p), 10) << "after a level rise from 0";
    // The new run goes three frames on from where the bar stands, 10 to 13. Had the first run
    // survived, its ticks would carry the bar on towards 83 during the next second.
    p->setProgressBar(3);
    advance(50 * 3);
    EXPECT_EQ(frame(p), 13);
    advance(1000);
    EXPECT_EQ(frame(p), 13) << "the new run replaced the old one";

    // The old cash would put the start at 66 and the new cash the end at 33, so no upward run is
    // begun.
    role(2, 100);
    p = open(true, 200, false, 0);  // less than before: nothing to count
    EXPECT_FALSE(p->timer()->running());
}

TEST_F(VipPanelTest, PayButtonsByChannel) {
    app();
    struct Case {
        const char* channel;
        std::vector<std::int32_t> frames;
        std::vector<std::string> pays;
        bool labels;
    };
    // Builds the expected payment lines: fees(3, 10) ends them in 10, 20 and 30.
    const auto fees = [](int n, int step) {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) out.push_back("APP_PAY|Purchase Gold|" + std::to_string(i * step));
        return out;
    };
    // Channel "mm" takes its amounts from the second layout, in steps of 100, and has all eight
    // buttons. The others have six, whose frames go from 1 straight to 4 while the fees stay 10 to
    // 60, so a fee cannot be read from the frame.
    const std::vector<Case> cases = {
        {"mm", {1, 2, 3, 4, 5, 6, 7, 8}, fees(8, 100), false},
        {"ch", {1, 4, 5, 6, 7, 8}, fees(6, 10), false},
        {"91new", {1, 4, 5, 6, 7, 8}, fees(6, 10), true},
    };
    role(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        CommonNew::FUID() = rt::String::fromUtf8(c.channel);
        // Cleared for each channel, so payments of the previous one do not count.
        pays.clear();
        auto p = open();
        EXPECT_FALSE(p->cashSp->visible());
        // The recharge button swaps the privilege pages for the pay buttons, and showVip swaps
        // them back; the pager's visibility is the sign of which is up.
        click(p->rechargeBtn);
        EXPECT_TRUE(p->cashSp->visible());
        EXPECT_FALSE(p->page->visible());
        std::vector<std::int32_t> frames;
        for (std::size_t i = 0; i < p->payBtns.size(); ++i) {
            const auto& b = p->payBtns[i];
            // Slots without a button are passed over but still count in i.
            if (!b) continue;
            frames.push_back(b->currentFrame());
            click(b);
            // The label is looked for as the last child, which is drawn on top of the button's
            // picture. It is checked only on the channel that writes amounts there.
            const auto label = b->numChildren() > 0 ? rt::as<rt::TextField>(b->getChildAt(b->numChildren() - 1)) : nullptr;
            if (c.labels) {
                ASSERT_TRUE(label);
                EXPECT_EQ(label->text().toUtf8(), "金额:" + std::to_string(i + 1) + "元");
            }
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(pays, c.pays);
        click(p->showVip);
        EXPECT_FALSE(p->cashSp->visible());
        EXPECT_TRUE(p->page->visible());
    }
    // A completed payment closes the panel.
    ASSERT_FALSE(completes.empty());
    // The last callback belongs to the panel that is open now; earlier ones came from panels that
    // open() has since replaced.
    completes.back().as<rt::Function>()->call({});
    advance(1000);
    EXPECT_FALSE(VipPanel::existing()->isShow());
}

TEST_F(VipPanelTest, RechargeRoads) {
    role(0, 0);
    // Passport channel: the SDK's payment, even in the app.
    app();
    // The channel is set before open(), and app() before it, to show that this channel wins over
    // the app's own pay buttons.
    CommonNew::FUID() = CommonNew::FUID_ZANVER_EN;
    auto p = open();
    click(p->rechargeBtn);
    EXPECT_EQ(pays, std::vector<std::string>{"ZanverPay"});
    EXPECT_FALSE(p->cashSp->visible());
    // Web build: the recharge page, none for an empty address.
    web();
    CommonNew::FUID() = u"ch";
    // Navigation records outlast a single click, so they are emptied before the count is checked.
    rt::Navigation::clearRecords();
    p = open();
    click(p->rechargeBtn);
    EXPECT_TRUE(rt::Navigation::records().empty());
    // The address is changed with the panel already open, so it has to be read at the click. The
    // treasure box takes the same road as the recharge button.
    game::common::Config::getInstance()->rechargeUrl = u"https://pay.example.test/r";
    click(p->vipTreasureBox);
    ASSERT_EQ(rt::Navigation::records().size(), 1u);
    EXPECT_EQ(rt::Navigation::records()[0].url.toUtf8(), "https://pay.example.test/r");
    EXPECT_EQ(rt::Navigation::records()[0].window.toUtf8(), "_blank");
}

TEST_F(VipPanelTest, PaymentsSwitchedOffNeverOpenIt) {
    // Set before showPanel, which then must not even create the singleton.
    CommonNew::is_pay() = false;
    role(0, 0);
    VipPanel::showPanel();
    EXPECT_FALSE(VipPanel::existing());
}

TEST_F(VipPanelTest, AnAmountThatIsNoPositiveWholeNumberPaysNothing) {
    app();
    auto& doc = game::common::Constants::UIC_GAME_UI();
    auto vip = doc->child(u"vip")->at(0);
    const char16_t* bad[] = {u"0", u"-5", u"12.5", u"abc", u""};
    // Overwrites the amounts of cash1 to cash5 before the panel is built and leaves cash6 at 60,
    // so one good button shows that the bad ones do not block the rest.
    for (int i = 0; i < 5; ++i)
        vip->child(u"cashlay")->at(0)->child(u"cash" + rt::toString(rt::Value(i + 1)))->at(0)->setAttribute(u"numb", bad[i]);
    std::vector<std::string> logged;
    // The sink writes into a local list, so it has to be taken away again before that list goes
    // out of scope.
    game::utils::Log::setTraceSink([&](const rt::String& line) { logged.push_back(line.toUtf8()); });
    role(0, 0);
    auto p = open();
    click(p->rechargeBtn);
    for (const auto& b : p->payBtns)
        if (b) click(b);
    game::utils::Log::setTraceSink(nullptr);
    EXPECT_EQ(pays, std::vector<std::string>{"APP_PAY|Purchase Gold|60"});
    std::size_t warned = 0;
    // The comparison adds 1 for a matching line and 0 otherwise; five bad amounts must give five
    // warnings.
    for (const auto& l : logged) warned += l.find("without a valid amount") != std::string::npos;
    EXPECT_EQ(warned, 5u);
}

TEST_F(VipPanelTest, TheVipAndGoldErrorsOfAReplyOpenThePanel) {
    role(0, 0);
    for (const char16_t* type : {u"ERROR_ACTION_NEED_VIP_LEVEL_NOT_REQUIRED", u"ERROR_NOT_ENOUGH_GOLDS"}) {
        SCOPED_TRACE(rt::String(type).toUtf8());
        // Closes the panel opened by the previous error; otherwise the second type would pass on a
        // panel left showing by the first.
        VipPanel::hidePanel();
        advance(1000);
        auto error = rt::make<rt::DynObject>();
        error->set(u"type", rt::String(type));
        error->set(u"action", rt::String(u"TIP"));
        error->set(u"message", rt::String(u"m"));
        auto reply = rt::make<rt::DynObject>();
        reply->set(u"error", rt::Value(error));
        auto monitor = rt::make<game::vo::monitor::MonitorNetVO>();
        monitor->action = u"x/y";
        monitor->requestClintFixTime = rt::make<rt::Date>();
        // The reply goes through the real response handler, so the error type alone decides that
        // the panel opens; the caller's own callback does nothing here.
        game::net::ResponseManager::getInstance()->onResponse(
            false, reply, [](bool, const rt::Ref<rt::DynObject>&, const rt::String&) {}, monitor);
        advance(1000);
        ASSERT_TRUE(VipPanel::existing());
        EXPECT_TRUE(VipPanel::existing()->isShow());
    }
}

TEST_F(VipPanelTest, ARoleChangeRedrawsAShowingPanel) {
    role(0, 50);
    auto p = open();
    // There is no advance() after this, so the redraw has to happen within the role change itself.
    // VIP 4 then moves the open panel to page 6, the page of level 5.
    role(4, 450);
    EXPECT_EQ(p->vipLevTxt->text().toUtf8(), "VIP4");
    EXPECT_EQ(p->page->currentPage(), 6);
}

// The recharge panel.
class StoredPanelTest : public VipPanelTest {};

TEST_F(StoredPanelTest, SixButtonsPayAndTheCompletionClosesBothPanels) {
    app();
    role(0, 0);
    // The VIP panel is opened first so that the completion has both panels to close.
    auto vip = open();
    StoredPanel::showPanel();
    advance(1000);
    const auto& p = StoredPanel::existing();
    ASSERT_TRUE(p && p->isShow());
    std::vector<std::string> labels, expected;
    for (std::size_t i = 0; i < p->payBtns.size(); ++i) {
        // Unlike the VIP panel's list, this one may have no empty slot: the first missing button
        // ends the test.
        ASSERT_TRUE(p->payBtns[i]);
        labels.push_back(rt::as<rt::TextField>(p->payBtns[i]->getChildByName(u"numTxt"))->text().toUtf8());
        click(p->payBtns[i]);
        // The amounts step by 6, from 6 to 36, and the payment carries a different product name
        // from the VIP panel's.
        expected.push_back("APP_PAY|购买海币|" + std::to_string((i + 1) * 6));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"6 gold", "12 gold", "18 gold", "24 gold", "30 gold", "36 gold"}));
    EXPECT_EQ(pays, expected);
    completes.back().as<rt::Function>()->call({});
    advance(1000);
    EXPECT_FALSE(p->isShow());
    EXPECT_FALSE(vip->isShow());
}

TEST_F(StoredPanelTest, TheCompletionNeedsNoVipPanel) {
    app();
    StoredPanel::showPanel();
    advance(1000);
    click(StoredPanel::existing()->payBtns[0]);
    ASSERT_EQ(completes.size(), 1u);
    // No VIP panel has been made here, so the callback must cope with a null one, and the last
    // check shows that it does not create one either.
    completes[0].as<rt::Function>()->call({});
    advance(1000);
    EXPECT_FALSE(StoredPanel::existing()->isShow());
    EXPECT_FALSE(VipPanel::existing());
}

TEST_F(StoredPanelTest, CentredOnOpenAndOnEveryResize) {
    StoredPanel::showPanel();
    advance(1000);
    const auto& p = StoredPanel::existing();
    // Worked out from the current stage and panel sizes on each call, so the same check serves
    // both stage sizes. A panel 500 wide on a stage of 1300 would sit at x 400.
    const auto centred = [&] {
        EXPECT_DOUBLE_EQ(p->x(), (CommonNew::gameStageWidth() - p->width()) / 2);
        EXPECT_DOUBLE_EQ(p->y(), (CommonNew::gameStageHeight() - p->height()) / 2);
    };
    centred();
    // The panel is closed before the resize: it has to keep its place up to date while hidden,
    // ready for the next opening.
    p->closePanel();
    advance(1000);
    setStageSize(1300, 800);
    CommonNew::onStageResizeDispatchEvent();
    centred();
}

TEST_F(StoredPanelTest, PanelsDestroyedWhileRegisteredAreHarmless) {
    role(0, 0);
    open(true, 0, true);
    StoredPanel::showPanel();
    advance(100);
    // Both panels are taken off the stage before their singletons go. The list's own references
    // end with the loop, so they keep nothing alive when the drops run.
    for (const auto& d : {rt::Ref<rt::DisplayObject>(VipPanel::existing()), rt::Ref<rt::DisplayObject>(StoredPanel::existing())})
        if (d->parent()) d->parent()->removeChild(d);
    rt::Singletons::drop<VipPanel>();
    rt::Singletons::drop<StoredPanel>();
    // A resize, a role change and two seconds of clock follow, the three things that the panels
    // had been listening to. A listener or timer left pointing at a destroyed panel would be
    // touched here.
    setStageSize(1200, 700);
    CommonNew::onStageResizeDispatchEvent();
    role(3, 10);
    advance(2000);
}

}  // namespace
