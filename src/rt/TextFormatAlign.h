#pragma once
// flash.text.TextFormatAlign: paragraph alignments ("start" and "end" lay out as left and right).
namespace rt {

struct TextFormatAlign {
    static constexpr const char16_t* LEFT = u"left";
    static constexpr const char16_t* CENTER = u"center";
    static constexpr const char16_t* RIGHT = u"right";
    static constexpr const char16_t* JUSTIFY = u"justify";
    static constexpr const char16_t* START = u"start";
    static constexpr const char16_t* END = u"end";
};

}  // namespace rt
