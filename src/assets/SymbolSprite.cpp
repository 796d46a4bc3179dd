/*
 * Builds the whole symbol in its constructor, children in declared order, so nothing waits for a
 * frame to play.
 */
#include "assets/SymbolSprite.h"

#include "assets/StubArt.h"
#include "assets/SymbolRegistry.h"

namespace assets {

RT_DEFINE_CLASS(SymbolSprite, "assets.SymbolSprite") {}
const rt::ClassInfo& SymbolSprite::classInfo() const { return symbol_->info; }

SymbolSprite::SymbolSprite(std::shared_ptr<const SymbolClass> symbol)
    : symbol_(std::move(symbol)), values_(symbol_->def.open) {
    const SymbolDef& def = symbol_->def;
    StubArt::paint(graphicsRef(), def.bounds);
    for (const ChildDef& c : def.children) {
        // The aliasing pointer points at one ChildDef but shares ownership of the symbol, so the
        // definition outlives this constructor.
        rt::Ref<rt::DisplayObject> child = StubArt::makeChild(std::shared_ptr<const ChildDef>(symbol_, &c));
        child->setName(c.name);
        addChild(child);
        if (rt::DynObject* values = values_.get()) values->set(c.name, child);
    }
}

}  // namespace assets
