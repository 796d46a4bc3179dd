#pragma once
// The new-player guide's steps of the first-sailing task (task 10) in the discovery scene. The
// task has two stages, remembered in the player's store (the double-guide flag of task 10):
//
//   first stage (flag false): the target is the discovery scene ("4"); with discovered harbours
//     the discovery scene points at its discover button itself, and the treasure map window at
//     its first map ("040260");
//   second stage (flag true, after the first successful discovery sail with a guide target,
//     checkTask): the target's scene is read as the sailing scene ("5", written on the guide
//     manager's target) and GuideNavigateManager takes the step.
//
// hideDiscoverGuide (the discovery scene opened a treasure map or its scopes changed) hides the
// guide only on the discovery scene's own step; guideScene shows the guide's arrow at a point.
#include <cstdint>

#include "game/module/guide/GuideSteps.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideDiscoverManager : public rt::Object, public rt::Singleton<GuideDiscoverManager>,
                             protected GuideSteps {
    RT_CLASS(GuideDiscoverManager, rt::Object)
public:
    explicit GuideDiscoverManager(Token) {}
    void onCreated(Token) { init(); }

    // The first stage's flag in the player's store (absent: false); written true only by checkTask.
    void write(bool flag);
    bool read();
    // After a successful discovery sail made under taskID: the first stage is done when that was
    // the first-sailing task and the guide has a target.
    void checkTask(std::int32_t taskID);

    // Whether the discovery step (or, in the second stage, the sailing step) is the guide's step.
    bool isGotoGuideDiscoverManager();

    // Hides the guide when there is no target or the discovery scene's own step is shown (the
    // scene with no window, a target of scene "4" and no tab); otherwise leaves it.
    // (The achievement and church steps' operations of that name come here.)
    void hideDiscoverGuide();

    // The guide's arrow (direction 3, the vertical arrow, "040201") at the point p, its
    // coordinates as whole numbers; nothing for no point.
    void guideScene(const rt::Ref<rt::Point>& p);

private:
    // The discovery scene with no window, a target of scene "4" and no tab.
    bool onDiscoverScene() const;
};

}  // namespace game::module::guide
