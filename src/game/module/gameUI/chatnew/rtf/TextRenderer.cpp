/*
 * Tracks a text field's length across edits and the height of the lines scrolled off its top. Text
 * set by code refreshes only _length, while a CHANGE event first moves _length into _oldLength and
 * then reads the new length. SCROLL events recompute the height, and setType attaches the
 * listeners behind all this.
 */
#include "game/module/gameUI/chatnew/rtf/TextRenderer.h"

#include "rt/Event.h"
#include "rt/TextEvent.h"
#include "rt/TextLineMetrics.h"

namespace game::module::gameUI::chatnew::rtf {

RT_DEFINE_CLASS(TextRenderer, "game.module.gameUI.chatnew.rtf.TextRenderer") {}

TextRenderer::TextRenderer() {
    auto f = rt::make<rt::TextFormat>();
    f->font = u"Arial";
    f->size = 12;
    f->color = 0u;
    f->bold = false;
    f->italic = false;
    f->underline = false;
    f->letterSpacing = 0;
    setDefaultTextFormat(f);
    setMultiline(true);
    setWordWrap(true);
    TextRenderer::setType(u"dynamic");
}

void TextRenderer::setText(const rt::String& t) {
    rt::TextField::setText(t);
    // Keeps the base for the next CHANGE current: after setting 5 characters, typing one gives
    // _oldLength 5 and _length 6.
    _length = length();
}

void TextRenderer::setHtmlText(const rt::String& html) {
    rt::TextField::setHtmlText(html);
    _length = length();
}

void TextRenderer::replaceText(std::int32_t beginIndex, std::int32_t endIndex, const rt::String& t) {
    rt::TextField::replaceText(beginIndex, endIndex, t);
    _length = length();
}

void TextRenderer::setDefaultTextFormat(const rt::Ref<rt::TextFormat>& f) {
    // The zero is written into the caller's own format object, which is also the one kept.
    if (f && !f->letterSpacing) f->letterSpacing = 0;
    _defaultTextFormat = f;
    rt::TextField::setDefaultTextFormat(f);
}

void TextRenderer::setType(const rt::String& t) {
    rt::TextField::setType(t);
    if (!_listening) {
        _listening = true;
        _own.on(*this, rt::Event::SCROLL, this, &TextRenderer::onScroll);
    }
    // The flag is never reset, so switching to another type and back adds no second listeners and
    // does not call onBecameInput again.
    if (type() == u"input" && !_inputListening) {
        _inputListening = true;
        _own.on(*this, rt::Event::CHANGE, this, &TextRenderer::onTextChange);
        _own.on(*this, rt::TextEvent::TEXT_INPUT, this, &TextRenderer::onTextInput);
        if (onBecameInput) onBecameInput();
    }
}

void TextRenderer::clear() {
    TextRenderer::setText(u"");
    _oldLength = 0;
    _scrollHeight = 0;
}

void TextRenderer::recoverDefaultFormat() {
    if (_defaultTextFormat) rt::TextField::setDefaultTextFormat(_defaultTextFormat);
}

void TextRenderer::calcScrollHeight() {
    _scrollHeight = 0;
    if (length() == 0) return;
    const auto lines = numLines();
    for (std::int32_t i = 0; i <= scrollV() - 2 && i < lines; ++i) _scrollHeight += getLineMetrics(i)->height;
}

void TextRenderer::onTextInput(rt::Event&) { recoverDefaultFormat(); }

void TextRenderer::onTextChange(rt::Event&) {
    _oldLength = _length;
    _length = length();
}

void TextRenderer::onScroll(rt::Event&) { calcScrollHeight(); }

}  // namespace game::module::gameUI::chatnew::rtf
