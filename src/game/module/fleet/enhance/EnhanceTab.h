#pragma once
// The fleet window's enhancement tab. So far the guide's points (the origin), the experience pushes kept as they came, and a record of the calls; the tab comes with the enhancement.
#include <string>
#include <vector>

#include "game/display/GameSprite.h"

namespace rt {
class Array;
}
namespace rt {
class Point;
}

namespace game::components {
class RadioButtonGroup;
}
namespace game::vo::fleet {
class EnhanceSimpleVO;
}

namespace game::module::fleet::enhance {

class EnhanceTab : public display::GameSprite {
    RT_CLASS(EnhanceTab, display::GameSprite)
public:
    EnhanceTab();
    ~EnhanceTab() override;

    // The option list's radio group (made anew before each new list) and the option chosen in
    // it (null: none yet; the first item given data then takes it), for the run.
    static rt::Ref<components::RadioButtonGroup>& group();
    static rt::Ref<vo::fleet::EnhanceSimpleVO>& selectEhanceRadio();

    rt::Ref<rt::Point> getAcceptBtnPoint();
    rt::Ref<rt::Point> getTransformBtnPoint();
    rt::Ref<rt::Point> getLastShipPoint();
    void setStrengBooks(const rt::Ref<rt::Array>& arr);
    void setCdExps(const rt::Value& v);
    // What the window forwarded, in order ("name(argument)").
    std::vector<std::string> calls;
};

}  // namespace game::module::fleet::enhance
