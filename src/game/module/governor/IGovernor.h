#pragma once
// The governor window as the UI manager keeps it (its opener fills the field on first opening).
// The new-player guide's hooks answer stage points (null while there is nothing to point at):
// the promotion tab points the arrow itself and answers null; the report and arena buttons; the
// investment tab's input field (or, with an amount typed, it hands its invest button to the
// guide's governor steps and answers null). initPageDataHandler redraws the harbour war tab
// after the war commands stored new war data (it reaches the tab also before it was shown).
#include "game/module/IWindow.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::governor {

class IGovernor : public virtual IWindow {
    RT_INTERFACE(IGovernor, IWindow)
public:
    virtual ~IGovernor() = default;

    virtual rt::Ref<rt::Point> getPromotionBtnPoint() { return nullptr; }
    virtual rt::Ref<rt::Point> getReportBtnPoint() { return nullptr; }
    virtual rt::Ref<rt::Point> getFightBtnPoint() { return nullptr; }
    virtual rt::Ref<rt::Point> getInputPoint() { return nullptr; }
    virtual void initPageDataHandler() {}
};

}  // namespace game::module::governor
