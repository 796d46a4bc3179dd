// The bundled language tables against the calls that fill their texts with numbered values: every
// text a call of the client names by its id (a StringUtil::substitute call and its values, a
// replaceAll and its placeholder: testsupport::clientreaders::filledTexts) shows each value the
// call hands it, holding a placeholder of it, in every bundled table. A text without one shows
// without the value: the fort map's title line read "Stories" for every story.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/ClientReaders.h"
#include "support/SymbolFixture.h"

namespace {

using testsupport::clientreaders::FilledText;
using testsupport::clientreaders::filledTexts;

// The calls whose value is not for the player to see: the text need not show it.
struct Unshown {
    const char* id;
    const char* what;
};
const Unshown kUnshown[] = {
    {"1500511", "the shop's purchase question, filled with a fixed 0 (the price shows beside it)"},
};

// A table's texts by id (the first item of a repeated id).
std::map<std::string, std::string> tableOf(const std::string& language) {
    std::map<std::string, std::string> out;
    for (const auto& [id, text] : testsupport::bundledTexts(language)) out.try_emplace(id, text);
    return out;
}

// One line per call whose text in table shows no placeholder of a value the call hands it:
//   en: 110607 "Stories" lacks {0} {1} (src/game/module/story/Story.cpp:271)
// (a value handed twice: "{0}|{1}", either will do). A text the table does not hold is left to the
// language texts' test.
std::vector<std::string> missingPlaceholders(const std::string& language, const std::vector<FilledText>& calls,
                                             const std::map<std::string, std::string>& table) {
    std::vector<std::string> out;
    for (const FilledText& call : calls) {
        const auto text = table.find(call.id);
        if (text == table.end()) continue;
        std::string lacks;
        for (const std::set<int>& value : call.values) {
            std::string either;
            bool shown = false;
            for (const int n : value) {
                const std::string p = "{" + std::to_string(n) + "}";
                shown = shown || text->second.find(p) != std::string::npos;
                either += (either.empty() ? "" : "|") + p;
            }
            if (!shown) lacks += " " + either;
        }
        if (!lacks.empty())
            out.push_back(language + ": " + call.id + " \"" + text->second + "\" lacks" + lacks + " (" + call.where + ")");
    }
    return out;
}

// The calls the scan found of one id in one file (its path's end).
std::vector<FilledText> callsOf(const std::string& id, const std::string& file) {
    std::vector<FilledText> out;
    for (const FilledText& call : filledTexts())
        if (call.id == id && call.where.find(file + ":") != std::string::npos) out.push_back(call);
    return out;
}

// Each way a call names its text and hands its values, as the scan reads it.
TEST(FilledTextsContentTest, TheScanFindsEachFormOfCall) {
    using Values = std::vector<std::set<int>>;
    struct Case {
        const char* what;
        const char* id;
        const char* file;
        Values values;  // empty: the scan finds no call of the id there
    };
    const Case cases[] = {
        {"substitute(lang(id), title, rate)", "110607", "module/story/Story.cpp", {{0}, {1}}},
        {"lang(a ? id1 : id2), the first", "380035", "vo/shipyard/ShipSimpleVO.cpp", {{0}}},
        {"lang(a ? id1 : id2), the second", "380037", "vo/shipyard/ShipSimpleVO.cpp", {{0}}},
        {"one value handed twice", "200434", "module/gameUI/BuyTokenPanel.cpp", {{0, 1}}},
        {"a local set from the table's lookup", "040139", "model/MainModelLocator.cpp", {{0}, {1}}},
        {"a local set in a statement of several", "010607", "module/gameUI/QQDailyGiftPanel.cpp", {{0}}},
        {"the statement's other local, never filled", "010617", "module/gameUI/QQDailyGiftPanel.cpp", {}},
        {"a std::vector of one value", "110513", "module/discover/Discover.cpp", {{0}}},
        {"an empty std::vector: nothing filled", "110705", "module/gameUI/FCMToolTip.cpp", {}},
        {"lang(id).replaceAll(\"{0}\", value)", "3400004", "module/gameUI/worldActivity/interservice/KuaFuSignUpPanel.cpp", {{0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto calls = callsOf(c.id, c.file);
        if (c.values.empty()) {
            EXPECT_TRUE(calls.empty()) << c.id << " is named at " << (calls.empty() ? "" : calls.front().where);
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.id << " in " << c.file;
        EXPECT_EQ(calls.front().values, c.values);
    }
    EXPECT_GT(filledTexts().size(), 250u) << "the calls of the client";
}

TEST(FilledTextsContentTest, EveryFilledTextShowsTheValuesOfItsCallsInEveryTable) {
    std::vector<FilledText> calls;
    std::copy_if(filledTexts().begin(), filledTexts().end(), std::back_inserter(calls), [](const FilledText& call) {
        return std::none_of(std::begin(kUnshown), std::end(kUnshown), [&](const Unshown& u) { return call.id == u.id; });
    });
    for (const Unshown& u : kUnshown)
        EXPECT_TRUE(std::any_of(filledTexts().begin(), filledTexts().end(), [&](const FilledText& call) { return call.id == u.id; }))
            << u.id << " (" << u.what << ") is no longer filled: drop its row";
    const auto languages = testsupport::bundledLanguages();
    ASSERT_EQ(languages, (std::vector<std::string>{"en", "zh_cn"}));
    for (const std::string& language : languages) {
        const auto table = tableOf(language);
        ASSERT_GT(table.size(), 1000u) << language;
        for (const std::string& finding : missingPlaceholders(language, calls, table)) ADD_FAILURE() << finding;
    }
}

// The check itself, on the fort map's title call (two values) and the token question's (one
// value handed twice), against texts with and without their placeholders.
TEST(FilledTextsContentTest, ATextLackingAPlaceholderOfItsCallIsFound) {
    struct Case {
        const char* id;
        const char* file;
        const char* text;
        const char* lacks;  // "" for no finding
    };
    const Case cases[] = {
        {"110607", "module/story/Story.cpp", "Stories", " {0} {1}"},
        {"110607", "module/story/Story.cpp", "{0} stories", " {1}"},
        {"110607", "module/story/Story.cpp", "x{1}: {0}", ""},
        {"200434", "module/gameUI/BuyTokenPanel.cpp", "Buy a token?", " {0}|{1}"},
        {"200434", "module/gameUI/BuyTokenPanel.cpp", "Buy a token of {1}?", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto calls = callsOf(c.id, c.file);
        ASSERT_EQ(calls.size(), 1u);
        const auto found = missingPlaceholders("xx", calls, {{c.id, c.text}, {"110600", "Story"}});
        if (!*c.lacks) {
            EXPECT_TRUE(found.empty()) << found.front();
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.front(), std::string("xx: ") + c.id + " \"" + c.text + "\" lacks" + c.lacks + " (" + calls.front().where + ")");
    }
}

}  // namespace
