#pragma once
// The guild battle's HUD icon: counts the battle down from the record's stop_time by the clock
// rule of the other activity icons (ActivityIcon::timeLeft, milliseconds, recomputed each tick),
// sends each value as "guildGameCDUpdate" on "main", and ends the battle activity when the
// count-down runs out.
// A tap opens GuildBattleInfoPanel with no value. See GuildBattleIcon.h.
#include <limits>

#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleIcon.h"

namespace game::module::gameUI::worldActivity::guildBattle {

class GuildBattle : public GuildBattleIcon {
    RT_CLASS(GuildBattle, GuildBattleIcon)
public:
    // Milliseconds left of the battle; not-a-number until the first record was handled, so no
    // comparison with it holds before that. The battle scene reads it (above 0: running).
    static inline double TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
    static constexpr const char16_t* KEY = u"guildWorldGame";
    static constexpr const char16_t* EVENT = u"guildGameCDUpdate";

    GuildBattle();
    static rt::Ref<GuildBattle> create();

protected:
    double timeLeft() const override { return TIME_LEFT; }
    void storeTimeLeft(double value) override { TIME_LEFT = value; }
    bool running() const override { return TIME_LEFT > 0; }
    void recordGone() override;
    double timeLeftOf(const vo::main::WorldGameVO& record) const override;
    void tick() override;
    rt::Value panelValue() const override { return rt::null; }
};

}  // namespace game::module::gameUI::worldActivity::guildBattle
