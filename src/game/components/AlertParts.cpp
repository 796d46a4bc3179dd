/*
 * Builds the pieces of a message box from a style object and carries the box's answer to the
 * caller's handler. Style entries are read through key, so a missing entry and a falsy one look
 * the same to the helpers. Two pairs depend on each other: dragWith finds the strip that
 * addBackdropAndBackground added by its name, and clickedDetail reads back the code that
 * fillButtons stored in each button. The functions keep no state of their own between calls.
 */
#include "game/components/AlertParts.h"

#include <cmath>

#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/components/Button.h"
#include "game/components/ModalTransparency.h"
#include "game/display/GameTextField.h"
#include "game/ui/DragHitArea.h"
#include "game/events/core/CloseEvent.h"
#include "game/utils/Initialization.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Sprite.h"

namespace game::components::alertParts {

using common::CommonNew;

// Overwrites the four texts, so a label assigned through NO, YES, CANCEL or OK is lost here.
void ButtonLabels::load() {
    no = common::lang(u"010304");
    yes = common::lang(u"010303");
    cancel = common::lang(u"010302");
    ok = common::lang(u"010301");
}

// A style that is not an object gives undefined instead of failing, so lookups can be nested, as
// closeButton does with the view inside closeBtn.
rt::Value key(const rt::Value& style, const char16_t* name) {
    auto s = style.as<rt::DynObject>();
    if (!s) return rt::undefined;
    rt::Value v = s->get(name);
    return rt::toBoolean(v) ? v : rt::Value(rt::undefined);
}

rt::Value style(const rt::String& name, const char16_t* owner) {
    rt::Value s = CommonNew::config()->getStyle(name);
    if (!s.as<rt::DynObject>())
        throw rt::Error(rt::String(owner) + u": the layout configuration has no style \"" + name + u"\"");
    return s;
}

// Takes a display object as it is, wraps bitmap data, and falls back to an empty sprite, so
// callers can measure and name the result without a null check.
rt::Ref<rt::DisplayObject> background(const rt::Value& style) {
    rt::String name = rt::toString(key(style, u"background"));
    rt::Ref<rt::Object> made = name.isEmpty() ? nullptr : utils::Initialization::getInstance(name);
    rt::Ref<rt::DisplayObject> bg = rt::as<rt::DisplayObject>(made);
    if (!bg) {
        if (auto data = rt::as<rt::BitmapData>(made)) bg = rt::make<rt::Bitmap>(data);
    }
    if (!bg) bg = rt::make<rt::Sprite>();
    bg->setName(u"bg");
    return bg;
}

rt::Ref<rt::DisplayObject> addBackdropAndBackground(rt::Sprite& alert, const rt::Value& style,
                                                    const rt::Ref<ModalTransparency>& backdrop) {
    backdrop->setName(u"transparency");
    // Added before the background so that it lies beneath it.
    alert.addChild(backdrop);
    auto bg = background(style);
    alert.addChild(bg);
    auto drag = rt::make<ui::DragHitArea>();
    drag->setName(u"dragArea");
    drag->setWidth(bg->width());
    drag->setHeight(rt::toNumber(key(style, u"DragAreaHeight")));
    // A Bitmap background cannot hold children, so it gets no strip, and dragWith then does
    // nothing.
    if (auto container = rt::as<rt::DisplayObjectContainer>(bg)) container->addChild(drag);
    return bg;
}

void dragWith(const rt::Ref<rt::DisplayObject>& bg, const rt::Ref<rt::Sprite>& target) {
    auto container = rt::as<rt::DisplayObjectContainer>(bg);
    if (auto drag = container ? rt::as<ui::DragHitArea>(container->getChildByName(u"dragArea")) : nullptr)
        drag->setTarget(target);
}

rt::Ref<display::GameTextField> messageField(const rt::Value& style) {
    auto field = rt::make<display::GameTextField>(0, false, false, u"none");
    field->setName(u"text");
    utils::Initialization::initObject(field, key(style, u"text"));
    return field;
}

// Sets the text twice: first bare, to count the lines it takes in the field, then with its
// padding. Two lines get two breaks in front, three get one, and five are left as they are.
void setMessage(display::GameTextField& field, const rt::String& text, bool fourLinesPadded) {
    field.setHtmlText(text);
    const std::int32_t lines = field.numLines();
    rt::String shown = text;
    if (lines == 1 || lines == 2) {
        shown = u"\n\n" + text;
    } else if (lines == 3 || (lines == 4 && fourLinesPadded)) {
        shown = u"\n" + text;
    }
    field.setHtmlText(shown);
}

rt::Ref<rt::DisplayObject> closeButton(const rt::Value& style) {
    rt::Value close = key(style, u"closeBtn");
    rt::String view = rt::toString(key(close, u"view"));
    if (view.isEmpty()) return nullptr;
    auto btn = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(view));
    if (!btn) return nullptr;
    utils::Initialization::initObject(btn, key(close, u"property"));
    btn->setName(u"closeBtn");
    return btn;
}

// Positions run on from the real button widths and are cut to whole numbers. With a spacing of 20
// and buttons 80 and 60 wide, x is 0 for the first, 100 for the second and would be 180 for a
// third.
void fillButtons(rt::Sprite& row, const std::vector<rt::String>& flags, const rt::Value& style,
                 const rt::String& okLabel, const std::function<void(Button&)>& connect) {
    row.removeChildren();
    const double spacing = rt::toNumber(key(style, u"btnSpacing"));
    const rt::Value okStyle = CommonNew::config()->getStyle(rt::toString(key(style, u"okBtnStyle")));
    const rt::Value otherStyle = CommonNew::config()->getStyle(rt::toString(key(style, u"defaultBtnStyle")));
    double x = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const rt::String& code = flags[i];
        auto btn = rt::make<Button>(code == okLabel ? okStyle : otherStyle, code);
        btn->setName(u"btn" + rt::numberToString(static_cast<double>(i)));
        btn->detail = rt::Value(code);
        btn->setX(x);
        row.addChild(btn);
        connect(*btn);
        x = std::trunc(x + btn->width() + spacing);
    }
}

// Measures the background, not the alert, whose own bounds take in its other children too. On a
// stage 1000 wide a background of 400 puts x at 300.
void centre(const rt::Ref<rt::Sprite>& alert, const rt::DisplayObject& bg) {
    alert->setX((CommonNew::gameStageWidth() - bg.width()) / 2);
    alert->setY((CommonNew::gameStageHeight() - bg.height()) / 2);
    common::AppManager::getInstance()->initAppSinglePanel(alert, static_cast<std::uint32_t>(bg.width()),
                                                          static_cast<std::uint32_t>(bg.height()), false);
}

// The event lives on the stack for this one call, so a handler must not keep a reference to it.
void answer(CloseHandler handler, const rt::Value& detail) {
    if (!handler) return;
    events::core::CloseEvent e(events::core::CloseEvent::CLOSE, detail);
    handler(e);
}

// Uses the current target, the object the listener was added to, because the target itself may be
// a child inside the button.
rt::Value clickedDetail(const rt::Event& e) {
    auto* btn = e.currentTargetAs<Button>();
    return btn ? btn->detail : rt::Value(rt::null);
}

// In a row of two, indexes 0 and 1 give a code, while -1 and 2 give null; Enter then still calls
// the handler, with a null detail.
rt::Value defaultDetail(const std::vector<rt::String>& flags, std::int32_t index) {
    const bool inRow = index >= 0 && static_cast<std::size_t>(index) < flags.size();
    return inRow ? rt::Value(flags[static_cast<std::size_t>(index)]) : rt::Value(rt::null);
}

}  // namespace game::components::alertParts
