/*
 * Turns markup into styled text and back, and rewrites markup into simpler markup. Parsing walks
 * the source once over a stack of formats: an opening tag pushes a changed copy of the current
 * format, a closing tag cuts the stack back, and text is stored under the table index of the top
 * format. Writing works paragraph by paragraph, and inside a paragraph in runs of equal character
 * format. Restricting uses its own, stricter tag scanner and copies entities undecoded, while the
 * line break remover shares the tolerant tag reader with parsing.
 */
#include "rt/HtmlText.h"

#include <cmath>
#include <string>
#include <vector>

#include "rt/TextFormatAlign.h"
#include "rt/TextMetrics.h"

namespace rt {

namespace {

// Folds ASCII letters only; any other unit passes through unchanged, so name matching does not
// depend on a locale.
char16_t lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }
bool isAlpha(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f'; }

std::u16string lowered(std::u16string_view s) {
    std::u16string r(s);
    for (char16_t& c : r) c = lower(c);
    return r;
}

// Expects cp to be at most 0x10FFFF. Above 0xFFFF it writes a surrogate pair: 0x1F600 less 0x10000
// is 0xF600, whose high ten bits give 0xD83D and low ten bits 0xDE00.
void appendCodePoint(std::u16string& out, std::uint32_t cp) {
    if (cp <= 0xFFFF) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Decodes the entity at s[i] == '&'; on success appends it and returns the index after ';'.
std::size_t decodeEntity(std::u16string_view s, std::size_t i, std::u16string& out) {
    // Returning 0 means no entity was read and out is untouched, so the caller can keep the
    // ampersand as ordinary text.
    std::size_t semi = i + 1;
    // The name may have at most ten units, which bounds the look-ahead. Stopping at another
    // ampersand or a "<" leaves that character to start its own entity or tag.
    while (semi < s.size() && semi - i <= 10 && s[semi] != u';' && s[semi] != u'&' &&
           s[semi] != u'<' && !isSpace(s[semi]))
        ++semi;
    if (semi >= s.size() || s[semi] != u';' || semi == i + 1) return 0;
    std::u16string_view name = s.substr(i + 1, semi - i - 1);
    if (name[0] == u'#') {
        std::uint32_t cp = 0;
        bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        std::size_t k = hex ? 2 : 1;
        if (k >= name.size()) return 0;
        for (; k < name.size(); ++k) {
            char16_t c = name[k];
            int d;
            if (c >= u'0' && c <= u'9') d = c - u'0';
            else if (hex && lower(c) >= u'a' && lower(c) <= u'f') d = lower(c) - u'a' + 10;
            else return 0;
            // Checking the limit after each digit keeps the next multiplication far inside 32
            // bits, however many digits follow.
            cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
            if (cp > 0x10FFFF) return 0;
        }
        // A zero code is refused, so no NUL unit enters the text and the entity stays as written.
        if (cp == 0) return 0;
        appendCodePoint(out, cp);
        return semi + 1;
    }
    std::u16string n = lowered(name);
    char16_t c;
    if (n == u"lt") c = u'<';
    else if (n == u"gt") c = u'>';
    else if (n == u"amp") c = u'&';
    else if (n == u"quot") c = u'"';
    else if (n == u"apos") c = u'\'';
    else if (n == u"nbsp") c = 0xA0;
    else return 0;
    out.push_back(c);
    return semi + 1;
}

std::u16string decodeAll(std::u16string_view s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == u'&') {
            // A success returns an index past the semicolon, which is at least 1, so 0 can stand
            // for failure.
            if (std::size_t next = decodeEntity(s, i, out)) {
                i = next;
                continue;
            }
        }
        out.push_back(s[i++]);
    }
    return out;
}

// One parsed tag. readTag may leave it partly filled when it fails, so callers pass a fresh one
// for each attempt and ignore it on failure.
struct Tag {
    std::u16string name;  // lower case
    bool closing = false;
    std::vector<std::pair<std::u16string, std::u16string>> attrs;  // names lower case, values decoded
    // With a repeated attribute the first one wins. The pointer refers into attrs and is valid
    // only while that list is unchanged.
    const std::u16string* attr(std::u16string_view n) const {
        for (const auto& a : attrs)
            if (a.first == n) return &a.second;
        return nullptr;
    }
};

// Reads a tag starting at s[i] == '<'. Returns the index after '>' or 0 when there is none.
std::size_t readTag(std::u16string_view s, std::size_t i, Tag& tag) {
    std::size_t k = i + 1;
    if (k < s.size() && s[k] == u'/') {
        tag.closing = true;
        ++k;
    }
    std::size_t nb = k;
    while (k < s.size() && (isAlpha(s[k]) || (k > nb && s[k] >= u'0' && s[k] <= u'9'))) ++k;
    // Digits count only after the first letter, as in h1. The name can be empty, as in "</>",
    // which then matches no known tag.
    tag.name = lowered(s.substr(nb, k - nb));
    while (k < s.size()) {
        while (k < s.size() && (isSpace(s[k]) || s[k] == u'/')) ++k;
        // The source ended inside the tag. The 0 makes the caller treat the "<" as text instead of
        // losing everything after it.
        if (k >= s.size()) return 0;
        if (s[k] == u'>') return k + 1;
        std::size_t ab = k;
        while (k < s.size() && !isSpace(s[k]) && s[k] != u'=' && s[k] != u'>' && s[k] != u'/') ++k;
        std::u16string an = lowered(s.substr(ab, k - ab));
        while (k < s.size() && isSpace(s[k])) ++k;
        std::u16string av;
        if (k < s.size() && s[k] == u'=') {
            ++k;
            while (k < s.size() && isSpace(s[k])) ++k;
            // Inside quotes everything up to the same quote character belongs to the value,
            // including ">" and the other kind of quote.
            if (k < s.size() && (s[k] == u'"' || s[k] == u'\'')) {
                char16_t q = s[k++];
                std::size_t vb = k;
                while (k < s.size() && s[k] != q) ++k;
                if (k >= s.size()) return 0;
                av = decodeAll(s.substr(vb, k - vb));
                ++k;
            } else {
                // An unquoted value ends at white space or ">", not at a slash, so an unquoted
                // path in href stays whole.
                std::size_t vb = k;
                while (k < s.size() && !isSpace(s[k]) && s[k] != u'>') ++k;
                av = decodeAll(s.substr(vb, k - vb));
            }
        }
        // An attribute without "=" is kept with an empty value; a value without a name is dropped.
        if (!an.empty()) tag.attrs.emplace_back(std::move(an), std::move(av));
        else if (k < s.size() && s[k] != u'>') ++k;  // a stray character: skip it
    }
    return 0;
}

// Leaves out untouched on failure, which lets callers keep the inherited setting when an attribute
// is not a number.
bool parseNumber(const std::u16string& s, double& out) {
    double d = toNumber(String(s));
    if (std::isnan(d)) return false;
    out = d;
    return true;
}

// Accepts "#", "0x" or no prefix before the hex digits, and writes out only on success.
bool parseColor(const std::u16string& s, std::uint32_t& out) {
    std::u16string_view v(s);
    while (!v.empty() && isSpace(v.front())) v.remove_prefix(1);
    if (!v.empty() && v.front() == u'#') v.remove_prefix(1);
    else if (v.size() > 1 && v[0] == u'0' && lower(v[1]) == u'x') v.remove_prefix(2);
    // Eight hex digits are the most that fit in 32 bits, so the sum below cannot overflow.
    if (v.empty() || v.size() > 8) return false;
    std::uint32_t c = 0;
    for (char16_t ch : v) {
        char16_t l = lower(ch);
        int d;
        if (l >= u'0' && l <= u'9') d = l - u'0';
        else if (l >= u'a' && l <= u'f') d = l - u'a' + 10;
        else return false;
        c = c * 16 + static_cast<std::uint32_t>(d);
    }
    // Keeps the low 24 bits: "#80FF0000" gives 0xFF0000, the leading byte being dropped.
    out = c & 0xFFFFFFu;
    return true;
}

// The String() returned for an unknown word is tested with isNull by the caller, which then keeps
// the inherited alignment.
String alignOf(const std::u16string& a) {
    std::u16string l = lowered(a);
    if (l == u"center") return TextFormatAlign::CENTER;
    if (l == u"right") return TextFormatAlign::RIGHT;
    if (l == u"justify") return TextFormatAlign::JUSTIFY;
    if (l == u"left") return TextFormatAlign::LEFT;
    return String();
}

// Holds the state of one parse. An object serves a single run, because run moves the collected
// text out of it.
class Reader {
public:
    // The bottom level carries the base format under an empty tag name. pop stops above it, so
    // cur() has a level to return however many close tags come.
    explicit Reader(const FormatSpec& base) { stack_.push_back({u"", base}); }

    StyledText run(std::u16string_view s) {
        std::size_t i = 0;
        while (i < s.size()) {
            char16_t c = s[i];
            // A "<" as the last unit has nothing after it to start a tag, so it falls through to
            // the text branch below.
            if (c == u'<' && i + 1 < s.size()) {
                char16_t d = s[i + 1];
                if (d == u'!') {
                    i = skipDeclaration(s, i);
                    continue;
                }
                if (isAlpha(d) || d == u'/') {
                    Tag tag;
                    // When the tag is not finished, control falls through to the text branch,
                    // which takes the "<" and continues the search one unit later.
                    if (std::size_t next = readTag(s, i, tag)) {
                        handle(tag);
                        i = next;
                        continue;
                    }
                }
            }
            // An ampersand that starts no entity also falls through and is stored as a plain
            // character.
            if (c == u'&') {
                std::u16string one;
                if (std::size_t next = decodeEntity(s, i, one)) {
                    text(one);
                    i = next;
                    continue;
                }
            }
            if (c == u'\r' || c == u'\n') {
                // "\r\n" is one line break, so the "\n" is skipped here before the shared step
                // below.
                if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ++i;
                lineBreakInSource();
                ++i;
                continue;
            }
            // This unit and the plain ones after it, in one piece.
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != u'<' && s[j] != u'&' && s[j] != u'\r' && s[j] != u'\n') ++j;
            text(s.substr(i, j - i));
            i = j;
        }
        return std::move(out_);
    }

private:
    // An open tag with the complete format in force inside it, not just what the tag changed;
    // closing it therefore needs no undo.
    struct Level {
        std::u16string tag;
        FormatSpec f;
    };

    const FormatSpec& cur() const { return stack_.back().f; }
    // The table index of cur(), looked up once per change of the open tags.
    std::uint16_t curIndex() {
        if (curIndex_ < 0) curIndex_ = out_.intern(cur());
        return static_cast<std::uint16_t>(curIndex_);
    }

    static std::size_t skipDeclaration(std::u16string_view s, std::size_t i) {
        // The search for the end starts after the four opening units, so their dashes cannot also
        // close the comment. A comment or declaration without an end swallows the rest of the
        // source.
        if (s.substr(i, 4) == u"<!--") {
            std::size_t e = s.find(u"-->", i + 4);
            return e == std::u16string_view::npos ? s.size() : e + 3;
        }
        std::size_t e = s.find(u'>', i);
        return e == std::u16string_view::npos ? s.size() : e + 1;
    }

    // Writes the break owed by a closed paragraph once something follows it. In "<p>a</p><p>b</p>"
    // the second opening tag writes it, giving "a\rb"; the break owed after b is still pending at
    // the end and is dropped.
    void flushPending() {
        if (pendingBreak_) {
            out_.append(u"\r", curIndex());
            pendingBreak_ = false;
        }
    }
    void text(std::u16string_view t) {
        flushPending();
        out_.append(t, curIndex());
    }
    void lineBreakInSource() {
        // A line break right after a closed paragraph is that paragraph's break.
        if (pendingBreak_) flushPending();
        else out_.append(u"\r", curIndex());
    }
    void breakLine() {
        // A <br> right after a closed paragraph is that paragraph's break.
        if (pendingBreak_) flushPending();
        else out_.append(u"\r", curIndex());
    }
    void push(const std::u16string& tag, const FormatSpec& f) {
        stack_.push_back({tag, f});
        // The top format has changed, so the cached table index no longer belongs to it.
        curIndex_ = -1;
    }
    // Closes the innermost open tag of this name and what was opened inside it; false when
    // none is open.
    bool pop(const std::u16string& tag) {
        // Searches from the innermost level outwards and leaves level 0 alone. In "<b><i>x</b>y"
        // closing b also removes i, so y has neither, and a later "</i>" finds nothing to close.
        for (std::size_t k = stack_.size(); k-- > 1;) {
            if (stack_[k].tag == tag) {
                stack_.resize(k);
                curIndex_ = -1;
                return true;
            }
        }
        return false;
    }

    void handle(const Tag& t) {
        const std::u16string& n = t.name;
        if (t.closing) {
            if (n == u"p") {
                // The break is only noted here, since it must not appear if this was the last
                // paragraph. A close tag with no open paragraph owes no break.
                if (pop(n)) pendingBreak_ = true;
            } else if (n == u"font" || n == u"b" || n == u"i" || n == u"u" || n == u"a" ||
                       n == u"textformat") {
                pop(n);
            }
            return;
        }
        if (n == u"br") {
            breakLine();
            return;
        }
        // A copy of the enclosing format: changes stay within the new level, and growth of the
        // stack in push cannot invalidate it.
        FormatSpec f = cur();
        if (n == u"p") {
            // A paragraph must start on a fresh line. Either the previous one still owes its
            // break, or loose text before it needs one: "a<p>b</p>" gives "a\rb". Nothing is added
            // at the very start or after an existing break.
            if (pendingBreak_) flushPending();
            else if (!out_.units.empty() && !textmetrics::isParagraphEnd(out_.units.back()))
                out_.append(u"\r", curIndex());
            if (const auto* a = t.attr(u"align")) {
                String al = alignOf(*a);
                if (!al.isNull()) f.align = al;
            }
            push(n, f);
        } else if (n == u"font") {
            if (const auto* a = t.attr(u"color")) {
                std::uint32_t c;
                if (parseColor(*a, c)) f.color = c;
            }
            if (const auto* a = t.attr(u"size")) {
                double d;
                if (parseNumber(*a, d)) {
                    // A leading sign makes the size relative to the enclosing format: inside size
                    // 12, "+2" gives 14. A result of zero or less, such as "-20" there, is ignored
                    // and 12 stays.
                    bool relative = !a->empty() && ((*a)[0] == u'+' || (*a)[0] == u'-');
                    double sz = relative ? f.size + d : d;
                    if (sz > 0) f.size = sz;
                }
            }
            if (const auto* a = t.attr(u"face")) f.font = String(*a);
            if (const auto* a = t.attr(u"letterspacing")) {
                double d;
                if (parseNumber(*a, d)) f.letterSpacing = d;
            }
            if (const auto* a = t.attr(u"kerning")) {
                double d;
                if (parseNumber(*a, d)) f.kerning = d != 0;
            }
            // Pushed even when no attribute was usable, so the matching close tag removes this
            // level and not an outer font.
            push(n, f);
        } else if (n == u"b") {
            f.bold = true;
            push(n, f);
        } else if (n == u"i") {
            f.italic = true;
            push(n, f);
        } else if (n == u"u") {
            f.underline = true;
            push(n, f);
        } else if (n == u"a") {
            const auto* h = t.attr(u"href");
            f.url = h ? String(*h) : String(u"");
            const auto* tg = t.attr(u"target");
            f.target = tg ? String(*tg) : String(u"");
            push(n, f);
        } else if (n == u"textformat") {
            // The settings below share d as scratch space. Each one is assigned only after its own
            // attribute parsed, so a missing or bad value leaves the inherited one.
            double d;
            if (const auto* a = t.attr(u"leading"); a && parseNumber(*a, d)) f.leading = d;
            if (const auto* a = t.attr(u"indent"); a && parseNumber(*a, d)) f.indent = d;
            if (const auto* a = t.attr(u"blockindent"); a && parseNumber(*a, d)) f.blockIndent = d;
            if (const auto* a = t.attr(u"leftmargin"); a && parseNumber(*a, d)) f.leftMargin = d;
            if (const auto* a = t.attr(u"rightmargin"); a && parseNumber(*a, d)) f.rightMargin = d;
            push(n, f);
        }
        // Anything else is not part of the subset: dropped, its text kept.
    }

    // Has at least the base level from construction on; the last element is the format for the
    // next text.
    std::vector<Level> stack_;
    StyledText out_;
    // -1 means the index has not been looked up since the open tags last changed.
    int curIndex_ = -1;
    // True between the end of a paragraph and whatever next needs its break; setting it twice
    // still yields one break.
    bool pendingBreak_ = false;
};

// Takes plain characters, not markup: an ampersand already starting an entity is escaped again.
// Double quotes matter only in attribute values, which writeRun encloses in double quotes.
void escapeInto(std::u16string& out, std::u16string_view s, bool attribute) {
    for (char16_t c : s) {
        switch (c) {
            case u'&': out += u"&amp;"; break;
            case u'<': out += u"&lt;"; break;
            case u'>': out += u"&gt;"; break;
            case u'"':
                if (attribute) out += u"&quot;";
                else out.push_back(c);
                break;
            default: out.push_back(c);
        }
    }
}

std::u16string upper(const String& s) { return std::u16string(s.toUpperCase().view()); }

std::u16string hexColor(std::uint32_t c) {
    static const char16_t* digits = u"0123456789ABCDEF";
    std::u16string r = u"#";
    // Starts at bit 20 and goes down in steps of four, giving exactly six digits with leading
    // zeros: 0x00FF80 becomes "#00FF80". Bits above the low 24 are ignored.
    for (int shift = 20; shift >= 0; shift -= 4) r.push_back(digits[(c >> shift) & 0xF]);
    return r;
}

// Writes one run with its full character format, so a run does not depend on the one before it.
void writeRun(std::u16string& out, std::u16string_view units, const FormatSpec& f) {
    out += u"<FONT FACE=\"";
    escapeInto(out, f.font.view(), true);
    out += u"\" SIZE=\"";
    out += numberToString(f.size).view();
    out += u"\" COLOR=\"";
    out += hexColor(f.color);
    out += u"\" LETTERSPACING=\"";
    out += numberToString(f.letterSpacing).view();
    out += u"\" KERNING=\"";
    out += f.kerning ? u"1" : u"0";
    out += u"\">";
    const bool link = !f.url.isEmpty();
    if (link) {
        out += u"<A HREF=\"";
        escapeInto(out, f.url.view(), true);
        out += u"\" TARGET=\"";
        escapeInto(out, f.target.view(), true);
        out += u"\">";
    }
    if (f.bold) out += u"<B>";
    if (f.italic) out += u"<I>";
    if (f.underline) out += u"<U>";
    escapeInto(out, units, false);
    // The close tags come in the reverse order of the opening ones, because closing an outer tag
    // in the reader also closes those inside it.
    if (f.underline) out += u"</U>";
    if (f.italic) out += u"</I>";
    if (f.bold) out += u"</B>";
    if (link) out += u"</A>";
    out += u"</FONT>";
}

void writeParagraph(std::u16string& out, const StyledText& t, std::size_t b, std::size_t e,
                    const FormatSpec& pf) {
    // The wrapper is written only when at least one paragraph setting is nonzero; the same flag
    // decides on its close tag at the end.
    const bool tf = pf.leading != 0 || pf.indent != 0 || pf.blockIndent != 0 ||
                    pf.leftMargin != 0 || pf.rightMargin != 0;
    if (tf) {
        out += u"<TEXTFORMAT";
        auto attr = [&](const char16_t* name, double v) {
            if (v == 0) return;
            out += u" ";
            out += name;
            out += u"=\"";
            out += numberToString(v).view();
            out += u"\"";
        };
        attr(u"LEADING", pf.leading);
        attr(u"INDENT", pf.indent);
        attr(u"BLOCKINDENT", pf.blockIndent);
        attr(u"LEFTMARGIN", pf.leftMargin);
        attr(u"RIGHTMARGIN", pf.rightMargin);
        out += u">";
    }
    out += u"<P ALIGN=\"";
    out += upper(pf.align);
    out += u"\">";
    if (b == e) {
        // An empty paragraph still gets one run without text, so its font, size and color are
        // present in the markup.
        writeRun(out, u"", pf);
    } else {
        std::size_t rb = b;
        // The loop goes one step past the last unit to write the final run. With units 0 to 4 and
        // a format change at 3, it writes 0 to 3 and then 3 to 5. The test for the end comes
        // first, as formatAt must not be asked about e, which can be the text length.
        for (std::size_t i = b + 1; i <= e; ++i) {
            if (i == e || !t.formatAt(i).sameCharacterFormat(t.formatAt(rb))) {
                writeRun(out, std::u16string_view(t.units).substr(rb, i - rb), t.formatAt(rb));
                rb = i;
            }
        }
    }
    out += u"</P>";
    if (tf) out += u"</TEXTFORMAT>";
}

}  // namespace

StyledText HtmlText::parse(const String& html, const FormatSpec& base) {
    Reader r(base);
    return r.run(html.view());
}

String HtmlText::write(const StyledText& t, const FormatSpec& emptyFormat) {
    std::u16string out;
    const std::size_t n = t.units.size();
    // With no units there is no stored format to ask for, so the caller's format describes the
    // single empty paragraph.
    if (n == 0) {
        writeParagraph(out, t, 0, 0, emptyFormat);
        return String(std::move(out));
    }
    std::size_t pb = 0;
    while (true) {
        std::size_t pe = pb;
        while (pe < n && !textmetrics::isParagraphEnd(t.units[pe])) ++pe;
        // The paragraph takes its settings from its first unit; for an empty paragraph that unit
        // is its own break.
        const FormatSpec& pf = pb < n ? t.formatAt(pb) : t.formatAt(n - 1);
        writeParagraph(out, t, pb, pe, pf);
        if (pe >= n) break;
        pb = pe + 1;
        // Text ending in a break has one more, empty paragraph after it: "a\r" is written as two,
        // the second with the format of that break.
        if (pb == n) {
            writeParagraph(out, t, n, n, t.formatAt(n - 1));
            break;
        }
    }
    return String(std::move(out));
}

namespace restricted {

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }


// The length of the entity at text[i] ("&name;", "&#nn;", "&#xhh;"), 0 when none starts there.
std::size_t entityAt(std::u16string_view text, std::size_t i) {
    // Checks the shape only, not whether the name is known: an optional "#", then one to ten
    // letters or digits, then ";". For "&amp;" at 0 the semicolon is at 4, so the length is 5.
    std::size_t j = i + 1;
    if (j < text.size() && text[j] == u'#') ++j;
    const std::size_t start = j;
    while (j < text.size() && j - start < 10 && (isAsciiLetter(text[j]) || isAsciiDigit(text[j]))) ++j;
    return j > start && j < text.size() && text[j] == u';' ? j + 1 - i : 0;
}

// The "#" is optional and not counted in the length of three to eight hex digits.
bool validColor(std::u16string_view v) {
    if (!v.empty() && v[0] == u'#') v.remove_prefix(1);
    if (v.size() < 3 || v.size() > 8) return false;
    for (char16_t c : v)
        if (!isAsciiDigit(c) && !(lower(c) >= u'a' && lower(c) <= u'f')) return false;
    return true;
}

// Allows an optional sign and one to three digits: "+12" passes, while "1000", "1.5" and a lone
// sign do not.
bool validSize(std::u16string_view v) {
    if (!v.empty() && (v[0] == u'+' || v[0] == u'-')) v.remove_prefix(1);
    if (v.empty() || v.size() > 3) return false;
    for (char16_t c : v)
        if (!isAsciiDigit(c)) return false;
    return true;
}

// Unlike Tag, this keeps attribute values as written, with entities undecoded, and records where
// the tag ends.
struct MarkupTag {
    bool closing = false;
    std::u16string name;
    std::vector<std::pair<std::u16string, std::u16string>> attributes;
    std::size_t end = 0;  // index after ">"
};

// The tag at text[i] ("<"), or false when none starts there or it does not end within 1024
// characters.
bool readMarkupTag(std::u16string_view whole, std::size_t i, MarkupTag& tag) {
    // A tag of a game line is short: a longer one is text, which keeps hostile input linear.
    const std::u16string_view text = whole.substr(0, i + 1024);
    std::size_t j = i + 1;
    if (j < text.size() && text[j] == u'/') {
        tag.closing = true;
        ++j;
    }
    const std::size_t nameStart = j;
    while (j < text.size() && (isAsciiLetter(text[j]) || (j > nameStart && isAsciiDigit(text[j])))) ++j;
    // A "<" followed by anything but a name, as in "<3", starts no tag; the caller then escapes
    // it.
    if (j == nameStart) return false;
    tag.name = lowered(text.substr(nameStart, j - nameStart));
    while (j < text.size()) {
        while (j < text.size() && (isSpace(text[j]) || text[j] == u'/')) ++j;
        if (j >= text.size()) return false;
        if (text[j] == u'>') {
            tag.end = j + 1;
            return true;
        }
        const std::size_t attrStart = j;
        while (j < text.size() && !isSpace(text[j]) && text[j] != u'=' && text[j] != u'>' && text[j] != u'/') ++j;
        std::u16string name = lowered(text.substr(attrStart, j - attrStart));
        while (j < text.size() && isSpace(text[j])) ++j;
        std::u16string value;
        if (j < text.size() && text[j] == u'=') {
            ++j;
            while (j < text.size() && isSpace(text[j])) ++j;
            if (j < text.size() && (text[j] == u'\'' || text[j] == u'"')) {
                const char16_t quote = text[j];
                const std::size_t close = text.find(quote, j + 1);
                // The search sees only the shortened view, so a closing quote beyond the limit
                // counts as missing.
                if (close == std::u16string_view::npos) return false;
                value = std::u16string(text.substr(j + 1, close - j - 1));
                j = close + 1;
            } else {
                const std::size_t valueStart = j;
                while (j < text.size() && !isSpace(text[j]) && text[j] != u'>') ++j;
                value = std::u16string(text.substr(valueStart, j - valueStart));
            }
        }
        if (name.empty()) ++j;
        else tag.attributes.emplace_back(std::move(name), std::move(value));
    }
    return false;
}

}  // namespace restricted

String HtmlText::restrict(const String& html, const std::function<bool(const String& href)>& linkAllowed) {
    using namespace restricted;
    const std::u16string_view text = html.view();
    std::u16string out;
    out.reserve(text.size());
    // Writes values in single quotes whatever quoting the source used. This relies on escape also
    // replacing the single quote: a value it's becomes it&apos;s and cannot end the attribute
    // early.
    auto attribute = [&](const std::u16string& name, const std::u16string& value) {
        out += u" ";
        out += name;
        out += u"='";
        out += escape(String(value)).view();
        out += u"'";
    };
    for (std::size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        if (c == u'&') {
            const std::size_t n = entityAt(text, i);
            if (n > 0) {
                out += text.substr(i, n);
                i += n;
            } else {
                out += u"&amp;";
                ++i;
            }
            continue;
        }
        if (c == u'>') {
            out += u"&gt;";
            ++i;
            continue;
        }
        if (c != u'<') {
            out.push_back(c);
            ++i;
            continue;
        }
        MarkupTag tag;
        if (!readMarkupTag(text, i, tag)) {
            // Only the "<" is consumed, so a tag right behind it is still recognised: "<<b>"
            // becomes "&lt;<b>".
            out += u"&lt;";
            ++i;
            continue;
        }
        // Moves past the whole tag before deciding about it, so each refusal below can simply
        // continue and the text after the tag is kept.
        i = tag.end;
        const bool known = tag.name == u"font" || tag.name == u"b" || tag.name == u"u" || tag.name == u"br" || tag.name == u"a";
        if (!known || (tag.closing && tag.name == u"br")) continue;
        if (tag.closing) {
            out += u"</" + tag.name + u">";
            continue;
        }
        if (tag.name == u"a") {
            const std::u16string* href = nullptr;
            // With a repeated href the last one is used, both for the check and for the output.
            for (const auto& [name, value] : tag.attributes)
                if (name == u"href") href = &value;
            // An unset callback counts as a refusal. Only the opening tag is dropped; the link's
            // text follows in later steps.
            if (!href || !linkAllowed || !linkAllowed(String(*href))) continue;
            out += u"<a";
            attribute(u"href", *href);
            out += u">";
            continue;
        }
        out += u"<" + tag.name;
        if (tag.name == u"font") {
            for (const auto& [name, value] : tag.attributes) {
                // An attribute that fails its check is left out, while the font tag itself is
                // still written and pairs with its close tag.
                if ((name == u"color" && validColor(value)) || (name == u"size" && validSize(value))) attribute(name, value);
            }
        }
        out += u">";
    }
    return String(std::move(out));
}

String HtmlText::withoutLineBreaks(const String& html) {
    const std::u16string_view text = html.view();
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            // "\r\n" advances by two units but yields one space, matching the single break that
            // parse makes of it.
            i += c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
            out.push_back(u' ');
            continue;
        }
        if (c == u'<') {
            Tag tag;
            // Tags are read whole so that a line break inside one, for example within a quoted
            // value, is copied unchanged instead of becoming a space.
            if (const std::size_t end = readTag(text, i, tag); end != 0) {
                if (tag.name == u"br" && !tag.closing) out.push_back(u' ');
                else out += text.substr(i, end - i);
                i = end;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return String(std::move(out));
}

// Goes over the input once, so the ampersands it inserts are not escaped again. Input that already
// holds entities is treated as plain text: "&lt;" becomes "&amp;lt;".
String HtmlText::escape(const String& plain) {
    std::u16string out;
    out.reserve(plain.length());
    for (char16_t c : plain.view()) {
        switch (c) {
            case u'&': out += u"&amp;"; break;
            case u'<': out += u"&lt;"; break;
            case u'>': out += u"&gt;"; break;
            case u'"': out += u"&quot;"; break;
            case u'\'': out += u"&apos;"; break;
            default: out.push_back(c);
        }
    }
    return String(std::move(out));
}

}  // namespace rt
