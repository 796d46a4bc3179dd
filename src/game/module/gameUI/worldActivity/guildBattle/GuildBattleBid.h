#pragma once
// The guild battle bidding's HUD icon: counts the bidding down from the record's left_seconds
// one second a tick, sends each value as "guildBidGameCDUpdate" on "main" and hides at 0. A
// tap opens GuildBattleInfoPanel with the value 1. See GuildBattleIcon.h.
#include <cstdint>

#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleIcon.h"

namespace game::module::gameUI::worldActivity::guildBattle {

class GuildBattleBid : public GuildBattleIcon {
    RT_CLASS(GuildBattleBid, GuildBattleIcon)
public:
    // Seconds left of the bidding; 0 before the first record.
    static inline std::int32_t TIME_LEFT = 0;
    static constexpr const char16_t* KEY = u"guildBidWorldGame";
    static constexpr const char16_t* EVENT = u"guildBidGameCDUpdate";

    GuildBattleBid();
    static rt::Ref<GuildBattleBid> create();

protected:
    double timeLeft() const override { return TIME_LEFT; }
    void storeTimeLeft(double value) override { TIME_LEFT = rt::toInt32(value); }
    bool running() const override { return TIME_LEFT >= 1; }
    void recordGone() override { TIME_LEFT = 0; }
    double timeLeftOf(const vo::main::WorldGameVO& record) const override;
    void tick() override;
    rt::Value panelValue() const override { return rt::Value(1); }
};

}  // namespace game::module::gameUI::worldActivity::guildBattle
