/*
 * Reads layout attributes and makes the parts that the result views share, without keeping any
 * state. jsonOf is the base of the reading half: dressFrom and drawGrid9 go through it, so an
 * empty or broken attribute becomes a skipped step and not an error. The other functions make one
 * part each, name it and return it.
 */
#include "game/module/gameUI/result/ResultLayout.h"

#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/utils/MyJson.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/kit/BitmapGrid9Util.h"

namespace game::module::gameUI::result {

rt::Value jsonOf(const rt::String& text) {
    if (text.isEmpty()) return rt::null;
    try {
        rt::Value v = utils::MyJson::parse(text);
        // Text that decodes to something other than an object, such as 12, also gives null, so
        // callers have one case to test.
        return v.as<rt::DynObject>() ? v : rt::Value(rt::null);
    } catch (const rt::Error&) {
        return rt::null;
    }
}

void dressFrom(rt::Object& target, const rt::String& text) {
    // On null the target keeps what it had, which on a reused field is the result of the fill
    // before.
    if (rt::Value v = jsonOf(text); !v.isNullish()) utils::Initialization::initObject(target, v);
}

void drawGrid9(rt::Sprite& layer, const ui::Layout& bg, double w, double h) {
    // Cleared before the bitmap is looked up, so an old background goes even when there is no new
    // one.
    layer.graphics()->clear();
    const rt::String data = bg.key(u"data");
    auto skin = utils::Initialization::instanceOf<rt::BitmapData>(data);
    if (!skin) return;
    auto inner = jsonOf(bg.property()).as<rt::DynObject>();
    rt::Rectangle grid;
    // The rectangle marks the part that stretches: with 5, 5, 10, 10 in a 20 x 20 bitmap, the
    // borders stay 5 wide and a 200 x 50 target gets a middle of 190 x 40.
    if (inner) grid = rt::Rectangle(inner->getNumber(u"x"), inner->getNumber(u"y"), inner->getNumber(u"w"), inner->getNumber(u"h"));
    rt::kit::BitmapGrid9Util::renderGrid9Shape(*layer.graphics(), skin, grid, rt::Rectangle(0, 0, w, h));
}

rt::Ref<display::GameTextField> newField(const char16_t* name) {
    auto field = rt::make<display::GameTextField>(0, false, false, u"left");
    field->setName(name);
    field->setTextType(u"htmlText");
    field->ellipsis = false;
    return field;
}

rt::Ref<rt::Sprite> addLayer(rt::DisplayObjectContainer& parent, const char16_t* name) {
    auto layer = rt::make<rt::Sprite>();
    layer->setName(name);
    // Later children lie on top, so the order of the calls sets the stacking.
    parent.addChild(layer);
    return layer;
}

rt::Ref<rt::MovieClip> addIconBg(rt::DisplayObjectContainer& parent, double x, double y) {
    auto icon = rt::make<rt::MovieClip>();
    icon->setName(u"iconBg");
    icon->setX(x);
    icon->setY(y);
    parent.addChild(icon);
    return icon;
}

rt::Ref<rt::SimpleButton> addCloseBtn(rt::Sprite& layer) {
    auto button = rt::as<rt::SimpleButton>(utils::Initialization::getInstance(u"UI.Btn.closbtn11"));
    // Callers must test the result before they attach a listener, as ResultNoticeTip does.
    if (!button) return nullptr;
    button->setName(u"closeBtn");
    button->setX(185);
    button->setY(9);
    layer.addChild(button);
    return button;
}

}  // namespace game::module::gameUI::result
