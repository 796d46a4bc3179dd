#pragma once
// The seven-day login gift panel. So far it records its openings (shown(), the values in order); the panel itself comes
// with the world activities.
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::activity {

class GiftPanel : public rt::Object, public rt::Singleton<GiftPanel> {
    RT_CLASS(GiftPanel, rt::Object)
public:
    explicit GiftPanel(Token);

    // Opens the panel with value.
    static void showPanel(const rt::Value& value = rt::null);
    const std::vector<rt::Value>& shown() const { return _shown; }
    // Redraws the panel from the gift model's day packs; so far it counts the redraws.
    void initGiftDataHandler() { ++_redraws; }
    int redraws() const { return _redraws; }

private:
    std::vector<rt::Value> _shown;
    int _redraws = 0;
};

}  // namespace game::module::gameUI::worldActivity::activity
