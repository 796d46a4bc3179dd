#pragma once
// The miracle catalogue of the player. Created with its model; the login information replaces
// its category list, "mailbox/findings" its catalogues, the catalogue tab and the replies its
// three bindable selections (each announces only a change to another object).
#include <cstdint>
#include <utility>
#include <vector>

#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::vo::information::finding {

class FindingSimpleVO;
class FindingClassVO;
class FindingCatalogVO;

class FindingVO : public game::utils::bind::Data {
    RT_CLASS(FindingVO, game::utils::bind::Data)
public:
    static constexpr const char16_t* ALL = u"All";

    FindingVO();

    // The categories (FindingLoginVO), in login-information order; empty at start.
    rt::Ref<rt::Array> categories;
    // Created empty; no miracle request fills it (the catalogue tab binds to its showList).
    rt::Ref<PageData> findingList;

    std::int32_t total() const { return _total; }
    void total(std::int32_t value) { _total = value; }
    std::int32_t findingCurrent() const { return 0; }

    GAME_BINDABLE(rt::Ref<FindingSimpleVO>, selectFindingSimple);
    GAME_BINDABLE(rt::Ref<FindingClassVO>, selectFindingClass);
    GAME_BINDABLE(rt::Ref<FindingCatalogVO>, selectFindingCatalog);

    // Rebuilds the catalogues from a reply's classes: one per login category, each class filed
    // under its category and under "All" (a class of a category the login list lacks is filed
    // under "All" only, and logged). Catalogues of earlier replies stay filed until replaced.
    // classes not a list (as a server writes one) gives empty catalogues.
    void setFindingDict(const rt::Value& classes, std::uint32_t findingTotal);
    // The catalogue filed under that category title ("All" for all classes), or null.
    rt::Ref<FindingCatalogVO> getFindingDict(const rt::String& catalog) const;
    // Puts an updated miracle into every class that holds it (ordered and keyed entry both).
    void updataFinding(const rt::Ref<FindingSimpleVO>& value);

private:
    void file(const rt::String& key, const rt::Ref<FindingCatalogVO>& catalog);

    std::int32_t _total = 0;
    std::vector<std::pair<rt::String, rt::Ref<FindingCatalogVO>>> _findingDict;
};

}  // namespace game::vo::information::finding
