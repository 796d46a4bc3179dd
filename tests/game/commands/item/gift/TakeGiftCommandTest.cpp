// Taking a gift pack: "items/takepack" on "item8" with the pack's id; a successful reply's "qq"
// renews the three pack lists and showPack of the held QQ state (info and the pages stay, the
// bindings hear of it); a failure or a reply without "qq" changes nothing.
#include "game/commands/item/gift/TakeGiftCommand.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/GameWiring.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "rt/Array.h"
#include "support/GameServerFixture.h"
#include "support/QQFixture.h"

namespace {

using game::events::item::gift::TakeGiftEvent;
using testsupport::GameReply;

// Keeps the installed QQ state and the names of its properties that have told a change, so a test
// can check both the new values and who heard of them.
class TakeGiftCommandTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        qq = testsupport::installQQ();
        // Collects names in a set, so order and repeats don't matter to the comparison. The owner
        // and the key "seen" are what TearDown uses to find this listener again.
        qq->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"seen", [this](rt::Event& e) {
            changed.insert(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
        });
    }
    void TearDown() override {
        // The listener captures this, so it is taken off while the fixture is still whole.
        qq->removeEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"seen");
        GameServerFixture::TearDown();
    }
    void take(const GameReply& reply) {
        replyTo("items/takepack", reply);
        game::mvc::control::MvcEventDispatcher::dispatchEvent(u"main", rt::make<TakeGiftEvent>(u"d3"));
        // Waits without a running count, so a test that takes more than once has to clear the
        // calls first, or an earlier reply could end the wait.
        ASSERT_TRUE(waitForCalls("reply"));
    }

    rt::Ref<game::vo::main::QQVO> qq;
    std::set<std::string> changed;
};

TEST_F(TakeGiftCommandTest, TheReplyRenewsThePackListsOfTheHeldState) {
    // Kept to compare identity later: the reply carries an info with level 9, while the held one
    // has 3 and must remain the same object.
    const auto info = qq->info();
    take(GameReply().result().raw("qq", R"({"yellow_packs":[],"yellow_daily_packs":[{"pack_id":"d1","yellow_vip_level":1}],
                                            "yellow_year_daily_packs":[],"info":{"yellow_vip_level":9}})"));
    EXPECT_EQ(server.requests().back().path, "/items/takepack");
    EXPECT_EQ(sentParameters(), R"({"pack_id":"d3"})");
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->qq, qq) << "the same state, so its bindings follow";
    EXPECT_EQ(qq->yellow_daily_packs()->length(), 1u);
    EXPECT_EQ(qq->yellow_packs()->length(), 0u);
    EXPECT_EQ(qq->yellow_year_daily_packs()->length(), 0u);
    EXPECT_EQ(qq->showPack(), 3) << "daily packs, none takeable";
    EXPECT_EQ(qq->info(), info) << "info stays";
    EXPECT_EQ(qq->info()->yellow_vip_level, 3u);
    // The exact set matters: a name for info here would mean that the reply's info had been
    // applied.
    EXPECT_EQ(changed, (std::set<std::string>{"yellow_packs", "yellow_daily_packs", "yellow_year_daily_packs", "showPack"}));
}

TEST_F(TakeGiftCommandTest, AFailureOrAReplyWithoutQQChangesNothing) {
    struct Case {
        const char* name;
        GameReply reply;
    };
    // The failure carries an empty yellow_packs on purpose. If it were applied, the length checked
    // below would fall from the installed 4 to 0.
    const Case cases[] = {
        {"failure", GameReply().error("ERROR_PACK_TAKEN", "TIP", "taken").raw("qq", R"({"yellow_packs":[]})")},
        {"no qq", GameReply().result()},
        {"qq not an object", GameReply().result().raw("qq", "5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls and names are cleared before the take, so the wait and the empty set both speak of
        // this case.
        clearCalls();
        changed.clear();
        take(c.reply);
        EXPECT_EQ(qq->yellow_packs()->length(), 4u);
        EXPECT_TRUE(changed.empty());
    }
}

}  // namespace
