/*
 * Keeps the miracle classes of a reply in catalogues, one for each login category plus one for all
 * classes. The login categories must be in place before setFindingDict runs, since it decides from
 * them where a class belongs. Later changes to a miracle go through updataFinding, which walks the
 * same catalogues and swaps the miracle in wherever its id is held.
 */
#include "game/vo/information/finding/FindingVO.h"

#include <algorithm>

#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/PageData.h"
#include "game/vo/VOUtil.h"
#include "game/vo/information/finding/FindingCatalogVO.h"
#include "game/vo/information/finding/FindingClassVO.h"
#include "game/vo/information/finding/FindingLoginVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::information::finding {

RT_DEFINE_CLASS(FindingVO, "game.vo.information.finding.FindingVO") {
    c.var(u"categories", &FindingVO::categories)
        .var(u"findingList", &FindingVO::findingList)
        .accessor(u"total", &FindingVO::total, &FindingVO::total)
        .getter(u"findingCurrent", &FindingVO::findingCurrent)
        GAME_REGISTER_BINDABLE(selectFindingSimple) GAME_REGISTER_BINDABLE(selectFindingClass)
            GAME_REGISTER_BINDABLE(selectFindingCatalog)
        .constructible();
}

FindingVO::FindingVO() : categories(rt::make<rt::Array>()), findingList(rt::make<PageData>()) {}

// A linear search that replaces in place, so a title occurs once in _findingDict and keeps the
// position of its first filing.
void FindingVO::file(const rt::String& key, const rt::Ref<FindingCatalogVO>& catalog) {
    for (auto& entry : _findingDict) {
        if (entry.first == key) {
            entry.second = catalog;
            return;
        }
    }
    _findingDict.emplace_back(key, catalog);
}

rt::Ref<FindingCatalogVO> FindingVO::getFindingDict(const rt::String& catalog) const {
    for (const auto& entry : _findingDict) {
        if (entry.first == catalog) return entry.second;
    }
    return nullptr;
}

void FindingVO::setFindingDict(const rt::Value& classes, std::uint32_t findingTotal) {
    auto all = rt::make<FindingCatalogVO>();
    all->category = ALL;
    all->totalFindding(findingTotal);
    // Titles filed by this call. _findingDict cannot answer that question, as it may still hold a
    // catalogue from an earlier reply, and a class added there would join outdated ones.
    std::vector<rt::String> filed;
    if (categories) {
        for (const rt::Value& v : categories->items()) {
            auto login = v.as<FindingLoginVO>();
            if (!login) continue;
            file(login->title, rt::make<FindingCatalogVO>());
            filed.push_back(login->title);
        }
    }
    // With login categories A and B and classes of categories A, A and C, A receives two classes,
    // B stays empty and All receives three.
    if (auto list = VOUtil::listAsWritten(classes)) {
        for (const rt::Value& row : list->items()) {
            auto cls = FindingClassVO::getInstanceByObject(row);
            const bool listed = std::find(filed.begin(), filed.end(), cls->category) != filed.end();
            if (listed) getFindingDict(cls->category)->addFindClass(cls);
            else utils::Log::addLog(this, u"miracle class of an unlisted category, filed under All only", cls->title,
                                    cls->category);
            all->addFindClass(cls);
        }
    }
    // Filed last, so that a login category itself titled "All" gives way to the full catalogue.
    file(ALL, all);
}

void FindingVO::updataFinding(const rt::Ref<FindingSimpleVO>& value) {
    if (!value) return;
    const rt::Value key = value->hashMapKey();
    for (const auto& entry : _findingDict) {
        const auto& list = entry.second ? entry.second->dataList() : nullptr;
        if (!list) continue;
        for (const rt::Value& v : list->arr()->items()) {
            auto cls = v.as<FindingClassVO>();
            // Tests for the id first, so classes that do not hold this miracle are left alone. The
            // loop does not stop at a match, because a class can be filed under its category and
            // under All.
            if (!cls || !cls->findingsHashMap || cls->findingsHashMap->getValueByKey(key).isNull()) continue;
            cls->findingsHashMap->updataByValue(rt::Value(value));
        }
    }
}

}  // namespace game::vo::information::finding
