/*
 * Supports tests that load symbol libraries and check what they contain. Libraries reach the
 * registry in two ways: directly, from a catalogue text or file through the define functions, or
 * through the game's resource queue, after their file was copied into the app's root. Other
 * helpers read the bundled resource table and language files, compare and print a census of a
 * library's symbols, and check the parts of objects made from symbols. The fixture installs the
 * registry and collects the trace log for each test, so its methods rely on SetUp having run.
 */
#include "support/SymbolFixture.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "assets/Symbols.h"
#include "game/common/Resource.h"
#include "game/utils/Log.h"
#include "rt/EventLoop.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/TextField.h"
#include "rt/TextFieldType.h"
#include "support/SourceDir.h"

namespace {

// A file that does not load marks the test as failed but does not stop it: the caller gets an
// empty document, whose look-ups give empty texts.
pugi::xml_document bundledXml(const std::string& rel) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((testsupport::bundledContent() / rel).c_str())) << rel;
    return doc;
}

void printCounts(const std::map<rt::String, std::size_t>& counts, std::ostream* os) {
    *os << "{";
    for (const auto& [k, n] : counts) *os << " " << k.toUtf8() << ": " << n;
    *os << " }";
}

void add(std::map<rt::String, std::size_t>& total, const std::map<rt::String, std::size_t>& counts) {
    // A key new to the total starts at 0, so adding {a: 2, b: 1} to {a: 1} gives {a: 3, b: 1}.
    for (const auto& [k, n] : counts) total[k] += n;
}

}  // namespace

// Defined in namespace assets so that gtest's comparison finds it by the argument's type. A field
// added to Census has to be added here, in the sum and in PrintTo, or differences in it go
// unnoticed.
bool assets::operator==(const SymbolRegistry::Census& a, const SymbolRegistry::Census& b) {
    return a.symbols == b.symbols && a.kinds == b.kinds && a.childrenByType == b.childrenByType &&
           a.declaredChildren == b.declaredChildren && a.scriptedClips == b.scriptedClips && a.scripts == b.scripts &&
           a.scriptsByAction == b.scriptsByAction;
}

assets::SymbolRegistry::Census& assets::operator+=(SymbolRegistry::Census& total, const SymbolRegistry::Census& c) {
    total.symbols += c.symbols;
    add(total.kinds, c.kinds);
    add(total.childrenByType, c.childrenByType);
    total.declaredChildren += c.declaredChildren;
    total.scriptedClips += c.scriptedClips;
    total.scripts += c.scripts;
    add(total.scriptsByAction, c.scriptsByAction);
    return total;
}

// gtest calls this to show both sides of a failed comparison, in place of raw bytes.
void assets::PrintTo(const SymbolRegistry::Census& c, std::ostream* os) {
    *os << c.symbols << " symbols ";
    printCounts(c.kinds, os);
    *os << ", " << c.declaredChildren << " children ";
    printCounts(c.childrenByType, os);
    *os << ", " << c.scriptedClips << " scripted clips with " << c.scripts << " scripts ";
    printCounts(c.scriptsByAction, os);
}

// An unknown key gives an empty url and version, because pugixml's null nodes and attributes read
// as empty text.
testsupport::ResourceRow testsupport::bundledRow(const std::string& key) {
    const pugi::xml_document res = bundledXml("assets/xml/ResConfig.xml");
    const pugi::xml_node row = res.document_element().child(key.c_str());
    return {row.attribute("url").value(), row.attribute("version").value()};
}

// An id that is not in the file gives "", the same as an item without text.
std::string testsupport::bundledText(const std::string& language, const std::string& id) {
    const pugi::xml_document doc = bundledXml("assets/language/" + language + "/xml/Language.xml");
    return doc.document_element().find_child_by_attribute("item", "id", id.c_str()).text().get();
}

std::vector<std::pair<std::string, std::string>> testsupport::bundledTexts(const std::string& language) {
    const pugi::xml_document doc = bundledXml("assets/language/" + language + "/xml/Language.xml");
    std::vector<std::pair<std::string, std::string>> texts;
    for (auto item : doc.document_element().children("item")) texts.emplace_back(item.attribute("id").value(), item.text().get());
    return texts;
}

// A folder counts as a language only when it holds a Language.xml. The sort is needed because a
// directory is listed in no fixed order.
std::vector<std::string> testsupport::bundledLanguages() {
    std::vector<std::string> languages;
    for (const auto& e : std::filesystem::directory_iterator(bundledContent() / "assets/language"))
        if (std::filesystem::is_regular_file(e.path() / "xml/Language.xml")) languages.push_back(e.path().filename().string());
    std::sort(languages.begin(), languages.end());
    return languages;
}

// The view's row must name the expected file under assets/swf and that file must exist. The plain
// row is checked likewise against game/module, but only when the feature has one.
void testsupport::expectFeatureRows(const FeatureRows& rows) {
    const std::string url = bundledRow(rows.view).url;
    EXPECT_EQ(url, std::string("assets/swf/") + rows.file) << rows.view;
    EXPECT_TRUE(std::filesystem::is_regular_file(bundledContent() / url)) << rows.view;
    if (rows.plain) {
        const std::string module = bundledRow(rows.plain).url;
        EXPECT_EQ(module, std::string("game/module/") + rows.module) << rows.plain;
        EXPECT_TRUE(std::filesystem::is_regular_file(bundledContent() / module))
            << rows.plain << ": the web build queues the module code's (empty) library";
    }
    for (const char* caption : {rows.viewCaption, rows.plainCaption}) {
        // A feature may lack either caption. One that is named needs a text in both languages; a
        // missing item fails as an empty one does.
        if (!caption) continue;
        EXPECT_FALSE(bundledText("en", caption).empty()) << caption;
        EXPECT_FALSE(bundledText("zh_cn", caption).empty()) << caption;
    }
}

// defineStartUpLibraries loads the files in this order. For "en" the second entry is
// assets/language/en/swf/Logo.swf.
std::vector<std::string> testsupport::startUpLibraryFiles(const std::string& language) {
    const std::string set = "assets/language/" + language + "/swf/";
    return {"assets/swf/Loading.swf",   set + "Logo.swf",          "assets/swf/AppView.swf",
            "assets/swf/UI.swf",        "assets/swf/MainUI.swf",   set + "MainUI1.swf",
            set + "LanguageImage.swf",  set + "LanguageFont.swf",  "assets/swf/GameUIView.swf"};
}

void testsupport::PrintTo(const LanguageSet& set, std::ostream* os) {
    *os << "set " << set.letter << " (" << set.folder << ")";
}

// Puts a symbol into one line of kind, children and scripts. A child a of type B and a script on
// frame 3 give the form "kind | a:B | 3 action". Children marked as art are left out, so a change
// in artwork alone does not alter the line.
std::string testsupport::classTerms(const assets::SymbolDef& d) {
    std::string out = assets::kindName(d.kind).toUtf8() + " |";
    for (const assets::ChildDef& c : d.children)
        if (!c.art) out += " " + c.name.toUtf8() + ":" + c.type.toUtf8();
    out += " |";
    for (const auto& [frame, action] : d.scripts) out += " " + std::to_string(frame) + " " + action.describe().toUtf8();
    return out;
}

void SymbolFixture::SetUp() {
    StorageFixture::SetUp();
    assets::SymbolRegistry::install();
    // The sink captures this, so TearDown must take it out before the fixture is destroyed.
    game::utils::Log::setTraceSink([this](const rt::String& line) { logs_.push_back(line.toUtf8()); });
}

void SymbolFixture::TearDown() {
    game::utils::Log::setTraceSink(nullptr);
    StorageFixture::TearDown();
}

namespace {

// symbols goes in as raw JSON, while library and root are quoted without escaping and so must not
// contain quotes or backslashes. An empty root becomes the JSON null.
std::string catalogueText(const std::string& symbols, const std::string& library, const std::string& root) {
    return R"({"format": "symbol-catalogue/1", "library": ")" + library + R"(", "root": )" +
           (root.empty() ? std::string("null") : "\"" + root + "\"") + R"(, "symbols": )" + symbols + "}";
}

}  // namespace

// The library gets no root, and its url is made from the name: "lib" is registered with "lib.swf".
const assets::SymbolRegistry::Library& testsupport::defineSymbols(const std::string& symbols, const std::string& name) {
    return assets::SymbolRegistry::getInstance()->defineLibrary(rt::String::fromUtf8(name),
                                                               rt::String::fromUtf8(name + ".swf"),
                                                               catalogueText(symbols, name, ""));
}

std::string SymbolFixture::catalogue(const std::string& symbols, const std::string& library, const std::string& root) {
    return catalogueText(symbols, library, root);
}

const assets::SymbolRegistry::Library& SymbolFixture::define(const std::string& document, const std::string& name,
                                                             const std::string& url) {
    return registry()->defineLibrary(rt::String::fromUtf8(name), rt::String::fromUtf8(url), document);
}

const assets::SymbolRegistry::Library& SymbolFixture::defineSymbols(const std::string& symbols, const std::string& name) {
    return testsupport::defineSymbols(symbols, name);
}

// The file's own path serves as the library's url.
const assets::SymbolRegistry::Library& SymbolFixture::defineFile(const std::filesystem::path& file,
                                                                 const std::string& name) {
    return define(testsupport::readFileBytes(file), name, file.string());
}

// Registers under the bare file name, so a later census asks for "UI.swf".
const assets::SymbolRegistry::Library& SymbolFixture::defineSwf(const std::string& file) {
    return defineFile(testsupport::bundledContent() / "assets/swf" / file, file);
}

void SymbolFixture::defineStartUpLibraries(const std::string& language) {
    // Here the library's name is the whole path, such as "assets/swf/UI.swf", unlike the short
    // name defineSwf gives.
    for (const std::string& file : testsupport::startUpLibraryFiles(language))
        defineFile(testsupport::bundledContent() / file, file);
}

void testsupport::expectParts(const rt::Ref<rt::Object>& obj, const std::vector<const char*>& paths, Part kind) {
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const rt::Ref<rt::Object> part = assets::Symbols::findChild(obj, rt::String::fromUtf8(path));
        switch (kind) {
            case Part::Clip: EXPECT_TRUE(rt::as<rt::MovieClip>(part)); break;
            case Part::Button: EXPECT_TRUE(rt::as<rt::SimpleButton>(part)); break;
            case Part::Text:
            case Part::Input: {
                auto field = rt::as<rt::TextField>(part);
                // ASSERT_TRUE returns from the function, so the paths after a missing text field
                // are not checked, whereas the other kinds go on to the next path.
                ASSERT_TRUE(field);
                // Input demands an input field and Text demands any other type, so one comparison
                // serves both.
                EXPECT_EQ(field->type() == rt::TextFieldType::INPUT, kind == Part::Input);
                break;
            }
            case Part::Absent: EXPECT_FALSE(part); break;
        }
    }
}

void testsupport::expectParts(const std::vector<PartsOf>& cases) {
    for (const PartsOf& c : cases) {
        SCOPED_TRACE(c.symbol);
        const rt::Ref<rt::Object> obj = assets::Symbols::createDataObject(rt::String::fromUtf8(c.symbol));
        // A symbol that cannot be made ends the whole run of cases. A failure inside the inner
        // expectParts ends only that call, and the next case still runs.
        ASSERT_TRUE(obj);
        expectParts(obj, c.paths, c.kind);
    }
}

bool SymbolFixture::queueBundledLibrary(const std::string& key, const std::string& caption) {
    const testsupport::ResourceRow row = testsupport::bundledRow(key);
    std::string path = row.url;
    // The 10 is the length of "{language}". Only the path used for copying is filled in; the queue
    // is given the row's url with the marker still in it and has to resolve it to the same file.
    if (auto at = path.find("{language}"); at != std::string::npos)
        path.replace(at, 10, game::common::Resource::pathLanguage().toUtf8());
    testsupport::writeFileBytes(appRoot() / path, testsupport::readFileBytes(testsupport::bundledContent() / path));
    auto queue = game::common::Resource::getInstance();
    queue->addRes(rt::String::fromUtf8(caption), rt::String::fromUtf8(row.url), u"class",
                  rt::String::fromUtf8(row.version));
    // The flag is shared so that the callback still has a valid target if the load ends after this
    // function has returned.
    auto done = std::make_shared<bool>(false);
    queue->load([done] { *done = true; });
    // The load has to be done by the time this returns; otherwise the result is false.
    advance(0);
    return *done;
}

void SymbolFixture::expectQueuedByRows(const testsupport::FeatureRows& rows, const char* symbol) {
    SCOPED_TRACE(rows.view);
    testsupport::expectFeatureRows(rows);
    const rt::String name = rt::String::fromUtf8(symbol);
    // The symbol must be unknown before the load, or its presence afterwards would prove nothing.
    // A test that has already defined it by other means fails here.
    EXPECT_FALSE(registry()->definitionOf(name)) << symbol;
    // Without a caption id the row's key stands in as the caption.
    const std::string caption = rows.viewCaption ? testsupport::bundledText("en", rows.viewCaption) : rows.view;
    EXPECT_TRUE(queueBundledLibrary(rows.view, caption));
    EXPECT_TRUE(registry()->definitionOf(name)) << symbol;
    EXPECT_TRUE(assets::Symbols::createDataObject(name)) << symbol;
}

SymbolFixture::Census SymbolFixture::census(const std::string& library) const {
    return registry()->census(rt::String::fromUtf8(library));
}

const assets::LibraryDef& SymbolFixture::catalogueOf(const std::string& library) const {
    const rt::String name = rt::String::fromUtf8(library);
    // Accepts the name the library was registered under or the one its catalogue gives, and takes
    // the first match. An unknown name throws, so a misspelt one cannot pass as an empty library.
    for (const auto& lib : registry()->loadedLibraries())
        if (lib.name == name || lib.library == name) return *lib.def;
    throw std::runtime_error("not loaded: " + library);
}

// As the registry counts a whole library (SymbolRegistry::census), over the symbols in selects.
SymbolFixture::Census SymbolFixture::census(const std::string& library,
                                            const std::function<bool(const assets::SymbolDef&)>& in) const {
    Census c;
    for (const assets::SymbolDef& s : catalogueOf(library).symbols) {
        if (!in(s)) continue;
        ++c.symbols;
        ++c.kinds[assets::kindName(s.kind)];
        for (const assets::ChildDef& child : s.children) {
            // Art children are in neither count, so the values of childrenByType add up to
            // declaredChildren.
            if (child.art) continue;
            ++c.declaredChildren;
            // A child whose type is not one of the runtime's own is counted under the common key
            // "symbol", whatever its type name.
            ++c.childrenByType[assets::isRuntimeType(child.type) ? child.type : rt::String(u"symbol")];
        }
        // Adds 1 for a symbol with at least one script, however many it has; the loop below counts
        // the scripts themselves.
        c.scriptedClips += !s.scripts.empty();
        for (const auto& [frame, action] : s.scripts) {
            ++c.scripts;
            ++c.scriptsByAction[action.name()];
        }
    }
    return c;
}

// One pulse is one frame's time at the loop's current rate: at 25 frames a second, 3 pulses
// advance 120 ms.
void SymbolFixture::pulses(int n) { advance(n * 1000.0 / rt::EventLoop::current().frameRate()); }

// Returns the set of frames seen, without order or repeats: a clip going 1, 2, 1, 2 gives {1, 2}.
// A start other than PlayFrom and StopAt leaves the clip as it is, and a null parent leaves it
// where it is.
std::set<int> SymbolFixture::runClip(const rt::Ref<rt::MovieClip>& clip, const rt::Ref<rt::Sprite>& parent,
                                     ClipStart start, int frame, int n) {
    if (parent) parent->addChild(clip);
    if (start == ClipStart::PlayFrom) {
        clip->stop();
        clip->gotoAndPlay(frame);
    } else if (start == ClipStart::StopAt) {
        clip->gotoAndStop(frame);
    }
    // The frame shown before the first pulse counts too, so n = 0 still gives one frame.
    std::set<int> shown = {clip->currentFrame()};
    for (int i = 0; i < n; ++i) {
        // The clock moves one pulse at a time; a single long advance would show only the last
        // frame.
        pulses(1);
        shown.insert(clip->currentFrame());
    }
    return shown;
}

std::size_t SymbolFixture::logsContaining(const std::string& text) const {
    std::size_t n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    for (const std::string& l : logs_) n += l.find(text) != std::string::npos;
    return n;
}
