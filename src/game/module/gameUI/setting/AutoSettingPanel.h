#pragma once
// The auto-buy settings panel. So far its opener: showPanel counts how often it was asked to
// open (opens()); the panel itself comes with the auto-buy settings.
#include <cstdint>

namespace game::module::gameUI::setting {

class AutoSettingPanel {
public:
    static void showPanel();
    static std::int32_t& opens();
};

}  // namespace game::module::gameUI::setting
