#pragma once
// One miracle class: one picture whose parts are its miracles, filed under a category and
// keyed by its title. A complete class earns its reward once.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::information::finding {

class FindingClassVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(FindingClassVO, rt::Object)
public:
    FindingClassVO();

    std::uint32_t total = 0;  // its number of miracles; also chooses its picture's layout
    bool is_rewarded = false;
    rt::String title = u"";
    rt::String category = u"";
    rt::Ref<game::utils::HashMap> findingsHashMap;  // its found miracles (FindingSimpleVO by id), reply order
    rt::String name = u"";                          // its picture's name; the reward request sends it
    rt::Ref<game::vo::common::ResultVO> rewards;

    // The number of found miracles (0 without a map).
    std::int32_t current() const;
    // Whether every found miracle is reported.
    bool allReported() const;

    rt::Value hashMapKey() const override;
    // A new class from a reply row: members by name, "findings" as a map of miracles, "rewards"
    // as a reward block; either key missing leaves that member unset.
    static rt::Ref<FindingClassVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::information::finding
