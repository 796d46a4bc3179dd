#pragma once
// The contest's KuafuMyTeamPanel. So far it records its openings (shown(), the values in order).
#include <vector>

#include "rt/Reflection.h"
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuMyTeamPanel : public rt::Object {
    RT_CLASS(KuafuMyTeamPanel, rt::Object)
public:
    static void show(const rt::Value& value = rt::null);
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::gameUI::worldActivity::interservice
