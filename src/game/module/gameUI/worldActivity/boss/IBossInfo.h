#pragma once
// The HUD's boss information panel as the world-activity services reach it: so far the seconds
// the boss has left, as the panel counts them, the attack notices' life texts and hiding; the
// boss panel adds its other members.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::boss {

class IBossInfo {
    RT_INTERFACE(IBossInfo)
public:
    virtual ~IBossInfo() = default;
    virtual std::int32_t bossLeftTime() const = 0;
    // value: a boss attack notice's parameters, shown as the boss's life changes.
    virtual void addLifeText(const rt::String& value) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

}  // namespace game::module::gameUI::worldActivity::boss
