#pragma once
// The cross-server contest's billboard panel. So far it records its openings (shown(), the values in order); the panel itself comes
// with the cross-server contest.
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuBillboardPanel : public rt::Object, public rt::Singleton<KuafuBillboardPanel> {
    RT_CLASS(KuafuBillboardPanel, rt::Object)
public:
    explicit KuafuBillboardPanel(Token);

    // Opens the panel with value.
    static void showPanel(const rt::Value& value = rt::null);
    const std::vector<rt::Value>& shown() const { return _shown; }

private:
    std::vector<rt::Value> _shown;
};

}  // namespace game::module::gameUI::worldActivity::interservice
