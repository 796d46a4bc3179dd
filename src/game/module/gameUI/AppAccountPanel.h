#pragma once
// The base of the two account dialogs of the app's HUD (AppChangeIdPanel, AppGoToWebGamePanel):
// a modal SinglePanel1 titled "040167" of the style "singlePanel2", its display name its panel
// name, laid out from its GameUI.xml element (the information text infoText, a TextLink placed
// by infoText/property, and the buttons of the element's button entries, which each dialog
// builds into its own fields in its constructor; cancelBtn closes).
//
// The information text is a language text of "{0}" user name, "{1}" region, "{2}" server and
// "{3}" e-mail, read from the launcher's store "selectedBigArea" and CommonNew at every
// setValue; the whole is one "#" link, its own links ("passkey", "webGame", "email") come from
// the language table. The outside values are escaped before they go in, so a name with markup
// shows as text and adds no link; a store without a region or server shows empty names.
//
// A link closes the dialog at once, then: "passkey" posts "repassword" and "email" "bindEmail"
// on "AppMain", "webGame" opens the chosen region's home page in "_blank" (an http or https
// address only; anything else is logged and nothing opens), "#" does nothing more. Any other
// link key is ignored. The listeners live from startup to reset; reset empties the text.
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/ui/Layout.h"
#include "rt/Forward.h"

namespace game::module::gameUI {

class AppAccountPanel : public SinglePanel1 {
    RT_CLASS(AppAccountPanel, SinglePanel1)
public:

    // Refills the information text after the base has shown the dialog.
    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<components::TextLink> infoText;
    rt::Ref<components::Button> cancelBtn;

    // The tag of the class operation show(): AppChangeIdPanel::show() opens the one dialog,
    // while the view's own virtual show() (the base's) stays as it is.
    struct ClassCall {};

protected:
    AppAccountPanel(const rt::String& panelName, double width, double height, const rt::String& layoutName);

    // The information text's HTML.
    virtual rt::String infoHtml() const = 0;
    // The account's e-mail as it goes into the text (escaped), or the language text "040314"
    // (a link to bind one) when there is none.
    static rt::String emailText();
    // The whole information text of a template with the e-mail text given.
    static rt::String composeInfo(const rt::String& templateId, const rt::String& email);

    void startup() override;
    void reset() override;
    // The dialog's element; the subclass builds its buttons (layout.build(*this, *this,
    // {ui::Layout::Kind::Button})), so they land in the fields of the whole class.
    ui::Layout layout;
    rt::Connections _dialogListeners;

private:
    void cancelBtnClickHandler(rt::MouseEvent& e);
    void doTextLink(rt::TextEvent& e);
};

}  // namespace game::module::gameUI
