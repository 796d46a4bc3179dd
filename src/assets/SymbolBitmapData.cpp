/*
 * Creates a library symbol's bitmap, which reports the symbol's own class info.
 */
#include "assets/SymbolBitmapData.h"

#include "assets/SymbolRegistry.h"

namespace assets {

RT_DEFINE_CLASS(SymbolBitmapData, "assets.SymbolBitmapData") {}
const rt::ClassInfo& SymbolBitmapData::classInfo() const { return symbol_->info; }

// The base class reads symbol->def first; only then is the pointer moved into symbol_.
SymbolBitmapData::SymbolBitmapData(std::shared_ptr<const SymbolClass> symbol, std::int32_t width, std::int32_t height)
    : BitmapData(width > 0 ? width : symbol->def.width, height > 0 ? height : symbol->def.height, true, 0xFFFFFFFF),
      symbol_(std::move(symbol)) {}

}  // namespace assets
