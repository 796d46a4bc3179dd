#include "game/commands/corps/CorpsPurchasePropsCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/CorpsModelLocator.h"
#include "game/vo/corps/CorpsVO.h"
#include "rt/DynObject.h"

namespace game::commands::corps {

void CorpsPurchasePropsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    auto model = model::CorpsModelLocator::getInstance();
    // Props that are none, or a list holding a row that is none, are refused (logged): the held
    // props stay. An empty row is left out.
    common::readReply(u"CorpsPurchasePropsCommand", {RECORD.actionText(), data}, u"props",
                      common::ReplyShape::rowsOf(common::CORPS_PROP).orNone().withoutEmptyRows(),
                      [&](const rt::Value& props) { model->corpsVO->propsHashMap(model->getPropsList(props)); });
}

}  // namespace game::commands::corps
