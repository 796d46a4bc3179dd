// htmlText: server and player HTML read into styled runs and written back; through a text
// field, as the views set it; and reduced to a game line's markup.
#include "fuzz/FuzzSupport.h"
#include "rt/HtmlText.h"
#include "rt/TextField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const rt::String html = rt::String::fromUtf8(fuzzsupport::bytes(data, size));
    fuzzsupport::refusalsAllowed([&] {
        rt::FormatSpec base;
        rt::StyledText text = rt::HtmlText::parse(html, base);
        (void)rt::HtmlText::write(text, base);
    });
    fuzzsupport::refusalsAllowed([&] {
        auto field = rt::make<rt::TextField>();
        field->setHtmlText(html);
        (void)field->htmlText();
        (void)field->text();
    });
    fuzzsupport::refusalsAllowed([&] {
        (void)rt::HtmlText::restrict(html, [](const rt::String& href) { return href.startsWith(u"event:"); });
    });
    return 0;
}
