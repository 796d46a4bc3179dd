/*
 * Checks that the notification type strings are unique and follow the naming rule, with one
 * exception allowed by name.
 */
#include "game/utils/NotifyManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using game::utils::NotifyManager;

TEST(NotifyManagerTest, EveryTypeIsDistinctAndNamedAsItsValue) {
    std::set<std::u16string> seen;
    for (auto type : NotifyManager::ALL) {
        const std::u16string value(type);
        EXPECT_TRUE(value.rfind(u"NOTIFY_", 0) == 0 || value == u"CHAT_LOGIN_SUCCESS") << rt::String(type).toUtf8();
        EXPECT_TRUE(seen.insert(value).second) << rt::String(type).toUtf8();
    }
    // Adding or removing a type in `ALL` changes this count, so the number has to be updated with
    // it.
    EXPECT_EQ(seen.size(), 49u);
    EXPECT_EQ(std::u16string(NotifyManager::NOTIFY_ROLE), u"NOTIFY_ROLE");
    EXPECT_EQ(std::u16string(NotifyManager::NOTIFY_KUAFU_BILLBOARD), u"NOTIFY_KUAFU_BILLBOARD");
}
