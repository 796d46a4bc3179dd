#pragma once
// The touch feedback: one ClickMc clip (ui.view.ClickMc of the launcher's library, 15 frames,
// resting on its last) that runs again from frame 1 at every touch-down on the stage, at the
// touched point. It takes no touches itself.
//
// The touch-down listener sits on the clip's stage in the capture phase with priority 100, so
// it runs before any handler of the touch, also for elements that stop the event (a touch on the
// bare stage, which no capture listener sees, is taken at the stage itself). It is there
// while the clip is on the stage (added when the clip arrives, removed when it leaves) and goes
// with the manager. A second addClickMc moves the one clip to the new parent.
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::app {

class ClickManager : public rt::EventDispatcher, public rt::Singleton<ClickManager> {
    RT_CLASS(ClickManager, rt::EventDispatcher)
public:
    static constexpr const char16_t* CLICK_MC = u"ui.view.ClickMc";
    static constexpr int PRIORITY = 100;

    explicit ClickManager(Token);
    ~ClickManager() override;

    // Makes the clip (once), puts it into parent at its resting frame and listens for touches.
    // Without a ClickMc symbol (logged) there is no feedback.
    void addClickMc(const rt::Ref<rt::DisplayObjectContainer>& parent);
    // Puts the clip on top of value's children.
    void addChild(const rt::Ref<rt::DisplayObjectContainer>& value);

    const rt::Ref<rt::MovieClip>& clickMc() const { return _clickMc; }

private:
    void onClicK(rt::MouseEvent& e);
    void onStageTouch(rt::MouseEvent& e);
    void onClipAdded(rt::Event& e);
    void onClipRemoved(rt::Event& e);
    void listenOnStage();

    rt::Ref<rt::MovieClip> _clickMc;
    rt::Connections stageListeners_;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app
