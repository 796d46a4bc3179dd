/*
 * Counts the requests to open the panel in a state object held by rt::Singletons; opens() returns
 * a reference, so callers can also set the count.
 */
#include "game/module/gameUI/setting/AutoSettingPanel.h"

#include "rt/Singletons.h"

namespace game::module::gameUI::setting {

namespace {
struct AutoSettingPanelState {
    std::int32_t opens = 0;
};
}  // namespace

void AutoSettingPanel::showPanel() { ++opens(); }

std::int32_t& AutoSettingPanel::opens() {
    return rt::Singletons::instance<AutoSettingPanelState>([] { return rt::make<AutoSettingPanelState>(); })->opens;
}

}  // namespace game::module::gameUI::setting
