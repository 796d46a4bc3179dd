#pragma once
// The text layer of a rich text field: every character, one placeholder for each picture
// included. It remembers the length before and after the last change (so a change handler can
// tell what the edit added or removed) and the pixel height scrolled off above the view.
#include <functional>

#include "rt/Connections.h"
#include "rt/TextField.h"

namespace game::module::gameUI::chatnew::rtf {

class TextRenderer : public rt::TextField {
    RT_CLASS(TextRenderer, rt::TextField)
public:
    TextRenderer();

    void setText(const rt::String& t) override;
    void setHtmlText(const rt::String& html) override;
    void replaceText(std::int32_t beginIndex, std::int32_t endIndex, const rt::String& t);
    // An unset letter spacing becomes 0; the format is kept for recoverDefaultFormat.
    void setDefaultTextFormat(const rt::Ref<rt::TextFormat>& f);
    // Also listens to its own change, scroll and text-input events (once each).
    void setType(const rt::String& t) override;

    void clear();
    std::int32_t oldLength() const { return _oldLength; }
    double scrollHeight() const { return _scrollHeight; }
    void recoverDefaultFormat();
    // Called when the type becomes input, after the renderer's own listeners are in place.
    std::function<void()> onBecameInput;

private:
    void calcScrollHeight();
    void onTextInput(rt::Event&);
    void onTextChange(rt::Event&);
    void onScroll(rt::Event&);

    std::int32_t _length = 0;
    std::int32_t _oldLength = 0;
    rt::Ref<rt::TextFormat> _defaultTextFormat;
    double _scrollHeight = 0;
    rt::Connections _own;
    bool _listening = false;
    bool _inputListening = false;
};

}  // namespace game::module::gameUI::chatnew::rtf
