/*
 * Turns style entries, held as dynamic values, into the display parts of windows and panels. Class
 * names taken from a style go through utils::Initialization::getInstance and then a cast, and a
 * null result is handled per part: skin hands it on, closeButton and title throw. The readers
 * number and key accept a style that is no object, which lets drawBackground read its whole entry
 * without checks of its own. No state is kept between calls.
 */
#include "game/module/WindowParts.h"

#include "assets/Symbols.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/InteractiveObject.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "rt/kit/BitmapGrid9Util.h"

namespace game::module {

rt::Ref<rt::DisplayObject> WindowParts::skin(const rt::Value& className) {
    // A falsy class name, such as undefined from an absent style key, ends here without a lookup.
    if (!rt::toBoolean(className)) return nullptr;
    return rt::as<rt::DisplayObject>(utils::Initialization::getInstance(rt::toString(className)));
}

rt::Ref<rt::DisplayObject> WindowParts::appCloseSkin() {
    const auto& config = common::CommonNew::config();
    const rt::Value style = config ? config->getStyle(u"appSingleWindow") : rt::Value();
    return skin(rt::getProperty(rt::getProperty(style, u"closeBtn"), u"view"));
}

rt::Ref<rt::InteractiveObject> WindowParts::closeButton(const rt::String& styleName, const rt::Value& closeBtn) {
    auto entry = closeBtn.as<rt::DynObject>();
    auto button = rt::as<rt::InteractiveObject>(skin(entry ? entry->get(u"view") : rt::undefined));
    // This also covers a missing entry: skin then got undefined and gave null. The entry->get
    // below therefore runs only with an entry present.
    if (!button) throw rt::Error(u"the style " + styleName + u" names no close button skin at closeBtn.view");
    button->setName(u"closeBtn");
    utils::Initialization::initObject(button, entry->get(u"property"));
    return button;
}

rt::Ref<rt::InteractiveObject> WindowParts::appCloseButton(double pX, double pY, rt::DisplayObjectContainer& obj,
                                                           std::function<void(rt::Event&)> handler) {
    if (auto button = common::AppManager::getInstance()->initAppCloseHandler(pX, pY, obj, std::move(handler)))
        return button;
    return rt::as<rt::InteractiveObject>(ui::Layout::standInFor(rt::InteractiveObject::staticClassInfo(), u"closeBtn"));
}

rt::Ref<rt::MovieClip> WindowParts::title(const rt::String& className, const rt::String& textName,
                                          const rt::String& text) {
    auto plate = rt::as<rt::MovieClip>(utils::Initialization::getInstance(className));
    if (!plate) throw rt::Error(u"no title plate " + className);
    // Only the plate is required at this point. One without a child named textName is returned as
    // it is, with no text set.
    if (auto field = assets::Symbols::child<rt::TextField>(plate, textName)) {
        field->setText(text);
        field->setSelectable(false);
    }
    return plate;
}

double WindowParts::number(const rt::Value& object, const char16_t* key) {
    auto entry = object.as<rt::DynObject>();
    return entry ? rt::toNumber(entry->get(key)) : 0;
}

rt::Value WindowParts::key(const rt::Value& style, const char16_t* key) {
    auto entry = style.as<rt::DynObject>();
    return entry ? entry->get(key) : rt::undefined;
}

void WindowParts::drawBackground(rt::Graphics& graphics, const rt::Value& background, double w, double h) {
    const rt::Value data = key(background, u"data");
    auto bitmap = rt::toBoolean(data) ? rt::as<rt::BitmapData>(utils::Initialization::getInstance(rt::toString(data)))
                                      : nullptr;
    if (!bitmap) return;
    // The first rectangle is the centre cut in the bitmap's own pixels, the second the target size
    // from the origin. A background without an x, y, w or h still gets here; only missing data
    // stops the drawing.
    rt::kit::BitmapGrid9Util::renderGrid9Shape(
        graphics, bitmap,
        rt::Rectangle(number(background, u"x"), number(background, u"y"), number(background, u"w"),
                      number(background, u"h")),
        rt::Rectangle(0, 0, w, h));
}

}  // namespace game::module
