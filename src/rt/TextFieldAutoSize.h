#pragma once
// flash.text.TextFieldAutoSize: how a text field fits its box to its text.
namespace rt {

struct TextFieldAutoSize {
    static constexpr const char16_t* NONE = u"none";
    static constexpr const char16_t* LEFT = u"left";
    static constexpr const char16_t* CENTER = u"center";
    static constexpr const char16_t* RIGHT = u"right";
};

}  // namespace rt
