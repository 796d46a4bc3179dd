#include "game/model/PartnersModelLocator.h"

#include "game/model/ModelLists.h"
#include "game/vo/partners/CultivateSimpleVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"

namespace game::model {

RT_DEFINE_CLASS(PartnersModelLocator, "game.model.PartnersModelLocator") {
    c.var(u"partnersVO", &PartnersModelLocator::partnersVO);
}

PartnersModelLocator::PartnersModelLocator(Token) : partnersVO(rt::make<vo::partners::PartnersVO>()) {}
PartnersModelLocator::~PartnersModelLocator() = default;

rt::Ref<utils::HashMap> PartnersModelLocator::getPartnersList(const rt::Value& partners) const {
    return ModelLists::build<vo::partners::PartnerSimpleVO>(partners);
}
rt::Ref<utils::HashMap> PartnersModelLocator::getJobList(const rt::Value& jobs) const {
    return ModelLists::build<vo::partners::JobSimpleVO>(jobs);
}
rt::Ref<utils::HashMap> PartnersModelLocator::getCultivateList(const rt::Value& cultivates) const {
    return ModelLists::build<vo::partners::CultivateSimpleVO>(cultivates);
}

}  // namespace game::model
