// Every part the client's code takes from a bundled layout for its art is there, naming a symbol a
// bundled catalogue defines; else the view shows an unseen stand-in where its art should be.
//
// The test reads the sources (src/, comments left out) for every read of a `view`:
//   layout.view(u"entry", ...)            an instance of the class the entry's `view` names
//   layout.viewInto(field, u"entry", ...) the same into a field
//   layout.key(u"view")                   the class name itself, of any layout (`.entry(...)` on
//                                          one, a variable, a member, a helper's, a parameter's)
//   node->attribute(u"view")              the same from a raw element of a layout document
//   key(style, u"view"), style->get(u"view"), rt::getProperty(style, u"view")
//                                          a style object's (Component.xml, `getStyle`), or a JSON
//                                          object a layout attribute holds
//   f(u"view")                            a helper handing the key to one of the reads above
//   Layout::missing(field)                a part `build` stores in a field of the class table
//                                          (from a child element whose `name` is the field's)
//   and `build` itself: a display-object field of the class table that no element fills and no
//   code makes is the layout's invisible stand-in.
// A site's layout (`Layout::of(Constants::UIC_X(), u"path")`, a document's elements, `.entry(...)`
// on it, a variable, a member, a helper returning one, a parameter given at its calls) and its entry
// name (a literal, the literals of a ternary, a braced list walked by a loop, a table, a helper's
// returns, a named constant, a parameter) are followed through the file, a parameter of a function
// also through the other sources that name its class. Every other `u"view"` of the sources fails,
// as does a site the scan cannot follow: write it so it can, or teach the scan. A symbol counts
// when a compiled class or a shared library defines it; a symbol of a per-language library (under
// assets/language/<language>/) only when every bundled language's copy of the library defines it.
//
// The scanner lives in LayoutArtScan.h (its reading in LayoutArtScan.cpp, its following in
// LayoutArtFollow.h, its checks in LayoutArtCheck.cpp) and is proved on small fixtures of source
// and layout text (LayoutArtScannerTest.cpp): for each form, the fixture passes, and without its
// `view` the finding names the part.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/LayoutArtScan.h"
#include "rt/Reflection.h"
#include "rt/String.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

namespace fs = std::filesystem;
using layoutart::Catalogue;
using layoutart::Checker;
using layoutart::Corpus;
using layoutart::Finding;
using layoutart::Source;

// Parts that may be absent, each with its reason: "Document.xml path/of/entry" (for a stand-in
// of `build`, the element's path and the field's name).
struct Allowed {
    std::string part, reason;
};
const std::vector<Allowed> kAllowedAbsent = {
    {"Church.xml fragmentComposeTab/blessImage",
     "the fragment tab's blessing picture: no asset library names its art"},
    {"Fleet.xml captainTab/captainItem/exclamation", "a captain row's mark: no asset library of the fleet window names its art"},
    {"Fleet.xml captainTab/captainItem/ask", "a captain row's mark: no asset library of the fleet window names its art"},
    {"Fleet.xml captainTab/captainItem/postIcon", "a captain row's mark: no asset library of the fleet window names its art"},
    {"GameUI.xml cdList/skills/skillIcon", "the skill cool-down row's icon: no asset library names its art"},
    {"GameUI.xml cdList/discover/skillIcon | GameUI.xml cdList/enhance/skillIcon | GameUI.xml cdList/exchange/skillIcon | "
     "GameUI.xml cdList/navigate/skillIcon | GameUI.xml cdList/report/skillIcon | GameUI.xml cdList/skills/skillIcon | "
     "GameUI.xml cdList/story/skillIcon | GameUI.xml cdList/upgrade/skillIcon",
     "the skill cool-down row's icon, which every cool-down row declares: no asset library names its art"},
    {"GameUI.xml chatNew/channel/channelText", "the channel tab's caption is a text the tab makes itself"},
    {"Information.xml PublicMailUI/ReportInfo/rewardBG", "the report's reward block background: no asset library names its art"},
    {"Information.xml PublicMailUI/ReportInfo/titleBG", "the report's reward title background: no asset library names its art"},
    {"Inn.xml starPartnerItem/exclamation", "a partner row's mark: no asset library of the inn names its art"},
    {"Partners.xml postItem/cross", "a post row's mark: no asset library of the partners window names its art"},
    {"Partners.xml postItem/exclamation", "a post row's mark: no asset library of the partners window names its art"},
    {"Partners.xml postItem/ask", "a post row's mark: no asset library of the partners window names its art"},
    {"Shipyard.xml shipCreateTab/shipHover", "the construction tab's hover frame: no asset library names its art"},
    {"Shipyard.xml shipCreateTab/reCreateBtn", "the construction tab's rebuild button: no asset library names its art"},
};

// ---- the sources ------------------------------------------------------------------------------

// ---- the bundled corpus -----------------------------------------------------------------------

const std::vector<Source>& bundledSources() {
    static const std::vector<Source> all = [] {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(testsupport::sourceDir() / "src"))
            if (e.is_regular_file() && e.path().extension() == ".cpp") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::vector<Source> out;
        for (const auto& file : files) {
            auto header = file;
            header.replace_extension(".h");
            out.push_back(layoutart::sourceOf(fs::relative(file, testsupport::sourceDir()).generic_string(),
                                   fs::is_regular_file(header) ? layoutart::readFile(header) : "", layoutart::readFile(file)));
        }
        return out;
    }();
    return all;
}

class LayoutArtContentTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        for (const auto& e : fs::recursive_directory_iterator(testsupport::bundledContent()))
            if (e.is_regular_file() && e.path().extension() == ".swf")
                defineFile(e.path(), fs::relative(e.path(), testsupport::bundledContent()).generic_string());
        for (const auto& e : fs::directory_iterator(testsupport::bundledContent() / "assets/language"))
            if (e.is_directory()) _languages.push_back(e.path().filename().string());
        for (const auto& lib : registry()->loadedLibraries()) {
            auto def = lib.def;
            _catalogues.push_back({lib.name.toUtf8(), [def](const std::string& n) { return def && def->find(rt::String::fromUtf8(n)); }});
        }
    }

    // A compiled class, or a symbol as definedBy counts it.
    bool defined(const std::string& name) {
        if (name.empty()) return false;
        const rt::String n = rt::String::fromUtf8(name);
        const rt::ClassInfo* c = rt::getDefinitionByName(n);
        if (!c || !c->constructible()) return false;
        return !registry()->definitionOf(n) || layoutart::definedBy(_catalogues, _languages, name);
    }

    Corpus bundled() {
        Corpus c;
        c.sources = bundledSources();
        c.slots = layoutart::slotsOf(layoutart::readFile(testsupport::sourceDir() / "src/game/common/Config.cpp"));
        c.layoutText = [](const std::string& document) {
            return layoutart::readFile(testsupport::bundledContent() / "assets/xml/UIConfigs" / (document + ".xml"));
        };
        c.components = layoutart::readFile(testsupport::bundledContent() / "assets/xml/UIConfigs/Component.xml");
        c.defined = [this](const std::string& name) { return defined(name); };
        return c;
    }

    std::vector<Catalogue> _catalogues;
    std::vector<std::string> _languages;
};

TEST_F(LayoutArtContentTest, EveryPartTakenForItsArtIsInTheBundledLayouts) {
    const Corpus corpus = bundled();
    ASSERT_FALSE(corpus.sources.empty());
    Checker checker(corpus);
    checker.run();
    // The scan follows each way a use gives its layout and name.
    const std::pair<const char*, const char*> followed[] = {
        {"Information.xml PublicMailUI/MailTab/list/MailRenderer/roleHead", "a literal entry of a local layout"},
        {"Information.xml PublicMailUI/ReportItem/mailTrade", "a name chosen by a ternary into a local"},
        {"Shipyard.xml shipCreateTab/stuffItem/itemIcon", "a helper's layout, its path built from its parameter"},
        {"Information.xml friendview/list/MailRenderer/roleImg", "a path given to a base class's constructor"},
        {"Information.xml friendview/topInput", "a path given to a method by another file"},
        {"Shipyard.xml shipInheritTab/sparkBoxParent", "a layout handed to a method by another file"},
        {"Partners.xml jobItem/partner*", "a name built of a prefix and a number"},
        {"Shipyard.xml shipSkillSprite/sailorBar", "a fallback over a loop of fields"},
        {"Exchange.xml popularsTab/bgimg", "a stand-in of build"},
        {"MainHarbor.xml worldMap", "a template helper's layout, its entry a parameter"},
        {"Fight.xml defFlag", "a helper's layout for a ternary's names"},
        {"MainUI.xml requestMovie", "a key handed to a helper"},
        {"MainCity.xml waves", "a raw element of a helper's"},
        {"MainCity.xml buildingInfo/*", "a raw element handed to a constructor by another file"},
        {"Component.xml page1/prevBtn/view", "a style given to a constructor by another file"},
        {"Component.xml singlePanel2/topTitle/view", "a style named by a subclass"},
    };
    for (const auto& [part, how] : followed) EXPECT_TRUE(checker.seen().count(part)) << part << ": " << how;
    std::vector<Finding> unexpected;
    std::set<std::string> allowedSeen;
    for (const auto& f : checker.findings()) {
        const auto allowed = std::find_if(kAllowedAbsent.begin(), kAllowedAbsent.end(), [&](const Allowed& a) { return a.part == f.part; });
        if (allowed == kAllowedAbsent.end()) unexpected.push_back(f);
        else allowedSeen.insert(f.part);
    }
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " parts:" << layoutart::describe(unexpected);
    for (const auto& a : kAllowedAbsent) EXPECT_TRUE(allowedSeen.count(a.part)) << a.part << " is there now: drop it from the list";
}

}  // namespace
