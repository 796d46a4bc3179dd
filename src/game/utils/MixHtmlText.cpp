/*
 * Lets callers address HTML text by visible character while its tags stay intact. The constructor
 * splits the source into plain text, a table of tag positions and a table of visible units, in
 * which a character reference such as "&amp;" counts as one. The index methods translate a visible
 * index to a text position and then to a position in the HTML. On top of them, cut shortens the
 * text and closes its open elements, and slice extracts a range but keeps the tags outside it.
 */
#include "game/utils/MixHtmlText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rt/Object.h"

namespace game::utils {

namespace {

// Calls fn(position, length) for each tag of s from left to right.
template <class F>
void eachTag(std::u16string_view s, F&& fn) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == u'<') {
            std::size_t close = s.find(u'>', i + 1);
            // An unclosed "<" ends the scan, so the rest counts as plain text.
            if (close == std::u16string_view::npos) return;  // no later "<" can close either
            fn(i, close - i + 1);
            i = close + 1;
        } else {
            ++i;
        }
    }
}

bool isRefChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'#';
}

// The length of a character reference starting at s[i] ("&" … ";"), or 1 when there is none.
std::size_t visibleUnitLength(std::u16string_view s, std::size_t i) {
    constexpr std::size_t kMaxRef = 12;
    if (s[i] != u'&') return 1;
    std::size_t j = i + 1;
    while (j < s.size() && j - i <= kMaxRef && isRefChar(s[j])) ++j;
    // Requires the ";" and at least one character before it: "&amp;" is one unit of length 5,
    // while the "&" in "a&b" or "&;" counts alone.
    if (j < s.size() && s[j] == u';' && j > i + 1) return j - i + 1;
    return 1;
}

// The element name at the start of s (after "<" or "</"): a letter, then letters, digits, "-",
// ":", "_"; empty when s starts otherwise.
std::u16string_view tagName(std::u16string_view s) {
    if (s.empty() || !((s[0] >= u'a' && s[0] <= u'z') || (s[0] >= u'A' && s[0] <= u'Z'))) return {};
    std::size_t i = 0;
    auto part = [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
               c == u':' || c == u'_';
    };
    while (i < s.size() && part(s[i])) ++i;
    return s.substr(0, i);
}

bool sameName(std::u16string_view a, std::u16string_view b) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

// For "<b>Hi</b>&amp;" the tag table is 0, 3, 5, 4, the text is "Hi&amp;" and the visible units
// start at 0, 1 and 2.
MixHtmlText::MixHtmlText(const rt::String& html) {
    if (html.isNull()) rt::throwNullReference();
    _html = html;
    std::u16string_view h = html.view();
    std::u16string text;
    std::size_t last = 0;
    eachTag(h, [&](std::size_t pos, std::size_t len) {
        text.append(h.substr(last, pos - last));
        last = pos + len;
        // Position and length alternate in one flat list, in ascending order; the loops that step
        // by 2 depend on this.
        _textIndexs.push_back(pos);
        _textIndexs.push_back(len);
    });
    text.append(h.substr(last));
    _text = rt::String(std::move(text));
    std::u16string_view t = _text.view();
    for (std::size_t i = 0; i < t.size(); i += visibleUnitLength(t, i)) _visible.push_back(i);
}

std::size_t MixHtmlText::textIndex2StrIndex(std::int32_t textIndex) const {
    std::size_t p = textIndex <= 0 ? 0
                    : static_cast<std::size_t>(textIndex) >= _visible.size() ? _text.length()
                                                                              : _visible[textIndex];
    return htmlIndexOfTextPos(p);
}

// Adds the length of each tag that starts at or before the running position, so a position that
// meets a tag lands behind it. In "<b>Hi</b>&amp;", text position 0 gives 3 and position 2 gives
// 9, past "</b>".
std::size_t MixHtmlText::htmlIndexOfTextPos(std::size_t textPos) const {
    std::size_t p = textPos;
    for (std::size_t k = 0; k + 1 < _textIndexs.size(); k += 2) {
        if (p < _textIndexs[k]) break;
        p += _textIndexs[k + 1];
    }
    return p;
}

rt::String MixHtmlText::cut(double count, const rt::String& marker) const {
    // Positive infinity keeps everything; NaN and negative infinity keep nothing.
    const double whole = std::isfinite(count) ? std::trunc(count) : (count > 0 ? visibleLength() : 0);
    const auto n = static_cast<std::size_t>(std::clamp(whole, 0.0, static_cast<double>(_visible.size())));
    // Where the marker goes: right after the last kept unit (a unit holds no tag), or, with
    // none kept, before the first one.
    std::size_t at = 0;
    // Handled apart because the other branch subtracts 1 from the text end, which would wrap
    // around at 0.
    if (n == 0) {
        at = textIndex2StrIndex(0);
    } else {
        const std::size_t textEnd = n < _visible.size() ? _visible[n] : _text.length();
        // Maps the last kept unit and steps one further, since mapping textEnd itself would skip
        // any tag that follows. Cutting "<b>Hi</b>" to 1 with the marker "..." gives
        // "<b>H...</b>".
        at = htmlIndexOfTextPos(textEnd - 1) + 1;
    }
    std::u16string_view h = _html.view();
    std::vector<std::u16string_view> open;  // element names, outermost first
    for (std::size_t k = 0; k + 1 < _textIndexs.size() && _textIndexs[k] < at; k += 2) {
        const std::u16string_view tag = h.substr(_textIndexs[k], _textIndexs[k + 1]);  // "<…>"
        const bool closing = tag.size() > 2 && tag[1] == u'/';
        const std::u16string_view name = tagName(tag.substr(closing ? 2 : 1));
        if (name.empty()) continue;  // a comment, a declaration or no name
        if (closing) {
            for (std::size_t i = open.size(); i-- > 0;)
                if (sameName(open[i], name)) {
                    // Also drops elements opened inside the matching one and never closed. A
                    // closing tag without a match changes nothing.
                    open.resize(i);
                    break;
                }
        } else if (!tag.ends_with(u"/>") && !sameName(name, u"br") && !sameName(name, u"img")) {
            // Self-closed tags, br and img never get here, as they have no content to close.
            open.push_back(name);
        }
    }
    std::u16string out(h.substr(0, at));
    out.append(marker.view());
    // Closes the innermost element first, so that the nesting stays correct.
    for (std::size_t i = open.size(); i-- > 0;) {
        out.append(u"</");
        out.append(open[i]);
        out.append(u">");
    }
    return rt::String(std::move(out));
}

rt::String MixHtmlText::extractTagStr(std::u16string_view str) {
    std::u16string out;
    eachTag(str, [&](std::size_t pos, std::size_t len) { out.append(str.substr(pos, len)); });
    return rt::String(std::move(out));
}

// Tags before and after the range are kept without their text, so formatting opened earlier still
// applies. From "<b>Hi</b>", slice(1, 2) gives "<b>i</b>".
rt::String MixHtmlText::slice(double startTextIndex, double endTextIndex) const {
    auto index = [](double d) {
        if (!std::isfinite(d)) return d > 0 ? INT32_MAX : 0;
        d = std::trunc(d);
        // Saturates before the cast, as a double outside the int32 range cannot be converted
        // safely.
        return d >= INT32_MAX ? INT32_MAX : d <= 0 ? 0 : static_cast<std::int32_t>(d);
    };
    std::size_t s = textIndex2StrIndex(index(startTextIndex));
    std::size_t e = textIndex2StrIndex(index(endTextIndex));
    // A reversed range becomes empty, which leaves just the tags.
    if (e < s) e = s;
    std::u16string_view h = _html.view();
    std::u16string out(extractTagStr(h.substr(0, s)).view());
    out.append(h.substr(s, e - s));
    out.append(extractTagStr(h.substr(e)).view());
    return rt::String(std::move(out));
}

}  // namespace game::utils
