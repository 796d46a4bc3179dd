/*
 * Builds a button from a library symbol's bounds and reports that symbol's class info.
 */
#include "assets/SymbolButton.h"

#include "assets/StubArt.h"
#include "assets/SymbolRegistry.h"
#include "rt/Shape.h"

namespace assets {

RT_DEFINE_CLASS(SymbolButton, "assets.SymbolButton") {}
const rt::ClassInfo& SymbolButton::classInfo() const { return symbol_->info; }

// The base reads the parameter before it is moved; values_ reads symbol_, which must be set by
// then.
SymbolButton::SymbolButton(std::shared_ptr<const SymbolClass> symbol)
    : SimpleButton(StubArt::state(symbol->def.bounds), StubArt::state(symbol->def.bounds),
                   StubArt::state(symbol->def.bounds), StubArt::state(symbol->def.bounds)),
      symbol_(std::move(symbol)),
      values_(symbol_->def.open) {}

}  // namespace assets
