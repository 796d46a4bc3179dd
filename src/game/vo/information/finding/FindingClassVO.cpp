/*
 * Builds one class of findings from a source row: plain fields by name, then the findings and
 * rewards by hand, since they need objects of their own. The number found is not stored but taken
 * from the map's length, while total comes from the row.
 */
#include "game/vo/information/finding/FindingClassVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::information::finding {

RT_DEFINE_CLASS(FindingClassVO, "game.vo.information.finding.FindingClassVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"total", &FindingClassVO::total)
        .var(u"is_rewarded", &FindingClassVO::is_rewarded)
        .var(u"title", &FindingClassVO::title)
        .var(u"category", &FindingClassVO::category)
        .var(u"findingsHashMap", &FindingClassVO::findingsHashMap)
        .var(u"name", &FindingClassVO::name)
        .var(u"rewards", &FindingClassVO::rewards)
        .getter(u"current", &FindingClassVO::current)
        .getter(u"hashMapKey", &FindingClassVO::hashMapKey)
        .constructible();
}

FindingClassVO::FindingClassVO() = default;

std::int32_t FindingClassVO::current() const { return findingsHashMap ? findingsHashMap->length() : 0; }

// Stops at the first finding not yet reported. A class with no map or an empty one counts as fully
// reported, so true does not mean that anything was found.
bool FindingClassVO::allReported() const {
    if (!findingsHashMap) return true;
    for (const rt::Value& v : findingsHashMap->arr()->items()) {
        if (auto f = v.as<FindingSimpleVO>(); f && !f->is_reported) return false;
    }
    return true;
}

// The title is the key, so it has to be set before the class is filed in a catalogue.
rt::Value FindingClassVO::hashMapKey() const { return rt::Value(title); }

rt::Ref<FindingClassVO> FindingClassVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<FindingClassVO>();
    // The two excluded fields are typed objects built below; findingsHashMap is filled from a key
    // of another name, findings.
    VOUtil::copyRow(*vo, object, {u"findingsHashMap", u"rewards"});
    if (auto row = object.as<rt::DynObject>()) {
        // Once the key is present the map exists, even when its value is no list; without the key
        // no map is made. current() gives 0 in both cases.
        if (row->hasOwn(u"findings")) {
            vo->findingsHashMap = rt::make<game::utils::HashMap>();
            if (auto list = VOUtil::listAsWritten(row->get(u"findings"))) {
                for (const rt::Value& f : list->items())
                    vo->findingsHashMap->add(rt::Value(FindingSimpleVO::getInstanceByObject(f)));
            }
        }
        if (row->hasOwn(u"rewards")) vo->rewards = game::vo::common::ResultVO::getInstanceByObject(row->get(u"rewards"));
    }
    return vo;
}

}  // namespace game::vo::information::finding
