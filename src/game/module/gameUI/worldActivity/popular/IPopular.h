#pragma once
// The HUD's popular-harbour panel as the world-activity services reach it: so far hiding it and
// its progress texts;
// the popular-harbour panel adds its other members.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::popular {

class IPopular {
    RT_INTERFACE(IPopular)
public:
    virtual ~IPopular() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Seconds the widget's own count still shows.
    virtual std::int32_t leftTime() const = 0;
    // value: a popular-harbour progress notice's parameters.
    virtual void addLeftText(const rt::String& value) = 0;
};

}  // namespace game::module::gameUI::worldActivity::popular
