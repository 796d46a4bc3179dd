// The fatigue indicator's tip: the status line and colour by yield, the play time counted on from
// the state's arrival, the rest time as received, the background's size, and the hover show.
#include <gtest/gtest.h>

#include <string>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/module/gameUI/FCMToolTip.h"
#include "game/utils/GameFormat.h"
#include "game/vo/main/FCMVO.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

using game::module::gameUI::FCMToolTip;
using game::utils::GameFormat;
using game::vo::main::FCMVO;

namespace {

// Feeds states to the fatigue tip and checks its texts, colours, background size and hover
// behaviour. Each state is stamped with its arrival when it is built, and setData later adds the
// time passed since then to the play time. setData also starts the delayed hover show, and
// removeEvent ends it, so a test that reuses a tip should pair the two. The layout and texts must
// be in place before a tip is made, which is why SetUp installs them.
class FCMToolTipTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]}])");
        // The tip's background needs a style with a bitmap and its scaling grid; the size test
        // reads the resulting width and height.
        setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
        for (const auto& [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"110701", "Played {0}"}, {"110702", "Rested {0}"}, {"110703", "Full"}, {"110704", "Half"},
                 {"110705", "None"}, {"110717", "Yield {0}%"}})
            setText(id, text);
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><fcmToolTip>
              <text name="nowStatusTxe" property='{"x": 10, "y": 10}'/>
              <text name="yieldTxe" property='{"x": 10, "y": 24}'/>
              <text name="onLinetimeTxe" property='{"x": 10, "y": 38}'/>
              <text name="outLineTimeTxe" property='{"x": 10, "y": 52}'/>
            </fcmToolTip></GameUI>)");
    }
    // Builds a state and stamps the arrival time in the same step. The stamp is static, shared by
    // all states, so a later state() call moves the starting point for earlier ones too.
    static rt::Ref<FCMVO> state(std::uint32_t yield, std::uint32_t gameTime = 0, std::uint32_t restTime = 0) {
        auto vo = rt::make<FCMVO>();
        vo->yield = yield;
        vo->game_time = gameTime;
        vo->rest_time = restTime;
        FCMVO::setGameTimeUpdate();
        return vo;
    }
};

TEST_F(FCMToolTipTest, TheStatusAndItsColourFollowTheYield) {
    struct Case {
        std::uint32_t yield;
        const char16_t* status;
        std::uint32_t color;
    };
    const auto tip = rt::make<FCMToolTip>();
    // Only 100 and 50 have a status of their own. 75 lies between them and is treated like 0,
    // which rules out a reading of the yield as ranges.
    for (const Case& c : {Case{100, u"Full", 0x009900}, Case{50, u"Half", 0xFFCC00}, Case{75, u"None", 0xFF0000},
                          Case{0, u"None", 0xFF0000}}) {
        tip->setData(state(c.yield));
        EXPECT_EQ(tip->nowStatusTxe->text(), c.status) << c.yield;
        EXPECT_EQ(tip->yieldTxe->text(), rt::String(u"Yield ") + rt::toString(rt::Value(c.yield)) + u"%");
        EXPECT_EQ(tip->nowStatusTxe->color(), c.color) << c.yield;
        EXPECT_EQ(tip->yieldTxe->color(), c.color) << c.yield;
        // Ends the hover started by setData before the same tip receives the next state.
        tip->removeEvent();
    }
}

TEST_F(FCMToolTipTest, ThePlayTimeCountsOnFromTheStatesArrivalTheRestTimeDoesNot) {
    const auto tip = rt::make<FCMToolTip>();
    const auto vo = state(100, 3600, 1200);
    // The 90 seconds pass between arrival and display: 3600 + 90 = 3690 for the play time, while
    // the rest time stays at 1200.
    advance(90'000);
    tip->setData(vo);
    EXPECT_EQ(tip->onLinetimeTxe->text(), u"Played " + GameFormat::getTimeStringBySecond(3690));
    EXPECT_EQ(tip->outLineTimeTxe->text(), u"Rested " + GameFormat::getTimeStringBySecond(1200));
}

TEST_F(FCMToolTipTest, TheBackgroundFollowsTheRestTimeLineAndIs78High) {
    const auto tip = rt::make<FCMToolTip>();
    // No rest and 100 hours of rest give lines of different length, so a width fixed at
    // construction would fail one of them. The height is the same for both.
    for (std::uint32_t rest : {0u, 360'000u}) {
        tip->setData(state(50, 10, rest));
        EXPECT_DOUBLE_EQ(tip->bg()->width(), tip->outLineTimeTxe->width() + 20) << rest;
        EXPECT_DOUBLE_EQ(tip->bg()->height(), 78) << rest;
    }
}

TEST_F(FCMToolTipTest, ItShowsAsAHoverTipAndANullStateDoesNothing) {
    const auto tip = rt::make<FCMToolTip>();
    // A null state must not start the hover, so nothing shows even after the 700 ms that are
    // enough for a real state below.
    tip->setData(nullptr);
    advance(700);
    EXPECT_FALSE(tip->isShow());
    tip->setData(state(100));
    advance(700);
    EXPECT_TRUE(tip->isShow());
    // The tip goes to the top layer, above the windows, and not under whatever it describes.
    EXPECT_EQ(tip->parent().get(), ui->topLayer.get());
    tip->removeEvent();
    advance(700);
    EXPECT_FALSE(tip->isShow());
}

}  // namespace
