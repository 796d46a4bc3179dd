/*
 * Assembles the shared body of the story tips: a back, the text lines from the layout, and a place
 * on the view-3 layer.
 */
#include "game/module/story/StoryItemTip.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"

namespace game::module::story {

RT_DEFINE_CLASS(StoryItemTip, "game.module.story.StoryItemTip") {
    c.var(u"nameText", &StoryItemTip::nameText)
        .var(u"infoText", &StoryItemTip::infoText)
        .var(u"woringText", &StoryItemTip::woringText);
}

void StoryItemTip::buildTip() {
    // The back goes in first so that the text lines added after it lie on top.
    _bg = TipBg::addTo(*this);
    ui::Layout::of(common::Constants::UIC_STORY(), u"storyItemTooltip").build(*this, *this, {ui::Layout::Kind::Text});
    common::Common::ui()->addToView3Layer(self<StoryItemTip>());
}

}  // namespace game::module::story
