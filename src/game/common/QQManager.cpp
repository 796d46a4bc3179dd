#include "game/common/QQManager.h"

#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/StringUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::common {

RT_DEFINE_CLASS(QQManager, "game.common.QQManager") {}

QQManager::QQManager(Token) {}

bool QQManager::useQD(std::int32_t value) const {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto role = main ? main->role() : nullptr;
    if (role && role->gold >= value) return false;
    return CommonNew::is_QQ();
}

rt::String QQManager::QQVIPTip(std::int32_t value) const {
    return utils::StringUtil::substitute(lang(u"010612"), lang(u"010617"), value);
}

}  // namespace game::common
