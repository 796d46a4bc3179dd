/*
 * Draws one diamond-shaped grid cell and turns mouse events on it into item events. The
 * constructor lays a transparent touch area over a skin that takes no mouse input, and
 * addToStage() connects that area's listeners. Each new step then passes through dataChanged(),
 * which picks the event picture and sets the fog. The cell's geometry rests on one angle and a
 * side of 60, shared by the drawn area and the static size methods.
 */
#include "game/module/uncharted/UnchartedItem.h"

#include <cmath>
#include <numbers>

#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/utils/Initialization.h"
#include "game/vo/uncharted/UnchartedStepVO.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedItem, "game.module.uncharted.UnchartedItem") {
    c.var(u"unchartedItem", &UnchartedItem::unchartedItem)
        .var(u"unchartedClickArea", &UnchartedItem::unchartedClickArea)
        .constructible();
}

namespace {

// Half of 127 degrees in radians: 127 / 2 * pi / 180, about 1.108.
constexpr double kHalfAngle = 127 * std::numbers::pi / 360;

// Does nothing when the holder is no container, so a skin without event pictures is accepted.
void hideChildren(const rt::Ref<rt::DisplayObject>& holder) {
    const auto c = rt::as<rt::DisplayObjectContainer>(holder);
    if (!c) return;
    for (std::int32_t i = 0; i < c->numChildren(); ++i) c->getChildAt(i)->setVisible(false);
}

rt::Ref<rt::DisplayObject> child(const rt::Ref<rt::DisplayObject>& holder, const rt::String& name) {
    const auto c = rt::as<rt::DisplayObjectContainer>(holder);
    return c ? c->getChildByName(name) : nullptr;
}

}  // namespace

// About 53.7 here and 26.8 for the half height, so a cell is some 107.4 wide and 53.5 high.
double UnchartedItem::halfWidth() { return 60 * std::sin(kHalfAngle); }
double UnchartedItem::halfHeight() { return 60 * std::cos(kHalfAngle); }

UnchartedItem::UnchartedItem() {
    setItemWidth(64);
    setItemHeight(64);
    unchartedItem = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(u"uncharted.List.Item"));
    if (unchartedItem) {
        unchartedItem->setName(u"unchartedItem");
        addChild(unchartedItem);
        hideChildren(child(unchartedItem, u"event"));
        if (const auto skin = rt::as<rt::DisplayObjectContainer>(unchartedItem)) {
            skin->setMouseEnabled(false);
            skin->setMouseChildren(false);
        }
    }
    unchartedClickArea = rt::make<rt::Sprite>();
    unchartedClickArea->setName(u"unchartedClickArea");
    auto& g = *unchartedClickArea->graphics();
    const double w = halfWidth(), v = halfHeight();
    // The fill gives the area a shape the mouse can hit. Its corners run from the top (0, 0) to
    // the right (53.7, 26.8), the bottom (0, 53.5) and the left (-53.7, 26.8).
    g.beginFill(0xFFFFFF, 1);
    g.moveTo(0, 0);
    g.lineTo(w, v);
    g.lineTo(0, 2 * v);
    g.lineTo(-w, v);
    g.lineTo(0, 0);
    g.endFill();
    unchartedClickArea->setButtonMode(true);
    // Alpha 0 hides the area yet leaves it open to the mouse, which setVisible(false) would not.
    unchartedClickArea->setAlpha(0);
    addChild(unchartedClickArea);
    // Only the touch area reacts: the cell's square skin, wider than the diamond, would take the
    // taps meant for its neighbours' areas.
    setMouseEnabled(false);
}

void UnchartedItem::addToStage() {
    // Repeated calls connect nothing more, so one click gives one item event.
    if (_listening) return;
    _listening = true;
    _listeners.on(*unchartedClickArea, rt::MouseEvent::CLICK, this, &UnchartedItem::onClick);
    _listeners.on(*unchartedClickArea, rt::MouseEvent::MOUSE_OVER, this, &UnchartedItem::onOver);
    _listeners.on(*unchartedClickArea, rt::MouseEvent::MOUSE_OUT, this, &UnchartedItem::onOut);
}

using components::velmarComponents::events::ItemRendererEvent;

void UnchartedItem::onClick(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDER_CLICK); }
void UnchartedItem::onOver(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER); }
void UnchartedItem::onOut(rt::MouseEvent&) { dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT); }

void UnchartedItem::dataChanged() {
    const auto step = data().as<vo::uncharted::UnchartedStepVO>();
    if (!step) return;
    const auto events = child(unchartedItem, u"event");
    // Clears the picture of the step shown before, since the same cell can be given new data.
    hideChildren(events);
    using vo::uncharted::UnchartedStepVO;
    // The event's name is also the name of its picture in the skin; a name without a picture shows
    // nothing.
    if (!step->event.isEmpty() && step->event != UnchartedStepVO::EVENT_NONE && step->event != UnchartedStepVO::EVENT_BLOCK)
        if (const auto picture = child(events, step->event)) picture->setVisible(true);
    // isRun steers the fog alone; the picture above is chosen without it.
    if (const auto fog = child(unchartedItem, u"maskk")) fog->setAlpha(step->isRun ? 0 : 1);
}

}  // namespace game::module::uncharted
