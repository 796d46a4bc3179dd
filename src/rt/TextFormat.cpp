/*
 * Turns loosely typed property values into formats whose properties may be unset, lays such a
 * partial format over a fully resolved one, and stores text with a format for each code unit.
 * Values come in through the setters, which convert them into optional slots or null strings;
 * applyTo then copies the set ones into a FormatSpec, and fromSpec goes the other way. StyledText
 * takes resolved specs, keeps one copy of equal ones in a table and gives each unit an index into
 * it. The text and the index array must stay equal in length, and an index holds good only until
 * the table is compacted or cleared.
 */
#include "rt/TextFormat.h"

#include <cmath>

#include "rt/TextFormatAlign.h"

namespace rt {

// blockIndent, bullet, kerning and letterSpacing have no constructor argument, so script code sets
// them through these accessors after construction.
RT_DEFINE_CLASS(TextFormat, "flash.text.TextFormat") {
    c.accessor(u"align", &TextFormat::alignValue, &TextFormat::setAlignValue)
        .accessor(u"blockIndent", &TextFormat::blockIndentValue, &TextFormat::setBlockIndentValue)
        .accessor(u"bold", &TextFormat::boldValue, &TextFormat::setBoldValue)
        .accessor(u"bullet", &TextFormat::bulletValue, &TextFormat::setBulletValue)
        .accessor(u"color", &TextFormat::colorValue, &TextFormat::setColorValue)
        .accessor(u"font", &TextFormat::fontValue, &TextFormat::setFontValue)
        .accessor(u"indent", &TextFormat::indentValue, &TextFormat::setIndentValue)
        .accessor(u"italic", &TextFormat::italicValue, &TextFormat::setItalicValue)
        .accessor(u"kerning", &TextFormat::kerningValue, &TextFormat::setKerningValue)
        .accessor(u"leading", &TextFormat::leadingValue, &TextFormat::setLeadingValue)
        .accessor(u"leftMargin", &TextFormat::leftMarginValue, &TextFormat::setLeftMarginValue)
        .accessor(u"letterSpacing", &TextFormat::letterSpacingValue,
                  &TextFormat::setLetterSpacingValue)
        .accessor(u"rightMargin", &TextFormat::rightMarginValue, &TextFormat::setRightMarginValue)
        .accessor(u"size", &TextFormat::sizeValue, &TextFormat::setSizeValue)
        .accessor(u"target", &TextFormat::targetValue, &TextFormat::setTargetValue)
        .accessor(u"underline", &TextFormat::underlineValue, &TextFormat::setUnderlineValue)
        .accessor(u"url", &TextFormat::urlValue, &TextFormat::setUrlValue)
        .constructible();
}

namespace {

// The test asks whether the slot is filled, not what it holds, so a stored 0 or false reads back
// as itself and not as null.
Value opt(const std::optional<double>& v) { return v ? Value(*v) : Value(null); }
Value opt(const std::optional<bool>& v) { return v ? Value(*v) : Value(null); }
Value opt(const std::optional<std::uint32_t>& v) { return v ? Value(*v) : Value(null); }
// A null String marks an unset text property; an empty one counts as set.
Value opt(const String& s) { return s.isNull() ? Value(null) : Value(s); }

// Numbers: null/undefined unset it; NaN unsets it too (a NaN size cannot lay out).
void setNum(std::optional<double>& slot, const Value& v) {
    if (v.isNullish()) {
        slot.reset();
        return;
    }
    double d = toNumber(v);
    // Zero and negative numbers are kept, since margins and indents share this helper; a size of 0
    // or below reads back as given and is passed over later, in applyTo.
    if (std::isnan(d)) slot.reset();
    else slot = d;
}
void setBool(std::optional<bool>& slot, const Value& v) {
    // Null has to be caught before the conversion: unset leaves a text's boldness alone, while
    // false would switch it off.
    if (v.isNullish()) slot.reset();
    else slot = toBoolean(v);
}
void setText(String& slot, const Value& v) { slot = v.isNullish() ? String() : toString(v); }

}  // namespace

TextFormat::TextFormat(const Value& font_, const Value& size_, const Value& color_,
                       const Value& bold_, const Value& italic_, const Value& underline_,
                       const Value& url_, const Value& target_, const Value& align_,
                       const Value& leftMargin_, const Value& rightMargin_, const Value& indent_,
                       const Value& leading_) {
    // Going through the setters gives arguments the same conversion as later assignments, so an
    // unknown align text makes construction throw too.
    setFontValue(font_);
    setSizeValue(size_);
    setColorValue(color_);
    setBoldValue(bold_);
    setItalicValue(italic_);
    setUnderlineValue(underline_);
    setUrlValue(url_);
    setTargetValue(target_);
    setAlignValue(align_);
    setLeftMarginValue(leftMargin_);
    setRightMarginValue(rightMargin_);
    setIndentValue(indent_);
    setLeadingValue(leading_);
}

Value TextFormat::fontValue() const { return opt(font); }
void TextFormat::setFontValue(const Value& v) { setText(font, v); }
Value TextFormat::sizeValue() const { return opt(size); }
void TextFormat::setSizeValue(const Value& v) { setNum(size, v); }
Value TextFormat::colorValue() const { return opt(color); }
// All 32 bits are kept here and the top byte is dropped on applying: 0xFF112233 reads back whole
// but colours text 0x112233.
void TextFormat::setColorValue(const Value& v) {
    if (v.isNullish()) color.reset();
    else color = toUint32(v);
}
Value TextFormat::boldValue() const { return opt(bold); }
void TextFormat::setBoldValue(const Value& v) { setBool(bold, v); }
Value TextFormat::italicValue() const { return opt(italic); }
void TextFormat::setItalicValue(const Value& v) { setBool(italic, v); }
Value TextFormat::underlineValue() const { return opt(underline); }
void TextFormat::setUnderlineValue(const Value& v) { setBool(underline, v); }
Value TextFormat::urlValue() const { return opt(url); }
void TextFormat::setUrlValue(const Value& v) { setText(url, v); }
Value TextFormat::targetValue() const { return opt(target); }
void TextFormat::setTargetValue(const Value& v) { setText(target, v); }
Value TextFormat::alignValue() const { return opt(align); }
void TextFormat::setAlignValue(const Value& v) {
    if (v.isNullish()) {
        align = String();
        return;
    }
    String a = rt::toString(v);
    // The match is exact, so "Left" is refused. The check comes before the assignment, so after a
    // throw the previous alignment still stands.
    if (a != TextFormatAlign::LEFT && a != TextFormatAlign::CENTER &&
        a != TextFormatAlign::RIGHT && a != TextFormatAlign::JUSTIFY &&
        a != TextFormatAlign::START && a != TextFormatAlign::END)
        throw ArgumentError(u"Error #2008: Parameter align must be one of the accepted values.",
                            2008);
    align = a;
}
Value TextFormat::leadingValue() const { return opt(leading); }
void TextFormat::setLeadingValue(const Value& v) { setNum(leading, v); }
Value TextFormat::letterSpacingValue() const { return opt(letterSpacing); }
void TextFormat::setLetterSpacingValue(const Value& v) { setNum(letterSpacing, v); }
Value TextFormat::indentValue() const { return opt(indent); }
void TextFormat::setIndentValue(const Value& v) { setNum(indent, v); }
Value TextFormat::blockIndentValue() const { return opt(blockIndent); }
void TextFormat::setBlockIndentValue(const Value& v) { setNum(blockIndent, v); }
Value TextFormat::leftMarginValue() const { return opt(leftMargin); }
void TextFormat::setLeftMarginValue(const Value& v) { setNum(leftMargin, v); }
Value TextFormat::rightMarginValue() const { return opt(rightMargin); }
void TextFormat::setRightMarginValue(const Value& v) { setNum(rightMargin, v); }
Value TextFormat::kerningValue() const { return opt(kerning); }
void TextFormat::setKerningValue(const Value& v) { setBool(kerning, v); }
Value TextFormat::bulletValue() const { return opt(bullet); }
void TextFormat::setBulletValue(const Value& v) { setBool(bullet, v); }

// Overlays this format on a resolved one: unset properties leave the target's value as it was, so
// several partial formats can be applied in turn and the later one wins where both set a property.
void TextFormat::applyTo(FormatSpec& to) const {
    if (!font.isNull()) to.font = font;
    // A size of 0 or below cannot be laid out: it is ignored.
    if (size && *size > 0) to.size = *size;
    if (color) to.color = *color & 0xFFFFFFu;
    if (bold) to.bold = *bold;
    if (italic) to.italic = *italic;
    if (underline) to.underline = *underline;
    // An empty url is set, not null, so applying it removes a link from the text.
    if (!url.isNull()) to.url = url;
    if (!target.isNull()) to.target = target;
    if (!align.isNull()) to.align = align;
    if (leading) to.leading = *leading;
    if (letterSpacing) to.letterSpacing = *letterSpacing;
    if (indent) to.indent = *indent;
    if (blockIndent) to.blockIndent = *blockIndent;
    if (leftMargin) to.leftMargin = *leftMargin;
    if (rightMargin) to.rightMargin = *rightMargin;
    if (kerning) to.kerning = *kerning;
    if (bullet) to.bullet = *bullet;
}

Ref<TextFormat> TextFormat::fromSpec(const FormatSpec& s) {
    // Fields are written directly, without the setters' conversion and align check, because a spec
    // already holds resolved values. Slots get filled even with 0 or false, so they read back as
    // values and not as null.
    auto f = make<TextFormat>();
    f->font = s.font;
    f->size = s.size;
    f->color = s.color;
    f->bold = s.bold;
    f->italic = s.italic;
    f->underline = s.underline;
    f->url = s.url;
    f->target = s.target;
    f->align = s.align;
    f->leading = s.leading;
    f->letterSpacing = s.letterSpacing;
    f->indent = s.indent;
    f->blockIndent = s.blockIndent;
    f->leftMargin = s.leftMargin;
    f->rightMargin = s.rightMargin;
    f->kerning = s.kerning;
    f->bullet = s.bullet;
    return f;
}

Ref<TextFormat> TextFormat::clone() const {
    auto f = make<TextFormat>();
    *f = *this;
    // Slots unset in the source stay unset in the copy, unlike the result of fromSpec.
    return f;
}

// ---- FormatSpec ----------------------------------------------------------------------

bool FormatSpec::sameCharacterFormat(const FormatSpec& o) const {
    // letterSpacing and kerning are compared as character properties, although FormatSpec declares
    // them among the paragraph ones.
    return font == o.font && size == o.size && color == o.color && bold == o.bold &&
           italic == o.italic && underline == o.underline && url == o.url &&
           target == o.target && letterSpacing == o.letterSpacing && kerning == o.kerning;
}
bool FormatSpec::sameParagraphFormat(const FormatSpec& o) const {
    return align == o.align && leading == o.leading && indent == o.indent &&
           blockIndent == o.blockIndent && leftMargin == o.leftMargin &&
           rightMargin == o.rightMargin && bullet == o.bullet;
}
bool FormatSpec::operator==(const FormatSpec& o) const {
    // The two halves together cover all 17 fields. A new field must join one of them, or intern
    // would treat formats differing only in that field as equal and merge them.
    return sameCharacterFormat(o) && sameParagraphFormat(o);
}

// ---- StyledText ----------------------------------------------------------------------

std::uint16_t StyledText::intern(const FormatSpec& f) {
    // A linear search, so its cost grows with the number of distinct formats; replace keeps the
    // table short for this reason.
    for (std::size_t i = 0; i < formats.size(); ++i)
        if (formats[i] == f) return static_cast<std::uint16_t>(i);
    // Indexes are 16 bits wide, so the table stops at 65535 entries. Compacting here renumbers the
    // formats, and an index a caller obtained earlier may then name another one.
    if (formats.size() >= 0xFFFF) {
        compact();
        for (std::size_t i = 0; i < formats.size(); ++i)
            if (formats[i] == f) return static_cast<std::uint16_t>(i);
        // The table is full of formats in use (65535 distinct ones): the new text takes the
        // last one rather than failing.
        if (formats.size() >= 0xFFFF) return static_cast<std::uint16_t>(formats.size() - 1);
    }
    // No unit refers to the new entry yet, so a compact before the index reaches fmt would drop
    // it.
    formats.push_back(f);
    return static_cast<std::uint16_t>(formats.size() - 1);
}

void StyledText::append(std::u16string_view s, const FormatSpec& f) {
    // Leaving before intern keeps a format that no unit would use out of the table.
    if (s.empty()) return;
    // Interning comes before fmt grows: if it compacts, the existing indexes are renumbered first
    // and the new ones are added already in the new numbering.
    std::uint16_t idx = intern(f);
    units.append(s);
    fmt.insert(fmt.end(), s.size(), idx);
}

// The index is stored unchecked, so it must come from this table and predate no compact or clear.
void StyledText::append(std::u16string_view s, std::uint16_t formatIndex) {
    units.append(s);
    fmt.insert(fmt.end(), s.size(), formatIndex);
}

void StyledText::replace(std::size_t begin, std::size_t end, std::u16string_view s,
                         const FormatSpec& f) {
    // Out-of-range bounds shrink to the text and a reversed range becomes an insertion at begin.
    // With 5 units, (7, 9) becomes (5, 5) and appends; (3, 1) becomes (3, 3).
    if (begin > units.size()) begin = units.size();
    if (end > units.size()) end = units.size();
    if (end < begin) end = begin;
    std::uint16_t idx = intern(f);
    units.replace(begin, end - begin, s);
    // Erasing and inserting at the same place mirrors the change to units, so the formats after
    // the range stay with their own units.
    fmt.erase(fmt.begin() + static_cast<std::ptrdiff_t>(begin),
              fmt.begin() + static_cast<std::ptrdiff_t>(end));
    fmt.insert(fmt.begin() + static_cast<std::ptrdiff_t>(begin), s.size(), idx);
    // Runs last, when fmt already holds the new index, so the format just interned is kept if s
    // has any units. Indexes held from before this call may be stale afterwards.
    if (formats.size() > 64) compact();
}

void StyledText::clear() {
    units.clear();
    fmt.clear();
    // The table goes too, so indexes handed out earlier no longer refer to anything.
    formats.clear();
}

void StyledText::compact() {
    // Maps old index to new, with -1 for not yet met; int is used because every 16-bit value could
    // be an index.
    std::vector<int> remap(formats.size(), -1);
    std::vector<FormatSpec> kept;
    // Formats are renumbered in order of first use. With four formats and fmt {3, 3, 1}, kept
    // becomes old 3 then old 1, and fmt becomes {0, 0, 1}.
    for (std::uint16_t& i : fmt) {
        if (remap[i] < 0) {
            remap[i] = static_cast<int>(kept.size());
            kept.push_back(formats[i]);
        }
        i = static_cast<std::uint16_t>(remap[i]);
    }
    // With no units nothing is kept, and the table ends up empty.
    formats = std::move(kept);
}

}  // namespace rt
