#include "game/module/story/StoryToolTip.h"

#include "game/display/GameTextField.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/TipBg.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "rt/Dictionary.h"

namespace game::module::story {

RT_DEFINE_CLASS(StoryToolTip, "game.module.story.StoryToolTip") {}

void StoryToolTip::onCreated(Token) {
    buildTip();
}

void StoryToolTip::clear() {
    for (const auto& t : {nameText, infoText, woringText}) t->setText(u"");
}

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
