#pragma once
// The asset symbols known to the program: one entry per dotted name, from the libraries loaded
// so far (a registry-reset singleton, so every test starts with none).
//
//   assets::SymbolRegistry::install();   // start-up (and SymbolFixture after each reset)
//   // Resource "class"/"swf" loads and rt::Loader loads of a catalogue now define libraries;
//   auto box = assets::Symbols::create<rt::MovieClip>(u"gameUI.view.ChestBox");
//
// defineLibrary checks the whole library first (SymbolCatalogue.h) and then defines all of it
// or nothing. Names join the one application domain: the first definition of a name wins. A
// later definition that agrees in class terms (kind, declared children with their types in
// order, scripts, methods, bitmap size, code) is silent; one that disagrees is logged once per
// (name, library), naming both libraries and the first difference, and ignored. A name that is
// a compiled class is ignored likewise.
#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "assets/SymbolCatalogue.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace assets {

// A defined symbol: its definition, where it came from, and its class in the domain. The
// classes of one library are made together and live as long as any of them is held.
struct SymbolClass {
    // def is a symbol of catalogue, which the class keeps alive.
    SymbolClass(std::shared_ptr<const LibraryDef> catalogue, const SymbolDef& def, rt::String library, rt::String url);
    std::shared_ptr<const LibraryDef> catalogue;
    std::weak_ptr<const SymbolClass> self;  // what the class's factory hands to the instance
    const SymbolDef& def;
    rt::String library;
    rt::String url;
    rt::ClassInfo info;
    // The children already reported missing (once per symbol).
    mutable std::unordered_set<rt::String> reportedMissing;
};

class SymbolRegistry : public rt::Object, public rt::Singleton<SymbolRegistry> {
    RT_CLASS(SymbolRegistry, rt::Object)
public:
    struct Library {
        rt::String name;     // the name it was loaded under (a resource name, or the document's)
        rt::String url;
        rt::String library;  // the document's own "library"
        std::size_t symbols = 0;  // in its catalogue
        std::size_t defined = 0;  // first defined by it
        std::shared_ptr<const LibraryDef> def;
    };
    struct Disagreement {
        rt::String name, first, later, difference;  // first/later: the libraries
    };
    // What a library's catalogue holds: the data issues' count checks.
    struct Census {
        std::size_t symbols = 0;
        std::map<rt::String, std::size_t> kinds{};           // "MovieClip" -> n
        std::map<rt::String, std::size_t> childrenByType{};  // declared children: a runtime type, or "symbol"
        std::size_t declaredChildren = 0;
        std::size_t scriptedClips = 0;
        std::size_t scripts = 0;
        std::map<rt::String, std::size_t> scriptsByAction{};  // "stop" -> n
    };

    explicit SymbolRegistry(Token);

    // Makes Resource define its "class" and "swf" libraries here and rt::Loader read
    // catalogues; harmless when done already since the last reset.
    static void install();

    // Parses and defines; CatalogueError (nothing defined) for a bad document.
    const Library& defineLibrary(const rt::String& name, const rt::String& url, std::string_view bytes);
    const Library& defineLibrary(const rt::String& name, const rt::String& url, LibraryDef def);

    // The entry of that name (null when no library defines it).
    std::shared_ptr<const SymbolClass> definitionOf(const rt::String& name) const;
    // The library whose definition holds ("" when none).
    rt::String libraryOf(const rt::String& name) const;
    // In load order; an entry stays where it is as more are loaded.
    const std::deque<Library>& loadedLibraries() const { return libraries_; }
    // By the name it was loaded under, or the document's own name; empty when not loaded.
    Census census(const rt::String& library) const;
    std::size_t symbolCount() const { return byName_.size(); }
    const std::vector<Disagreement>& disagreements() const { return disagreements_; }
    // The last library that failed to define, and why ("" when none has).
    const rt::String& lastFailure() const { return lastFailure_; }

    // A new instance of a defined symbol; null when none is defined or it cannot be made.
    rt::Ref<rt::Object> create(const rt::String& name) const;
    static rt::Ref<rt::Object> instantiate(const std::shared_ptr<const SymbolClass>& symbol);
    // A "swf" library's root instance: its root symbol, or an empty MovieClip.
    rt::Ref<rt::DisplayObject> rootOf(const Library& library) const;

private:
    void judge(const SymbolDef& later, const Library& lib);

    std::unordered_map<rt::String, std::shared_ptr<SymbolClass>> byName_;
    std::deque<Library> libraries_;
    std::vector<Disagreement> disagreements_;
    std::unordered_set<rt::String> reported_;  // name + "\n" + library
    rt::String lastFailure_;
    bool installed_ = false;
};

}  // namespace assets
