#pragma once
// The confirmation shown before an item is decomposed into spirit. So far what the option
// panel's decompose entries call: show, recorded (utils::openedRecord) with its value
// ({title, confirmFun}) in shown().
#include <vector>

#include "rt/Value.h"

namespace game::module::fleet::spirit {

class SpiritDecomposePanel {
public:
    SpiritDecomposePanel() = delete;
    static void show(const rt::Value& value);
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::fleet::spirit
