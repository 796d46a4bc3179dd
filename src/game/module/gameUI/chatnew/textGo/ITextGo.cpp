/*
 * Registers the marquee interface with the runtime under its qualified name.
 */
#include "game/module/gameUI/chatnew/textGo/ITextGo.h"

namespace game::module::gameUI::chatnew::textGo {

RT_DEFINE_CLASS(ITextGo, "game.module.gameUI.chatnew.textGo.ITextGo") {}

}  // namespace game::module::gameUI::chatnew::textGo
