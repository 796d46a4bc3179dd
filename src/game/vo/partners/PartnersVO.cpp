#include "game/vo/partners/PartnersVO.h"

#include "game/utils/HashMap.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnersVO, "game.vo.partners.PartnersVO") {
    using M = rt::Ref<utils::HashMap>;
    c.hiddenVar(u"_partnersHashMap", &PartnersVO::_partnersHashMap)
        .accessor(u"partnersHashMap", static_cast<M (PartnersVO::*)() const>(&PartnersVO::partnersHashMap),
                  static_cast<void (PartnersVO::*)(const M&)>(&PartnersVO::partnersHashMap))
        .constructible();
}

PartnersVO::PartnersVO() = default;
PartnersVO::~PartnersVO() = default;

void PartnersVO::partnersHashMap(const rt::Ref<utils::HashMap>& value) {
    valueChanged(u"partnersHashMap", u"_partnersHashMap", rt::Value(value));
}

}  // namespace game::vo::partners
