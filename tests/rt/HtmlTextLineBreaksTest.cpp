#include <gtest/gtest.h>

#include <string>

#include "rt/HtmlText.h"

namespace {

// Each break the markup makes (a line break in the source, <br>) becomes one space, so the text
// reads on one line with as many units as before; everything else stays as written, escaped
// text included.
TEST(HtmlTextLineBreaksTest, EachBreakTheMarkupMakesIsOneSpace) {
    struct Case {
        const char16_t* in;
        const char* out;
    };
    const Case cases[] = {
        {u"one\ntwo\rthree\r\nfour", "one two three four"},
        {u"a\n\nb", "a  b"},
        {u"a<br>b<BR/>c<br />d", "a b c d"},
        {u"a</br>b", "a</br>b"},
        {u"<font color='#ff0000'>red\nline</font>", "<font color='#ff0000'>red line</font>"},
        {u"<a href='event:x'\n>link</a>", "<a href='event:x'\n>link</a>"},
        {u"&lt;br&gt; typed", "&lt;br&gt; typed"},
        {u"1 < 2\n", "1 < 2 "},
        {u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.in).toUtf8());
        EXPECT_EQ(rt::HtmlText::withoutLineBreaks(c.in).toUtf8(), c.out);
    }
}

}  // namespace
