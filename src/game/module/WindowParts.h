#pragma once
// The frame parts the window and panel bases make from their styles: an optional skin by class
// name, the required close button (closeBtn.view with closeBtn.property) and the required title
// plate with its text field. A required part that cannot be made is an rt::Error naming the
// style and the key (or the class).
#include <functional>

#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Value.h"

namespace game::module {

class WindowParts {
public:
    // A display object of the class named by className (a truthy value), or null.
    static rt::Ref<rt::DisplayObject> skin(const rt::Value& className);
    // The skin of the app's single-window close button (the "appSingleWindow" style's
    // closeBtn.view, no property applied), or null when the style names none.
    static rt::Ref<rt::DisplayObject> appCloseSkin();
    // The close button of closeBtn {view, property}, named "closeBtn".
    static rt::Ref<rt::InteractiveObject> closeButton(const rt::String& styleName, const rt::Value& closeBtn);
    // The application build's close button of a tip or box: AppManager::initAppCloseHandler's (in
    // obj at (pX, pY), hidden, its clicks to handler). The web build has none: there it is an
    // invisible stand-in on no layer (ui::Layout::standInFor), which nothing shows or presses, so
    // the view places, shows and hides its close button alike in both builds.
    static rt::Ref<rt::InteractiveObject> appCloseButton(double pX, double pY, rt::DisplayObjectContainer& obj,
                                                         std::function<void(rt::Event&)> handler);
    // The title plate of className whose text field textName shows text, not selectable.
    static rt::Ref<rt::MovieClip> title(const rt::String& className, const rt::String& textName, const rt::String& text);
    // The style's number at key (0 when absent).
    static double number(const rt::Value& object, const char16_t* key);
    // The style's value at key (undefined when the style is no object).
    static rt::Value key(const rt::Value& style, const char16_t* key);
    // The bitmap of background.data drawn grid-9 scaled to w x h into graphics, cut by the
    // centre rectangle background.x/y/w/h; nothing without that bitmap.
    static void drawBackground(rt::Graphics& graphics, const rt::Value& background, double w, double h);
};

}  // namespace game::module
