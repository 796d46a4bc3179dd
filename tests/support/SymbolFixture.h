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
#include <iosfwd>
#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "support/TempDir.h"

namespace assets {
// Censuses compare member by member and print so in gtest's messages.
bool operator==(const SymbolRegistry::Census& a, const SymbolRegistry::Census& b);
void PrintTo(const SymbolRegistry::Census& c, std::ostream* os);
}  // namespace assets

namespace testsupport {
// The content files of the boot's start-up libraries in the app build (no QQ), in queue order:
// the loading screen, the set's logo, then the game libraries that have content.
std::vector<std::string> startUpLibraryFiles(const std::string& language = "en");

// A feature's resource rows by the resource-key rule: its "xView" key names assets/swf/<file>;
// its plain key names game/module/<module>, which has no content file; each caption has a text
// in both bundled language tables (en and zh_cn). nullptr: no plain key, no caption.
struct FeatureRows {
    const char *view, *viewCaption, *plain, *plainCaption, *file, *module;
};
// Checks them against the bundled content (a failure names the key).
void expectFeatureRows(const FeatureRows& rows);
// The text of an id in a bundled language table ("" when none).
std::string bundledText(const std::string& language, const std::string& id);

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
    // Defines the start-up libraries from the bundled content, in the boot's order, each under
    // its path below content/.
    void defineStartUpLibraries(const std::string& language = "en");
    // Queues the bundled library of a resource key as a feature's opener does (the file copied
    // into the application folder; a class library under the caption) and loads the queue; true
    // when it completed.
    bool queueBundledLibrary(const std::string& key, const std::string& caption);
    // Checks a feature's rows, then queues its view key's library under its caption (or the key
    // when it has none): the symbol is defined after the queue and not before.
    void expectQueuedByRows(const testsupport::FeatureRows& rows, const char* symbol);

    assets::SymbolRegistry::Census census(const std::string& library) const;
    const rt::Ref<assets::SymbolRegistry>& registry() const { return assets::SymbolRegistry::getInstance(); }

    // Runs n frame pulses of the loop.
    void pulses(int n);
    // The lines logged since the test began (game::utils::Log).
    const std::vector<std::string>& logs() const { return logs_; }
    std::size_t logsContaining(const std::string& text) const;

private:
    std::vector<std::string> logs_;
};
