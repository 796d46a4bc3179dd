#pragma once
// Asset symbols in tests: a manual clock, a temporary application folder, and the symbol
// registry installed (as the start-up does), so libraries can be defined from text or files and
// symbols created by name. Tests define stub symbols this way, never by hand-building clips.
//
//   class ChestTest : public SymbolFixture {};
//   TEST_F(ChestTest, StopsAtSixty) {
//       defineSymbols(R"([{"name": "gameUI.view.ChestBox", "kind": "MovieClip", "scripts": {"60": "stop"}}])");
//       auto box = assets::Symbols::create<rt::MovieClip>(u"gameUI.view.ChestBox");
//       pulses(70);
//       EXPECT_EQ(box->currentFrame(), 60);
//   }
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "rt/MovieClip.h"
#include "support/TempDir.h"

namespace assets {
// Censuses compare member by member, add up (a total over libraries) and print whole in gtest's
// messages, so a library's counts are one record: EXPECT_EQ(census(file), (Census{...})).
bool operator==(const SymbolRegistry::Census& a, const SymbolRegistry::Census& b);
SymbolRegistry::Census& operator+=(SymbolRegistry::Census& total, const SymbolRegistry::Census& c);
void PrintTo(const SymbolRegistry::Census& c, std::ostream* os);
}  // namespace assets

namespace testsupport {
// A row of the bundled resource table by its key ("" members when there is none; a language-set
// library's url keeps its "{language}").
struct ResourceRow {
    std::string url, version;
};
ResourceRow bundledRow(const std::string& key);
// The text of an id in a bundled language table ("en", "zh_cn"; "" when none).
std::string bundledText(const std::string& language, const std::string& id);
// Every text of a bundled language table, as (id, text) in the table's order.
std::vector<std::pair<std::string, std::string>> bundledTexts(const std::string& language);
// The languages with a bundled table (the folders of assets/language holding xml/Language.xml),
// in name order.
std::vector<std::string> bundledLanguages();
// (A failure is recorded when a bundled table does not read.)

// The content files of the boot's start-up libraries in the app build (no QQ), in queue order:
// the loading screen, the set's logo, then the game libraries that have content.
std::vector<std::string> startUpLibraryFiles(const std::string& language = "en");

// The language sets A to D and their folders under assets/language/.
struct LanguageSet {
    char letter;
    const char* folder;
};
inline constexpr LanguageSet kLanguageSets[] = {{'A', "en"}, {'B', "zh_tw"}, {'C', "zh_cn"}, {'D', "jp"}};
void PrintTo(const LanguageSet& set, std::ostream* os);

// A definition in class terms: "kind | declared children (name:type) | scripts (frame action)".
std::string classTerms(const assets::SymbolDef& d);

// A feature's resource rows by the resource-key rule: its "xView" key names assets/swf/<file>;
// its plain key names game/module/<module>, an empty library (the code is compiled in) that only
// the web build queues; each caption has a text
// in both bundled language tables (en and zh_cn). nullptr: no plain key, no caption.
struct FeatureRows {
    const char *view, *viewCaption, *plain, *plainCaption, *file, *module;
};
// Checks them against the bundled content (a failure names the key).
void expectFeatureRows(const FeatureRows& rows);

// What a symbol's part is: a movie clip, a text field, one the player types into, a button, or
// no part at all.
enum class Part { Clip, Text, Input, Button, Absent };
// Checks each dotted path below obj (a failure names the path).
void expectParts(const rt::Ref<rt::Object>& obj, const std::vector<const char*>& paths, Part kind);
// A symbol, made by name as a layout names it, and parts of one kind.
struct PartsOf {
    const char* symbol;
    std::vector<const char*> paths;
    Part kind;
};
void expectParts(const std::vector<PartsOf>& cases);

// Defines a library of these symbols (the text of a JSON list) in the installed registry, as
// SymbolFixture::defineSymbols does; for fixtures of another base that install the registry.
const assets::SymbolRegistry::Library& defineSymbols(const std::string& symbols, const std::string& name = "test");
}  // namespace testsupport

class SymbolFixture : public StorageFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A whole catalogue document of these symbols (the text of a JSON list).
    static std::string catalogue(const std::string& symbols, const std::string& library = "test",
                                 const std::string& root = "");
    // Defines a library from a whole document; CatalogueError passes up.
    const assets::SymbolRegistry::Library& define(const std::string& document, const std::string& name = "test",
                                                  const std::string& url = "test.swf");
    // Defines a library of these symbols.
    const assets::SymbolRegistry::Library& defineSymbols(const std::string& symbols, const std::string& name = "test");
    // Defines the catalogue in a file under the library name and the file's path.
    const assets::SymbolRegistry::Library& defineFile(const std::filesystem::path& file, const std::string& name);
    // Defines the bundled library at assets/swf/<file> under its file name, as the feature
    // library tests name them.
    const assets::SymbolRegistry::Library& defineSwf(const std::string& file);
    // Defines the start-up libraries from the bundled content, in the boot's order, each under
    // its path below content/.
    void defineStartUpLibraries(const std::string& language = "en");
    // Queues the bundled library of a resource key as a feature's opener does: the file at its
    // row's url (a "{language}" taken as the current language's folder) copied into the
    // application folder, the row added to the resource queue under caption as a "class"
    // library, and the queue loaded. True when it completed.
    bool queueBundledLibrary(const std::string& key, const std::string& caption);
    // Checks a feature's rows, then queues its view key's library under its caption (or the key
    // when it has none): the symbol is defined after the queue and not before.
    void expectQueuedByRows(const testsupport::FeatureRows& rows, const char* symbol);

    // A library's counts, compared whole: EXPECT_EQ(census(file), (Census{.symbols = 6, ...})).
    using Census = assets::SymbolRegistry::Census;
    // The census of a library by the name it was loaded under (or its document's name).
    Census census(const std::string& library) const;
    // The census of the symbols of that library that in selects (a group of it), counted alike.
    Census census(const std::string& library, const std::function<bool(const assets::SymbolDef&)>& in) const;
    // The catalogue of a loaded library found as census finds it (std::runtime_error when none
    // is loaded).
    const assets::LibraryDef& catalogueOf(const std::string& library) const;
    const rt::Ref<assets::SymbolRegistry>& registry() const { return assets::SymbolRegistry::getInstance(); }

    // Runs n frame pulses of the loop.
    void pulses(int n);
    // How a frame table starts a clip: as made, stopped and played from a frame, or sent to one.
    enum class ClipStart { AsMade, PlayFrom, StopAt };
    // Adds clip to parent (when there is one), starts it so, runs n pulses, and gives the frames
    // it showed, the one it started on included.
    std::set<int> runClip(const rt::Ref<rt::MovieClip>& clip, const rt::Ref<rt::Sprite>& parent, ClipStart start,
                          int frame, int n);
    // The lines logged since the test began (game::utils::Log).
    const std::vector<std::string>& logs() const { return logs_; }
    std::size_t logsContaining(const std::string& text) const;

private:
    std::vector<std::string> logs_;
};
