#pragma once
// flash.text.TextFieldType: whether the user can edit a text field.
namespace rt {

struct TextFieldType {
    static constexpr const char16_t* DYNAMIC = u"dynamic";
    static constexpr const char16_t* INPUT = u"input";
};

}  // namespace rt
