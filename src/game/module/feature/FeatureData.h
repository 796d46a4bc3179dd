#pragma once
// The fixed table of the feature gating: which gated view keys (FeatureViewKey values and the
// tab and window names of WindowName) open with which feature id (FeatureName). 120 rows, no
// key twice; an id can own several keys. Some pairings do not follow the names and belong to
// the table: the setting and reputation buttons, the monitor's tabs and the two contest list
// tabs open with the main task (25), the sea-map icon with the assistant games (57), the
// contest shop icon with the equipment achievements (54), both harbour and city switches with
// discovery (1).
//
//   FeatureData::getInstance()->getIDByViewKey(u"bottom_icon_corsair");   // 68
//   FeatureData::getInstance()->getViewArrayByID(61);   // its four keys; null for 64
#include <cstdint>
#include <map>

#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::feature {

class FeatureData : public rt::Object, public rt::Singleton<FeatureData> {
    RT_CLASS(FeatureData, rt::Object)
public:
    explicit FeatureData(Token);

    // The feature id of a view key; 0 for a key without a row.
    std::uint32_t getIDByViewKey(const rt::String& key) const;
    // The view keys of a feature id (texts, in table order), or null when the id has none. The
    // caller must not change the array.
    rt::Ref<rt::Array> getViewArrayByID(std::uint32_t value) const;

    // The number of distinct feature ids with at least one view key (62).
    std::uint32_t totalFeature = 0;

private:
    void init();

    std::map<std::uint32_t, rt::Ref<rt::Array>> _viewArrayDict;
    std::map<rt::String, std::uint32_t> _viewKeyDict;
};

}  // namespace game::module::feature
