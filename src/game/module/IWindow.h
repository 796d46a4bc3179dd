#pragma once
// What the UI manager and the new-player guide ask of any window: select a tab by name
// (panelName), where the close button and a tab button are on the stage, and the first tab.
#include "game/module/IModule.h"
#include "rt/Point.h"

namespace game::module {

class IWindow : public virtual IModule {
    RT_INTERFACE(IWindow, IModule)
public:
    virtual void panelName(const rt::String& value) = 0;
    virtual rt::String panelName() const = 0;
    // The stage point just left of the close button's middle.
    virtual rt::Ref<rt::Point> closeBtnPoint() const = 0;
    // The stage point at the top middle of that tab's button; null without tabs.
    virtual rt::Ref<rt::Point> getTabBtnPointByName(const rt::String& name) const = 0;
    // The first tab's name; "" without tabs.
    virtual rt::String getIndexZeroTabName() const = 0;
};

}  // namespace game::module
