#pragma once
// A text with inline pictures: a text layer (one rt::TextField, display name "textfield") and a
// picture layer (display name "sprites") above it. append adds text (as an HTML paragraph when
// html is set, else as plain text) and pictures, each a symbol made by its class name and placed
// at a character position counted in the whole text (a picture takes no character of its own).
// sendContent writes every picture that is an emoticon ("eip" + number) back into the text as
// its code ("/:" + two digits), so an input's typed faces go out as codes.
//
//   auto field = rt::make<RichTextField>();
//   field->html = true;
//   field->append(u"hi  there", {{u"eip3", 3}, {u"eip12", 10}});
//   field->text();          // "hi  there"
//   field->sendContent();   // "hi /:03 there/:12"
//
// An input's plug-in (ShortcutPlugin) turns typed codes into their pictures through replace.
#include <vector>

#include "rt/Sprite.h"
#include "rt/String.h"

namespace rt {
class TextField;
class TextFormat;
class XML;
}  // namespace rt

namespace game::module::gameUI::chatnew::rtf {

class ShortcutPlugin;

class RichTextField : public rt::Sprite {
    RT_CLASS(RichTextField, rt::Sprite)
public:
    struct Picture {
        rt::String src;
        std::int32_t index = 0;
    };

    RichTextField();

    // append adds HTML paragraphs instead of plain text.
    bool html = false;

    void append(const rt::String& newText, const std::vector<Picture>& newSprites = {}, bool autoWordWrap = false,
                const rt::Ref<rt::TextFormat>& format = nullptr);
    void setSize(double width, double height);
    // Removes all text and pictures.
    void clear();
    const rt::Ref<rt::TextField>& textfield() const { return _textfield; }
    rt::String text() const;
    void setText(const rt::String& value);
    void setCaretIndex(std::int32_t index);
    rt::Ref<rt::TextFormat> defaultTextFormat() const;
    void setDefaultTextFormat(const rt::Ref<rt::TextFormat>& format);
    // The height of the rendered text.
    double viewHeight() const;
    // The pictures in the order appended.
    const std::vector<Picture>& sprites() const { return _pictures; }
    // The text with each emoticon picture written back as its code.
    rt::String sendContent() const;
    // <rtf><text>…</text><sprites><sprite src="eip3" index="3"/>…</sprites></rtf>
    rt::Ref<rt::XML> exportXML() const;
    void importXML(const rt::Ref<rt::XML>& xml);
    double fieldWidth() const { return _width; }
    // Replaces the characters from startIndex up to endIndex by newText and puts the pictures
    // there (each index counted from startIndex); the pictures after the range move with their
    // characters and every picture is placed again.
    void replace(std::int32_t startIndex, std::int32_t endIndex, const rt::String& newText,
                 const std::vector<Picture>& newSprites = {});
    // Attaches a plug-in (set up with this field); the field keeps it.
    void addPlugin(const rt::Ref<ShortcutPlugin>& plugin);

private:
    void placePicture(const Picture& picture);
    rt::Ref<rt::TextField> _textfield;
    rt::Ref<rt::Sprite> _spriteLayer;
    std::vector<Picture> _pictures;
    std::vector<rt::Ref<ShortcutPlugin>> _plugins;
    double _width = 100;
};

}  // namespace game::module::gameUI::chatnew::rtf
