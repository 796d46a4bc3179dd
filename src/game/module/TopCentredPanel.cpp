#include "game/module/TopCentredPanel.h"

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "rt/DynObject.h"

namespace game::module {

using common::CommonNew;

RT_DEFINE_CLASS(TopCentredPanel, "game.module.TopCentredPanel") {}

void TopCentredPanel::setValue(const rt::Value& value) {
    rt::Ref<rt::DynObject> v = value.as<rt::DynObject>();
    if (!v) v = rt::make<rt::DynObject>();
    v->set(u"setX", (CommonNew::gameStageWidth() - width()) / 2);
    v->set(u"setY", TOP);
    initPositionResize();
    SinglePanel1::setValue(rt::Value(v));
}

void TopCentredPanel::initPositionResize() {
    // The application build's stage is too low for a panel TOP px down: there it is fitted and
    // centred as the base fits every panel.
    if (common::AppConfig::isApp()) {
        SinglePanel1::initPositionResize();
        return;
    }
    setX((CommonNew::gameStageWidth() - width()) / 2);
    setY(TOP);
}

void TopCentredPanel::centreOnce() { initPositionResize(); }

void TopCentredPanel::followResize() {
    initPositionResize();
    if (const auto& dispatcher = CommonNew::commonEventDispatcher())
        _resizeListeners.on(*dispatcher, CommonNew::GAME_STAGE_RESIZE, this, &TopCentredPanel::onResize);
}

void TopCentredPanel::onResize(rt::Event&) { initPositionResize(); }

}  // namespace game::module
