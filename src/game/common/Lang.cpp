#include "game/common/Lang.h"

#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"

namespace game::common {

rt::String lang(const rt::String& id) {
    const auto& config = CommonNew::config();
    return config ? config->getLanguage(id) : id;
}

}  // namespace game::common
