/*
 * Runs a table of role names through checkOK, which answers an empty string for an accepted name
 * and a message number for a refused one. Width counts after trimming, so "abc" gives 200701 while
 * " abcd" passes, and a fifth digit, as in "ab12345", gives 200703.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/CreateRoleModelLocator.h"
#include "FakeShipSource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"

namespace {

TEST(CreateRoleModelLocatorTest, CheckOK) {
    struct Case { std::u16string name; std::string expected; };
    const std::vector<Case> cases = {
        {u"   ", "200700"},
        {u"abc", "200701"},
        {u"\u6d77\u738b", ""},  // two characters above code 255 count 4
        {u"abcdefghijklm", "200702"},
        {u"ab12345", "200703"},
        {u"ab1234", ""},
        {u" abcd", ""},
        {u"abc ", "200701"},
        {u" abc ", "200701"},  // white space at both ends is not counted
    };
    const auto& locator = game::model::CreateRoleModelLocator::getInstance();
    for (const auto& c : cases)
        EXPECT_EQ(locator->checkOK(rt::String(c.name.c_str())).toUtf8(), c.expected) << rt::String(c.name.c_str()).toUtf8();
}

}  // namespace
