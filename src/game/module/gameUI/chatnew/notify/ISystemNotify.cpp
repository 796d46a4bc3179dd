/*
 * Registers the notice column's interface with the runtime's class system, exposing no members.
 */
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"

namespace game::module::gameUI::chatnew::notify {

RT_DEFINE_CLASS(ISystemNotify, "game.module.gameUI.chatnew.notify.ISystemNotify") {}

}  // namespace game::module::gameUI::chatnew::notify
