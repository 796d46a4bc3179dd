// Security.allowDomain keeps what it was given, in order, until the registry reset.
#include "rt/Security.h"

#include <gtest/gtest.h>

#include "rt/Singletons.h"

namespace {

TEST(SecurityTest, AllowDomainKeepsItsArgumentsUntilTheReset) {
    EXPECT_TRUE(rt::Security::allowedDomains().empty());
    rt::Security::allowDomain(u"game.example.com");
    rt::Security::allowDomain(u"*");
    EXPECT_EQ(rt::Security::allowedDomains(), (std::vector<rt::String>{u"game.example.com", u"*"}))
        << "the stand-in records; refusing a wildcard is the caller's choice";
    rt::Singletons::reset();
    EXPECT_TRUE(rt::Security::allowedDomains().empty());
}

}  // namespace
