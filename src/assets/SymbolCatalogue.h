#pragma once
// The symbol catalogue: the file at an asset library's URL, read as data (never run). It is
// JSON with comments, member order kept:
//
//   { "format": "symbol-catalogue/1", "library": "Request", "root": null, "symbols": [
//     {"name": "mainUI.Request", "kind": "MovieClip", "frames": 20,
//      "children": [{"name": "cancelBtn", "type": "SimpleButton"}]},
//     {"name": "MCLoading", "kind": "MovieClip", "frames": 26, "labels": {"loop": 10},
//      "scripts": {"26": {"gotoAndPlay": "loop"}}},
//     {"name": "skin.alert3$bg", "kind": "BitmapData", "size": [376, 227]},
//     {"name": "eip{1..25,98,99}", "kind": "MovieClip"} ] }
//
// Symbol members: name (a family expands like the shell: {1..25,98,99}, {0001..0034} keeping
// the width, {up,over,down}; several braces multiply), kind ("MovieClip", "Sprite",
// "SimpleButton", "BitmapData"), frames (default the highest scripted or labelled frame, at
// least 1), labels {label: frame}, scripts {frame: action} (see FrameAction.h: "stop",
// "empty", "oneShotEnd", "guardedOneShotEnd", {"gotoAndPlay": N or label}, {"mask": [m, t]}),
// methods {name: [steps]} (a step: {"child": path, one of "gotoAndPlay"/"gotoAndStop": N or
// label, "stop"/"play": true}), children, bounds [x, y, w, h] (default 0, 0, 100, 100), size
// [w, h] (BitmapData, required), open (default true), code (made by a compiled class,
// CodeSymbols.h).
//
// Child members: name, type ("MovieClip", "Sprite", "SimpleButton", "TextField", "Shape",
// "DisplayObject" or a symbol of the same library), instanceOf (the symbol the art places under
// a runtime type), art (placed by the art: reachable by name, not part of the class), span
// [first, last] (frames; default the whole timeline), input (a TextField the player types
// into), text (a TextField's text as the art sets it), align (a TextField's paragraph alignment
// as the art sets it: "left", "center", "right"), frames (of a plain MovieClip child), children (of a plain child), bounds, at [x, y]
// (where the art places the child in its parent; default a TextField's bounds corner, else 0, 0).
//
// Anything else is a CatalogueError naming the library, the symbol and its place in the
// document, and nothing of the library is defined: a document over 4 MiB, binary data, bad
// JSON (with line and column), a missing or other format, over 20,000 symbols, children nested
// over 16 deep, over 100,000 frames, a cycle of symbol-typed children, a script frame outside
// 1..frames, a label outside the timeline, an unknown kind, type, action, label or member, a bad
// family, a name given twice, a bitmap size outside 1..8191, code without a compiled class.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "assets/FrameAction.h"
#include "rt/Error.h"
#include "rt/Rectangle.h"

namespace assets {

enum class SymbolKind : std::uint8_t { MovieClip, Sprite, SimpleButton, BitmapData };
rt::String kindName(SymbolKind k);
// "MovieClip", "Sprite", "SimpleButton", "TextField", "Shape", "DisplayObject".
bool isRuntimeType(const rt::String& type);

struct ChildDef {
    rt::String name;
    rt::String type;        // a runtime type or a symbol name
    rt::String instanceOf;  // a symbol placed under a runtime type ("" when none)
    bool art = false;
    std::int32_t firstFrame = 1;
    std::int32_t lastFrame = 0;  // 0: to the end
    bool input = false;
    bool hasText = false;
    rt::String text;  // a TextField's text as the art sets it
    rt::String align;  // a TextField's paragraph alignment ("" when the art sets none)
    std::int32_t frames = 1;
    std::vector<ChildDef> children;
    bool hasBounds = false;
    rt::Rectangle bounds;
    bool hasAt = false;
    double x = 0, y = 0;  // "at"

    // The symbol this child is an instance of ("" for a plain runtime object).
    const rt::String& symbol() const;
};

struct MethodStep {
    rt::String child;  // a dotted path below the instance ("" for the instance itself)
    FrameAction action;
};

struct SymbolMethod {
    rt::String name;
    std::vector<MethodStep> steps;
};

struct SymbolDef {
    rt::String name;
    SymbolKind kind = SymbolKind::MovieClip;
    std::int32_t frames = 1;
    std::vector<std::pair<rt::String, std::int32_t>> labels;
    std::vector<std::pair<std::int32_t, FrameAction>> scripts;  // ascending frames
    std::vector<SymbolMethod> methods;
    std::vector<ChildDef> children;
    std::int32_t width = 0, height = 0;  // BitmapData
    rt::Rectangle bounds{0, 0, 100, 100};
    bool open = true;
    bool code = false;
    std::size_t entry = 0;  // its entry in "symbols" (families share one)
};

struct LibraryDef {
    rt::String format;
    rt::String library;
    rt::String root;  // "" when the library has no root symbol
    std::vector<SymbolDef> symbols;

    const SymbolDef* find(const rt::String& name) const;
};

class CatalogueError : public rt::Error {
public:
    explicit CatalogueError(const rt::String& message) : rt::Error(u"CatalogueError", message, 0) {}
};

class SymbolCatalogue {
public:
    static constexpr std::size_t kMaxBytes = std::size_t(4) << 20;
    static constexpr std::size_t kMaxSymbols = 20000;
    static constexpr std::size_t kMaxNesting = 16;
    static constexpr std::int32_t kMaxFrames = 100000;
    static constexpr const char16_t* kFormat = u"symbol-catalogue/1";

    // Reads and checks a whole document. where names it in errors (a library name and URL).
    static LibraryDef parse(std::string_view bytes, const rt::String& where);
    // Expands a family name ("eip{1..3}" -> eip1, eip2, eip3); CatalogueError for a bad one.
    static std::vector<rt::String> expandFamily(const rt::String& pattern);
    // Could these bytes be a catalogue (a JSON object, after white space and comments)?
    static bool looksLikeCatalogue(std::string_view bytes);
};

}  // namespace assets
