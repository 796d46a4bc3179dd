// The clear-cool-down dialog: the price by the cool-down's rule on the price line and in the
// question, the auto-buy key ("study2" stored as "study", none for "report"), the setting on
// (no dialog), the caller's request function, the free-level notice, the first title.
#include <gtest/gtest.h>

#include <cmath>

#include "PurchaseDialogFixture.h"
#include "game/components/CheckBox.h"
#include "game/display/GameTextField.h"
#include "game/events/role/ClearCDEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "rt/InputDriver.h"
#include "rt/kit/GBox.h"
#include "support/JsonResource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"

using game::events::role::ClearCDEvent;
using game::events::role::GetCDInfoEvent;
using game::module::gameUI::BuyCDPanel;
using game::module::gameUI::setting::AutoBuySettingManager;

namespace {

// Drives the clear-cool-down dialog through its static entry point and then looks at two outcomes:
// what the dialog displays, and what leaves it as a ClearCDEvent or a call of the caller's
// function. The dialog is one shared instance, so state from an earlier opening carries into the
// next, and the cases reset the stored setting and the recorded events themselves. The stored
// setting decides the path: off shows the dialog and waits for a click, on sends the request at
// once.
static_assert(ClosedSingleton<BuyCDPanel>);

class BuyCDPanelTest : public PurchaseDialogFixture {
protected:
    void SetUp() override {
        PurchaseDialogFixture::SetUp();
        game::common::Common::uid() = u"u42";
        auto res = testsupport::JsonResource::install();
        res->json[u"CDStaticData"] = testsupport::json(R"([{"key": "report", "free_level": 30}, {"key": "study", "free_level": 12}])");
    }
    // Builds the event a cool-down would raise. The default ordinal 2 is the number that comes
    // back after the slash in clears(), so "/2" there proves the ordinal was carried through.
    static rt::Ref<GetCDInfoEvent> cool(const char16_t* name, std::uint32_t secondPrice, std::int32_t leftTime,
                                        std::uint32_t ordinal = 2, const char16_t* title = u"Sail") {
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->second_price = secondPrice;
        record->bound_time = 10;
        return rt::make<GetCDInfoEvent>(title, record, leftTime, name, ordinal);
    }
    // Lets one second of test time pass so that the opening has finished before a test reads or
    // clicks. The result is the shared instance, which is returned even when the setting kept the
    // dialog closed.
    rt::Ref<BuyCDPanel> show(const rt::Ref<GetCDInfoEvent>& e, BuyCDPanel::RequestFun fun = {}, bool hasCD = false) {
        BuyCDPanel::showPanel(e, std::move(fun), hasCD, static_cast<bool>(fun));
        advance(1000);
        return BuyCDPanel::existing();
    }
    // Filters the recorded events down to clear requests and renders each as name/ordinal, in the
    // order sent, so one comparison checks count, order and content.
    std::vector<std::string> clears() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (const auto c = rt::as<ClearCDEvent>(e)) out.push_back(c->cd_name.toUtf8() + "/" + std::to_string(c->_ordinal));
        return out;
    }
    static bool setting(const char16_t* key) { return AutoBuySettingManager::getInstance()->getAutoSetting(key, u"cd"); }
};

TEST_F(BuyCDPanelTest, ThePriceTheKeyAndTheRequestByCoolDown) {
    struct Case {
        const char16_t* name;
        std::uint32_t secondPrice;
        std::int32_t leftTime;
        const char* price;
        const char16_t* key;  // the setting the ticked box writes; none for "report"
        bool box;
    };
    // The study rows ignore the price per second: 1000^0.4 is about 15.85, times 0.8 is 12.68,
    // rounded up to 13. The other rows are linear in the time left: 5000000 / 10^7 x 100 = 50 and
    // 30000000 / 10^7 x 10 = 30.
    const Case cases[] = {
        {u"study2", 5000000, 1000, "13", u"study", true},  // ceil(1000^0.4 x 0.8), not the price per second
        {u"study", 5000000, 1000, "13", u"study", true},
        {u"navigate", 5000000, 100, "50", u"navigate", true},  // ceil(5000000 / 10^7 x 100)
        {u"report", 30000000, 10, "30", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.name).toUtf8());
        events.clear();
        // "study2" and "study" share one key, and the first case switches it on. Without this
        // reset the second case would clear at once and never show a dialog.
        if (c.key) AutoBuySettingManager::getInstance()->setAutoSetting(c.key, u"cd", false);
        auto panel = show(cool(c.name, c.secondPrice, c.leftTime));
        ASSERT_TRUE(panel && panel->isShow());
        EXPECT_EQ(panel->goldText1->text().toUtf8(), c.price);
        EXPECT_EQ(panel->topTitle->text(), u"[040168 Sail]");
        EXPECT_EQ(panel->isShowCheckBox->visible(), c.box);
        EXPECT_FALSE(panel->woringtxt->visible());
        // The tick alone is not checked; the setting is read after OK, further down.
        if (c.box) input().clickOn(*panel->isShowCheckBox);
        click(panel->okBtn);
        EXPECT_FALSE(panel->isShow());
        EXPECT_EQ(clears(), std::vector<std::string>{rt::String(c.name).toUtf8() + "/2"}) << "the request keeps the name";
        if (c.key) { EXPECT_TRUE(setting(c.key)); }
    }
    // A lookup under the cool-down's own name must stay false, which shows that the name is mapped
    // before storing, while the request above still carries "study2".
    EXPECT_FALSE(setting(u"study2")) << "stored under the study key only";
    EXPECT_FALSE(setting(u"report"));
}

TEST_F(BuyCDPanelTest, TheQuestionOfTheCheckNamesThePriceCharged) {
    std::vector<bool> continued;
    // The third argument is hasCD, and it is the value the request function receives on OK, hence
    // the single true expected below.
    auto panel = show(cool(u"study2", 5000000, 1000), [&](bool autoCD) { continued.push_back(autoCD); }, true);
    EXPECT_EQ(panel->topTitle->text(), u"[040139 Sail 13]") << "the study price, as on the price line";
    EXPECT_EQ(panel->goldText1->text(), u"13");
    click(panel->okBtn);
    EXPECT_EQ(continued, std::vector<bool>{true}) << "the check's request function with hasCD";
    EXPECT_TRUE(clears().empty()) << "no clear request of its own";

    // The same instance is shown again with another title. The window title keeps its first value,
    // while the question is rebuilt with the new name and price.
    show(cool(u"navigate", 5000000, 100, 0, u"Other"), [&](bool autoCD) { continued.push_back(autoCD); });
    EXPECT_EQ(panel->title(), u"Sail") << "the first title stays";
    EXPECT_EQ(panel->topTitle->text(), u"[040139 Other 50]");
    click(panel->cancelBtn);
    EXPECT_EQ(continued.size(), 1u) << "cancel continues nothing";
}

TEST_F(BuyCDPanelTest, WithTheSettingOnItClearsAtOnce) {
    // Stored under "study" while the dialog is asked for "study2", so the mapped key is also the
    // one read on opening.
    AutoBuySettingManager::getInstance()->setAutoSetting(u"study", u"cd", true);
    auto panel = show(cool(u"study2", 5000000, 1000));
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(clears(), std::vector<std::string>{"study2/2"});
    std::vector<bool> continued;
    // With a request function the automatic path calls it, passing hasCD (false here), and adds no
    // clear request; the count therefore stays at the one from the first call.
    show(cool(u"study", 5000000, 1000), [&](bool autoCD) { continued.push_back(autoCD); }, false);
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(continued, std::vector<bool>{false});
    EXPECT_EQ(clears().size(), 1u);
    EXPECT_TRUE(setting(u"study")) << "written again";
}

TEST_F(BuyCDPanelTest, WithoutAPricePerSecondTheFreeLevelShowsInstead) {
    // A price per second of 0 replaces the three price rows with the notice; its 30 is the
    // free_level of "report" in the static data installed by SetUp.
    auto panel = show(cool(u"report", 0, 100));
    EXPECT_FALSE(panel->line11HBox->visible() || panel->line12HBox->visible() || panel->line13HBox->visible());
    EXPECT_TRUE(panel->woringtxt->visible());
    EXPECT_EQ(panel->woringtxt->text(), u"[011202 30]");
    click(panel->okBtn);
    EXPECT_EQ(clears(), std::vector<std::string>{"report/2"});

    // The static data has no "navigate" entry, so both the rows and the notice stay hidden, yet OK
    // still sends its clear request.
    panel = show(cool(u"navigate", 0, 100));
    EXPECT_FALSE(panel->woringtxt->visible()) << "no static record: no free level to name";
    EXPECT_FALSE(panel->line11HBox->visible());
    click(panel->okBtn);
    EXPECT_EQ(clears().size(), 2u);

    // A priced opening after two unpriced ones: the rows hidden on the shared instance must be
    // shown again and the notice hidden.
    panel = show(cool(u"navigate", 5000000, 100));
    EXPECT_TRUE(panel->line11HBox->visible());
    EXPECT_FALSE(panel->woringtxt->visible());
}

}  // namespace
