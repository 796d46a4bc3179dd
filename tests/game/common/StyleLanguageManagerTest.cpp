// Letter spacings and the inn panel gap by language.
#include <gtest/gtest.h>

#include "game/common/CommonNew.h"
#include "game/common/StyleLanguageManager.h"
#include "rt/Singletons.h"
#include "support/SingletonChecks.h"

namespace {

using game::common::CommonNew;
using game::common::StyleLanguageManager;

// Checks that the three layout numbers follow the game language and are settled when the manager
// is first made. Each row drops the singletons, sets a language and then asks for the manager,
// because an instance made earlier would keep its old values.
TEST(StyleLanguageManagerTest, ValuesByLanguage) {
    struct Row {
        const char16_t* language;
        int title, tab, gap;
    } rows[] = {
        {u"en", 1, 0, -8}, {u"zh_cn", 4, 2, 0}, {u"zh_tw", 4, 2, 0},
        {u"jp", 4, 2, 0},  {u"kr", 4, 2, 0},    {u"", 4, 2, 0},
    };
    for (const Row& r : rows) {
        rt::Singletons::reset();
        CommonNew::setLanguage(r.language);
        auto m = StyleLanguageManager::getInstance();
        EXPECT_EQ(m->singleWindowPanelTitleLetterSpacing(), r.title) << rt::String(r.language);
        EXPECT_EQ(m->tabButtonLetterSpacing(), r.tab) << rt::String(r.language);
        EXPECT_EQ(m->innIntelligenceRewardInfoTextYGap(), r.gap) << rt::String(r.language);
    }
}

TEST(StyleLanguageManagerTest, FixedByTheLanguageAtFirstUse) {
    CommonNew::setLanguage(u"en");
    auto m = StyleLanguageManager::getInstance();
    // The switch comes after the manager exists, so the title spacing stays at the English 1
    // instead of the 4 of zh_cn.
    CommonNew::setLanguage(u"zh_cn");
    EXPECT_EQ(StyleLanguageManager::getInstance(), m);
    EXPECT_EQ(m->singleWindowPanelTitleLetterSpacing(), 1);
    static_assert(ClosedSingleton<StyleLanguageManager>);
}

}  // namespace
