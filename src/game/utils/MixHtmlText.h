#pragma once
// An HTML text parsed once into its tags and its visible text, cut by visible positions while
// keeping every tag, so that any prefix of the visible text shows with the formatting of the
// whole text:
//
//   MixHtmlText t(u"<b>ab</b>c");
//   t.slice(0, 1);   // "<b>a</b>"
//
// A tag is "<", any run of characters other than ">", then ">". A character reference
// ("&amp;", "&#39;", "&#x4E2D;") is one visible character: a cut never falls inside it.
#include <cstddef>
#include <vector>

#include "rt/String.h"

namespace game::utils {

class MixHtmlText {
public:
    // A null html is the null-reference error.
    explicit MixHtmlText(const rt::String& html);

    // The tags before the cut, the HTML of the visible characters [startTextIndex,
    // endTextIndex) with their own tags, and the tags after the cut. Positions are truncated
    // and clamped to 0 … visibleLength().
    rt::String slice(double startTextIndex = 0, double endTextIndex = 0) const;

    // The first `count` visible characters with the tags among and before them, then `marker`
    // right after the last of them (inside the innermost element open there), then a close
    // tag for every element still open, innermost first: what a label shows when the text is
    // cut there. Tags after the cut are left out; <br>, <img>, "<x/>", comments and
    // declarations open nothing, and a close tag closes its element and those opened within
    // it. `count` is truncated and clamped to 0 … visibleLength().
    //
    //   MixHtmlText(u"<b>ab<i>cd</i></b>e").cut(3, u"...");   // "<b>ab<i>c...</i></b>"
    rt::String cut(double count, const rt::String& marker) const;

    const rt::String& html() const { return _html; }
    // The HTML with every tag removed (character references as written).
    const rt::String& text() const { return _text; }
    // The number of visible characters (a character reference counts one).
    std::int32_t visibleLength() const { return static_cast<std::int32_t>(_visible.size()); }

private:
    std::size_t textIndex2StrIndex(std::int32_t textIndex) const;
    // The position in _html of the unit at position textPos of _text.
    std::size_t htmlIndexOfTextPos(std::size_t textPos) const;
    static rt::String extractTagStr(std::u16string_view str);

    rt::String _html;
    rt::String _text;
    // For each tag of _html in order: its position and its length.
    std::vector<std::size_t> _textIndexs;
    // For each visible character: its position in _text.
    std::vector<std::size_t> _visible;
};

}  // namespace game::utils
