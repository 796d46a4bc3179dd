/*
 * Keeps the handlers in a registry-owned table. The chat window stores its function in chatWindow,
 * and Init copies it to the chat entry that GetHandler reads, so a function installed after Init
 * takes effect only at the next Init.
 */
#include "game/net/HandlerRegister.h"

#include <unordered_map>

#include "game/net/OpCode.h"
#include "rt/Singletons.h"

namespace game::net {

namespace {

// The table, fresh after every registry reset.
struct HandlerTable : rt::Object {
    std::unordered_map<std::uint32_t, HandlerRegister::Handler> m_handlers;
    HandlerRegister::Handler chatWindow;
};

HandlerTable& table() {
    return *rt::Singletons::instance<HandlerTable>([] { return rt::make<HandlerTable>(); });
}

}  // namespace

void HandlerRegister::Init() {
    if (table().chatWindow) table().m_handlers[OpCode::Chat_Message] = table().chatWindow;
}

HandlerRegister::Handler HandlerRegister::GetHandler(std::uint32_t opcode) {
    auto found = table().m_handlers.find(opcode);
    // Returned by value, so the caller's copy stays valid if the table changes during the call.
    return found == table().m_handlers.end() ? Handler() : found->second;
}

HandlerRegister::Handler& HandlerRegister::chatWindowHandler() { return table().chatWindow; }

}  // namespace game::net
