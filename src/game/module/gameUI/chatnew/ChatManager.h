#pragma once
// The chat's channels and message kinds: the channel ids, the tip flags of notice and tip lines
// and the task-guide tip flag; and the chat connection's times and its probe text.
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
    // Milliseconds: a close of the chat connection within this gap counts as a refused connect.
    static constexpr std::uint32_t CHAT_OUT_TIME = 2000;
    // Written to the chat connection when no data came back.
    static constexpr const char16_t* CHAT_NO_BACK_STRING = u"<policy-file-request/>0";
    // Milliseconds: the silence after which the connection is probed, and the reconnect delay.
    static constexpr std::uint32_t CHAT_SEND_TIME = 30000;
    static constexpr std::uint32_t CHAT_CONNECT_TIME = 40000;
};

}  // namespace game::module::gameUI::chatnew
