/*
 * Turns parsed symbol catalogues into classes of the current application domain and makes
 * instances of them. A library arrives through one of the two handlers that install() sets up, is
 * parsed, and each symbol whose name is still free in the domain becomes a SymbolClass, remembered
 * in byName_. The first definition of a name wins; a later one is only compared with it, and a
 * difference is logged and kept in disagreements_. Instances come either from the factory given to
 * the domain or from create(), and both end in instantiate(), which picks the instance class by
 * the symbol's code flag and kind.
 */
#include "assets/SymbolRegistry.h"

#include <exception>

#include "assets/CodeSymbols.h"
#include "assets/SymbolBitmapData.h"
#include "assets/SymbolButton.h"
#include "assets/SymbolMovieClip.h"
#include "assets/SymbolSprite.h"
#include "game/common/Constants.h"
#include "game/common/Resource.h"
#include "game/utils/Log.h"
#include "rt/ApplicationDomain.h"
#include "rt/ByteArray.h"
#include "rt/Loader.h"
#include "rt/MovieClip.h"

namespace assets {

using game::utils::Log;
using rt::String;

RT_DEFINE_CLASS(SymbolRegistry, "assets.SymbolRegistry") {}

namespace {

constexpr const char16_t* kTag = u"SymbolRegistry";

const rt::ClassInfo& baseOf(SymbolKind k) {
    switch (k) {
        case SymbolKind::MovieClip: return rt::MovieClip::staticClassInfo();
        case SymbolKind::Sprite: return rt::Sprite::staticClassInfo();
        case SymbolKind::SimpleButton: return rt::SimpleButton::staticClassInfo();
        case SymbolKind::BitmapData: return rt::BitmapData::staticClassInfo();
    }
    // Reached only by a value outside the enumeration, as the switch covers its four kinds.
    return rt::MovieClip::staticClassInfo();
}

// Gives the declared children as name:type in catalogue order, so the same children in another
// order count as a difference. For mainUI.Request in the catalogue example it yields
// "[cancelBtn:SimpleButton]". Children placed by the art are left out because they are not part of
// the class.
String childrenText(const std::vector<ChildDef>& children) {
    String out = u"[";
    bool first = true;
    for (const ChildDef& c : children) {
        if (c.art) continue;
        out = out + (first ? u"" : u", ") + c.name + u":" + c.type;
        first = false;
    }
    return out + u"]";
}

String scriptsText(const SymbolDef& d) {
    String out = u"[";
    for (std::size_t i = 0; i < d.scripts.size(); ++i)
        out = out + (i ? u", " : u"") + rt::numberToString(d.scripts[i].first) + u" " + d.scripts[i].second.describe();
    return out + u"]";
}

String methodsText(const SymbolDef& d) {
    String out = u"[";
    for (std::size_t i = 0; i < d.methods.size(); ++i) {
        out = out + (i ? u", " : u"") + d.methods[i].name + u"(";
        for (std::size_t k = 0; k < d.methods[i].steps.size(); ++k) {
            const MethodStep& s = d.methods[i].steps[k];
            out = out + (k ? u"; " : u"") + s.child + u" " + s.action.describe();
        }
        out = out + u")";
    }
    return out + u"]";
}

// The first way two definitions differ in class terms; "" when they agree.
String firstDifference(const SymbolDef& a, const SymbolDef& b) {
    // The checks run from kind to code and stop at the first mismatch, for example "size 376x227
    // vs 376x200". Frame counts, labels, bounds, the open flag and art children are not compared,
    // so definitions differing only in those pass as equal.
    auto differ = [](const String& what, const String& x, const String& y) { return what + u" " + x + u" vs " + y; };
    if (a.kind != b.kind) return differ(u"kind", kindName(a.kind), kindName(b.kind));
    if (childrenText(a.children) != childrenText(b.children))
        return differ(u"children", childrenText(a.children), childrenText(b.children));
    if (scriptsText(a) != scriptsText(b)) return differ(u"scripts", scriptsText(a), scriptsText(b));
    if (methodsText(a) != methodsText(b)) return differ(u"methods", methodsText(a), methodsText(b));
    if (a.width != b.width || a.height != b.height)
        return differ(u"size", rt::numberToString(a.width) + u"x" + rt::numberToString(a.height),
                      rt::numberToString(b.width) + u"x" + rt::numberToString(b.height));
    if (a.code != b.code) return differ(u"code", a.code ? u"true" : u"false", b.code ? u"true" : u"false");
    // judge() recognises agreement with isNull(), so this has to stay a default-constructed
    // String.
    return String();
}

String describeLibrary(const String& name, const String& url) {
    return String(u"library \"") + name + u"\" (" + (url.isEmpty() ? String(u"bytes") : url) + u")";
}

}  // namespace

SymbolClass::SymbolClass(std::shared_ptr<const LibraryDef> c, const SymbolDef& d, String lib, String u)
    : catalogue(std::move(c)), def(d), library(std::move(lib)), url(std::move(u)), info(def.name) {
    // The base is the runtime class of the kind, even for a symbol whose instances a compiled
    // class makes.
    info.setBase(&baseOf(def.kind));
    info.setDynamic(def.open);
}

SymbolRegistry::SymbolRegistry(Token) {}

// Only the first call has an effect; later ones return at the flag, so the handlers are not
// registered twice.
void SymbolRegistry::install() {
    const auto& registry = getInstance();
    if (registry->installed_) return;
    registry->installed_ = true;
    game::common::Resource::setLibraryDefiner([](const game::common::Resource::LibraryLoad& load) {
        const auto& self = getInstance();
        // A load without bytes goes to the parser as an empty view.
        const std::string_view bytes = load.bytes ? load.bytes->view() : std::string_view();
        const Library& lib = self->defineLibrary(load.name, load.url, bytes);
        // Only a load of the SWF type receives a root object; for other types the symbols are
        // defined and the result is a null reference.
        if (load.type == String(game::common::Constants::RES_TYPE_SWF)) return self->rootOf(lib);
        return rt::Ref<rt::DisplayObject>();
    });
    rt::Loader::addContentHandler([](const rt::Loader::Loaded& loaded, String& contentType) -> rt::Ref<rt::DisplayObject> {
        // Null leaves content that is not a catalogue unclaimed, with contentType untouched.
        if (!SymbolCatalogue::looksLikeCatalogue(loaded.bytes.view())) return nullptr;
        const auto& self = getInstance();
        // There is no library name here, so the one written in the document is used.
        const Library& lib = self->defineLibrary(String(), loaded.url, loaded.bytes.view());
        contentType = u"application/x-shockwave-flash";
        return self->rootOf(lib);
    });
}

const SymbolRegistry::Library& SymbolRegistry::defineLibrary(const String& name, const String& url,
                                                             std::string_view bytes) {
    // Parsing finishes before the other overload defines anything, so a bad document adds no
    // symbols. The failure is recorded and logged, then thrown on to whoever started the load.
    try {
        return defineLibrary(name, url, SymbolCatalogue::parse(bytes, describeLibrary(name, url)));
    } catch (const CatalogueError& e) {
        lastFailure_ = e.message();
        Log::print(kTag, e.message());
        throw;
    }
}

const SymbolRegistry::Library& SymbolRegistry::defineLibrary(const String& name, const String& url, LibraryDef def) {
    Library lib;
    lib.name = name.isEmpty() ? def.library : name;
    lib.url = url;
    lib.library = def.library;
    // The count and the library name must be read before def is moved from just below.
    lib.symbols = def.symbols.size();
    auto shared = std::make_shared<const LibraryDef>(std::move(def));
    lib.def = shared;
    // The library's classes in one block, which each of them keeps alive.
    auto classes = std::make_shared<std::vector<SymbolClass>>();
    classes->reserve(shared->symbols.size());  // never grows: the domain holds their addresses
    const auto& domain = rt::ApplicationDomain::currentDomain();
    byName_.reserve(byName_.size() + shared->symbols.size());
    for (const SymbolDef& s : shared->symbols) {
        SymbolClass& symbol = classes->emplace_back(shared, s, lib.name, url);
        if (!domain->define(symbol.info)) {  // taken: by an earlier library or a compiled class
            judge(s, lib);
            continue;
        }
        // Shares ownership of the whole block while pointing at one class, so holding any one
        // symbol keeps its siblings alive too. symbol.self refers to the block weakly, since a
        // strong pointer inside it would keep it alive forever.
        std::shared_ptr<SymbolClass> entry(classes, &symbol);
        symbol.self = entry;
        symbol.info.setFactory([&symbol]() -> rt::Ref<rt::Object> {
            auto alive = symbol.self.lock();
            return alive ? instantiate(alive) : nullptr;
        });
        byName_.emplace(s.name, std::move(entry));
        ++lib.defined;
    }
    libraries_.push_back(std::move(lib));
    return libraries_.back();
}

// Called when the domain refuses a name. A name absent from byName_ was not defined by a
// catalogue, so a compiled class must hold it; otherwise the two definitions are compared, and
// equal ones pass silently.
void SymbolRegistry::judge(const SymbolDef& later, const Library& lib) {
    auto it = byName_.find(later.name);
    String first, difference;
    if (it == byName_.end()) {
        first = u"the program";
        difference = u"a compiled class has the name";
    } else {
        first = it->second->library;
        difference = firstDifference(it->second->def, later);
        if (difference.isNull()) return;
    }
    // The key joins symbol and library name, so loading the same library again does not repeat the
    // report.
    if (!reported_.insert(later.name + u"\n" + lib.name).second) return;
    disagreements_.push_back(Disagreement{later.name, first, lib.name, difference});
    Log::print(kTag, later.name + u" is defined by " + first + u"; the definition in " +
                         describeLibrary(lib.name, lib.url) + u" differs (" + difference + u") and is ignored");
}

std::shared_ptr<const SymbolClass> SymbolRegistry::definitionOf(const String& name) const {
    // Catalogue names use dots only, so "gameUI.view::ChestBox" is looked up as
    // "gameUI.view.ChestBox".
    auto it = byName_.find(name.contains(u"::") ? name.replaceAll(u"::", u".") : name);
    return it == byName_.end() ? nullptr : it->second;
}

// Empty for an unknown name, and also for one held by a compiled class, as such names are not
// entered in byName_.
String SymbolRegistry::libraryOf(const String& name) const {
    auto s = definitionOf(name);
    return s ? s->library : String::empty();
}

// Counts what the document of the first matching library contains, including symbols whose names
// were already taken. The library may be given by its load name or by the name in its document;
// with no match all counts stay at their defaults.
SymbolRegistry::Census SymbolRegistry::census(const String& library) const {
    Census c;
    for (const Library& lib : libraries_) {
        if (lib.name != library && lib.library != library) continue;
        for (const SymbolDef& s : lib.def->symbols) {
            ++c.symbols;
            ++c.kinds[kindName(s.kind)];
            for (const ChildDef& child : s.children) {
                if (child.art) continue;
                ++c.declaredChildren;
                // Children typed by a symbol are counted together under "symbol".
                ++c.childrenByType[isRuntimeType(child.type) ? child.type : String(u"symbol")];
            }
            if (!s.scripts.empty()) ++c.scriptedClips;
            for (const auto& [frame, action] : s.scripts) {
                // Empty scripts count here, although SymbolMovieClip does not register them.
                ++c.scripts;
                ++c.scriptsByAction[action.name()];
            }
        }
        break;
    }
    return c;
}

rt::Ref<rt::Object> SymbolRegistry::instantiate(const std::shared_ptr<const SymbolClass>& symbol) {
    // The code flag is tested before the kind, so a compiled class takes precedence over the
    // generic one.
    if (symbol->def.code) return CodeSymbols::make(symbol->def.name, symbol);
    switch (symbol->def.kind) {
        // Made through its own make() because the method closures need a weak pointer to the
        // finished instance, which its constructor cannot supply.
        case SymbolKind::MovieClip: return SymbolMovieClip::make(symbol);
        case SymbolKind::Sprite: return rt::make<SymbolSprite>(symbol);
        case SymbolKind::SimpleButton: return rt::make<SymbolButton>(symbol);
        case SymbolKind::BitmapData: return rt::make<SymbolBitmapData>(symbol);
    }
    return nullptr;
}

// Null means an unknown name or a failed construction; the latter is logged. The domain's factory
// calls instantiate() directly, so there an exception reaches the caller.
rt::Ref<rt::Object> SymbolRegistry::create(const String& name) const {
    auto symbol = definitionOf(name);
    if (!symbol) return nullptr;
    try {
        return instantiate(symbol);
    } catch (const std::exception& e) {
        Log::print(kTag, name, e);
        return nullptr;
    }
}

// Does not return null: with no root named, a root that cannot be created, or one that is not a
// display object, such as a BitmapData, the result is an empty MovieClip. The root is looked up by
// name among all libraries, so an earlier library's definition may supply it.
rt::Ref<rt::DisplayObject> SymbolRegistry::rootOf(const Library& library) const {
    if (!library.def->root.isEmpty())
        if (auto root = rt::as<rt::DisplayObject>(create(library.def->root))) return root;
    return rt::make<rt::MovieClip>();
}

}  // namespace assets
