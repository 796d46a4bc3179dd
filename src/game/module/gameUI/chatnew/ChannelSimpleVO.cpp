/*
 * Registers the channel record with the runtime, making its id and name reachable by name and
 * declaring its IHashData interface.
 */
#include "game/module/gameUI/chatnew/ChannelSimpleVO.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChannelSimpleVO, "game.module.gameUI.chatnew.ChannelSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"id", &ChannelSimpleVO::id)
        .var(u"name", &ChannelSimpleVO::name)
        .constructible();
}

}  // namespace game::module::gameUI::chatnew
