#include "game/model/PartnersModelLocator.h"

#include "game/vo/partners/CultivateSimpleVO.h"
#include "game/vo/partners/JobSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"

namespace game::model {

RT_DEFINE_CLASS(PartnersModelLocator, "game.model.PartnersModelLocator") {
    c.var(u"partnersVO", &PartnersModelLocator::partnersVO);
}

PartnersModelLocator::PartnersModelLocator(Token) : partnersVO(rt::make<vo::partners::PartnersVO>()) {}

namespace {

// One record per entry of the list as a server writes it (VOUtil::listAsWritten), in order: an
// entry without data stays as none (the records' builders refuse a null source); anything but a
// list gives an empty map. The replies' callers read the rows through their records first.
template <class VO>
rt::Ref<utils::HashMap> listOf(const rt::Value& list) {
    auto map = rt::make<utils::HashMap>();
    auto arr = vo::VOUtil::listAsWritten(list);
    if (!arr) return map;
    for (const rt::Value& entry : arr->items())
        map->add(entry.isNullish() ? rt::Value(rt::null) : rt::Value(VO::getInstanceByObject(entry)));
    return map;
}

}  // namespace

rt::Ref<utils::HashMap> PartnersModelLocator::getPartnersList(const rt::Value& partners) const {
    return listOf<vo::partners::PartnerSimpleVO>(partners);
}
rt::Ref<utils::HashMap> PartnersModelLocator::getJobList(const rt::Value& jobs) const {
    return listOf<vo::partners::JobSimpleVO>(jobs);
}
rt::Ref<utils::HashMap> PartnersModelLocator::getCultivateList(const rt::Value& cultivates) const {
    return listOf<vo::partners::CultivateSimpleVO>(cultivates);
}

}  // namespace game::model
