#pragma once
// The kinds of chat messages; a chat message is the only kind in use.
#include <cstdint>

namespace game::net {

class OpCode {
public:
    static constexpr std::uint32_t Chat_Message = 33;
};

}  // namespace game::net
