#pragma once
// An asset symbol of kind BitmapData: the symbol's default size unless given one (transparent,
// white fill).
#include "rt/BitmapData.h"
#include "assets/SymbolInstance.h"

namespace assets {

class SymbolBitmapData : public rt::BitmapData {
    GAME_SYMBOL_CLASS(SymbolBitmapData, rt::BitmapData)
    // width, height 0: the symbol's default size.
    explicit SymbolBitmapData(std::shared_ptr<const SymbolClass> symbol, std::int32_t width = 0,
                              std::int32_t height = 0);
};

}  // namespace assets
