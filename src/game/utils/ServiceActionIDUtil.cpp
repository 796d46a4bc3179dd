/*
 * Chooses a statistics id by the text before an action's first slash; a bare "exchange" counts as
 * that area too.
 */
#include "game/utils/ServiceActionIDUtil.h"

namespace game::utils {

std::uint32_t ServiceActionIDUtil::getServiceActionID(const rt::String& action, std::uint32_t moduleID) {
    const int slash = action.indexOf(u"/");
    const rt::String area = slash < 0 ? action : action.substring(0, slash);
    return moduleID + (area == u"exchange" ? 10100u : 10000u);
}

}  // namespace game::utils
