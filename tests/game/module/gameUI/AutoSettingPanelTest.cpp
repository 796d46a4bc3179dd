// The auto-buy settings panel: the first opening for a new user, one box writing its own setting,
// select-all and its delayed bulk write, a close inside the delay, and the panel gone while its
// handlers and timer are registered.
#include <gtest/gtest.h>

#include <string>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/AutoSettingPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "rt/InputDriver.h"
#include "rt/Singletons.h"
#include "rt/Timer.h"
#include "game/vo/main/MainVO.h"
#include "rt/XML.h"

using game::module::gameUI::AutoSettingPanel;
using game::module::gameUI::setting::AutoBuySettingManager;

namespace {

// Lays out the panel from its own box table, then drives it by box number. Two views are kept
// apart: ticked() reads the boxes on the screen, setting() reads what AutoBuySettingManager holds.
// Their difference is what the select-all tests measure, because there the ticks change at once
// and the settings follow later. The helpers that use existing() need open() to have run first.
class AutoSettingPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        defineSymbols(R"([{"name": "set.Box${up,over,icon}", "kind": "MovieClip", "bounds": [0, 0, 16, 16]},
                          {"name": "set.Btn${up,over,down}", "kind": "MovieClip", "bounds": [0, 0, 60, 24]},
                          {"name": "set.Bar", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
                            {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                            {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
                            {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                            {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]}])");
        setStyle("checkBox1", R"({"iconSkin": "set.Box$icon", "upSkin": "set.Box$up", "overSkin": "set.Box$over"})");
        setStyle("setButton", R"({"upSkin": "set.Btn$up", "overSkin": "set.Btn$over", "downSkin": "set.Btn$down"})");
        // Three boxes a row, spaced as in the bundled layout (260 across, for the 215-wide labels,
        // and 24 down); every box in view, select-all and the cancel button below them.
        rt::String boxes;
        // Box 10 lands at x (10 % 3) * 260 = 260 and y (10 / 3) * 24 = 72. Number 100 is
        // select-all: it counts as 0 and is moved down to y 410. Box 42, the last, sits at y 336,
        // so its 16 pixels still end inside the scroll height of 360 and it can be clicked without
        // scrolling.
        for (const auto& row : AutoSettingPanel::boxRows()) {
            const int n = row.number == 100 ? 0 : row.number;
            const rt::String tag = u"checkBox" + rt::numberToString(row.number);
            boxes = boxes + u"<" + tag + u"><property>{\"x\": " + rt::numberToString((n % 3) * 260) + u", \"y\": " +
                    rt::numberToString((n / 3) * 24 + (row.number == 100 ? 410 : 0)) + u"}</property></" + tag + u">";
        }
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            rt::String(u"<GameUI><scrollBar view=\"set.Bar\" bgHeight=\"0\" barInstance=\"0\" bgInstance=\"0\"/><autoSettingPanel><config scrollHeight=\"360\"/><scrollBar lineHeight=\"20\">"
                       u"<property>{\"x\": 800, \"y\": 40}</property></scrollBar>"
                       u"<contentsp><property>{\"x\": 20, \"y\": 40}</property></contentsp>") +
            boxes +
            u"<button style=\"setButton\" name=\"cancelBtn\" property='{\"x\": 270, \"y\": 440}'/>"
            u"</autoSettingPanel></GameUI>");
    }
    static AutoBuySettingManager& settings() { return *AutoBuySettingManager::getInstance(); }
    // Looks up the key and type that belong to a box number and reads the stored setting, whatever
    // the box shows. An unknown number is reported as a failure, since a plain false could pass
    // for a real answer.
    static bool setting(std::int32_t number) {
        for (const auto& row : AutoSettingPanel::boxRows())
            if (row.number == number) return settings().getAutoSetting(row.key, row.type);
        ADD_FAILURE() << "no box " << number;
        return false;
    }
    rt::Ref<AutoSettingPanel> open() {
        AutoSettingPanel::showPanel();
        advance(1000);
        auto panel = AutoSettingPanel::existing();
        EXPECT_TRUE(panel && panel->isShow());
        return panel;
    }
    // The number must belong to a box and the panel must exist, because both results are
    // dereferenced. 34, for example, has no box.
    void clickBox(std::int32_t number) { input().clickOn(*AutoSettingPanel::existing()->box(number)); }
    // Closes as a player does, through the button, and then runs 500 ms. The early-close case
    // below counts on that being shorter than what is left of the write delay.
    void close() {
        input().clickOn(*AutoSettingPanel::existing()->cancelBtn);
        advance(500);
    }
    // The numbers of the ticked boxes (select-all included).
    static std::vector<std::int32_t> ticked() {
        // Filled in the order of the panel's table, so expected lists have to follow that order
        // too.
        std::vector<std::int32_t> out;
        for (const auto& row : AutoSettingPanel::boxRows())
            if (AutoSettingPanel::existing()->box(row.number)->selected()) out.push_back(row.number);
        return out;
    }
};

TEST_F(AutoSettingPanelTest, TheFirstOpeningShowsTheDefaultsAndEveryBoxIsInItsList) {
    auto panel = open();
    // Nothing has been stored yet: 18 and 39 are the settings that read true while unset.
    EXPECT_EQ(ticked(), (std::vector<std::int32_t>{18, 39}));
    // The numbers run from 1 to 42 without 34, which makes 41; select-all is not counted.
    EXPECT_EQ(panel->checkArr.size(), 41u);
    EXPECT_FALSE(panel->box(34));
    EXPECT_EQ(panel->box(100)->parent().get(), static_cast<rt::DisplayObjectContainer*>(panel.get())) << "select-all stands outside the list";
    EXPECT_EQ(panel->box(10)->name(), u"checkBox10");
    // Up to the gap the index is the number less one, so box 10 is at 9. After it the index is the
    // number less two, so box 42 is at 40, the end of the list.
    EXPECT_EQ(panel->checkArr[9].get(), panel->box(10).get());
    EXPECT_EQ(panel->checkArr.back().get(), panel->box(42).get());
}

TEST_F(AutoSettingPanelTest, OneBoxWritesItsOwnSettingOnly) {
    open();
    clickBox(10);
    // The same key exists with more than one type. Box 10 must write the TOKEN entry and leave the
    // CD entry of "discover" alone.
    EXPECT_TRUE(settings().getAutoSetting(u"discover", AutoBuySettingManager::TOKEN));
    EXPECT_FALSE(settings().getAutoSetting(u"discover", AutoBuySettingManager::CD));
    // This box starts ticked by default, so the click unticks it and has to store an explicit
    // false.
    clickBox(39);
    EXPECT_FALSE(settings().getAutoSetting(AutoBuySettingManager::BROADCAST_CONSUMER_INFOR, AutoBuySettingManager::FUNCTION));
    EXPECT_EQ(ticked(), (std::vector<std::int32_t>{10, 18}));
    EXPECT_FALSE(setting(100));
}

// Each case starts with unset settings, clicks select-all and then lets the delay end in a
// different way. The times are chosen one millisecond to either side of 1200.
TEST_F(AutoSettingPanelTest, SelectAllTicksAtOnceAndWritesTwelveHundredMillisecondsLater) {
    struct Case {
        const char* name;
        bool secondClick;  // a second click on select-all 600 ms later
        bool closeEarly;   // the panel closed 300 ms after the (last) click
        bool written;      // the state the 41 settings end with
    } cases[] = {
        {"one click", false, false, true},
        {"clicked twice: the state when the timer fires", true, false, false},
        {"closed inside the delay: written at once", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        clickBox(100);
        // All 41 boxes and select-all itself.
        EXPECT_EQ(ticked().size(), 42u);
        // Select-all stores its own setting with the click; the delay concerns the settings of the
        // other boxes.
        EXPECT_TRUE(setting(100));
        EXPECT_FALSE(setting(1)) << "not yet";
        if (c.secondClick) {
            // The second click comes at 600 ms and the next check at 600 + 599 = 1199. The write
            // is expected by 1201, so the delay runs from the first click and a second one does
            // not start it again.
            advance(600);
            clickBox(100);
            EXPECT_FALSE(setting(100));
            advance(599);
            // Box 1 could not serve here, as it reads false both before and after the write. Box
            // 18 changes from its default true to a written false.
            EXPECT_TRUE(setting(18)) << "not yet (box 18 reads true while unset)";
            advance(2);
        } else if (c.closeEarly) {
            // Closed at 300 ms, and close() runs 500 more. That is 800 ms, well before the timer
            // would fire, so the settings found afterwards were written by the close.
            advance(300);
            close();
        } else {
            advance(1199);
            EXPECT_FALSE(setting(1));
            advance(2);
        }
        // Select-all is left out, because its setting does not depend on the delayed write.
        for (const auto& row : AutoSettingPanel::boxRows())
            if (row.number != 100) { EXPECT_EQ(setting(row.number), c.written) << row.number; }
        if (!c.closeEarly) close();
        // Removing the entries, select-all's included, brings back the unset state. Without it the
        // next case would begin with the values of this one.
        for (const auto& row : AutoSettingPanel::boxRows()) settings().removeAutoSetting(row.key, row.type);
    }
    // The next opening shows the settings again.
    open();
    EXPECT_EQ(ticked(), (std::vector<std::int32_t>{18, 39}));
}

TEST_F(AutoSettingPanelTest, APanelGoneWhileItsDelayRunsLeavesNothingBehind) {
    // A weak pointer is kept so that the test does not hold the panel alive itself; the reference
    // returned by open() ends with this statement.
    std::weak_ptr<AutoSettingPanel> weak = open().shared();
    clickBox(100);
    auto panel = weak.lock();
    // The references are given up one by one: the display list, the current window in the model,
    // the local one and the singleton registry. If the timer or a handler still owned the panel,
    // the weak pointer would not expire.
    panel->parent()->removeChild(panel);
    game::model::MainModelLocator::getInstance()->main->nowWindow(rt::null);
    panel.reset();
    rt::Singletons::drop<AutoSettingPanel>();
    EXPECT_TRUE(weak.expired());
    // Well past the 1200 ms delay, so a timer left running would have fired by now and written the
    // settings.
    advance(3000);
    EXPECT_FALSE(setting(1));
}

}  // namespace
