#pragma once
// The notice that a fragment is ready for synthesis. So far it records the item records it is
// asked to show (shown(), in order); the panel comes with the HUD's result notices.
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

private:
    std::vector<rt::Value> _shown;
};

}  // namespace game::module::gameUI::result
