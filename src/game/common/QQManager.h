#pragma once
// The QQ platform's purchases, VIP and reporting in the web build. So far: the web page bridge
// creates it when it starts, and the purchase panels ask it whether a price is paid in Q points
// and for the VIP price note (the rest of the platform comes with the QQ platform).
#include <cstdint>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class QQManager : public rt::Object, public rt::Singleton<QQManager> {
    RT_CLASS(QQManager, rt::Object)
public:
    explicit QQManager(Token);

    // True when the role's gold is below value on the QQ platform.
    bool useQD(std::int32_t value) const;
    // The VIP price note of a price: "010612" with the diamond word ("010617") and the price.
    rt::String QQVIPTip(std::int32_t value) const;
};

}  // namespace game::common
