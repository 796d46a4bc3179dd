#pragma once
// One miracle, keyed by its id. A reply gives its id and whether it is reported; the static
// miracle table gives the rest (its name, texts, rarity and place in its class).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::information::finding {

class FindingSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(FindingSimpleVO, rt::Object)
public:
    std::uint32_t id = 0;
    std::uint32_t rare = 0;         // the tip's number of stars
    bool is_reported = false;       // an unreported miracle carries a marker in its picture
    std::uint32_t index = 0;        // its place in its class: chooses its shape in the picture
    rt::String name = u"";          // names its display objects in the picture
    rt::String title = u"";
    rt::String introduction = u"";
    rt::String tip = u"";

    rt::Value hashMapKey() const override;
    // A new FindingSimpleVO from a row (members copied by name); when the static miracle table
    // holds its id, that entry's name, title, introduction, rare, index and tip replace the
    // row's (id and is_reported stay the row's). An id the table lacks keeps the row's texts.
    static rt::Ref<FindingSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::information::finding
