#pragma once
// Static text operations: event links for HTML text fields, substring tests, zero padding,
// display widths (a character code above 255 counts 2) and character-class tests.
// Lengths and positions count UTF-16 code units.
#include <cstdint>
#include <vector>

#include "rt/Forward.h"
#include "rt/Value.h"

namespace com::norrik::utils {

class MyString {
public:
    // "<a href='event:" + eventKey + "'>" + src + "</a>"; a null text is written as "null".
    static rt::String getEventHtmlString(const rt::String& src, const rt::String& eventKey = u"#");
    // The decimal text of num with "0" in front up to keta_num characters (never shortened).
    static rt::String addZero(std::uint32_t keta_num, std::int32_t num);
    // The decimal text of value with at least keta_num fraction digits ("5" -> "5.00").
    static rt::String addZeroFromDecimals(std::uint32_t keta_num, double value);
    // Every character one of a-z, A-Z or the blank ("" passes).
    static bool isOnlyLetter(const rt::String& str);
    // Every character one of 0-9 or "." ("" passes).
    static bool isOnlyNumber(const rt::String& str);
    // Every character one of 0-9 ("" passes).
    static bool isOnlyUint(const rt::String& str);
    // str with every occurrence of src replaced by dis (split and join).
    static rt::String replaceString(const rt::String& str, const rt::String& src, const rt::String& dis);
    // The short class name of a value (after "::", else after "as$").
    static rt::String getClassName(const rt::Value& object);
    // Display width: 2 for a character code above 255, 1 otherwise; 0 for a null text.
    static std::uint32_t getChineseAndEnglishLength(const rt::String& str);
    // str cut to at most num width units (the longest prefix that fits; whole when it fits);
    // "" for a null text.
    static rt::String getChineseAndEnglishLengthNewString(const rt::String& str, std::uint32_t num);
    // The text form of num with its integer digits grouped in threes by ",": 1234567 gives
    // "1,234,567"; a sign and a fraction stay outside the groups (-1234.5 gives "-1,234.5").
    static rt::String addComma(double num);
    // The byte length of str written in the character set `char_` ("cn-gb": one byte per ASCII
    // character, two per Chinese character), zlib-compressed first when needCompress, in the
    // unit uint: "B" bytes, "K" kilobytes, "M" megabytes (fractions kept). Any other unit fails
    // with the error "参数只能使用B、K、M".
    static double getByteLegth(const rt::String& str, bool needCompress = false,
                               const rt::String& uint = u"B", const rt::String& char_ = u"cn-gb");
    // As getByteLegth, never compressed.
    static double getByteLegthBad(const rt::String& str, const rt::String& uint = u"B",
                                  const rt::String& char_ = u"cn-gb");
    // Chunks of size x 1024 characters (none when size is 0 or the text is empty).
    static std::vector<rt::String> splitAboutSize(const rt::String& str, std::uint32_t size);
    // True when value contains any text of the list (elements that are not texts never match).
    static bool hasMaskStringInList(const rt::String& value, const rt::Ref<rt::Array>& maskList);
    // True when mask occurs in value; false when either is null or empty.
    static bool hasMaskString(const rt::String& value, const rt::String& mask);
    // First character upper case, the rest lower case.
    static rt::String toFirstUpperCase(const rt::String& value);
    // repeat written times times one after another.
    static rt::String repeatString(const rt::String& repeat, std::uint32_t times);
};

}  // namespace com::norrik::utils
