#include "game/module/kuafushop/KuafuShop.h"

namespace game::module::kuafushop {

RT_DEFINE_CLASS(KuafuShop, "game.module.kuafushop.KuafuShop") { c.implements<IKuafuShop>().staticInstance(); }

KuafuShop::KuafuShop(Token) { setName(u"kuafuShop"); }

KuafuShop::~KuafuShop() = default;

}  // namespace game::module::kuafushop
