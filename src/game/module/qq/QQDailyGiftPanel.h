#pragma once
// The QQ yellow-diamond daily gift panel. So far it records its openings (shown(), the values in order); the panel itself comes
// with the QQ platform.
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::module::qq {

class QQDailyGiftPanel : public rt::Object, public rt::Singleton<QQDailyGiftPanel> {
    RT_CLASS(QQDailyGiftPanel, rt::Object)
public:
    explicit QQDailyGiftPanel(Token);

    // Opens the panel with value.
    static void showPanel(const rt::Value& value = rt::null);
    const std::vector<rt::Value>& shown() const { return _shown; }

private:
    std::vector<rt::Value> _shown;
};

}  // namespace game::module::qq
