// The auto-buy settings: defaults, the entry per key and type, removal, the store per server and
// user, and the common request key `mute` they steer.
#include <gtest/gtest.h>

#include "game/common/Common.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/net/Service.h"
#include "game/utils/SharedObjectManager.h"
#include "rt/DynObject.h"
#include "support/GameServerFixture.h"

using game::common::Common;
using game::module::gameUI::setting::AutoBuySettingManager;
using game::utils::SharedObjectManager;
using testsupport::GameReply;

namespace {

// Works on the settings singleton and judges it in two ways: by reading a setting back, and by
// looking past it at the stored entry or at the request the server received. An entry is addressed
// by server key, user id, the name buy and a field made of key, underscore and type. The tests
// start from defaults that hang on the key, then write, remove, and switch server or user to see
// which reads change. sentMute follows a setting through to the wire by sending one request and
// reading the flag from its body.
class AutoBuySettingManagerTest : public testsupport::GameServerFixture {
protected:
    static AutoBuySettingManager& settings() { return *AutoBuySettingManager::getInstance(); }

    // Sends one request and answers the `mute` it carried.
    bool sentMute() {
        replyTo("role/get", GameReply().result());
        // The count is taken before sending, so the wait ends on this request. A test that calls
        // sentMute three times already has older requests in the list, and a plain check for a
        // non-empty list would pass at once.
        const auto before = server.requests().size();
        game::net::Service::getInstance(u"role1")->send(u"role/get");
        EXPECT_TRUE(runUntil([&] { return server.requests().size() > before; }));
        settle();
        auto body = server.requests().back().json().as<rt::DynObject>();
        EXPECT_TRUE(body && body->get(u"mute").isBoolean());
        // A failed EXPECT_TRUE does not leave the function, so body is tested again here; a
        // request without a readable body records its failure and answers false.
        return body && body->getBoolean(u"mute");
    }
};

// The type makes no difference to the default in these cases: saveChatMsg reads true under
// FUNCTION and under CD, discover reads false under CD and under TOKEN. No case writes first, so
// the reads show the bare defaults.
TEST_F(AutoBuySettingManagerTest, ANewUserReadsFalseExceptTheTwoPreferences) {
    struct Case {
        const char16_t* key;
        const char16_t* type;
        bool value;
    } cases[] = {
        {u"discover", AutoBuySettingManager::CD, false},
        {u"discover", AutoBuySettingManager::TOKEN, false},
        {AutoBuySettingManager::DAILY_TASK, AutoBuySettingManager::FUNCTION, false},
        {AutoBuySettingManager::SELECTALL, AutoBuySettingManager::FUNCTION, false},
        {AutoBuySettingManager::SPIRIT_REFRESH, AutoBuySettingManager::FUNCTION, false},
        {u"", u"", false},  // an alert without key and type always opens
        {u"saveChatMsg", AutoBuySettingManager::FUNCTION, true},
        {u"saveChatMsg", AutoBuySettingManager::CD, true},
        {AutoBuySettingManager::BROADCAST_CONSUMER_INFOR, AutoBuySettingManager::FUNCTION, true},
        {AutoBuySettingManager::BROADCAST_CONSUMER_INFOR, AutoBuySettingManager::TOKEN, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings().getAutoSetting(c.key, c.type), c.value) << rt::String(c.key) << "_" << rt::String(c.type);
}

TEST_F(AutoBuySettingManagerTest, AWriteIsOneEntryOfKeyAndTypeAndRemovingGivesTheDefaultBack) {
    settings().setAutoSetting(u"discover", AutoBuySettingManager::TOKEN, true);
    EXPECT_TRUE(settings().getAutoSetting(u"discover", AutoBuySettingManager::TOKEN));
    EXPECT_FALSE(settings().getAutoSetting(u"discover", AutoBuySettingManager::CD)) << "discover_cd is its own setting";
    // Reads the store without the manager, which pins the field name other readers depend on:
    // discover and TOKEN give discover_token.
    EXPECT_TRUE(rt::toBoolean(SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), u"buy",
                                                        u"discover_token")));

    // The written value is the opposite of the key's default, otherwise a removal that did nothing
    // would go unnoticed. saveChatMsg is written false and must read true once removed; discover
    // goes from true to false.
    struct Case {
        const char16_t* key;
        bool written;
        bool afterRemove;
    } cases[] = {
        {u"discover", true, false},
        {u"saveChatMsg", false, true},
        {AutoBuySettingManager::BROADCAST_CONSUMER_INFOR, false, true},
    };
    for (const Case& c : cases) {
        settings().setAutoSetting(c.key, AutoBuySettingManager::CD, c.written);
        EXPECT_EQ(settings().getAutoSetting(c.key, AutoBuySettingManager::CD), c.written) << rt::String(c.key);
        settings().removeAutoSetting(c.key, AutoBuySettingManager::CD);
        EXPECT_EQ(settings().getAutoSetting(c.key, AutoBuySettingManager::CD), c.afterRemove) << rt::String(c.key);
    }
    settings().removeAutoSetting(u"never", AutoBuySettingManager::CD);  // nothing stored: nothing happens
    EXPECT_FALSE(settings().getAutoSetting(u"never", AutoBuySettingManager::CD));
}

TEST_F(AutoBuySettingManagerTest, EveryServerAndUserHasItsOwnStore) {
    settings().setAutoSetting(u"story", AutoBuySettingManager::CD, true);
    const rt::String server = Common::sharedObjectKey();
    // Another server's store of the same user id.
    SharedObjectManager::write(u"other.example", Common::uid(), u"buy", u"arena_cd", true);
    // arena_cd is stored as true under the same user id and name, so reading false shows that the
    // server key is part of the address.
    EXPECT_FALSE(settings().getAutoSetting(u"arena", AutoBuySettingManager::CD));

    // The singleton stays the same while the user id changes under it, so the next reads hold only
    // if the manager looks up the current user at the call and keeps no store from before.
    Common::uid() = u"u43";
    EXPECT_FALSE(settings().getAutoSetting(u"story", AutoBuySettingManager::CD));
    // The second user writes a type the first one has not written, so a leak in the other
    // direction would show in the TOKEN read after the switch back.
    settings().setAutoSetting(u"story", AutoBuySettingManager::TOKEN, true);
    Common::uid() = u"u42";
    EXPECT_TRUE(settings().getAutoSetting(u"story", AutoBuySettingManager::CD)) << "the first user's setting stays";
    EXPECT_FALSE(settings().getAutoSetting(u"story", AutoBuySettingManager::TOKEN));
    // The server key has not moved, so the differences above come from the user id alone.
    EXPECT_EQ(Common::sharedObjectKey(), server);
}

TEST_F(AutoBuySettingManagerTest, EveryRequestCarriesMuteAsTheOppositeOfTheBroadcastSetting) {
    EXPECT_FALSE(sentMute()) << "unset: the spending may be announced";
    // The three steps by value: unset reads true and gives mute false, a stored false gives mute
    // true, and removal brings back true and with it mute false.
    settings().setAutoSetting(AutoBuySettingManager::BROADCAST_CONSUMER_INFOR, AutoBuySettingManager::FUNCTION, false);
    EXPECT_TRUE(sentMute());
    settings().removeAutoSetting(AutoBuySettingManager::BROADCAST_CONSUMER_INFOR, AutoBuySettingManager::FUNCTION);
    EXPECT_FALSE(sentMute());
}

}  // namespace
