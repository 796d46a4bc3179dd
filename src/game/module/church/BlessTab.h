#pragma once
// The church window's blessing tab. So far its "skip" switch (while it is set, the reward feedback
// leaves out the changes of "church/pickup_all" replies, and one-key donations apply at once; false
// at start and after every registry reset) and the lock the one-key rounds hold while they play;
// the tab itself comes with the church.
#include "rt/Reflection.h"

namespace game::module::church {

class BlessTab : public rt::Object {
    RT_CLASS(BlessTab, rt::Object)
public:
    BlessTab();
    ~BlessTab() override;

    static bool& isSikpChurchMc();

    // The one-key rounds started (the tab takes no clicks) and ended.
    virtual void lockView();
    virtual void unlockView();
};

}  // namespace game::module::church
