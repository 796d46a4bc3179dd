/*
 * Registers the interface IGuild under its reflection name, without extra entries.
 */
#include "game/module/guild/IGuild.h"

namespace game::module::guild {

RT_DEFINE_CLASS(IGuild, "game.module.guild.IGuild") {}

}  // namespace game::module::guild
