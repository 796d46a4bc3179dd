#pragma once
// The discovery event panel (the event a voyage met). So far its event kinds and a record of what
// it was asked to show (shown(), in order); the panel itself comes with the discovery.
#include <vector>

#include "rt/Value.h"

namespace game::module::discover {

class DiscoverInfoPanel {
public:
    DiscoverInfoPanel() = delete;

    // The voyage met nothing; the voyage went to another sea region.
    static constexpr const char16_t* EVENT_NONE = u"EVENT_NONE";
    static constexpr const char16_t* EVENT_OTHER_SEA = u"EVENT_OTHER_SEA";

    // Shows the panel for the event held in the main model locator.
    static void show(const rt::Value& value = rt::null);
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::discover
