#pragma once
// Symbols with behaviour of their own: a catalogue entry with "code": true is made by the
// compiled class registered under its name, which receives the defined symbol (its entry as
// symbol->def; a class on SymbolMovieClip or SymbolSprite gets the entry's timeline, children
// and scripts and adds its own). Registered once for the whole run (beside the class, at
// start-up), like the compiled classes themselves:
//
//   static const bool registered = assets::CodeSymbols::registerType<LoadingGame>(u"LoadingGame");
//
// A library with a code entry that names no registered class fails as a whole.
#include <functional>
#include <memory>

#include "rt/Object.h"

namespace assets {

struct SymbolClass;
using SymbolPtr = std::shared_ptr<const SymbolClass>;

class CodeSymbols {
public:
    using Factory = std::function<rt::Ref<rt::Object>(const SymbolPtr& symbol)>;
    // A second registration of a name replaces the first.
    static void registerClass(const rt::String& name, Factory factory);
    // Registers T, made from the defined symbol (T(std::shared_ptr<const SymbolClass>)); true.
    template <class T>
    static bool registerType(const rt::String& name) {
        registerClass(name, [](const SymbolPtr& symbol) { return rt::Ref<rt::Object>(rt::make<T>(symbol)); });
        return true;
    }
    static bool has(const rt::String& name);
    // A new instance; null when no class is registered under the name.
    static rt::Ref<rt::Object> make(const rt::String& name, const SymbolPtr& symbol);
};

}  // namespace assets
