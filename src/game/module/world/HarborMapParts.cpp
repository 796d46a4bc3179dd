/*
 * Makes the picture and the marker of a harbour map from classes the layout names, and falls back
 * to empty objects, so the two makers return something to draw on. A marker leaves its maker with
 * a postName child, which the lookup and the title setter then work on.
 */
#include "game/module/world/HarborMapParts.h"

#include "game/common/Constants.h"
#include "game/ui/Layout.h"
#include "game/utils/Log.h"
#include "game/utils/Initialization.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace game::module::world {

namespace {

// An instance of the class the layout's entry names; null when it names none or none can be made.
template <class T>
rt::Ref<T> viewOf(const char16_t* entry) {
    const rt::String className = ui::Layout::of(common::Constants::UIC_MAIN_HARBOR(), entry).key(u"view");
    return utils::Initialization::instanceOf<T>(className);
}

}  // namespace

rt::Ref<rt::Sprite> worldMapView() {
    if (auto made = viewOf<rt::Sprite>(u"worldMap")) return made;
    return rt::make<rt::Sprite>();
}

rt::Ref<rt::MovieClip> harborPointView() {
    auto point = viewOf<rt::MovieClip>(u"harborPoint");
    if (!point) point = rt::make<rt::MovieClip>();
    if (!rt::as<rt::TextField>(point->getChildByName(u"postName"))) {
        auto name = rt::make<rt::TextField>();
        name->setName(u"postName");
        point->addChild(name);
    }
    return point;
}

rt::Ref<rt::TextField> postName(const rt::MovieClip& point) {
    return rt::as<rt::TextField>(point.getChildByName(u"postName"));
}

void showName(rt::TextField& name, const rt::String& title) {
    // A null title becomes the empty string, so the field doesn't go on showing an earlier
    // harbour's name.
    name.setText(title.isNull() ? rt::String::empty() : title);
    name.setVisible(true);
}

void UnplacedHarbours::note(const rt::Object* map, const char16_t* what, std::uint32_t id) {
    // insert reports true only for a new id, so a second note for harbour 7 logs nothing, even
    // with another text.
    if (_logged.insert(id).second) utils::Log::print(map, what, id);
}

}  // namespace game::module::world
