/*
 * Registers the interface with the reflection system under its name, without members.
 */
#include "game/module/gameUI/chatnew/IChat.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(IChat, "game.module.gameUI.chatnew.IChat") {}

}  // namespace game::module::gameUI::chatnew
