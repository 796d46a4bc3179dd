#include "game/module/WindowParts.h"

#include "assets/Symbols.h"
#include "game/utils/Initialization.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/InteractiveObject.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"

namespace game::module {

rt::Ref<rt::DisplayObject> WindowParts::skin(const rt::Value& className) {
    if (!rt::toBoolean(className)) return nullptr;
    return rt::as<rt::DisplayObject>(utils::Initialization::getInstance(rt::toString(className)));
}

rt::Ref<rt::InteractiveObject> WindowParts::closeButton(const rt::String& styleName, const rt::Value& closeBtn) {
    auto entry = closeBtn.as<rt::DynObject>();
    auto button = rt::as<rt::InteractiveObject>(skin(entry ? entry->get(u"view") : rt::undefined));
    if (!button) throw rt::Error(u"the style " + styleName + u" names no close button skin at closeBtn.view");
    button->setName(u"closeBtn");
    utils::Initialization::initObject(button, entry->get(u"property"));
    return button;
}

rt::Ref<rt::MovieClip> WindowParts::title(const rt::String& className, const rt::String& textName,
                                          const rt::String& text) {
    auto plate = rt::as<rt::MovieClip>(utils::Initialization::getInstance(className));
    if (!plate) throw rt::Error(u"no title plate " + className);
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

}  // namespace game::module
