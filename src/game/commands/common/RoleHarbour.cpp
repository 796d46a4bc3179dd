/*
 * Fills a request's parameters from the main model at call time, changing the passed object itself
 * and returning it.
 */
#include "game/commands/common/RoleHarbour.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::commands::common {

rt::Ref<rt::DynObject> withRoleHarbour(rt::Ref<rt::DynObject> p) {
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    // p must not be null; a harbor_id it already holds is replaced.
    p->set(u"harbor_id", role ? role->harbor_id : 0u);
    return p;
}

}  // namespace game::commands::common
