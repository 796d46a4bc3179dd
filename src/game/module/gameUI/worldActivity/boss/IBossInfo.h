#pragma once
// The HUD's boss information panel as the services reach it: the milliseconds the boss has left
// as the panel counts them, the attack notices' hits, the life line of the boss icon and the
// stage gift.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/String.h"

namespace game::module::gameUI::worldActivity::boss {

class IBossInfo {
    RT_INTERFACE(IBossInfo)
public:
    virtual ~IBossInfo() = default;
    virtual std::int32_t bossLeftTime() const = 0;
    // Whatever value is given, the count becomes 0.
    virtual void bossLeftTime(std::int32_t value) = 0;
    // The boss icon's life line: the title text, the life share in green or red, line breaks.
    virtual rt::String getNumLife() const = 0;
    // A stage reward reply arrived: the claimed gift is announced.
    virtual void showStageReward() = 0;
    // Shows the stage gift of the lowest claimable stage of value, or fades it out.
    virtual void showBossStageBtn(const rt::Ref<vo::boss::BossVO>& value) = 0;
    // value: a boss attack notice's parameters, shown as the boss's life changes.
    virtual void addLifeText(const rt::String& value) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

}  // namespace game::module::gameUI::worldActivity::boss
