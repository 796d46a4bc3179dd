#pragma once
// The anti-addiction (FCM) panel. So far it records its openings (shown(), the values in order); the panel itself comes
// with the HUD.
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::gameUI {

class FCMView : public rt::Object, public rt::Singleton<FCMView> {
    RT_CLASS(FCMView, rt::Object)
public:
    explicit FCMView(Token);

    // Opens the panel with value.
    static void showPanel(const rt::Value& value = rt::null);
    const std::vector<rt::Value>& shown() const { return _shown; }

private:
    std::vector<rt::Value> _shown;
};

}  // namespace game::module::gameUI
