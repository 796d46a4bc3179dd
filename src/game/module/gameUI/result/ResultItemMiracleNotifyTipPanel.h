#pragma once
// The new-miracle notice. So far it holds the miracle entry it is given to show (getValue; null
// until the reward feedback hands one over) and records what it is asked to show (calls()); the
// panel itself comes with the result feedback.
#include <string>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::gameUI::result {

class ResultItemMiracleNotifyTipPanel : public rt::Object, public rt::Singleton<ResultItemMiracleNotifyTipPanel> {
    RT_CLASS(ResultItemMiracleNotifyTipPanel, rt::Object)
public:
    explicit ResultItemMiracleNotifyTipPanel(Token);

    // The miracle entry held for the notice.
    rt::Value getValue() const { return _value; }
    // Shows the notice for the entry.
    void setData(const rt::Value& value);

    // Every setData, in order, as "setData:<the entry's text form>".
    const std::vector<std::string>& calls() const { return _calls; }

private:
    rt::Value _value = rt::null;
    std::vector<std::string> _calls;
};

}  // namespace game::module::gameUI::result
