#pragma once
// Static text operations: event links for HTML text fields, substring tests, zero padding,
// display widths (a character code above 255 counts 2) and character-class tests.
// Lengths and positions count UTF-16 code units.
#include <cstdint>
#include <vector>

#include "rt/Value.h"

namespace rt {
class Array;
}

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
