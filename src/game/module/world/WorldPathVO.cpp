#include "game/module/world/WorldPathVO.h"

#include "rt/Dictionary.h"
#include "rt/Singletons.h"

namespace game::module::world {

namespace {

struct EncoderRecord : rt::Object {
    std::vector<std::size_t> sizes;
};

EncoderRecord& record() {
    return *rt::Singletons::instance<EncoderRecord>([] { return rt::make<EncoderRecord>(); });
}

}  // namespace

RT_DEFINE_CLASS(WorldPathVO, "game.module.world.WorldPathVO") {}

rt::String WorldPathVO::encoder(const rt::Ref<rt::Dictionary>& dict) {
    record().sizes.push_back(dict->keys().size());
    return rt::String::empty();
}

const std::vector<std::size_t>& WorldPathVO::encoded() { return record().sizes; }

}  // namespace game::module::world
