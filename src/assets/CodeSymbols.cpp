/*
 * Keeps one table from symbol name to factory, filled by registration and read when a symbol is
 * made.
 */
#include "assets/CodeSymbols.h"

#include <unordered_map>


namespace assets {

namespace {
// Built on first use, so classes can register from static initialisers in other files, whatever
// order those run in.
std::unordered_map<rt::String, CodeSymbols::Factory>& table() {
    static std::unordered_map<rt::String, CodeSymbols::Factory> t;  // the whole run, as compiled classes
    return t;
}
}  // namespace

void CodeSymbols::registerClass(const rt::String& name, Factory factory) { table()[name] = std::move(factory); }

bool CodeSymbols::has(const rt::String& name) { return table().count(name) > 0; }

rt::Ref<rt::Object> CodeSymbols::make(const rt::String& name, const SymbolPtr& symbol) {
    auto it = table().find(name);
    // find leaves the table unchanged for an unknown name; operator[] would add an empty factory
    // and make has() true.
    return it == table().end() ? nullptr : it->second(symbol);
}

}  // namespace assets
