#pragma once
// The result notice panel: a fragment ready for synthesis, and the pending notice after a
// reward. So far it records the item records it is asked to show (shown(), in order) and
// counts the stops of its pending notice (removeEvent: the battle's entry stops it); the
// panel comes with the HUD's result notices.
#include <cstddef>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::gameUI::result {

class ResultItemNotifyTipPanel : public rt::Object, public rt::Singleton<ResultItemNotifyTipPanel> {
    RT_CLASS(ResultItemNotifyTipPanel, rt::Object)
public:
    explicit ResultItemNotifyTipPanel(Token);

    // Shows the notice for the item record value (an ItemFragmentVO, or null).
    void setData(const rt::Value& value);
    const std::vector<rt::Value>& shown() const { return _shown; }
    // Stops the pending result notice.
    void removeEvent(const rt::Value& obj = rt::null);
    std::size_t removeEvents() const { return _removeEvents; }

private:
    std::vector<rt::Value> _shown;
    std::size_t _removeEvents = 0;
};

}  // namespace game::module::gameUI::result
