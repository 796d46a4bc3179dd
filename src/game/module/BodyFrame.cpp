/*
 * Builds a layout in two passes so that the white box falls between them in the child order, above
 * the display objects and below the texts and buttons.
 */
#include "game/module/BodyFrame.h"

#include "game/ui/Layout.h"
#include "rt/Graphics.h"
#include "rt/Sprite.h"

namespace game::module {

namespace {

rt::Ref<rt::Sprite> bodyFrame() {
    auto frame = rt::make<rt::Sprite>();
    frame->graphics()->lineStyle(1, 0x663300, 1);
    frame->graphics()->beginFill(0xFFFFFF, 1);
    frame->graphics()->drawRect(0, 0, 420, 210);
    frame->graphics()->endFill();
    frame->setX(40);
    frame->setY(93);
    return frame;
}

}  // namespace

ui::Layout buildOverBodyFrame(const rt::Ref<rt::XML>& document, const rt::String& path,
                              rt::DisplayObjectContainer& container, rt::Object& receiver) {
    using ui::Layout;
    const auto config = Layout::of(document, path);
    config.build(container, receiver, {Layout::Kind::DisplayObject});
    container.addChild(bodyFrame());
    // Added after the frame to be drawn over it; its opaque fill would otherwise hide them between
    // x 40 and 460, y 93 and 303.
    config.build(container, receiver, {Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    return config;
}

}  // namespace game::module
