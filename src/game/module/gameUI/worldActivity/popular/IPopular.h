#pragma once
// The HUD's popular-harbour widget as the HUD and the world-activity services reach it: a view
// (shown and hidden with its effects), the milliseconds its count shows, and the progress notices.
#include <cstdint>

#include "game/display/IGameSprite.h"
#include "rt/String.h"

namespace game::module::gameUI::worldActivity::popular {

class IPopular : public virtual display::IGameSprite {
    RT_INTERFACE(IPopular)
public:
    ~IPopular() override = default;
    // Milliseconds the widget's own count shows.
    virtual std::int32_t leftTime() const = 0;
    virtual void leftTime(std::int32_t value) = 0;
    // value: a popular-harbour progress notice's parameters ("5000|100|200").
    virtual void addLeftText(const rt::String& value) = 0;
};

}  // namespace game::module::gameUI::worldActivity::popular
