#pragma once
// The body frame the mail panels (MailInfo, ReplyMail) draw under their texts: a white 420 x 210
// box with a brown line at (40, 93), between the layout's display objects and its texts and
// buttons.
#include "rt/String.h"

namespace rt {
class Object;
class Sprite;
}  // namespace rt
namespace game::ui {
class Layout;
}

namespace game::module::information::mail {

// Builds the layout element at path of Information.xml into panel (the receiver of its fields) with
// the frame between its display objects and the rest; the layout, for the panel's own parts.
ui::Layout buildOverBodyFrame(rt::Object& receiver, rt::Sprite& panel, const rt::String& path);

}  // namespace game::module::information::mail
