/*
 * Checks the filter that reduces markup to a small set of tags and attributes. Rejected tags
 * vanish while their inner text stays, and stray special characters come out escaped. Links pass
 * through a caller's predicate; long inputs check that the filter copes with text made of nothing
 * but unfinished tags.
 */
#include <gtest/gtest.h>

#include <string>

#include "rt/HtmlText.h"

namespace {

TEST(HtmlTextRestrictTest, KeepsOnlyTheLineMarkupAndAcceptedLinks) {
    // Matches by prefix, so "event:okay" passes as well as "event:ok@1", while "event:showRole"
    // does not.
    const auto allowed = [](const rt::String& href) { return href.startsWith(u"event:ok"); };
    struct Case {
        const char16_t* in;
        const char* out;
    };
    // When an attribute value is refused, the attribute goes and the tag stays; when a link is
    // refused, its opening tag goes and its closing tag stays.
    const Case cases[] = {
        {u"plain", "plain"},
        {u"<font color='#00fe00' size=\"+2\">Ann</font>", "<font color='#00fe00' size='+2'>Ann</font>"},
        {u"<FONT COLOR=#fff FACE='Arial'>x</FONT>", "<font color='#fff'>x</font>"},
        {u"<font color=\"red' onclick='x\">x</font>", "<font>x</font>"},
        {u"<font size='100000'>x</font>", "<font>x</font>"},
        {u"<b>b</b><u>u</u>a<br/>b<br>", "<b>b</b><u>u</u>a<br>b<br>"},
        {u"<a href='event:ok@1|x'>link</a>", "<a href='event:ok@1|x'>link</a>"},
        {u"<a href='event:okay\"&x'>link</a>", "<a href='event:okay&quot;&amp;x'>link</a>"},
        {u"<a href='event:showRole@1'>fake</a>", "fake</a>"},
        {u"<a target='_blank'>x</a>", "x</a>"},
        {u"<img src='x'><i>i</i><p align='left'>p</p>", "ip"},
        {u"1 < 2 > 0", "1 &lt; 2 &gt; 0"},
        {u"<b", "&lt;b"},
        {u"<font color='x", "&lt;font color='x"},
        {u"Tom &amp; Jerry &lt; &#39; &#x41; & more &nosemicolon", "Tom &amp; Jerry &lt; &#39; &#x41; &amp; more &amp;nosemicolon"},
        {u"</br>x", "x"},
        {u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.in).toUtf8());
        EXPECT_EQ(rt::HtmlText::restrict(c.in, allowed).toUtf8(), c.out);
    }
    // Without a predicate no link is accepted.
    EXPECT_EQ(rt::HtmlText::restrict(u"<a href='event:ok'>x</a>").toUtf8(), "x</a>");
}

TEST(HtmlTextRestrictTest, LongHostileTextsStayLinear) {
    std::u16string many(200000, u'<');
    // Each lone "<" grows to the four characters of "&lt;", so 200000 become 800000.
    EXPECT_EQ(rt::HtmlText::restrict(rt::String(many)).length(), many.size() * 4);
    std::u16string open;
    // No tag is ever closed, so a filter that searched to the end of the text again for each one
    // would take quadratic time.
    for (int i = 0; i < 20000; ++i) open += u"<font color='#fff' size='1' ";
    EXPECT_FALSE(rt::HtmlText::restrict(rt::String(open)).isEmpty());
}

}  // namespace
