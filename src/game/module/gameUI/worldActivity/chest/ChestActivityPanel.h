#pragma once
// The chest activity's offer panel: for now it keeps the offers it is asked to show
// ("assistant/get_game_chests" replies, with "require_golds" and "require_vip"); the panel itself
// comes with the activity offers.
#include <vector>

#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::chest {

class ChestActivityPanel : public rt::Object {
    RT_CLASS(ChestActivityPanel, rt::Object)
public:
    static void show(const rt::Value& reply);
    // The offers shown so far, in order.
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::gameUI::worldActivity::chest
