/*
 * Registers the chat message's members under the server's key names and fills a new record from a
 * decoded message.
 */
#include "game/net/SocketResponseData.h"

#include "game/vo/VOUtil.h"

namespace game::net {

RT_DEFINE_CLASS(SocketResponseData, "game.net.SocketResponseData") {
    // The names are the JSON keys themselves, so renaming one here breaks its match with the
    // server's message.
    c.var(u"body", &SocketResponseData::body)
        .var(u"mine", &SocketResponseData::mine)
        .var(u"sender", &SocketResponseData::sender)
        .var(u"to", &SocketResponseData::to)
        .var(u"type", &SocketResponseData::type)
        .var(u"sid", &SocketResponseData::sid)
        .constructible();
}

rt::Ref<SocketResponseData> SocketResponseData::getInstanceByObject(const rt::Value& object) {
    auto data = rt::make<SocketResponseData>();
    vo::VOUtil::copyRow(*data, object);
    return data;
}

}  // namespace game::net
