// The launcher's texts by key from the language's text sheet, and the copy-information panel.
#include <gtest/gtest.h>

#include "game/app/AppLanguageIndex.h"
#include "game/common/CommonNew.h"
#include "rt/EventLoop.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::AppLanguageIndex;
using game::common::CommonNew;

// Sets up text sheets for en and zh_cn only, so that jp and kr show what happens without one.
// Tests that need another language's sheet call restart(), because the index holds on to the first
// sheet it used.
class AppLanguageIndexTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineSheets();
    }
    // A fresh client with the sheets defined.
    void restart() {
        // The reset drops the index with its kept sheet, and the rest of the registry too. It
        // therefore comes first, and the loop, the folders and the symbols are set up again after
        // it.
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        pointRootsAtTempDir();
        assets::SymbolRegistry::install();
        defineSheets();
    }
    void defineSheets() {
        // The \t and \n are escapes of the JSON text and become real white space in the field. The
        // braces in the last name define four panels, one for each ending.
        defineSymbols(R"([
          {"name": "com.wyb.language.TextAll_en", "kind": "MovieClip", "children": [
            {"name": "btn1", "type": "TextField", "text": "Retry"},
            {"name": "sped", "type": "TextField", "text": " \t Speed:\n "}]},
          {"name": "com.wyb.language.TextAll_zh_cn", "kind": "MovieClip", "children": [
            {"name": "btn1", "type": "TextField", "text": "重试"}]},
          {"name": "com.wyb.language.AlertPanel_{cn,tw,en,jp}", "kind": "MovieClip"}])");
    }
};

TEST_F(AppLanguageIndexTest, TextsByKeyInTheCurrentLanguage) {
    struct Case {
        const char16_t* language;
        const char16_t* key;
        const char16_t* text;
    } cases[] = {
        {u"en", u"btn1", u"Retry"},
        {u"en", u"sped", u"Speed:"},  // surrounding white space trimmed
        {u"en", u"noSuchKey", u"error:noSuchKey"},
        {u"zh_cn", u"btn1", u"重试"},
        {u"jp", u"btn1", u"error:btn1"},  // a set language whose sheet is not defined
        {u"kr", u"btn1", u"error:btn1"},  // a language without a sheet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.language).toUtf8() + " " + rt::String(c.key).toUtf8());
        // Without a fresh start for each row, the rows after the first would read the first row's
        // sheet.
        restart();
        CommonNew::setLanguage(c.language);
        // A missing key and a missing sheet give the same visible text, "error:" and the key,
        // instead of null.
        EXPECT_EQ(AppLanguageIndex::getInstance()->getLanguageMcByKey(c.key), c.text);
    }
}

TEST_F(AppLanguageIndexTest, TheSheetOfTheFirstLookupIsKept) {
    CommonNew::setLanguage(u"en");
    EXPECT_EQ(AppLanguageIndex::getInstance()->getLanguageMcByKey(u"btn1"), u"Retry");
    CommonNew::setLanguage(u"zh_cn");
    // The language now says zh_cn, but the en sheet chosen by the first lookup still answers.
    EXPECT_EQ(AppLanguageIndex::getInstance()->getLanguageMcByKey(u"btn1"), u"Retry");
}

TEST_F(AppLanguageIndexTest, TheCopyInformationPanelOfTheLanguage) {
    struct Case {
        const char16_t* language;
        const char* cls;  // "" : null
    } cases[] = {{u"zh_cn", "com.wyb.language::AlertPanel_cn"},
                 {u"zh_tw", "com.wyb.language::AlertPanel_tw"},
                 {u"en", "com.wyb.language::AlertPanel_en"},
                 {u"jp", "com.wyb.language::AlertPanel_jp"},
                 {u"kr", ""}};
    for (const auto& c : cases) {
        // No restart is needed here: unlike the texts, the panel is chosen by the current language
        // at each call.
        CommonNew::setLanguage(c.language);
        auto panel = AppLanguageIndex::getInstance()->getAppAlertCopyInfoPanel();
        if (!*c.cls) {
            // A language without a panel gets null, not the panel of another language, so callers
            // have to check.
            EXPECT_FALSE(panel);
            continue;
        }
        ASSERT_TRUE(panel) << c.cls;
        // The qualified name separates package and class with "::", although the symbol was
        // defined with a dot.
        EXPECT_EQ(rt::getQualifiedClassName(panel).toUtf8(), c.cls);
        EXPECT_NE(panel, AppLanguageIndex::getInstance()->getAppAlertCopyInfoPanel()) << "a new panel each time";
    }
}

}  // namespace
