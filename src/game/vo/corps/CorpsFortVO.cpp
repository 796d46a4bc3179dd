/*
 * Builds a fort in three layers: the flat values of the row by name, then name, title and category
 * from the static fort table, then the nested boss and bonuses. The flat copy has to come first,
 * because it brings the fort_id that the table lookup uses as its key. The nested layer needs an
 * object as the row; for anything else the fort is returned as the first two layers left it.
 */
#include "game/vo/corps/CorpsFortVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortEffectVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsFortVO, "game.vo.corps.CorpsFortVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"fort_id", &CorpsFortVO::fort_id)
        .var(u"name", &CorpsFortVO::name)
        .var(u"title", &CorpsFortVO::title)
        .var(u"category", &CorpsFortVO::category)
        .var(u"effects", &CorpsFortVO::effects)
        .var(u"boss", &CorpsFortVO::boss)
        .var(u"is_allow_enter", &CorpsFortVO::is_allow_enter)
        .getter(u"hashMapKey", &CorpsFortVO::hashMapKey)
        .getter(u"effectString", &CorpsFortVO::effectString)
        .constructible();
}

CorpsFortVO::CorpsFortVO() : effects(rt::make<utils::HashMap>()) {}

// Also the key of the static table lookup below, so it has to stay in step with how that table is
// keyed.
rt::Value CorpsFortVO::hashMapKey() const { return rt::Value(fort_id); }

// Goes by the category getInstanceByObject settled on, so a static entry decides over the reply.
bool CorpsFortVO::isBirthFort() const { return category == FORT_ATTACK_BORN || category == FORT_DEFENCE_BORN; }

rt::String CorpsFortVO::effectString() const {
    rt::String out = rt::String::empty();
    if (!effects) return out;
    for (int i = 0; i < effects->length(); ++i) {
        if (auto e = effects->getValueByIndex(i).as<CorpsFortEffectVO>()) out = out + e->effect_title + u"\n";
    }
    return out;
}

rt::Ref<CorpsFortVO> CorpsFortVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsFortVO>();
    VOUtil::copyRow(*vo, object, {u"boss", u"effects"});
    if (!vo->effects) vo->effects = rt::make<utils::HashMap>();
    rt::Ref<CorpsFortVO> row;
    try {
        const auto& statics = game::common::StaticData::getInstance();
        row = statics->entryOf(statics->corpsStaticData(), vo->hashMapKey()).as<CorpsFortVO>();
    } catch (const std::exception& e) {
        // Without a readable fort table a fort keeps what its row says.
        utils::Log::print(u"CorpsFortVO", u"fort table not readable", e);
    }
    // The table wins over the row: where both name the fort, the row's name, title and category
    // are lost. An id without a static entry keeps the row's own.
    if (row && row.get() != vo.get()) {
        vo->name = row->name;
        vo->title = row->title;
        vo->category = row->category;
    }
    auto o = object.as<rt::DynObject>();
    if (!o) return vo;
    // A boss that is no object leaves the fort without one.
    if (o->hasOwn(u"boss")) {
        rt::Value boss = o->get(u"boss");
        vo->boss = boss.is<rt::DynObject>() ? CorpsBossInfoVO::getInstanceByObject(boss) : nullptr;
    }
    if (o->hasOwn(u"effects")) {
        // A present key replaces the list whatever its value, so "effects" set to null gives a
        // fort without bonuses. Inside a list, entries that are not objects are skipped and the
        // rest keep their order.
        vo->effects = rt::make<utils::HashMap>();
        if (auto list = o->get(u"effects").as<rt::Array>()) {
            for (const rt::Value& e : list->items()) {
                if (e.is<rt::DynObject>()) vo->effects->add(rt::Value(CorpsFortEffectVO::getInstanceByObject(e)));
            }
        }
    }
    return vo;
}

}  // namespace game::vo::corps
