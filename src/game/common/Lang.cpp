/*
 * Both lookups ask the current configuration and differ only in their fallback: the text lookup
 * returns the id, the style lookup null.
 */
#include "game/common/Lang.h"

#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"

namespace game::common {

rt::String lang(const rt::String& id) {
    const auto& config = CommonNew::config();
    return config ? config->getLanguage(id) : id;
}

rt::Value style(const rt::String& name) {
    const auto& config = CommonNew::config();
    return config ? config->getStyle(name) : rt::Value(rt::null);
}

}  // namespace game::common
