#include "game/module/gameUI/chatnew/rtf/RichTextField.h"

#include "game/module/gameUI/chatnew/rtf/ShortcutPlugin.h"

#include <algorithm>

#include "assets/Symbols.h"
#include "rt/Rectangle.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/XML.h"

namespace game::module::gameUI::chatnew::rtf {

RT_DEFINE_CLASS(RichTextField, "game.module.gameUI.chatnew.rtf.RichTextField") {}

namespace {
constexpr std::u16string_view EIP = u"eip";

// The code of an emoticon picture ("eip7" gives "/:07"); null for any other picture.
rt::String codeOf(const rt::String& src) {
    const auto v = src.view();
    if (v.size() <= EIP.size() || v.substr(0, EIP.size()) != EIP) return {};
    int n = 0;
    for (auto c : v.substr(EIP.size())) {
        if (c < u'0' || c > u'9') return {};
        n = n * 10 + (c - u'0');
        if (n > 99) return {};
    }
    const char16_t digits[2] = {static_cast<char16_t>(u'0' + n / 10), static_cast<char16_t>(u'0' + n % 10)};
    return rt::String(u"/:") + rt::String(digits, 2);
}
}  // namespace

RichTextField::RichTextField() {
    _textfield = rt::make<rt::TextField>();
    _textfield->setName(u"textfield");
    addChild(_textfield);
    _spriteLayer = rt::make<rt::Sprite>();
    _spriteLayer->setName(u"sprites");
    _spriteLayer->setMouseEnabled(false);
    addChild(_spriteLayer);
}

void RichTextField::append(const rt::String& newText, const std::vector<Picture>& newSprites, bool autoWordWrap,
                           const rt::Ref<rt::TextFormat>& format) {
    if (format) _textfield->setDefaultTextFormat(format);
    if (autoWordWrap) {
        _textfield->setMultiline(true);
        _textfield->setWordWrap(true);
    }
    const auto start = static_cast<std::int32_t>(_textfield->length());
    if (html) {
        const rt::String before = _textfield->length() ? _textfield->htmlText() : rt::String::empty();
        _textfield->setHtmlText(before + u"<p>" + newText + u"</p>");
    } else {
        _textfield->appendText(newText);
    }
    for (const auto& p : newSprites) {
        Picture placed{p.src, start + std::max<std::int32_t>(0, p.index)};
        _pictures.push_back(placed);
        placePicture(placed);
    }
}

void RichTextField::placePicture(const Picture& picture) {
    auto pic = assets::Symbols::createFromData<rt::DisplayObject>(picture.src);
    if (!pic) return;
    pic->setName(picture.src);
    const auto len = static_cast<std::int32_t>(_textfield->length());
    double x = _textfield->textWidth(), y = 0;
    if (len > 0) {
        const auto at = std::min(picture.index, len - 1);
        if (auto box = _textfield->getCharBoundaries(at)) {
            x = picture.index >= len ? box->x + box->width : box->x;
            y = box->y;
        }
    }
    pic->setX(_textfield->x() + x);
    pic->setY(_textfield->y() + y);
    _spriteLayer->addChild(pic);
}

void RichTextField::setSize(double width, double height) {
    _width = width;
    _textfield->setWidth(width);
    _textfield->setHeight(height);
}

void RichTextField::clear() {
    _textfield->setText(u"");
    _pictures.clear();
    while (_spriteLayer->numChildren() > 0) _spriteLayer->removeChildAt(0);
}

rt::String RichTextField::text() const { return _textfield->text(); }

void RichTextField::setText(const rt::String& value) {
    clear();
    _textfield->setText(value);
}

void RichTextField::setCaretIndex(std::int32_t index) { _textfield->setSelection(index, index); }

rt::Ref<rt::TextFormat> RichTextField::defaultTextFormat() const { return _textfield->defaultTextFormat(); }
void RichTextField::setDefaultTextFormat(const rt::Ref<rt::TextFormat>& format) {
    _textfield->setDefaultTextFormat(format);
}

double RichTextField::viewHeight() const { return _textfield->textHeight(); }

rt::String RichTextField::sendContent() const {
    rt::String text = _textfield->text();
    if (text.isNull()) text = rt::String::empty();
    // From the last place back, and at one place the last added first, so that the codes read in
    // the order the pictures were added.
    std::vector<Picture> codes;
    for (auto p = _pictures.rbegin(); p != _pictures.rend(); ++p)
        if (!codeOf(p->src).isNull()) codes.push_back(*p);
    std::stable_sort(codes.begin(), codes.end(), [](const Picture& a, const Picture& b) { return a.index > b.index; });
    for (const auto& p : codes) {
        const auto at = std::min<std::size_t>(static_cast<std::size_t>(p.index), text.length());
        text = text.substring(0, static_cast<double>(at)) + codeOf(p.src) + text.substring(static_cast<double>(at));
    }
    return text;
}

rt::Ref<rt::XML> RichTextField::exportXML() const {
    auto xml = rt::XML::parse(u"<rtf><text/><sprites/></rtf>");
    xml->elements(u"text")->at(0)->appendChild(text());
    auto sprites = xml->elements(u"sprites")->at(0);
    for (const auto& p : _pictures) {
        auto s = rt::XML::parse(u"<sprite/>");
        s->setAttribute(u"src", p.src);
        s->setAttribute(u"index", rt::String::fromUtf8(std::to_string(p.index)));
        sprites->appendChild(s);
    }
    return xml;
}

void RichTextField::importXML(const rt::Ref<rt::XML>& xml) {
    clear();
    if (!xml) return;
    const bool wasHtml = html;
    html = false;
    std::vector<Picture> pictures;
    const auto sprites = xml->elements(u"sprites")->elements(u"sprite");
    for (const auto& s : *sprites)
        pictures.push_back({s->attribute(u"src"), rt::toInt32(rt::Value(s->attribute(u"index")))});
    append(xml->elements(u"text")->toString(), pictures);
    html = wasHtml;
}

void RichTextField::replace(std::int32_t startIndex, std::int32_t endIndex, const rt::String& newText,
                            const std::vector<Picture>& newSprites) {
    const auto len = static_cast<std::int32_t>(_textfield->length());
    startIndex = std::clamp(startIndex, 0, len);
    endIndex = std::clamp(endIndex, startIndex, len);
    const rt::String added = newText.isNull() ? rt::String::empty() : newText;
    _textfield->replaceText(startIndex, endIndex, added);
    const auto shift = static_cast<std::int32_t>(added.length()) - (endIndex - startIndex);
    for (auto& p : _pictures)
        if (p.index >= endIndex) p.index += shift;
        else if (p.index > startIndex) p.index = startIndex;
    for (const auto& p : newSprites) _pictures.push_back({p.src, startIndex + std::max<std::int32_t>(0, p.index)});
    while (_spriteLayer->numChildren() > 0) _spriteLayer->removeChildAt(0);
    for (const auto& p : _pictures) placePicture(p);
}

void RichTextField::addPlugin(const rt::Ref<ShortcutPlugin>& plugin) {
    if (!plugin) return;
    plugin->setup(self<RichTextField>());
    _plugins.push_back(plugin);
}

}  // namespace game::module::gameUI::chatnew::rtf
