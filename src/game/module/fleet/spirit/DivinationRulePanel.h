#pragma once
// The divination rules panel (cards and groups with their spirit), opened from the board's rule
// text while CommonNew::debug is set. So far show records its calls; the panel comes with the
// rules.
#include "rt/Reflection.h"

namespace game::module::fleet::spirit {

class DivinationRulePanel : public rt::Object {
    RT_CLASS(DivinationRulePanel, rt::Object)
public:
    static void show(const rt::Value& value = rt::null);
    // How often show was called.
    static int shown();
};

}  // namespace game::module::fleet::spirit
