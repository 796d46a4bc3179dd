/*
 * Opens one shared panel of fixed text lines. The title and window name are set in the
 * constructor, the lines afterwards in onCreated.
 */
#include "game/module/governor/PrerogativePanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"

namespace game::module::governor {

RT_DEFINE_CLASS(PrerogativePanel, "game.module.governor.PrerogativePanel") {}

using common::lang;

void PrerogativePanel::showPanel(const rt::Value& value) { open<PrerogativePanel>(value); }

PrerogativePanel::PrerogativePanel(Token)
    : InfoLinesPanel(lang(u"200904"), common::WindowName::GOVERNOR_PREOGATIVEPANEL, 599, 490, u"singlePanel2") {}

void PrerogativePanel::onCreated(Token) {
    // The ids run downwards because the first belongs to leve1 and the last to leve5.
    build(common::Constants::UIC_GOVERNOR(), u"prerogativePanel",
          {u"200935", u"200934", u"200933", u"200932", u"200931"});
}

}  // namespace game::module::governor
