#pragma once
// The launcher's alert: the one message the start-up road gives the player at a dead end, and
// the panel the native alert request ("send_alert") is shown on. A panel named "launcherAlert"
// on top of the stage with the text fields "title" and "message" and one or two buttons
// "button1" and "button2" (sprites with a "label" field), pressable through the input driver:
//
//   stage->input().clickOn(u"launcherAlert.button1");
//
// Pressing a button takes the panel off the stage and then calls that button's callback (which
// may show the panel again). show() while shown replaces the texts and buttons. Each show
// counts once in shows().
#include <functional>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::app {

class AppLauncherAlert : public rt::Sprite {
    RT_CLASS(AppLauncherAlert, rt::Sprite)
public:
    static constexpr const char16_t* NAME = u"launcherAlert";
    static constexpr double WIDTH = 480;
    static constexpr double HEIGHT = 220;

    struct Button {
        rt::String label;
        std::function<void()> callback;
    };

    AppLauncherAlert();

    // Puts the panel on top of the stage (centred) with these texts; a button with an empty
    // label is left out.
    void show(const rt::String& title, const rt::String& message, Button button1, Button button2 = {});
    // A dead end of the start-up road: title "Start-up", "Retry" runs retry, "Quit" runs
    // beforeQuit (when given) and ends the client with exit code 1.
    void showDeadEnd(const rt::String& message, std::function<void()> retry, std::function<void()> beforeQuit = {});
    // Takes the panel off the stage; no callback runs.
    void close();

    bool showing() const;
    rt::String title() const;
    rt::String message() const;
    int shows() const { return shows_; }

private:
    rt::Ref<rt::Sprite> makeButton(const rt::String& name, const rt::String& label);
    void press(int which);

    rt::Ref<rt::TextField> _title;
    rt::Ref<rt::TextField> _message;
    rt::Ref<rt::Sprite> _button1;
    rt::Ref<rt::Sprite> _button2;
    Button b1_, b2_;
    int shows_ = 0;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app
