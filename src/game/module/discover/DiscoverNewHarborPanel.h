#pragma once
// The panel of a newly discovered harbour. So far it records its openings (shown(), the values in order); the panel itself comes
// with the exploration.
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::discover {

class DiscoverNewHarborPanel : public rt::Object, public rt::Singleton<DiscoverNewHarborPanel> {
    RT_CLASS(DiscoverNewHarborPanel, rt::Object)
public:
    explicit DiscoverNewHarborPanel(Token);

    // Keeps the harbour (a HarborSimpleVO) the discovery map is about to present.
    static void setNewHarbor(const rt::Value& value);
    const rt::Value& newHarborSimpleVO() const { return _newHarbor; }
    // Opens the panel with value.
    static void showPanel(const rt::Value& value = rt::null);
    const std::vector<rt::Value>& shown() const { return _shown; }

private:
    std::vector<rt::Value> _shown;
    rt::Value _newHarbor = rt::null;
};

}  // namespace game::module::discover
