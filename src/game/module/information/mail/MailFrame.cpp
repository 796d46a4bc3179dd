/*
 * Builds a mail panel from its layout in two passes and slips a drawn box in between, so that the
 * box covers the background but not the texts and buttons.
 */
#include "game/module/information/mail/MailFrame.h"

#include "game/common/Constants.h"
#include "game/ui/Layout.h"
#include "rt/Graphics.h"
#include "rt/Sprite.h"

namespace game::module::information::mail {

namespace {

rt::Ref<rt::Sprite> bodyFrame() {
    auto frame = rt::make<rt::Sprite>();
    frame->graphics()->lineStyle(1, 0x663300, 1);
    frame->graphics()->beginFill(0xFFFFFF, 1);
    frame->graphics()->drawRect(0, 0, 420, 210);
    frame->graphics()->endFill();
    // The box is drawn from 0, 0 and then moved, so it covers 40 to 460 across and 93 to 303 down.
    frame->setX(40);
    frame->setY(93);
    return frame;
}

}  // namespace

ui::Layout buildOverBodyFrame(rt::Object& receiver, rt::Sprite& panel, const rt::String& path) {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_INFORMATION(), path);
    config.build(panel, receiver, {Layout::Kind::DisplayObject});
    // Children added later lie on top, so this must stay between the two passes; after them, the
    // white fill would hide the texts. The passes name different kinds, so no element is built
    // twice.
    panel.addChild(bodyFrame());
    config.build(panel, receiver, {Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    return config;
}

}  // namespace game::module::information::mail
