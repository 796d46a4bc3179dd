// Every symbol catalogue of the bundled content reads without error, and the names that several
// libraries define disagree exactly where the table below says (each data issue adds its rows).
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/SymbolFixture.h"
#include "support/SourceDir.h"

namespace {

namespace fs = std::filesystem;

fs::path contentDir() {
    return testsupport::bundledContent();
}

// Every catalogue under content/, in a fixed order: by path.
std::vector<fs::path> catalogues() {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(contentDir()))
        if (e.is_regular_file() && e.path().extension() == ".swf") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The expected disagreements: name, first library, later library (by path under content/).
struct Expected {
    std::string name, first, later;
};
const std::vector<Expected> kDisagreements = {
    // Two libraries' main timelines share a name: the masked text's and the first boss figure's.
    {"_fla.MainTimeline", "assets/img/bg/MaskText.swf", "assets/img/boss/B_0001.swf"},
    // The battle's supply effect is the language sets' timeline clip; the fight-effect library's
    // bitmap of the same name is never loaded.
    {"fight.effect.Supply", "assets/img/fight/effect/Supply.swf", "assets/language/en/swf/FightLanguage.swf"},
    {"fight.effect.Supply", "assets/img/fight/effect/Supply.swf", "assets/language/jp/swf/FightLanguage.swf"},
    {"fight.effect.Supply", "assets/img/fight/effect/Supply.swf", "assets/language/zh_cn/swf/FightLanguage.swf"},
    {"fight.effect.Supply", "assets/img/fight/effect/Supply.swf", "assets/language/zh_tw/swf/FightLanguage.swf"},
    // The peerage title's frame 1 does nothing in set A and stops in the other sets; only one set
    // loads in a run.
    {"peerageUpdate.TextView", "assets/language/en/swf/PeerageLanguage.swf", "assets/language/jp/swf/PeerageLanguage.swf"},
    {"peerageUpdate.TextView", "assets/language/en/swf/PeerageLanguage.swf", "assets/language/zh_cn/swf/PeerageLanguage.swf"},
    {"peerageUpdate.TextView", "assets/language/en/swf/PeerageLanguage.swf", "assets/language/zh_tw/swf/PeerageLanguage.swf"},
    // The language sets' loading screen has a logo; nothing loads it before the common one.
    {"loading.LoadingMC", "assets/language/jp/swf/LoadingScreen.swf", "assets/swf/Loading.swf"},
};

class ContentCatalogueTest : public SymbolFixture {};

TEST_F(ContentCatalogueTest, EveryCatalogueReadsAndDisagreesOnlyAsListed) {
    const auto files = catalogues();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string rel = fs::relative(file, contentDir()).generic_string();
        try {
            const auto& lib = defineFile(file, rel);
            EXPECT_FALSE(lib.library.isEmpty()) << rel;
        } catch (const std::exception& e) {
            ADD_FAILURE() << rel << ": " << e.what();
        }
    }
    std::vector<std::string> seen, expected;
    for (const auto& d : registry()->disagreements())
        seen.push_back(d.name.toUtf8() + " | " + d.first.toUtf8() + " | " + d.later.toUtf8());
    for (const Expected& e : kDisagreements) expected.push_back(e.name + " | " + e.first + " | " + e.later);
    // In any order: the rows of one name interleave with others' as the paths fall.
    std::sort(seen.begin(), seen.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
}

TEST_F(ContentCatalogueTest, EveryStartUpLibraryHasACatalogueInEachLanguage) {
    pugi::xml_document res;
    ASSERT_TRUE(res.load_file((contentDir() / "assets/xml/ResConfig.xml").c_str()));
    struct Key {
        const char* key;
        std::vector<const char*> languages;
    };
    const std::vector<const char*> started = {"en", "zh_cn"}, sets = {"en", "zh_tw", "zh_cn", "jp"};
    const Key keys[] = {{"appView", started},      {"loading", started},       {"ui", started},
                        {"mainUI", started},       {"mainUI1", sets},          {"LanguageImage", started},
                        {"LanguageFont", started}, {"gameUIView", started},    {"createRoleView", sets},
                        {"movieView", started},    {"movieLanguage", sets}};
    for (const auto& [key, languages] : keys) {
        const std::string url = res.document_element().child(key).attribute("url").value();
        ASSERT_FALSE(url.empty()) << key;
        for (const char* language : languages) {
            std::string path = url;
            if (auto at = path.find("{language}"); at != std::string::npos) path.replace(at, 10, language);
            EXPECT_TRUE(fs::is_regular_file(contentDir() / path)) << key << ": " << path;
        }
    }
    EXPECT_EQ(std::string(res.document_element().child("mainUI1").attribute("url").value()),
              "assets/language/{language}/swf/MainUI1.swf");
    EXPECT_EQ(std::string(res.document_element().child("createRoleView").attribute("url").value()),
              "assets/language/{language}/swf/CreateRoleView.swf");
    // The logo keeps its fixed path (no row); the sets' loading screen has no row: nothing loads it.
    for (auto row : res.document_element().children())
        EXPECT_EQ(std::string(row.attribute("url").value()).find("LoadingScreen"), std::string::npos) << row.name();
}

}  // namespace
