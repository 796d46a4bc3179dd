#pragma once
// A text with inline pictures (the chat's input and line bodies). The text layer (TextRenderer,
// display name "textfield") holds every character and one placeholder, U+3000, for each
// picture: the placeholder's format (size from the picture's height, letter spacing from its
// width) reserves the picture's box, and the picture layer (SpriteRenderer, container display
// name "sprites") draws the picture over that box at the next frame. A picture's position is
// its placeholder's character index; `text` is the text without placeholders, `content` with.
// Typing before a picture moves it, deleting its placeholder removes it.
//
//   auto field = rt::make<RichTextField>();
//   field->append(u"hi  there", {{u"eip3", 3}, {u"eip12", 9}});
//   field->text();          // "hi  there"
//   field->sendContent();   // "hi /:03 there/:12"
//
// A picture source is a class name (a symbol of the loaded skins, "eip5") or a display object
// (Picture::object). An input's plug-in (ShortcutPlugin) turns typed codes into pictures.
#include <memory>
#include <vector>

#include "rt/Connections.h"
#include "rt/DisplayObject.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/String.h"

namespace game::module::gameUI::chatnew::rtf {

class IRTFPlugin;
class SpriteRenderer;
class TextRenderer;

class RichTextField : public rt::Sprite {
    RT_CLASS(RichTextField, rt::Sprite)
public:
    static constexpr const char16_t* DYNAMIC = u"dynamic";
    static constexpr const char16_t* INPUT = u"input";
    static constexpr const char16_t* version = u"2.0.2";
    static constexpr char16_t PLACEHOLDER = u'\u3000';

    // A picture to place: index counted in the new text without placeholders (out of its range:
    // at its end); the source is object when set, else the class name src.
    struct Picture {
        rt::String src;
        std::int32_t index = -1;
        bool cache = false;
        rt::Ref<rt::DisplayObject> object = nullptr;
    };

    RichTextField();
    ~RichTextField() override;  // where the sprite renderer is complete

    // append adds HTML paragraphs instead of plain text.
    bool html = false;
    // Above 0: taller pictures are scaled down to this height.
    std::int32_t lineHeight = 0;
    // After an append, scroll to the last line (else the view stays where it was).
    bool autoScroll = false;

    void append(const rt::String& newText, const std::vector<Picture>& newSprites = {}, bool autoWordWrap = false,
                const rt::Ref<rt::TextFormat>& format = nullptr);
    // Replaces the characters from startIndex up to endIndex by newText (placeholders dropped
    // from it) and puts the pictures inside the new text; the pictures in the range go.
    void replace(std::int32_t startIndex, std::int32_t endIndex, const rt::String& newText,
                 const std::vector<Picture>& newSprites = {});
    // One picture at a character index (below 0 or past the end: at the end). A source that
    // is no display object: rt::Error "Specific sprite:<src> is not a valid display object!".
    void insertSprite(const Picture& source, std::int32_t index = -1, bool autoRender = true, bool cache = false);
    void setSize(double width, double height);
    // Removes all text and pictures; the settings stay.
    void clear();
    bool isSpriteAt(std::int32_t index) const;
    rt::Ref<rt::DisplayObject> getSprite(std::int32_t index) const;
    std::int32_t numSprites() const;
    const rt::Ref<rt::TextField>& textfield() const { return _textfieldBase; }
    const rt::Ref<TextRenderer>& textRenderer() const { return _textRenderer; }
    SpriteRenderer& spriteRenderer() const { return *_spriteRenderer; }
    rt::String text() const;
    rt::String content() const;
    std::int32_t contentLength() const;
    std::int32_t textLength() const;
    // Clears the field, then sets its text.
    void setText(const rt::String& value);
    std::int32_t caretIndex() const;
    void setCaretIndex(std::int32_t index);
    rt::Ref<rt::TextFormat> defaultTextFormat() const;
    void setDefaultTextFormat(const rt::Ref<rt::TextFormat>& format);
    rt::String type() const;
    void setType(const rt::String& value);
    void setPlaceholderMarginH(std::int32_t v) { _placeholderMarginH = v; }
    void setPlaceholderMarginV(std::int32_t v) { _placeholderMarginV = v; }
    // The height of the rendered text.
    double viewHeight() const;
    double fieldWidth() const { return _width; }
    // The pictures by position: class name and character index (placeholders counted).
    std::vector<Picture> sprites() const;
    // The text with each emoticon picture written back as its code ("/:" + two digits).
    rt::String sendContent() const;
    // <rtf><text>…</text><sprites><sprite src="eip3" index="3"/>…</sprites></rtf>; with html,
    // <htmlText> instead of <text>. Indices are those of the text without placeholders.
    rt::Ref<rt::XML> exportXML() const;
    // Appends the document's text and pictures (does not clear first).
    void importXML(const rt::Ref<rt::XML>& xml);
    // Sets the plug-in up with this field; the field keeps it.
    void addPlugin(const rt::Ref<IRTFPlugin>& plugin);

private:
    void changeHandler(rt::Event&);
    void scrollHandler(rt::Event&);
    void listenTyping();
    void insertSprites(std::vector<Picture> newSprites, std::int32_t startIndex, std::int32_t maxIndex,
                       bool newline);
    rt::Ref<rt::TextFormat> calcPlaceholderFormat(double width, double height);
    rt::Ref<rt::DisplayObject> getSpriteFromObject(const Picture& source) const;

    rt::Ref<TextRenderer> _textRenderer;
    rt::Ref<rt::TextField> _textfieldBase;
    std::unique_ptr<SpriteRenderer> _spriteRenderer;
    rt::Ref<rt::TextField> _formatCalculator;
    std::vector<rt::Ref<IRTFPlugin>> _plugins;
    std::uint32_t _placeholderColor = 0;
    std::int32_t _placeholderMarginH = 1;
    std::int32_t _placeholderMarginV = 0;
    double _width;
    double _height;
    rt::Connections _listeners;
    bool _typing = false;
};

}  // namespace game::module::gameUI::chatnew::rtf
