#pragma once
// The church window (blessings): so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Church::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/church/IChurch.h"
#include "rt/Singleton.h"

namespace game::module::church {
class AddtionTab;
class BlessTab;
}

namespace game::module::church {

class Church : public SingleWindow, public IChurch, public rt::Singleton<Church> {
    RT_CLASS(Church, SingleWindow)
public:
    explicit Church(Token);
    ~Church() override;
    static rt::Ref<Church> instance() { return getInstance(); }

    // The blessing tab (made with the window).
    const rt::Ref<BlessTab>& getBlessTab() const { return blessTab_; }
    // The ship blessing slot tab (made with the window).
    const rt::Ref<AddtionTab>& getAddtionTab() const { return addtionTab_; }

private:
    rt::Ref<BlessTab> blessTab_;
    rt::Ref<AddtionTab> addtionTab_;
};

}  // namespace game::module::church
