#pragma once
// The HUD feedback of the player's role changes (level-up, VIP rise, QQ state). So far it
// records what it is asked (calls()); the effects come with the HUD.
#include <cstdint>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::vo::qq {
class QQInfoVO;
}

namespace game::common {

class GameUpdateManager : public rt::Object, public rt::Singleton<GameUpdateManager> {
    RT_CLASS(GameUpdateManager, rt::Object)
public:
    explicit GameUpdateManager(Token);

    // The HUD's QQ state from value.
    void onQQInfoUpdate(const rt::Ref<vo::qq::QQInfoVO>& value);
    // The level-up effect.
    void doLevelUpdate();
    // The VIP-rise effect from the old cash value.
    void doVIPUpdate(std::uint32_t oldCash = 0);

    // Every call, in order: "onQQInfoUpdate", "doLevelUpdate", "doVIPUpdate:<oldCash>".
    const std::vector<rt::String>& calls() const { return _calls; }

private:
    std::vector<rt::String> _calls;
};

}  // namespace game::common
