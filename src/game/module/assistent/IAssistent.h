#pragma once
// The assistant window as the UI manager hands it out (IUIManager::iAssistent).
#include "rt/Reflection.h"

namespace game::module::assistent {

class IAssistent {
    RT_INTERFACE(IAssistent)
public:
    virtual ~IAssistent() = default;

    // Shows the activity category on the window's weekly activity tab.
    virtual void initCategory(const rt::String& category) = 0;
    // The activity category the window shows on its other tabs.
    virtual void category(const rt::String& value) = 0;
};

}  // namespace game::module::assistent
