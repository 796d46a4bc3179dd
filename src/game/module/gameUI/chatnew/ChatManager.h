#pragma once
// The chat's channels and message kinds. So far the all-messages channel.
#include <cstdint>

namespace game::module::gameUI::chatnew {

class ChatManager {
public:
    ChatManager() = delete;

    static constexpr std::uint32_t CHANNEL_ALL = 0;
};

}  // namespace game::module::gameUI::chatnew
