// Watching a finished harbour war against the scripted game server: "war/watch" on "war5" with
// the war id, the report stored from "battle", kept by a reply without it, untouched by a failed
// one (the panel's opening is on the end-to-end road: it needs the window skins).
#include <gtest/gtest.h>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/events/war/WarWatchEvent.h"
#include "game/model/WarModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarVO.h"
#include "support/GameServerFixture.h"

namespace {

using testsupport::GameReply;

class WarWatchCommandTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
    }
    void watch(const GameReply& r, std::int32_t warId) {
        replyTo("war/watch", r);
        game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                                              rt::make<game::events::war::WarWatchEvent>(warId));
        ASSERT_TRUE(waitForCalls("reply", ++handled));
        settle();  // the libraries' queue completes after the reply's handling
    }
    static rt::Ref<game::vo::war::WarBattleVO> report() {
        return game::model::WarModelLocator::getInstance()->warVO->warBattle;
    }
    std::size_t handled = 0;
};

TEST_F(WarWatchCommandTest, TheReportIsStoredAndThePanelOpensOnWhatTheModelHolds) {
    EXPECT_EQ(game::common::ServiceList::WAR_WATCH.channelText(), u"war5");
    watch(GameReply().raw("battle", R"({"title":"x"})").error("ERROR_TEST", "TIP", "no"), 3);
    EXPECT_EQ(sentParameters(), R"({"war_id":3})");
    EXPECT_FALSE(report());

    watch(GameReply().raw("battle", R"({"title":"Havana"})"), 7);
    EXPECT_EQ(sentParameters(), R"({"war_id":7})");
    ASSERT_TRUE(report());
    EXPECT_EQ(report()->title.toUtf8(), "Havana");
    const auto held = report();

    watch(GameReply(), 0);
    EXPECT_EQ(report().get(), held.get()) << "no battle: the report is kept";
    watch(GameReply().raw("battle", R"({"original":7,"battles":[1,null],"result":[]})"), 0);
    EXPECT_EQ(report().get(), held.get()) << "no report: refused, the report is kept";
    watch(GameReply().raw("battle", R"({"original":{},"battles":{"1":{"round":2},"0":{"round":1}},"result":[]})"), 0);
    ASSERT_TRUE(report());
    EXPECT_NE(report().get(), held.get());
    ASSERT_TRUE(report()->battles);
    EXPECT_EQ(report()->battles->length(), 2) << "rounds keyed by index";
    EXPECT_TRUE(report()->original) << "held, with no sides";
}

}  // namespace
