/*
 * Passes the raw buff of a successful reply to the same setter that the full corsair data reply
 * uses; without the key nothing changes.
 */
#include "game/commands/corsair/CorsairUpGradeBuffCommand.h"

#include "game/module/corsair/CorsairModelLocator.h"
#include "game/vo/corsair/CorsairVO.h"
#include "rt/DynObject.h"

namespace game::commands::corsair {

void CorsairUpGradeBuffCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"buff")) return;
    module::corsair::CorsairModelLocator::getInstance()->corsairVO->corsairUpGradeBuff(data->get(u"buff"));
}

}  // namespace game::commands::corsair
