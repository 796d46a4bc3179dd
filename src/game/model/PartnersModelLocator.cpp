#include "game/model/PartnersModelLocator.h"

#include "game/model/ModelLists.h"
#include "game/vo/partners/CultivateSimpleVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "rt/Array.h"
#include "rt/Error.h"

namespace game::model {

RT_DEFINE_CLASS(PartnersModelLocator, "game.model.PartnersModelLocator") {
    c.var(u"partnersVO", &PartnersModelLocator::partnersVO);
}

PartnersModelLocator::PartnersModelLocator(Token) : partnersVO(rt::make<vo::partners::PartnersVO>()) {}
PartnersModelLocator::~PartnersModelLocator() = default;

namespace {

// A reply's list as a map of VO, one per entry in order; anything but a list is an error.
template <class VO>
rt::Ref<utils::HashMap> listOf(const rt::Value& list, const char16_t* key) {
    if (!list.is<rt::Array>()) throw rt::TypeError(rt::String(key) + u" is not a list");
    return ModelLists::build<VO>(list);
}

}  // namespace

rt::Ref<utils::HashMap> PartnersModelLocator::getPartnersList(const rt::Value& partners) const {
    return listOf<vo::partners::PartnerSimpleVO>(partners, u"partners");
}
rt::Ref<utils::HashMap> PartnersModelLocator::getJobList(const rt::Value& jobs) const {
    return listOf<vo::partners::JobSimpleVO>(jobs, u"jobs");
}
rt::Ref<utils::HashMap> PartnersModelLocator::getCultivateList(const rt::Value& cultivates) const {
    return listOf<vo::partners::CultivateSimpleVO>(cultivates, u"enhances");
}

}  // namespace game::model
