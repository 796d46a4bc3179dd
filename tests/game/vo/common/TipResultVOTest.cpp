// A tip result: its kind and message.
#include <gtest/gtest.h>

#include "game/vo/common/TipResultVO.h"
#include "support/GameServerFixture.h"

using game::vo::common::TipResultVO;

namespace {

// Splits a text at "@@" into a number and a message. Without a separator the type is 0 and the
// whole text is the message; a third part is dropped, and a non-numeric kind gives 0.
TEST(TipResultVOTest, SplitsKindAndMessage) {
    struct Case {
        const char16_t* text;
        std::uint32_t type;
        const char16_t* msg;
    };
    const Case cases[] = {{u"3@@careful", 3, u"careful"}, {u"plain", 0, u"plain"},
                          {u"2@@mid@@dropped", 2, u"mid"}, {u"x@@m", 0, u"m"}};
    for (const Case& c : cases) {
        TipResultVO t(c.text);
        EXPECT_EQ(t.type, c.type) << rt::String(c.text);
        EXPECT_EQ(t.msg, rt::String(c.msg));
    }
}

}  // namespace
