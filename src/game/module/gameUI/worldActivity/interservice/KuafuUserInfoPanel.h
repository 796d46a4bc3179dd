#pragma once
// The contest's KuafuUserInfoPanel. So far it records its openings (shown(), the values in order).
#include <vector>

#include "rt/Reflection.h"
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuUserInfoPanel : public rt::Object {
    RT_CLASS(KuafuUserInfoPanel, rt::Object)
public:
    static void show(const rt::Value& value = rt::null);
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::gameUI::worldActivity::interservice
