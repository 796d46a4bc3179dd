#include "game/commands/corps/CorpsPurchasePropsCommand.h"

#include "game/model/CorpsModelLocator.h"
#include "game/vo/corps/CorpsVO.h"
#include "rt/DynObject.h"

namespace game::commands::corps {

void CorpsPurchasePropsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"props")) return;
    auto model = model::CorpsModelLocator::getInstance();
    model->corpsVO->propsHashMap(model->getPropsList(data->get(u"props")));
}

}  // namespace game::commands::corps
