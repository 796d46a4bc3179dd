#pragma once
// Filling of numbered placeholders and two blank tests.
#include <vector>

#include "rt/Value.h"

namespace game::utils {

class StringUtil {
public:
    // text with every "{i}" replaced by the text form of value i, for i = 0, 1, ... in that
    // order (each step works on the result of the one before). A single value that is an
    // rt::Array supplies the values. Placeholders without a value stay; surplus values are
    // ignored. A null text gives "".
    static rt::String substitute(const rt::String& text, const std::vector<rt::Value>& values);
    template <class... A>
    static rt::String substitute(const rt::String& text, const A&... values) {
        return substitute(text, std::vector<rt::Value>{rt::Value(values)...});
    }

    // True when text is not empty and holds no blank (U+0020). A null text fails with the
    // null-reference error.
    static bool checkSpace(const rt::String& text);
    // True when text holds at least one character other than a blank. A null text fails with
    // the null-reference error.
    static bool checkSpace2(const rt::String& text);
};

}  // namespace game::utils
