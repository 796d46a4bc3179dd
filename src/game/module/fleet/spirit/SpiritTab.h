#pragma once
// The fleet window's spirit tab. So far a record of the calls the window forwards (the spirit data pushes and the guide steps); the tab comes with the ship spirit.
#include <string>
#include <vector>

#include "game/display/GameSprite.h"

#include <cstdint>

namespace rt {
class Array;
}
namespace game::utils {
class HashMap;
}
namespace rt {
class Point;
}

namespace game::module::fleet::spirit {

class SpiritTab : public display::GameSprite {
    RT_CLASS(SpiritTab, display::GameSprite)
public:
    SpiritTab();
    ~SpiritTab() override;

    void setLockArray(const rt::Ref<rt::Array>& arr);
    void setLockGolds(const rt::Ref<rt::Array>& arr);
    void initFreshBtnTip();
    void setSpiritData(const rt::Ref<utils::HashMap>& value);
    void refreshSpiritData(const rt::String& id = u"");
    void guideFresh();
    void guideDivination();
    void gold_refresh_vip(std::uint32_t value);
    // What the window forwarded, in order ("name(argument)").
    std::vector<std::string> calls;
};

}  // namespace game::module::fleet::spirit
