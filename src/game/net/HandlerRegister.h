#pragma once
// The table of message handlers by message kind. Init registers the chat window's message
// adder (chatWindowHandler, installed by the chat window when it is built) for the chat
// message kind; GetHandler answers the handler of a kind, or none.
#include <cstdint>
#include <functional>

#include "rt/Object.h"

namespace game::net {

class SocketResponseData;

class HandlerRegister {
public:
    using Handler = std::function<void(const rt::Ref<SocketResponseData>& data)>;

    HandlerRegister() = delete;

    // Registers chatWindowHandler() for OpCode::Chat_Message (replacing an earlier entry);
    // nothing while no chat window has installed one.
    static void Init();
    // The registered handler, or an empty function.
    static Handler GetHandler(std::uint32_t opcode);
    // The chat window's message adder, installed by the chat window (empty until then).
    static Handler& chatWindowHandler();
};

}  // namespace game::net
