#pragma once
// The HUD's popular-harbour widget as the HUD and the world-activity services reach it: shown
// and hidden, the milliseconds its count shows, and the progress notices.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::popular {

class IPopular {
    RT_INTERFACE(IPopular)
public:
    virtual ~IPopular() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Milliseconds the widget's own count shows.
    virtual std::int32_t leftTime() const = 0;
    virtual void leftTime(std::int32_t value) = 0;
    // value: a popular-harbour progress notice's parameters ("5000|100|200").
    virtual void addLeftText(const rt::String& value) = 0;
};

}  // namespace game::module::gameUI::worldActivity::popular
