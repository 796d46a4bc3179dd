#pragma once
// One shared object of text operations: trim, search, replace, compare and test texts, XML
// entities and URI escapes. Reached through getInstance().
// Unless a method says otherwise, a null text fails with the null-reference error.
#include <cstdint>
#include <utility>
#include <vector>

#include "rt/Singleton.h"
#include "rt/Value.h"

namespace com::norrik::utils {

class MyStringUtils : public rt::Singleton<MyStringUtils> {
public:
    static constexpr const char16_t* C_EMPTY = u"";
    static constexpr const char16_t* C_BLANK = u" ";
    static constexpr const char16_t* C_NEW_LINE = u"\n";
    static constexpr const char16_t* C_TAB = u"\t";
    static constexpr const char16_t* C_BACKSAPCE = u"\b";
    static constexpr const char16_t* C_NEXTPAGE = u"\f";
    static constexpr const char16_t* C_RETURN = u"\r";

    explicit MyStringUtils(Token);

    // Without leading and trailing blank, tab, CR, LF and FF; "" for a null text.
    rt::String trim(const rt::String& str) const;
    // Without leading / trailing blanks (U+0020 only).
    rt::String trimLeadingWhitespace(const rt::String& src) const;
    rt::String trimTrailingWhitespace(const rt::String& src) const;
    // True for a null text or one that is empty after trim.
    bool isEmpty(const rt::String& str) const;
    // trim + lower case is "true", "t", "yes" or "1"; false for a null text.
    bool booleanValue(const rt::String& src) const;
    // Matches ^[-+]?\d*\.?\d+(?:[eE][-+]?\d+)?$ ; false when isEmpty.
    bool isNumeric(const rt::String& src) const;
    // Prefix and suffix tests; false when either text isEmpty (whitespace-only never matches).
    bool startsWith(const rt::String& src, const rt::String& prefix) const;
    bool startsWithIgnoreCase(const rt::String& src, const rt::String& prefix) const;
    bool endsWith(const rt::String& src, const rt::String& suffix) const;
    bool endsWithIgnoreCase(const rt::String& src, const rt::String& suffix) const;
    // Equality; two null texts are equal.
    bool equals(const rt::String& src, const rt::String& dest) const;
    bool equalsIgnoreCase(const rt::String& src, const rt::String& dest) const;
    bool contains(const rt::String& src, const rt::String& flg) const;
    int indexOf(const rt::String& src, const rt::String& str, std::int32_t index = 0) const;
    // index -1: anywhere.
    int lastIndexOf(const rt::String& src, const rt::String& str, std::int32_t index = -1) const;
    // index_end -1: to the end.
    rt::String subString(const rt::String& src, std::int32_t index_start = 0, std::int32_t index_end = -1) const;
    // length -1: to the end.
    rt::String substr(const rt::String& src, std::int32_t start, std::int32_t length = -1) const;
    std::vector<rt::String> toArray(const rt::String& src, const rt::String& ch) const;
    std::vector<rt::String> split(const rt::String& src, const rt::String& flg) const;
    // The first occurrence of from_ch replaced; with rp_all repeatedly, each round searching
    // the new text from its start (so a replacement that forms a new occurrence is replaced
    // too). An empty from_ch changes nothing; a to_ch that contains from_ch is replaced in one
    // left-to-right pass. A repetition that never settles fails with rt::RangeError.
    rt::String replace(const rt::String& src, const rt::String& from_ch, const rt::String& to_ch,
                       bool rp_all = false) const;
    // Every occurrence replaced in one pass (split and join: an empty from_ch puts to_ch
    // between every two characters).
    rt::String replaceAll(const rt::String& src, const rt::String& from_ch, const rt::String& to_ch) const;
    rt::String reverse(const rt::String& src) const;
    // "" beyond the end.
    rt::String charAt(const rt::String& src, std::int32_t index) const;
    // 0 beyond the end.
    std::int32_t charCodeAt(const rt::String& src, std::int32_t index) const;
    rt::String toUpperCase(const rt::String& src) const;
    rt::String toLowerCase(const rt::String& src) const;
    // & < > " ' blank and U+00DF to and from their entities.
    rt::String encodeXML(const rt::String& text) const;
    rt::String decodeXML(const rt::String& text) const;
    // & < > ' " to their entities: a player's or server's value made safe to put into the
    // markup of a text field (the one escape every caller composing markup uses). A null text (a
    // reply's missing name) gives the empty text.
    rt::String escapeHtml(const rt::String& text) const;
    rt::String newMyString(const rt::String& value) const;
    // encodeURIComponent / decodeURIComponent (a malformed escape fails with rt::URIError).
    rt::String encodeUTF(const rt::String& src) const;
    rt::String decodeUTF(const rt::String& src) const;
    // The first "{#i}" replaced by the text form of value i, for i = 1 ... number of values.
    rt::String replaceVariableWithParams(const rt::String& src, const std::vector<rt::Value>& values) const;
    template <class... A>
    rt::String replaceVariableWithParams(const rt::String& src, const A&... values) const {
        return replaceVariableWithParams(src, std::vector<rt::Value>{rt::Value(values)...});
    }

private:
    std::vector<std::pair<rt::String, rt::String>> translateArray;
};

}  // namespace com::norrik::utils
