#include "game/module/information/Information.h"

namespace game::module::information {

RT_DEFINE_CLASS(Information, "game.module.information.Information") { c.implements<IInformation>().staticInstance(); }

Information::Information(Token) { setName(u"information"); }

Information::~Information() = default;

}  // namespace game::module::information
