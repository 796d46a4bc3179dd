// Leaving the guild battle from the bottom bar: the question first, the request "corps/quit"
// through the main controller only after OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/GameWiring.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"
#include "support/GameServerFixture.h"

namespace {

class CorpsQuitCommandTest : public testsupport::GameServerFixture {
protected:
    // The scene is set to the guild battle because the bar's button is tested for leaving that
    // battle; the question text is set so it can be found in the alert.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        language["3000035"] = "Leave?";
        bar = rt::make<game::module::gameUI::BottomBar>();
        game::model::MainModelLocator::getInstance()->main->nowScene(game::common::SceneName::CORPS);
    }
    // The bar is released before the base fixture takes down what the bar may still refer to.
    void TearDown() override {
        bar = nullptr;
        GameServerFixture::TearDown();
    }
    // Counts requests from the start of the test, which sends none before the first click.
    std::size_t quits() const {
        const auto all = server.requests();
        return std::count_if(all.begin(), all.end(), [](const auto& r) { return r.path == "/corps/quit"; });
    }
    void clickOutSide() { bar->outSideBtn()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }

    rt::Ref<game::module::gameUI::BottomBar> bar;
};

TEST_F(CorpsQuitCommandTest, OnlyOkSendsTheRequest) {
    replyTo("corps/quit", testsupport::GameReply().result());
    clickOutSide();
    ASSERT_EQ(callsNamed("alert.show").size(), 1u);
    EXPECT_NE(callsNamed("alert.show")[0].find("Leave?"), std::string::npos);
    EXPECT_NE(callsNamed("alert.show")[0].find("|OK,Cancel|"), std::string::npos) << callsNamed("alert.show")[0];
    pressAlertButton("Cancel");
    // Gives a request sent in spite of Cancel time to arrive; without it the zero would prove
    // nothing.
    settle();
    EXPECT_EQ(quits(), 0u);
    // Cancel closed the first question, so a second click is needed to ask again.
    clickOutSide();
    pressAlertButton("OK");
    ASSERT_TRUE(runUntil([&] { return quits() == 1; }));
    // After the first request has arrived, this lets a duplicate show up before the count is
    // checked again.
    settle();
    EXPECT_EQ(quits(), 1u);
}

}  // namespace
