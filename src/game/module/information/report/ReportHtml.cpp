/*
 * Walks the UTF-8 bytes of the text once and builds a second string from them. A tag that matches
 * one of three patterns is copied whole, and the other angle brackets and the ampersands that
 * start no entity are escaped one at a time. Null comes out as the empty string.
 */
#include "game/module/information/report/ReportHtml.h"

#include <regex>
#include <string>

namespace game::module::information::report {

namespace {

bool allowedTag(const std::string& tag) {
    static const std::regex plain(R"(^</?(b|u)>$|^<br\s*/?>$|^</font>$|^</a>$)", std::regex::icase);
    // The \3 asks for the same quote at both ends of a value.
    static const std::regex font(R"(^<font(\s+(color|size|face)\s*=\s*(['"])[#A-Za-z0-9 ,_.-]*\3)*\s*>$)",
                                 std::regex::icase);
    // Matched with its case, unlike the two above, so "<A HREF=..." becomes text.
    static const std::regex link(R"(^<a\s+href\s*=\s*(['"])event:(#|showBattle@[A-Za-z0-9_-]+)\1\s*>$)");
    return std::regex_match(tag, plain) || std::regex_match(tag, font) || std::regex_match(tag, link);
}

// The search begins at i and is anchored there, so "&lt;" stays as it is and is not escaped twice,
// while "a & b" becomes "a &amp; b".
bool entityAt(const std::string& s, std::size_t i) {
    static const std::regex entity(R"(^&(#[0-9]{1,7}|#x[0-9A-Fa-f]{1,6}|[A-Za-z]{2,8});)");
    return std::regex_search(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(), entity);
}

}  // namespace

rt::String reportHtml(const rt::String& html) {
    if (html.isNull()) return rt::String::empty();
    const std::string s = html.toUtf8();
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '<') {
            const std::size_t end = s.find('>', i);
            const std::size_t nextOpen = s.find('<', i + 1);
            // A "<" that meets another "<" before its ">" is text: in "1 < 2 <b>" the first is
            // escaped and the scan goes on to find the tag.
            if (end != std::string::npos && (nextOpen == std::string::npos || end < nextOpen)) {
                const std::string tag = s.substr(i, end - i + 1);
                if (allowedTag(tag)) {
                    out += tag;
                    i = end + 1;
                    continue;
                }
            }
            out += "&lt;";
            ++i;
        } else if (c == '>') {
            out += "&gt;";
            ++i;
        } else if (c == '&' && !entityAt(s, i)) {
            out += "&amp;";
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return rt::String::fromUtf8(out);
}

}  // namespace game::module::information::report
