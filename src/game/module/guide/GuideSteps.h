#pragma once
// What the sixteen feature guide steps (GuideMainTaskManager, GuideItemsManager, ...) share.
// Each is a closed singleton that takes the main model at init and reads everything else afresh
// at every question:
//
//   class GuideItemsManager : public rt::Object, public rt::Singleton<GuideItemsManager>,
//                             protected GuideSteps {
//       RT_CLASS(GuideItemsManager, rt::Object)
//   public:
//       explicit GuideItemsManager(Token) {}
//       void onCreated(Token) { init(); }     // _main
//       bool isGotoGuideItemsManager();       // the guide manager's chain asks it
//   };
//
// A question answers true when the step is its own (it pointed, hid the guide, or decided that
// nothing shows), false to let the chain go on. The double-guide flags remember in the player's
// store (module "doubleGuide", key "task_id" + task) that a two-stage task's first stage is done.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::guide {

class GuideSteps {
protected:
    // Takes the main model (MainModelLocator's main).
    void init();
    // Whether the main model is there (taken again when it came after the step was made); a
    // step does nothing without it.
    bool ready();

    // The guide manager's current target, or null.
    static rt::Ref<vo::guide::GuideTragetVO> target();
    // The UI manager hides the whole guide (nothing without one).
    static void hideGuide();
    // The arrow at p through the guide manager (no point shows nothing).
    static void arrowAt(const rt::Ref<rt::Point>& p, const rt::String& textID, std::uint32_t arrow = 3,
                        std::uint32_t arrowType = 2);

    // Whether a window is open.
    bool hasWindow() const;
    // The open window's own panel name ("" without a window).
    rt::String windowPanelName() const;
    // The open window's object (null without a window).
    rt::Ref<rt::Object> windowInstance() const;
    // The open window seen through a feature interface, or null.
    template <class I>
    rt::Ref<I> window() const {
        return rt::as<I>(windowInstance());
    }
    // The common start of a window step: false (and the guide hidden) without a target; false
    // without an open window or with a target whose tab is empty.
    bool windowStart() const;
    // The target's tab and the shown panel are both tab.
    bool onTab(const char16_t* tab) const;

    // The double-guide flag of a task: the stored flag (absent reads false; a store the runtime
    // refuses holds nothing) and its write.
    static bool readDoubleGuide(std::int32_t taskID);
    static void writeDoubleGuide(std::int32_t taskID, bool flag);

    rt::Ref<vo::main::MainVO> _main;
};

}  // namespace game::module::guide
