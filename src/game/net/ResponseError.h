#pragma once
// The error actions of a reply that mean a resource is short (they also select the HUD's
// shortage effects).
namespace game::net {

class ResponseError {
public:
    static constexpr const char16_t* ENOUGH_SUPPLY = u"SUPPLY";
    static constexpr const char16_t* ENOUGH_GOLD = u"GOLD";
    static constexpr const char16_t* ENOUGH_COINS = u"COIN";
    static constexpr const char16_t* ENOUGH_REPUTATION = u"REPUTATION";
    static constexpr const char16_t* ENOUGH_MILITARY = u"MILITARY";
    static constexpr const char16_t* ENOUGH_SAILORS = u"SAILOR";
};

}  // namespace game::net
