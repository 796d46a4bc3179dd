/*
 * Registers the emoticon record with the runtime's class system, exposing its id and name by name
 * and allowing construction.
 */
#include "game/module/gameUI/chatnew/ChatEipSimpleVO.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChatEipSimpleVO, "game.module.gameUI.chatnew.ChatEipSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"id", &ChatEipSimpleVO::id)
        .var(u"name", &ChatEipSimpleVO::name)
        .constructible();
}

}  // namespace game::module::gameUI::chatnew
