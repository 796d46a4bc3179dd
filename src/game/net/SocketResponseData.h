#pragma once
// One chat message as the chat server sends it; the members carry the server's JSON keys.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::net {

class SocketResponseData : public rt::Object {
    RT_CLASS(SocketResponseData, rt::Object)
public:
    rt::String body = u"";
    // Passed on unchanged as the chat line's own-message flag.
    bool mine = false;
    rt::String sender = u"";
    // The addressee of a private message.
    rt::String to = u"";
    // The chat channel: 0 all, 1 world, 2 guild, 3 map, 4 private, 11 tip.
    std::int32_t type = 0;
    rt::String sid = u"";

    // A record with the same-named keys of a decoded message copied; other keys are ignored.
    static rt::Ref<SocketResponseData> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::net
