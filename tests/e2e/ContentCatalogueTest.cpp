// Every symbol catalogue of the bundled content reads without error, and the names that several
// libraries define disagree exactly where the table below says (each data issue adds its rows);
// every class name a bundled layout gives, or the code creates by a fixed name, is defined.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "rt/Reflection.h"
#include "rt/String.h"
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

// A class name and where it is given ("Arena.xml arenaItem/fight@view", "src/...cpp:12").
struct NameUse {
    std::string name, where;
};

// Whether a layout attribute names a class: the symbol of an element ("view"), a button's skin
// ("btn"), a background ("bg", "data"), the star or icon pictures ("starView", "errorIconView").
bool namesClass(const std::string& attribute) {
    return attribute == "view" || attribute == "btn" || attribute == "bg" || attribute == "data" ||
           (attribute.size() > 4 && attribute.ends_with("View"));
}

void layoutNamesIn(const pugi::xml_node& node, const std::string& file, std::vector<NameUse>& out) {
    for (const auto& a : node.attributes())
        if (namesClass(a.name())) out.push_back({a.value(), file + " " + node.path().substr(1) + "@" + a.name()});
    for (const auto& child : node.children()) layoutNamesIn(child, file, out);
}

// Every class-naming attribute of the bundled layouts, an empty one included.
std::vector<NameUse> layoutNames() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(contentDir() / "assets/xml/UIConfigs"))
        if (e.path().extension() == ".xml") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<NameUse> out;
    for (const auto& file : files) {
        pugi::xml_document doc;
        const auto read = doc.load_file(file.c_str());
        EXPECT_TRUE(read) << file << ": " << read.description();
        layoutNamesIn(doc.document_element(), file.filename().string(), out);
    }
    return out;
}

// The creating calls: Initialization::getInstance, Symbols::create and getDefinition(ByName).
constexpr const char* kCreation = R"re((?:Initialization::getInstance|Symbols::create<[^>]*>|getDefinition(?:ByName)?))re";

// A file's own helpers that create by the name they are given: a function whose body hands its
// parameter to a creating call, as `rt::Ref<T> symbol(const char16_t* name) { ...
// Initialization::getInstance(name) ... }` (the signature is the nearest line above the call
// that declares that parameter, within the same top-level block).
std::vector<std::string> creatingHelpers(const std::vector<std::string>& lines) {
    const std::regex handsOn(std::string(kCreation) + R"re(\(\s*(\w+)\s*\))re");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find("getInstance(") == std::string::npos && line.find("Symbols::create") == std::string::npos &&
            line.find("getDefinition") == std::string::npos)
            continue;
        std::smatch use;
        if (!std::regex_search(line, use, handsOn)) continue;
        const std::regex signature(R"re(\b(\w+)(?:<[^<>]*>)?\s*\([^()]*\b)re" + use[1].str() + R"re(\s*\)\s*(?:const\s*)?\{)re");
        for (std::size_t j = i + 1; j-- > 0;) {
            std::smatch definition;
            if (std::regex_search(lines[j], definition, signature)) {
                out.push_back(definition[1].str());
                break;
            }
            if (j < i && lines[j].starts_with("}")) break;
        }
    }
    return out;
}

// Every creation by a whole literal name in the client's code (comments left out): a creating
// call of a u"..." text alone, or a call of the file's own creating helper with one (names built
// from data are the layouts' and the tables').
std::vector<NameUse> codeNames() {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(testsupport::sourceDir() / "src"))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h")) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<NameUse> out;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::string callers = kCreation;
        for (const std::string& helper : creatingHelpers(lines)) callers += "|\\b" + helper + "(?:<[^>]*>)?";
        const std::regex call("(?:" + callers + R"re()\(u"([^"]*)"\))re");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const auto code = line.find_first_not_of(' ');
            if (line.find("(u\"") == std::string::npos || line.compare(code == std::string::npos ? 0 : code, 2, "//") == 0)
                continue;  // no call of a literal here, or a comment's example
            for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m)
                out.push_back({(*m)[1].str(), fs::relative(file, testsupport::sourceDir()).generic_string() + ":" +
                                                  std::to_string(i + 1)});
        }
    }
    return out;
}

TEST_F(ContentCatalogueTest, EveryClassNameOfTheLayoutsAndTheCodeIsDefined) {
    for (const fs::path& file : catalogues()) defineFile(file, fs::relative(file, contentDir()).generic_string());
    const auto layouts = layoutNames();
    const auto code = codeNames();
    // The scans find what they look for: a layout's symbol, a button skin, a fixed name in code.
    const auto has = [](const std::vector<NameUse>& uses, const std::string& name) {
        return std::any_of(uses.begin(), uses.end(), [&](const NameUse& u) { return u.name == name; });
    };
    EXPECT_TRUE(has(layouts, "arena.Fight"));
    EXPECT_TRUE(has(layouts, "fight.btn.EndBtn"));
    EXPECT_TRUE(has(code, "shipYard.view.Tuozhancang"));
    EXPECT_TRUE(has(code, "mainUI.TaskOderBg")) << "a name handed to a file's own creating helper";
    EXPECT_TRUE(has(code, "ui.btn.UpBtn"));
    std::vector<std::string> missing;
    for (const auto* uses : {&layouts, &code})
        for (const NameUse& use : *uses) {
            const rt::ClassInfo* c = use.name.empty() ? nullptr : rt::getDefinitionByName(rt::String::fromUtf8(use.name));
            if (!c || !c->constructible()) missing.push_back("\"" + use.name + "\" at " + use.where);
        }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// The program's own entries of the resource table (the module code, game/module/X.swf, and the
// game initialiser's GameMain.swf) are skipped by the application build; the web build queues
// them, so each is a library of the content that defines nothing: the code is compiled in. A
// key the code loads as a library itself keeps its file in assets/swf/.
TEST_F(ContentCatalogueTest, EveryModuleCodeLibraryIsAnEmptyLibrary) {
    pugi::xml_document res;
    ASSERT_TRUE(res.load_file((contentDir() / "assets/xml/ResConfig.xml").c_str()));
    std::vector<std::string> urls;
    for (auto row : res.document_element().children()) {
        const std::string url = row.attribute("url").value();
        if ((url.starts_with("game/module/") || url == "GameMain.swf") &&
            std::find(urls.begin(), urls.end(), url) == urls.end())
            urls.push_back(url);
    }
    EXPECT_EQ(urls.size(), 32u) << "the game initialiser and 31 modules (the guide's row is given twice)";
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        ASSERT_TRUE(fs::is_regular_file(contentDir() / url));
        defineFile(contentDir() / url, url);
        EXPECT_EQ(census(url), Census{});
    }
    EXPECT_EQ(registry()->symbolCount(), 0u);
    // Nothing else lies under game/.
    std::size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(contentDir() / "game")) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, urls.size() - 1);
}

}  // namespace
