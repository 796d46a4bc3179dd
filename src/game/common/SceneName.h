/*
 * Gives the numbers of the game's scenes names at compile time; the class only holds constants and
 * cannot be instantiated.
 */
#pragma once
// The scene ids held in MainVO::nowScene and MainVO::oldScene.
#include <cstdint>

namespace game::common {

class SceneName {
public:
    SceneName() = delete;

    // The values are not consecutive (FIGHT is 6, CREATE_ROLE 10), so they do not suit a loop or a
    // plain array index.
    static constexpr std::uint32_t MAIN_CITY = 2;
    static constexpr std::uint32_t MAIN_HARBOR = 3;
    static constexpr std::uint32_t DISCOVER = 4;
    static constexpr std::uint32_t NAVIGATE = 5;
    static constexpr std::uint32_t FIGHT = 6;
    static constexpr std::uint32_t CREATE_ROLE = 10;
    static constexpr std::uint32_t AUTO_TRADE = 11;
    static constexpr std::uint32_t STORY = 13;
    static constexpr std::uint32_t CORPS = 14;
    static constexpr std::uint32_t WAR = 15;
    static constexpr std::uint32_t UNCHARTED = 130;
    static constexpr std::uint32_t CORSAIR = 131;
};

}  // namespace game::common
