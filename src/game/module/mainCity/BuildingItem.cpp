#include "game/module/mainCity/BuildingItem.h"

#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "rt/XML.h"

namespace game::module::mainCity {

RT_DEFINE_CLASS(BuildingItem, "game.module.mainCity.BuildingItem") {}

BuildingItem::BuildingItem(const rt::Ref<rt::XML>& node) {
    if (!node) return;
    setName(node->attribute(u"name"));
    try {
        utils::Initialization::initJsonString(*this, node->attribute(u"property"));
    } catch (const std::exception& e) {
        utils::Log::print(u"BuildingItem", u"property of building", name(), rt::String::fromUtf8(e.what()));
    }
    const rt::String viewClass = node->attribute(u"view");
    if (viewClass.isEmpty()) return;
    view = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(viewClass));
    if (!view) return;
    view->setName(u"view");
    addChild(view);
}

}  // namespace game::module::mainCity
