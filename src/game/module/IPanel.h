#pragma once
// A modal panel: opened with its data (setValue reads it, then the base puts the panel on
// screen over the dimmed game).
#include "game/module/IWindow.h"
#include "rt/Value.h"

namespace game::module {

class IPanel : public virtual IWindow {
    RT_INTERFACE(IPanel, IWindow)
public:
    virtual void setValue(const rt::Value& value = rt::null) = 0;
};

}  // namespace game::module
