#pragma once
// flash.text.TextFormat: a set of character and paragraph properties, each of which may be
// unset (null). Applying a format to text changes only the properties that are set.
//
// FormatSpec is the resolved form kept per code unit of a text field: every property has a
// value. StyledText is the text of a field with its formats (one format index per unit).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rt/Reflection.h"

namespace rt {

struct FormatSpec;

class TextFormat : public Object {
    RT_CLASS(TextFormat, Object)
public:
    // Arguments in the platform's order; null/undefined leaves a property unset.
    explicit TextFormat(const Value& font = null, const Value& size = null,
                        const Value& color = null, const Value& bold = null,
                        const Value& italic = null, const Value& underline = null,
                        const Value& url = null, const Value& target = null,
                        const Value& align = null, const Value& leftMargin = null,
                        const Value& rightMargin = null, const Value& indent = null,
                        const Value& leading = null);

    String font;  // null: unset
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    String url;
    String target;
    String align;  // TextFormatAlign texts
    std::optional<double> leading;
    std::optional<double> letterSpacing;
    std::optional<double> indent;
    std::optional<double> blockIndent;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<bool> kerning;
    std::optional<bool> bullet;

    // By-name forms (null when unset); the setters convert as the platform does.
    Value fontValue() const;
    void setFontValue(const Value& v);
    Value sizeValue() const;
    void setSizeValue(const Value& v);
    Value colorValue() const;
    void setColorValue(const Value& v);
    Value boldValue() const;
    void setBoldValue(const Value& v);
    Value italicValue() const;
    void setItalicValue(const Value& v);
    Value underlineValue() const;
    void setUnderlineValue(const Value& v);
    Value urlValue() const;
    void setUrlValue(const Value& v);
    Value targetValue() const;
    void setTargetValue(const Value& v);
    Value alignValue() const;
    // An unknown alignment text: ArgumentError 2008.
    void setAlignValue(const Value& v);
    Value leadingValue() const;
    void setLeadingValue(const Value& v);
    Value letterSpacingValue() const;
    void setLetterSpacingValue(const Value& v);
    Value indentValue() const;
    void setIndentValue(const Value& v);
    Value blockIndentValue() const;
    void setBlockIndentValue(const Value& v);
    Value leftMarginValue() const;
    void setLeftMarginValue(const Value& v);
    Value rightMarginValue() const;
    void setRightMarginValue(const Value& v);
    Value kerningValue() const;
    void setKerningValue(const Value& v);
    Value bulletValue() const;
    void setBulletValue(const Value& v);

    // Sets in `to` every property that is set here.
    void applyTo(FormatSpec& to) const;
    // A format with every property of desc set.
    static Ref<TextFormat> fromSpec(const FormatSpec& desc);
    Ref<TextFormat> clone() const;
};

// A fully resolved format. The defaults are the platform's default text format.
struct FormatSpec {
    String font = u"Times New Roman";
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    String url = u"";
    String target = u"";
    // Paragraph properties: a paragraph takes them from its first unit.
    String align = u"left";
    double leading = 0;
    double letterSpacing = 0;
    double indent = 0;
    double blockIndent = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    bool kerning = false;
    bool bullet = false;

    bool operator==(const FormatSpec& o) const;
    bool sameCharacterFormat(const FormatSpec& o) const;
    bool sameParagraphFormat(const FormatSpec& o) const;
};

// Text with one format per code unit (an index into a small table of distinct formats).
struct StyledText {
    std::u16string units;
    std::vector<std::uint16_t> fmt;     // one per unit
    std::vector<FormatSpec> formats;    // distinct formats

    std::size_t length() const { return units.size(); }
    const FormatSpec& formatAt(std::size_t i) const { return formats[fmt[i]]; }
    // The index of f in the table (added when new).
    std::uint16_t intern(const FormatSpec& f);
    // Appends units with one format (or a format index of this table).
    void append(std::u16string_view s, const FormatSpec& f);
    void append(std::u16string_view s, std::uint16_t formatIndex);
    // Replaces [begin, end) by s in format f.
    void replace(std::size_t begin, std::size_t end, std::u16string_view s, const FormatSpec& f);
    void clear();
    // Drops unused formats from the table.
    void compact();
};

}  // namespace rt
