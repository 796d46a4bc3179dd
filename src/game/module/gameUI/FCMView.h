#pragma once
// The anti-addiction form: the player's legal name and identity-card number, sent as they are
// typed with "login/idcard" (LoginFCMEvent on "main"); submitting closes the form, and whether the
// state still asks for the form is the next "addicted" state's matter (the fatigue indicator). On
// the platform "baidu" the platform's own real-name page opens instead (Config::realNameUrl, only
// an http or https address; anything else is logged and ignored). The inputs are emptied at every
// opening and on every close; their values are never logged or kept elsewhere. Built from the
// element "fcmWindow" of the "GameUI" document (the boxes "truename" and "idcard", each with its
// input "inputTxet", and "submitBtn").
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI {

class FCMView : public SinglePanel1, public rt::Singleton<FCMView> {
    RT_CLASS(FCMView, SinglePanel1)
public:
    explicit FCMView(Token);
    void onCreated(Token);

    // Opens the form with value (made and centred on the first call), or the platform's page.
    static void showPanel(const rt::Value& value = rt::null);
    // Takes the form off the screen when it is shown.
    static void close();

    void setValue(const rt::Value& value = rt::null) override { SinglePanel1::setValue(value); }

    rt::Ref<rt::DisplayObject> truename, idcard;
    rt::Ref<rt::TextField> truenameText, idcardText;
    rt::Ref<components::Button> submitBtn;

protected:
    void startup() override;
    void reset() override;

private:
    void clear();
    void submitClick(rt::MouseEvent& e);

    rt::Connections _clicks;  // last: goes first
};

}  // namespace game::module::gameUI
