/*
 * Keeps a text and its inline pictures in step by character index. The text layer reserves a box
 * for each inserted picture with a specially formatted placeholder character, and the sprite
 * renderer holds the picture under that same index. Calls from code (append, replace,
 * insertSprite) and the user's typing (changeHandler) both change the text first, then correct the
 * registered indices, then ask for a render. Sizing and scrolling only ask for a render. Two ways
 * of counting meet here: content indices include placeholders, while indices handed to append or
 * replace and written by exportXML leave them out.
 */
#include "game/module/gameUI/chatnew/rtf/RichTextField.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/Symbols.h"
#include "game/module/gameUI/chatnew/rtf/IRTFPlugin.h"
#include "game/module/gameUI/chatnew/rtf/SpriteRenderer.h"
#include "game/module/gameUI/chatnew/rtf/TextRenderer.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/Reflection.h"
#include "rt/TextFormat.h"
#include "rt/TextLineMetrics.h"
#include "rt/XML.h"

namespace game::module::gameUI::chatnew::rtf {

RT_DEFINE_CLASS(RichTextField, "game.module.gameUI.chatnew.rtf.RichTextField") {}
RT_DEFINE_CLASS(IRTFPlugin, "game.module.gameUI.chatnew.rtf.IRTFPlugin") {}

namespace {
constexpr std::u16string_view EIP = u"eip";
constexpr std::u16string_view CODE = u"/:";

// Null gives an empty string, so callers may pass a text that was never set. Used on text coming
// in, where a stray placeholder would stand for no picture, and on text going out.
rt::String withoutPlaceholders(const rt::String& s) {
    if (s.isNull()) return rt::String::empty();
    std::u16string out;
    for (auto c : s.view())
        if (c != RichTextField::PLACEHOLDER) out.push_back(c);
    return rt::String(out.data(), out.size());
}

// "eip7" gives "/:07"; a name that reads as no number after its first "eip" gives "/:00".
rt::String codeOf(const rt::String& src) {
    std::u16string v(src.view());
    if (const auto at = v.find(EIP); at != std::u16string::npos) v.erase(at, EIP.size());
    const double d = rt::toNumber(rt::String(v.data(), v.size()));
    // The finite test comes before the cast, since converting NaN or infinity to an integer is
    // undefined in C++. Only 0 to 9 get a leading zero: "eip12" gives "/:12", and a number of
    // three digits keeps all three.
    const auto n = std::isfinite(d) ? static_cast<long long>(std::trunc(d)) : 0;
    const std::string digits = (n >= 0 && n <= 9 ? "0" : "") + std::to_string(n);
    return rt::String(CODE.data(), CODE.size()) + rt::String::fromUtf8(digits);
}
}  // namespace

// The sizes start as NaN, which equals nothing, so the first setSize passes its "unchanged" test.
// Both renderers must exist before that call because it uses them. The text layer is added first,
// which puts the pictures above it.
RichTextField::RichTextField()
    : _width(std::numeric_limits<double>::quiet_NaN()), _height(std::numeric_limits<double>::quiet_NaN()) {
    _textRenderer = rt::make<TextRenderer>();
    _textRenderer->setName(u"textfield");
    _textfieldBase = _textRenderer;
    addChild(_textRenderer);
    _spriteRenderer = std::make_unique<SpriteRenderer>(*this);
    addChild(_spriteRenderer->container());
    setSize(100, 100);
    // The renderer is this field's own (it goes with the field), so its call needs no guard.
    _textRenderer->onBecameInput = [this] { listenTyping(); };
    setType(DYNAMIC);
    // A field that is never added to the display; it holds one placeholder, so that
    // calcPlaceholderFormat can measure the character's natural width at a given size.
    _formatCalculator = rt::make<rt::TextField>();
    _formatCalculator->setText(rt::String(&PLACEHOLDER, 1));
    // The leading ^ excludes what follows: the user can type anything but the placeholder, which
    // would have no picture registered at its index.
    _textRenderer->setRestrict(rt::String(u"^") + rt::String(&PLACEHOLDER, 1));
}

RichTextField::~RichTextField() = default;

// Called when the text layer becomes an input; the flag keeps the change listener to one
// registration however often that happens.
void RichTextField::listenTyping() {
    if (_typing) return;
    _typing = true;
    _listeners.on(*_textRenderer, rt::Event::CHANGE, this, &RichTextField::changeHandler);
}

// Gives a placeholder the size of its picture. The font size must be set on the measuring field
// first, because the natural width depends on it; letter spacing then makes up the difference.
// With the default margins (1 and 0), a picture 30 wide and 20 high gets size 20; if the character
// measures 20, the spacing is 30 - 20 + 2 = 12 and the box is 32 wide.
rt::Ref<rt::TextFormat> RichTextField::calcPlaceholderFormat(double width, double height) {
    auto f = rt::make<rt::TextFormat>();
    f->color = _placeholderColor;
    f->size = height + 2 * _placeholderMarginV;
    _formatCalculator->setTextFormat(f);
    const double natural = _formatCalculator->getLineMetrics(0)->width;
    f->letterSpacing = width - natural + 2 * _placeholderMarginH;
    f->bold = false;
    f->italic = false;
    f->underline = false;
    return f;
}

// A given object wins over a class name. Null comes back only when there is neither, and
// insertSprite turns that into its error.
rt::Ref<rt::DisplayObject> RichTextField::getSpriteFromObject(const Picture& source) const {
    if (source.object) return source.object;
    if (source.src.isNull() || source.src.isEmpty()) return nullptr;
    // A name of the loaded skins; one they do not define stands as an empty picture of that
    // name (createFromData logs it), so a peer's unknown face neither breaks the line nor is lost.
    if (auto made = assets::Symbols::createFromData<rt::DisplayObject>(source.src)) return made;
    return rt::make<rt::Sprite>();
}

// The source is resolved before the text is touched, so a throw leaves the field as it was. Here
// index is a content index, with earlier placeholders counted.
void RichTextField::insertSprite(const Picture& source, std::int32_t index, bool autoRender, bool cache) {
    auto sprite = getSpriteFromObject(source);
    if (!sprite)
        throw rt::Error(rt::String(u"Specific sprite:") + (source.src.isNull() ? rt::String(u"null") : source.src) +
                        u" is not a valid display object!");
    if (cache) sprite->setCacheAsBitmap(true);
    if (lineHeight > 0 && sprite->height() > lineHeight) {
        // The height is kept before either setter runs, so the proportions hold: with lineHeight
        // 20, a picture 60 wide and 40 high becomes 30 by 20.
        const double h = sprite->height();
        sprite->setWidth(lineHeight / h * sprite->width());
        sprite->setHeight(lineHeight);
    }
    const auto len = _textRenderer->length();
    if (index < 0 || index > len) index = len;
    _textRenderer->replaceText(index, index, rt::String(&PLACEHOLDER, 1));
    _textRenderer->setTextFormat(calcPlaceholderFormat(sprite->width(), sprite->height()), index, index + 1);
    // Pictures already registered make room before the new one is entered, so that it is not
    // shifted by its own placeholder.
    _spriteRenderer->adjustSpritesIndex(index, 1);
    const rt::String src = source.object ? rt::getQualifiedClassName(rt::Value(source.object)) : source.src;
    _spriteRenderer->insertSprite(sprite, index, src);
    if (autoRender) _spriteRenderer->render();
}

// Turns indices of the new text into content indices. The sort puts pictures in ascending order,
// so i, the number already placed, is exactly how many new placeholders stand before the next one:
// indices 3 and 9 from start 0 land at 3 and 10. The sort is stable, so pictures with equal
// indices keep their given order.
void RichTextField::insertSprites(std::vector<Picture> list, std::int32_t startIndex, std::int32_t maxIndex,
                                  bool newline) {
    const auto span = maxIndex - startIndex;
    std::stable_sort(list.begin(), list.end(), [](const Picture& a, const Picture& b) { return a.index < b.index; });
    // Out of the new text's range: at its end, after the others, in the order met.
    std::vector<Picture> inRange, atEnd;
    for (auto& p : list) (p.index < 0 || p.index > span ? atEnd : inRange).push_back(p);
    for (auto& p : atEnd) p.index = span;
    inRange.insert(inRange.end(), atEnd.begin(), atEnd.end());
    std::int32_t i = 0;
    for (const auto& p : inRange) {
        auto at = p.index + startIndex + i;
        if (newline && p.index > 0 && p.index < span) --at;
        try {
            // Rendering is left to the caller, once for the whole list.
            insertSprite(p, at, false, p.cache);
        } catch (const rt::Error&) {
            continue;  // a source that gives no picture takes no place
        }
        ++i;
    }
}

void RichTextField::append(const rt::String& newText, const std::vector<Picture>& newSprites, bool autoWordWrap,
                           const rt::Ref<rt::TextFormat>& format) {
    const auto scroll = _textRenderer->scrollV();
    // Everything new lies from this index on, so pictures registered earlier keep their indices.
    const auto start = _textRenderer->length();
    std::u16string t(newText.isNull() ? std::u16string_view{} : newText.view());
    std::int32_t added = 0;
    if (!t.empty() || autoWordWrap) {
        std::replace(t.begin(), t.end(), u'\r', u'\n');
        if (autoWordWrap && !html) t.push_back(u'\n');
        _textRenderer->recoverDefaultFormat();
        const rt::String s(t.data(), t.size());
        if (html) {
            // Setting HTML replaces the whole content, so the earlier content is read back with
            // its markup and put in front.
            const rt::String before = start > 0 ? _textRenderer->htmlText() : rt::String::empty();
            _textRenderer->setHtmlText(before + u"<p>" + s + u"</p>");
        } else {
            _textRenderer->replaceText(start, start, s);
            if (_textRenderer->length() > start)
                _textRenderer->setTextFormat(format ? format : _textRenderer->defaultTextFormat(), start,
                                             _textRenderer->length());
        }
        // Measured from the field and not from the string, because markup adds no characters.
        added = _textRenderer->length() - start;
    }
    insertSprites(newSprites, start, start + added, html && start != 0);
    // Done after the pictures are in, since their boxes can add or heighten lines and so change
    // the last scroll position.
    if (autoScroll) {
        if (_textRenderer->scrollV() != _textRenderer->maxScrollV()) _textRenderer->setScrollV(_textRenderer->maxScrollV());
    } else if (_textRenderer->scrollV() != scroll) {
        _textRenderer->setScrollV(scroll);
    }
    if (!newSprites.empty()) _spriteRenderer->render();
}

void RichTextField::replace(std::int32_t startIndex, std::int32_t endIndex, const rt::String& newText,
                            const std::vector<Picture>& newSprites) {
    const auto len = _textRenderer->length();
    startIndex = std::clamp(startIndex, 0, len);
    // An end before the start becomes an empty range, so the call then only inserts.
    const auto end = std::clamp(endIndex, startIndex, len);
    const rt::String added = withoutPlaceholders(newText);
    _textRenderer->replaceText(startIndex, end, added);
    // d is the change in length and n the number of characters put in. Replacing 2 to 5 by one
    // character gives d = -2 and n = 1.
    const auto d = _textRenderer->length() - len;
    const auto n = d + (end - startIndex);
    if (n > 0) _textRenderer->setTextFormat(_textRenderer->defaultTextFormat(), startIndex, startIndex + n);
    // Pictures in the range go first, while the registered indices still match the old text. The
    // later ones then move by d; the index passed is that of the last new character after the
    // change (5 - 1 - 2 = 2 in the example above). New pictures come last, because insertSprite
    // shifts whatever follows them.
    for (auto i = startIndex; i < end; ++i) _spriteRenderer->removeSprite(i);
    const bool moved = _spriteRenderer->adjustSpritesIndex(end - 1 + d, d);
    insertSprites(newSprites, startIndex, startIndex + n, false);
    if (moved || !newSprites.empty()) _spriteRenderer->render();
}

// Works out an edit from the caret and the change in length. After typing, the last new character
// is at caret - 1. After a deletion the caret stands where the gap closed, so with caret 3 and
// delta -2 the pictures at 3 and 4 are removed before the rest move back.
void RichTextField::changeHandler(rt::Event&) {
    const auto caret = _textRenderer->caretIndex();
    const auto delta = _textRenderer->length() - _textRenderer->oldLength();
    if (delta > 0) {
        _spriteRenderer->adjustSpritesIndex(caret - 1, delta);
    } else {
        for (auto i = caret; i <= caret - delta - 1; ++i) _spriteRenderer->removeSprite(i);
        _spriteRenderer->adjustSpritesIndex(caret + delta, delta);
    }
    _spriteRenderer->render();
}

void RichTextField::scrollHandler(rt::Event&) { _spriteRenderer->render(); }

void RichTextField::setSize(double width, double height) {
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    _textRenderer->setWidth(width);
    _textRenderer->setHeight(height);
    _spriteRenderer->render();
}

void RichTextField::clear() {
    _spriteRenderer->clear();
    _textRenderer->clear();
}

// Looks at the character itself, while getSprite asks the sprite renderer's own register.
bool RichTextField::isSpriteAt(std::int32_t index) const {
    if (index < 0 || index >= _textRenderer->length()) return false;
    return _textRenderer->text().view()[static_cast<std::size_t>(index)] == PLACEHOLDER;
}

rt::Ref<rt::DisplayObject> RichTextField::getSprite(std::int32_t index) const { return _spriteRenderer->getSprite(index); }
std::int32_t RichTextField::numSprites() const { return _spriteRenderer->numSprites(); }

rt::String RichTextField::text() const { return withoutPlaceholders(_textRenderer->text()); }
rt::String RichTextField::content() const { return _textRenderer->text(); }
std::int32_t RichTextField::contentLength() const { return _textRenderer->length(); }
std::int32_t RichTextField::textLength() const { return _textRenderer->length() - numSprites(); }

// The pictures must go with the old text, or they would stay registered at indices of the new one.
void RichTextField::setText(const rt::String& value) {
    clear();
    _textRenderer->setText(withoutPlaceholders(value));
}

std::int32_t RichTextField::caretIndex() const { return _textRenderer->caretIndex(); }
void RichTextField::setCaretIndex(std::int32_t index) { _textRenderer->setSelection(index, index); }

rt::Ref<rt::TextFormat> RichTextField::defaultTextFormat() const { return _textRenderer->defaultTextFormat(); }
void RichTextField::setDefaultTextFormat(const rt::Ref<rt::TextFormat>& format) {
    if (!format) return;
    // Later placeholders take this colour; a format without one leaves the previous colour in
    // force.
    if (format->color) _placeholderColor = *format->color;
    _textRenderer->setDefaultTextFormat(format);
}

rt::String RichTextField::type() const { return _textRenderer->type(); }
void RichTextField::setType(const rt::String& value) {
    _textRenderer->setType(value);
    _listeners.on(*_textRenderer, rt::Event::SCROLL, this, &RichTextField::scrollHandler);
}

double RichTextField::viewHeight() const { return _textRenderer->textHeight(); }

// These are content indices, so they do not fit append as they stand; exportXML shows the
// conversion.
std::vector<RichTextField::Picture> RichTextField::sprites() const {
    std::vector<Picture> out;
    for (const auto& e : _spriteRenderer->exportEntries()) out.push_back({e.src, e.index});
    return out;
}

rt::String RichTextField::sendContent() const {
    // One pass over the content: each placeholder gives the code of the picture registered at
    // its index (the exported picture's index plus the codes before it), an empty one nothing.
    const auto entries = _spriteRenderer->exportEntries();
    const auto content = _textRenderer->text();
    if (entries.empty()) return text();
    std::u16string out;
    // A code of two digits has four characters.
    out.reserve(content.length() + 4 * entries.size());
    std::size_t next = 0;
    const auto v = content.view();
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] != PLACEHOLDER) {
            out.push_back(v[i]);
            continue;
        }
        while (next < entries.size() && entries[next].index < static_cast<std::int32_t>(i)) ++next;
        if (next < entries.size() && entries[next].index == static_cast<std::int32_t>(i)) out += codeOf(entries[next++].src).view();
    }
    // Entries beyond the last placeholder still give their codes, at the end of the text.
    for (; next < entries.size(); ++next) out += codeOf(entries[next].src).view();
    return rt::String(out.data(), out.size());
}

rt::Ref<rt::XML> RichTextField::exportXML() const {
    auto xml = rt::XML::parse(html ? u"<rtf><htmlText/><sprites/></rtf>" : u"<rtf><text/><sprites/></rtf>");
    if (html)
        xml->elements(u"htmlText")->at(0)->appendChild(withoutPlaceholders(_textRenderer->htmlText()));
    else
        xml->elements(u"text")->at(0)->appendChild(text());
    auto sprites = xml->elements(u"sprites")->at(0);
    std::int32_t k = 0;
    for (const auto& e : _spriteRenderer->exportEntries()) {
        auto s = rt::XML::parse(u"<sprite/>");
        s->setAttribute(u"src", e.src);
        // k counts the pictures before this one, and so the placeholders to take off: content
        // indices 3 and 10 are written as 3 and 9, the counting that append expects.
        s->setAttribute(u"index", rt::String::fromUtf8(std::to_string(e.index - k++)));
        sprites->appendChild(s);
    }
    return xml;
}

// The elements present decide which text is taken, but this field's html setting decides whether
// append reads it as markup and whether each index is raised by one.
void RichTextField::importXML(const rt::Ref<rt::XML>& xml) {
    if (!xml) return;
    rt::String text = rt::String::empty();
    if (xml->elements(u"htmlText")->length() > 0) text = text + xml->elements(u"htmlText")->toString();
    if (xml->elements(u"text")->length() > 0) text = text + xml->elements(u"text")->toString();
    std::vector<Picture> pictures;
    const auto sprites = xml->elements(u"sprites")->elements(u"sprite");
    for (const auto& s : *sprites)
        pictures.push_back({s->attribute(u"src"), rt::toInt32(rt::Value(s->attribute(u"index"))) + (html ? 1 : 0)});
    append(text, pictures);
}

// The plug-in is set up before it is stored, so one whose setup throws is not kept.
void RichTextField::addPlugin(const rt::Ref<IRTFPlugin>& plugin) {
    if (!plugin) return;
    plugin->setup(self<RichTextField>());
    _plugins.push_back(plugin);
}

}  // namespace game::module::gameUI::chatnew::rtf
