#pragma once
// The rules of a ship inheritance as the inheritance tab applies them, without the tab: the pair
// rules (the child's level below the parent's, its rarity at least the parent's; a ship whose
// enhancement is running goes into no slot), the previewed levels and the enhancement bar's
// frame of a slot panel. The server decides the inheritance; these only guide the player.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Value.h"

namespace game::module::shipyard::inherit {

struct InheritRules {
    // The coin option's and the gold option's enhance_id.
    static constexpr std::uint32_t COIN_OPTION = 1;
    static constexpr std::uint32_t GOLD_OPTION = 2;

    // What is wrong with a pair, as the language ids of the tip and of the slot warning; both
    // empty for a pair that may inherit. levelFirst: the drop tests the level rule first, the
    // inherit button the rarity rule first.
    struct Refusal {
        const char16_t* tip = nullptr;
        const char16_t* warning = nullptr;
        // The warning goes to the parent slot whatever slot was dropped on (the rarity rule).
        bool inParentSlot = false;
        explicit operator bool() const { return tip != nullptr; }
    };
    static Refusal checkPair(const vo::shipyard::ShipSimpleVO& parent, const vo::shipyard::ShipSimpleVO& child,
                             bool levelFirst);
    // Whether child may inherit from parent (both rules).
    static bool mayInherit(const vo::shipyard::ShipSimpleVO& parent, const vo::shipyard::ShipSimpleVO& child);
    // Whether the ship's enhancement is running (it goes into no slot: "380114").
    static bool enhancing(const vo::shipyard::ShipSimpleVO& ship);

    // The child's level after the inheritance with the option: coins parent − 4, gold parent − 1
    // but never below the child's own level; 0 when that is below 1, and for any other option.
    static std::uint32_t childLevel(std::uint32_t parentLevel, std::uint32_t childLevel, std::uint32_t enhanceId);
    // The child's spirit level after the inheritance: the parent's spirit level − 1, 0 without a
    // spirit state or at spirit level 0.
    static std::uint32_t childSpiritLevel(const vo::shipyard::ShipSimpleVO& parent);
    // The enhancement bar's frame (1..100) for gained of needed experience: the percent rounded
    // down, 4 for a percent of 0 with some gained; with nothing needed (0 or less) 100 when the
    // ship has experience, else 1. Never frame 0, never past 100.
    static std::int32_t barFrame(double gained, double needed, double experience);
};

}  // namespace game::module::shipyard::inherit
