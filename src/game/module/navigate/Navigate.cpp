#include "game/module/navigate/Navigate.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(Navigate, "game.module.navigate.Navigate") { c.implements<INavigate>().staticInstance(); }

Navigate::Navigate(Token) { setName(u"navigate"); }

Navigate::~Navigate() = default;

}  // namespace game::module::navigate
