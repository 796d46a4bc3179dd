/*
 * Fills the tip of one story and sizes its background to match. The creation hook adds the
 * background, builds the texts and puts the tip on its layer. After that, setData picks the texts
 * by whether the player's states hold the story, then starts the inherited showing and resizes.
 */
#include "game/module/story/StoryToolTip.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/display/GameTextField.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/TipBg.h"
#include "game/ui/Layout.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "rt/Dictionary.h"

namespace game::module::story {

RT_DEFINE_CLASS(StoryToolTip, "game.module.story.StoryToolTip") {
    c.var(u"nameText", &StoryToolTip::nameText)
        .var(u"infoText", &StoryToolTip::infoText)
        .var(u"woringText", &StoryToolTip::woringText);
}

void StoryToolTip::onCreated(Token) {
    _bg = rt::make<TipBg>();
    _bg->setName(u"bg");
    // Added before the texts are built, so that it lies beneath them.
    addChild(_bg);
    ui::Layout::of(common::Constants::UIC_STORY(), u"storyItemTooltip").build(*this, *this, {ui::Layout::Kind::Text});
    common::Common::ui()->addToView3Layer(self<StoryToolTip>());
}

void StoryToolTip::clear() {
    for (const auto& t : {nameText, infoText, woringText}) t->setText(u"");
}

// The texts are emptied before the early returns, so a null story or missing states leave no text
// of the previous story behind.
void StoryToolTip::setData(const rt::Ref<vo::story::StorySimpleVO>& value) {
    clear();
    if (!value) return;
    const auto& model = model::StoryModelLocator::getInstance()->story;
    if (!model->storyListStatesDict) return;
    const rt::Value key(value->story_id);
    if (model->storyListStatesDict->has(key)) {
        nameText->setText(value->title);
        infoText->setText(value->introduction);
        woringText->setVisible(false);
    } else {
        nameText->setText(u"?   ?   ?");
        infoText->setText(u"?   ?   ?");
        // Without a record here the condition line stays empty, since clear has already run.
        const auto& unopened = model->unopenedStoryListStatesDict;
        if (auto state = unopened ? unopened->get(key).as<vo::story::StoryListStateVO>() : nullptr) {
            // The server's text, shown as markup (no player text reaches it).
            woringText->setHtmlText(state->condition);
            woringText->setVisible(true);
        }
    }
    init();
    onResize();
}

void StoryToolTip::onResize() {
    _bg->setSize(infoText->width() + 2 * _padding, infoText->height() + 20 + woringText->height() + 2 * _padding);
}

}  // namespace game::module::story
