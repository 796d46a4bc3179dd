#pragma once
// An asset symbol of kind SimpleButton: up, over, down and hit states of its stub art; open for
// further values.
#include "rt/SimpleButton.h"
#include "assets/SymbolInstance.h"

namespace assets {

class SymbolButton : public rt::SimpleButton {
    GAME_SYMBOL_CLASS(SymbolButton, rt::SimpleButton)
    explicit SymbolButton(std::shared_ptr<const SymbolClass> symbol);
    rt::DynObject* dynamicMembers() override { return values_.get(); }
    const rt::DynObject* dynamicMembers() const override { return values_.get(); }

private:
    OpenValues values_;
};

}  // namespace assets
