#pragma once
// The exchange's shop panel. So far it records its openings (shown(), the values in order); the panel itself comes
// with the exchange.
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::exchange {

class ShopPanel : public rt::Object, public rt::Singleton<ShopPanel> {
    RT_CLASS(ShopPanel, rt::Object)
public:
    explicit ShopPanel(Token);

    // Opens the panel with value.
    static void showPanel(const rt::Value& value = rt::null);
    const std::vector<rt::Value>& shown() const { return _shown; }

private:
    std::vector<rt::Value> _shown;
};

}  // namespace game::module::exchange
