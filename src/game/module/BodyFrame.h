#pragma once
// The body frame the writing and reading panels draw under their texts (MailInfo, ReplyMail,
// ApplyGuild, CreateGuild): a white 420 x 210 box with a brown line at (40, 93), between the
// layout's display objects and its texts and buttons.
#include "game/Forward.h"
#include "rt/Forward.h"
#include "rt/String.h"
#include "rt/XML.h"

namespace game::module {

// Builds the layout element at path of document into container (the receiver holding its fields)
// with the frame between its display objects and the rest; the layout, for the panel's own parts.
ui::Layout buildOverBodyFrame(const rt::Ref<rt::XML>& document, const rt::String& path,
                              rt::DisplayObjectContainer& container, rt::Object& receiver);

}  // namespace game::module
