/*
 * Fills numbered placeholders one index at a time on a working copy of the text, and tests texts
 * for blanks by searching their UTF-16 view.
 */
#include "game/utils/StringUtil.h"

#include <span>

#include "rt/Array.h"


namespace game::utils {

rt::String StringUtil::substitute(const rt::String& text, const std::vector<rt::Value>& values) {
    if (text.isNull()) return rt::String::empty();
    std::span<const rt::Value> args(values);
    rt::Ref<rt::Array> list;
    // args only points into the array's items, so list is declared outside the condition to hold
    // the array until the loop ends.
    if (values.size() == 1 && (list = values[0].as<rt::Array>())) args = std::span<const rt::Value>(list->items().data(), list->items().size());
    rt::String out = text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        rt::String placeholder = rt::String(u"{") + rt::numberToString(static_cast<double>(i)) + rt::String(u"}");
        if (out.indexOf(placeholder) < 0) continue;
        // Inserted text is scanned again for later indexes: "{0}" with the values "{1}" and "x"
        // ends as "x".
        out = out.replaceAll(placeholder, rt::toString(args[i]));
    }
    return out;
}

bool StringUtil::checkSpace(const rt::String& text) {
    if (text.isNull()) rt::throwNullReference();
    // Without this test an empty text, having no blank, would return true.
    if (text.length() == 0) return false;
    return text.view().find(u' ') == std::u16string_view::npos;
}

bool StringUtil::checkSpace2(const rt::String& text) {
    if (text.isNull()) rt::throwNullReference();
    return text.view().find_first_not_of(u' ') != std::u16string_view::npos;
}

}  // namespace game::utils
