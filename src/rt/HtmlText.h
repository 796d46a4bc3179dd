#pragma once
// The HTML subset of text fields: a tolerant reader (server HTML is not well-formed XML) and
// the writer of the normalised form that htmlText reads back.
//
// Read: <font color="#rrggbb" size="n|+n|-n" face letterSpacing kerning>, <b>, <i>, <u>,
// <a href target>, <p align>, <br>, <textformat leading indent blockIndent leftMargin
// rightMargin>; tag and attribute names in any letter case, values quoted or not. Entities
// &lt; &gt; &amp; &quot; &apos; &nbsp; &#nn; &#xhh; are one unit each (an unknown or broken
// entity stays as written). Unknown tags, comments and declarations are dropped, their text
// kept; a "<" that does not start a tag and a tag left open at the end stay as text; a close
// tag without its opener is ignored. A paragraph ends with "\r" between paragraphs (not after
// the last one); <br> and a line break in the source give "\r", except right after a closed
// paragraph, where they are that paragraph's break (so "<p>a</p><br>b" is "a\rb").
//
// Write: per paragraph <P ALIGN="LEFT"> with a <FONT FACE SIZE COLOR LETTERSPACING KERNING> per
// run of one character format, <A HREF TARGET> for links, <B>, <I>, <U>; <TEXTFORMAT> around a
// paragraph whose leading, indent or margins are set. Text is escaped (& < >), attribute values
// also (").
#include <functional>

#include "rt/TextFormat.h"

namespace rt {

class HtmlText {
public:
    // base: the format of text outside any tag (the field's default format).
    static StyledText parse(const String& html, const FormatSpec& base);
    // emptyFormat: the format shown for an empty text.
    static String write(const StyledText& text, const FormatSpec& emptyFormat);
    // Escapes & < > " ' for putting plain text into HTML.
    static String escape(const String& plain);
    // Outside rich text reduced to the markup a game line uses: <font> with its color (#rgb to
    // #rrggbbaa) and size (n, +n, -n) only, <b>, <u>, <br> and <a href> whose href linkAllowed
    // accepts (none without linkAllowed), each written anew with its values escaped, and their
    // close tags. Every other tag is dropped (its text kept); a "<" that starts no tag (or one
    // longer than 1024 characters), a ">" outside a tag and an "&" that starts no entity are
    // escaped; entities stay as written.
    static String restrict(const String& html, const std::function<bool(const String& href)>& linkAllowed = {});
    // The markup as written but with each line break it makes, a line break in the source
    // ("\r\n", "\r" or "\n") or a <br> tag, as one space: the same text on one line, each
    // break one unit as before.
    static String withoutLineBreaks(const String& html);
};

}  // namespace rt
