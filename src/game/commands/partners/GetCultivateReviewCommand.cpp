#include "game/commands/partners/GetCultivateReviewCommand.h"

#include "game/commands/partners/PartnersReplies.h"
#include "game/model/PartnersModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::partners {

void GetCultivateReviewCommand::apply(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"partner")) return;
    model::PartnersModelLocator::getInstance()->partnersVO->seletePartner(
        vo::partners::PartnerSimpleVO::getInstanceByObject(data->get(u"partner")));
}

}  // namespace game::commands::partners
