#pragma once
// The chat's channels and message kinds: the channel ids, the tip flags of notice and tip lines
// and the task-guide tip flag.
#include <cstdint>

namespace game::module::gameUI::chatnew {

class ChatManager {
public:
    ChatManager() = delete;

    static constexpr std::uint32_t CHANNEL_ALL = 0;
    static constexpr std::uint32_t CHANNEL_WORLD = 1;
    static constexpr std::uint32_t CHANNEL_GUILD = 2;
    static constexpr std::uint32_t CHANNEL_MAP = 3;
    static constexpr std::uint32_t CHANNEL_PRIVATE = 4;
    static constexpr std::uint32_t CHANNEL_TIP = 11;
    static constexpr const char16_t* SYSTEM_NOTIFY = u"NOTIFY";
    static constexpr const char16_t* SYSTEM_TIP = u"TIP";
    static constexpr const char16_t* TASK_GUIDE = u"TASK_GUIDE";
};

}  // namespace game::module::gameUI::chatnew
