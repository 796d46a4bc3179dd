#pragma once
// The scene and window manager as its users hold it (Common::ui()). The manager is a sprite on
// the display list for the whole game; its openers and accessors are added by the scene and
// window subsystem.
#include "rt/Reflection.h"

namespace rt {
class Sprite;
class Stage;
}  // namespace rt

namespace game::module::assistent {
class IAssistent;
}
namespace game::module::fight {
class IFight;
}

namespace game::common::interfaces {

class IUIManager {
    RT_INTERFACE(IUIManager)
public:
    virtual ~IUIManager() = default;

    // The application's stage (the manager's own stage; null while it is off the display list).
    virtual rt::Ref<rt::Stage> stage() const = 0;
    // The opening movie is showing.
    virtual bool isShowMovie() const = 0;
    // The layer of the feature-unlock views over the HUD (hidden until the first entry).
    virtual rt::Ref<rt::Sprite> uiFeatureLayer() const = 0;
    // A loading screen is up.
    virtual bool isLoading() const = 0;
    // Opens the assistant window on the tab panelName (with the activity category when one is
    // given).
    virtual void showAssistent(const rt::String& panelName = u"assistentTab", const rt::String& category = u"") = 0;
    // The assistant window; null until it has been created.
    virtual rt::Ref<module::assistent::IAssistent> iAssistent() const = 0;
    // The battle window of the running game; null while there is none.
    virtual rt::Ref<module::fight::IFight> iFight() const = 0;
};

}  // namespace game::common::interfaces
