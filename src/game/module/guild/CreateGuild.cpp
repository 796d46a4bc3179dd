#include "game/module/guild/CreateGuild.h"

namespace game::module::guild {

RT_DEFINE_CLASS(CreateGuild, "game.module.guild.CreateGuild") {}

CreateGuild::CreateGuild(Token) {}
CreateGuild::~CreateGuild() = default;

void CreateGuild::show(const rt::Value&) { getInstance()->handled.push_back(u"show"); }

void CreateGuild::cancelHandler(rt::Event*) { handled.push_back(u"cancelHandler"); }

}  // namespace game::module::guild
