// Reply handling through the request layer, in-process: the input is the body of a game
// server reply to an action the first two bytes choose (little-endian, modulo the number of
// actions, so every action is reachable); it is decoded as the requester decodes it and handed
// to the reply handling with the whole client wired (common update, errors, rewards, the
// command's result function).
#include "fuzz/FuzzSupport.h"
#include "game/GameWiring.h"
#include "game/common/ServiceList.h"
#include "game/net/ResponseManager.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::EventLoop& loop = fuzzsupport::freshClient();
    game::wireClient();
    fuzzsupport::Reader r{fuzzsupport::bytes(data, size)};
    const auto& records = game::common::ServiceList::all();
    const auto& record = *records[r.word() % records.size()];
    fuzzsupport::refusalsAllowed([&] {
        rt::Ref<rt::DynObject> reply = rt::JSON::parse(r.rest).as<rt::DynObject>();
        if (!reply) return;
        auto monitor = rt::make<game::vo::monitor::MonitorNetVO>();
        monitor->action = record.actionText();
        const bool isSuccess = !(reply->hasOwn(u"error") && !reply->hasOwn(u"result"));
        game::net::ResponseManager::getInstance()->onResponse(
            isSuccess, reply, [](bool, const rt::Ref<rt::DynObject>&, const rt::String&) {}, monitor);
        loop.advance(20);  // the delayed part of the common update
    });
    rt::Singletons::reset();
    return 0;
}
