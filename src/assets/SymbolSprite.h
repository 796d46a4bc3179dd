#pragma once
// An asset symbol of kind Sprite: its children at once, as named children and dynamic members.
#include "rt/Sprite.h"
#include "assets/SymbolInstance.h"

namespace assets {

class SymbolSprite : public rt::Sprite {
    GAME_SYMBOL_CLASS(SymbolSprite, rt::Sprite)
    explicit SymbolSprite(std::shared_ptr<const SymbolClass> symbol);
    rt::DynObject* dynamicMembers() override { return values_.get(); }
    const rt::DynObject* dynamicMembers() const override { return values_.get(); }

private:
    OpenValues values_;
};

}  // namespace assets
