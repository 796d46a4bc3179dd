#pragma once
// The instances of asset symbols, one generic class per kind, each made from its definition
// (SymbolMovieClip, SymbolSprite, SymbolButton, SymbolBitmapData). Each reports the symbol's
// class, so getQualifiedClassName gives "gameUI.view::ChestBox", and keeps its definition.
#include <memory>

#include "rt/DynObject.h"
#include "rt/Reflection.h"

namespace assets {

struct SymbolClass;

// In the body of a symbol instance class: RT_CLASS but for classInfo(), which gives the
// symbol's own class.
#define GAME_SYMBOL_CLASS(T, Base)                         \
public:                                                      \
    using Self = T;                                          \
    using Super = Base;                                      \
    static const ::rt::ClassInfo& staticClassInfo();         \
    static void describeClass(::rt::ClassBuilder<T>& c);     \
    const ::rt::ClassInfo& classInfo() const override;       \
    const SymbolClass& symbol() const { return *symbol_; }   \
                                                             \
private:                                                     \
    std::shared_ptr<const SymbolClass> symbol_;              \
                                                             \
public:

// The further values an open symbol instance accepts under names it does not declare; a closed
// one has none (its dynamicMembers() is null).
class OpenValues {
public:
    explicit OpenValues(bool open) : open_(open) {}
    rt::DynObject* get() { return open_ ? &values_ : nullptr; }
    const rt::DynObject* get() const { return open_ ? &values_ : nullptr; }

private:
    rt::DynObject values_;
    bool open_;
};

}  // namespace assets
