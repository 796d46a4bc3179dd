/*
 * Converts one source row of the cool-down table by hand. The two simple members are converted to
 * their declared types, and each token step is rebuilt as a small object of its own, so the row
 * does not share its step list with the source.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/main/CoolDownStaticDataVO.h"

#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::main {

RT_DEFINE_CLASS(CoolDownStaticDataVO, "game.vo.main.CoolDownStaticDataVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"key", &CoolDownStaticDataVO::key)
        .var(u"token_resumes", &CoolDownStaticDataVO::token_resumes)
        .var(u"free_level", &CoolDownStaticDataVO::free_level)
        .getter(u"hashMapKey", &CoolDownStaticDataVO::hashMapKey)
        .constructible();
}

CoolDownStaticDataVO::CoolDownStaticDataVO() : token_resumes(rt::make<rt::Array>()) {}

rt::Value CoolDownStaticDataVO::hashMapKey() const {
    return rt::Value(key);
}

rt::Ref<CoolDownStaticDataVO> CoolDownStaticDataVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<CoolDownStaticDataVO>(object);
    auto vo = rt::make<CoolDownStaticDataVO>();
    auto row = object.as<rt::DynObject>();
    // A source that is no plain object gives a row with an empty key and no steps, not null.
    if (!row) return vo;
    vo->free_level = rt::toInt32(row->get(u"free_level"));
    vo->key = rt::toString(row->get(u"key"));
    if (auto steps = row->get(u"token_resumes").as<rt::Array>()) {
        for (std::size_t i = 0; i < steps->length(); ++i) {
            auto step = steps->get(i).as<rt::DynObject>();
            // Entries that are not plain objects are dropped, so positions can shift: of three
            // steps with a null in the middle, two remain, at 0 and 1.
            if (!step) continue;
            vo->token_resumes->push(rt::Value(rt::make<rt::DynObject>(
                std::initializer_list<std::pair<rt::String, rt::Value>>{{u"seconds", step->get(u"seconds")},
                                                                         {u"tokens", step->get(u"tokens")}})));
        }
    }
    return vo;
}

}  // namespace game::vo::main
