/*
 * Checks the helpers whose result depends on the language or on a naming table: the suffix put on
 * listed class names, the way a discount is written, and the ids of service actions. The current
 * language is shared state in CommonNew, so the fixture puts it back after each test. The table
 * itself is checked by its counts, which catches an entry lost or added by accident.
 */
#include "game/utils/LanguageClassManager.h"

#include <gtest/gtest.h>

#include "game/common/CommonNew.h"
#include "game/utils/LanguageDict.h"
#include "game/utils/ServiceActionIDUtil.h"
#include "support/ManualClockFixture.h"
#include "support/SingletonChecks.h"

using game::common::CommonNew;
using game::utils::LanguageClassManager;

namespace {

static_assert(ClosedSingleton<LanguageClassManager>);

class LanguageClassManagerTest : public ManualClockFixture {
protected:
    void TearDown() override {
        CommonNew::setLanguage(saved_);
        ManualClockFixture::TearDown();
    }
    // Read while the fixture is constructed, before a test body can change the language.
    rt::String saved_ = CommonNew::language();
};

TEST_F(LanguageClassManagerTest, ListedBaseNamesTakeTheLanguageSuffix) {
    // Listed names take the current language's suffix. "story.story1." is story.story1.Forts1
    // without its last six characters, the length of "_zh_cn".
    struct Case { const char16_t* language; const char16_t* name; const char16_t* expected; };
    for (const Case& c : {Case{u"zh_cn", u"fight.effect.HuiBi", u"fight.effect.HuiBi_zh_cn"},
                          Case{u"en", u"fight.effect.HuiBi", u"fight.effect.HuiBi_en"},
                          Case{u"en", u"createRole.view.InputName", u"createRole.view.InputName_en"},
                          Case{u"en", u"fight.effect.Unlisted", u"fight.effect.Unlisted"},
                          // an entry without the suffix lists "story.story1.", never the name itself
                          Case{u"en", u"story.story1.Forts1", u"story.story1.Forts1"},
                          Case{u"en", u"story.story1.", u"story.story1._en"}}) {
        CommonNew::setLanguage(c.language);
        EXPECT_EQ(LanguageClassManager::getInstance()->addLanguageExtName(c.name), c.expected)
            << rt::String(c.name).toUtf8() << " in " << rt::String(c.language).toUtf8();
    }
}

TEST_F(LanguageClassManagerTest, DiscountsAreWrittenAsTheLanguageWritesThem) {
    CommonNew::setLanguage(u"en");
    // English writes the part taken off, (1 - 0.75) * 100 = 25; the other three write the part
    // still paid in tenths, 0.75 * 10 = 7.5.
    EXPECT_DOUBLE_EQ(LanguageClassManager::getInstance()->getDiscount(0.75), 25);
    for (const char16_t* language : {u"zh_cn", u"zh_tw", u"de"}) {
        CommonNew::setLanguage(language);
        EXPECT_DOUBLE_EQ(LanguageClassManager::getInstance()->getDiscount(0.75), 7.5);
    }
}

TEST(LanguageDictTest, ListsSeventyThreeNamesSixtySevenWithTheChineseSuffix) {
    int suffixed = 0;
    // The suffix has six characters, so a last match at length - 6 ends the name. Six of the 73
    // names go without it.
    for (const char16_t* n : game::utils::LanguageDict::classNameList)
        if (rt::String(n).lastIndexOf(u"_zh_cn") == static_cast<int>(rt::String(n).length()) - 6) ++suffixed;
    EXPECT_EQ(game::utils::LanguageDict::classNameList.size(), 73u);
    EXPECT_EQ(suffixed, 67);
}

TEST(ServiceActionIDUtilTest, ExchangeActionsCountFromTenThousandOneHundred) {
    // The base is 10100 for exchange actions and 10000 for others, plus the module id: 10100 + 2 =
    // 10102. The part before the slash must be exactly "exchange"; "exchanges" gets the ordinary
    // base.
    struct Case { const char16_t* action; std::uint32_t moduleID; std::uint32_t id; };
    for (const Case& c : {Case{u"exchange/trade", 2, 10102}, Case{u"discover/sail", 9, 10009},
                          Case{u"exchange", 5, 10105}, Case{u"exchanges/trade", 3, 10003}})
        EXPECT_EQ(game::utils::ServiceActionIDUtil::getServiceActionID(c.action, c.moduleID), c.id)
            << rt::String(c.action).toUtf8();
}

}  // namespace
