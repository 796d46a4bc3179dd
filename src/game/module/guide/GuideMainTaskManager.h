#pragma once
// The new-player guide's steps in the task window, asked first of the feature guide steps: the
// main tab's hand-in button ("040235") once the task can be handed in, and the profession tab,
// where the guide waits on the accept button (the tab points itself) and goes once the
// selected profession task is accepted (a free one; a paid one leaves the guide waiting).
#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideMainTaskManager : public rt::Object, public rt::Singleton<GuideMainTaskManager>,
                             protected GuideSteps {
    RT_CLASS(GuideMainTaskManager, rt::Object)
public:
    explicit GuideMainTaskManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the task window's step is the guide's step (then it has pointed or hidden it).
    bool isGotoGuideMainTaskManager();
    // Hides the guide when its target is the main tab (or it has none).
    void guideMainTaskHide();
    // The profession tab accepted a task: hides the guide when its target is the profession tab
    // (or it has none).
    void hideGuideProfessionAccept();

private:
    // The task window's selected profession task is accepted and free.
    bool selectedTaskAccepted() const;
};

}  // namespace game::module::guide
