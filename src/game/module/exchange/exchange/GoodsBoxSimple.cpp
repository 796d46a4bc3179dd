/*
 * Shows a goods item as a picture alone, loaded by the lower-cased "name" of whatever object
 * setData receives.
 */
#include "game/module/exchange/exchange/GoodsBoxSimple.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/components/GameLoader.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"

namespace game::module::exchange::exchange {

RT_DEFINE_CLASS(GoodsBoxSimple, "game.module.exchange.exchange.GoodsBoxSimple") { c.constructible(); }

GoodsBoxSimple::GoodsBoxSimple() {
    _loader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _loader->setName(u"loader");
    _skin = rt::as<rt::MovieClip>(utils::Initialization::getInstance(u"goodsbox2"));
    if (_skin) {
        _skin->setName(u"skin");
        utils::Initialization::init(rt::Ref<rt::Object>(_skin), this);
    }
    // Added after the skin, so that the picture is drawn above it.
    addChild(_loader);
    setScaleX(0.7);
    setScaleY(0.7);
}

void GoodsBoxSimple::setData(const rt::Value& value) {
    // Kept before the checks, so getData returns even a value that has no usable name; the picture
    // then stays as it was.
    _data = value;
    const auto object = value.as<rt::Object>();
    if (!object || !rt::hasProperty(*object, u"name")) return;
    const rt::Value name = rt::getProperty(*object, u"name");
    if (name.isNullish()) return;
    // Lower case makes the spelling irrelevant: "Silk" and "silk" lead to the same picture.
    _loader->loadElement(
        utils::ImgUrlUtil::getGoodPic(com::norrik::utils::MyStringUtils::getInstance()->toLowerCase(rt::toString(name))));
}

}  // namespace game::module::exchange::exchange
