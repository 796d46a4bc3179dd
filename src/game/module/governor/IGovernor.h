#pragma once
// The governor window as the UI manager keeps it (its opener fills the field on first opening).
// The new-player guide's hooks answer stage points (null while there is nothing to point at,
// and until the tabs that hold the buttons are built): the promotion tab points the arrow
// itself and answers null; the report and arena buttons; the investment tab's input field (or,
// with an amount typed, it hands its invest button to the guide's governor steps and answers
// null).
#include "rt/Reflection.h"

namespace rt {
class Point;
}

namespace game::module::governor {

class IGovernor {
    RT_INTERFACE(IGovernor)
public:
    virtual ~IGovernor() = default;

    virtual rt::Ref<rt::Point> getPromotionBtnPoint() { return nullptr; }
    virtual rt::Ref<rt::Point> getReportBtnPoint() { return nullptr; }
    virtual rt::Ref<rt::Point> getFightBtnPoint() { return nullptr; }
    virtual rt::Ref<rt::Point> getInputPoint() { return nullptr; }
};

}  // namespace game::module::governor
