#include "game/module/guild/ApplyGuild.h"

namespace game::module::guild {

RT_DEFINE_CLASS(ApplyGuild, "game.module.guild.ApplyGuild") {}

ApplyGuild::ApplyGuild(Token) {}
ApplyGuild::~ApplyGuild() = default;

void ApplyGuild::show(const rt::Value&) { getInstance()->handled.push_back(u"show"); }

void ApplyGuild::cancelHandler(rt::Event*) { handled.push_back(u"cancelHandler"); }

}  // namespace game::module::guild
