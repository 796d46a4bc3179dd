/*
 * Draws one row of the story list and keeps it in step with the story model. The constructor
 * builds the picture, texts and loader and subscribes to the model and the mouse; setData then
 * fills in picture and title, while onStateChange redraws what depends on the player's progress.
 * That redraw settles the chest first, then the open or closed look, and ends in setSelected,
 * which rebuilds the filter list from what the earlier steps left. The picture's button mode
 * doubles as the open flag: onStateChange sets it and clickHandler refuses a tap without it.
 */
#include "game/module/story/StoryItem.h"

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/effects/ASStyle.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/RewardTipPanel.h"
#include "game/module/story/StoryOpener.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/ChestSimpleVO.h"
#include "game/vo/story/StoryChestSimpleVO.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "rt/Dictionary.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::story {

using P = StoryItem;
RT_DEFINE_CLASS(StoryItem, "game.module.story.StoryItem") {
    c.var(u"nameText", &P::nameText)
        .var(u"progressText", &P::progressText)
        .var(u"storyImage", &P::storyImage)
        .constructible();
}

using components::velmarComponents::events::ItemRendererEvent;
using vo::story::StorySimpleVO;

StoryItem::StoryItem() {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_STORY(), u"storyItem");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    // Without the document's picture frame the row makes the one it clicks on; either lies under
    // the texts, so the progress on the picture's corner shows over it.
    if (ui::Layout::missing(storyImage)) {
        storyImage = config.place(rt::make<rt::Sprite>(), u"storyImage", *this);
        setChildIndex(storyImage, 0);
    }
    progressText->setMouseEnabled(false);  // a tap on the progress is the picture's
    storyImage->setButtonMode(true);
    // Mouse events then come from storyImage itself, not from the icon or the loader inside it.
    storyImage->setMouseChildren(false);
    // A row starts out grey; onStateChange empties the list once the story has an entry among the
    // list states.
    setFilterList({rt::Ref<rt::BitmapFilter>(effects::ASStyle::GRAY_FILTER())});
    // A layout without a storyImg sprite gets one here, so the loader below always has a parent.
    _storyIcon = rt::as<rt::Sprite>(storyImage->getChildByName(u"storyImg"));
    if (!_storyIcon) {
        _storyIcon = rt::make<rt::Sprite>();
        _storyIcon->setName(u"storyImg");
        storyImage->addChild(_storyIcon);
    }
    storyItemLoader = rt::make<components::GameLoader>(u"", 185, 60, true, false);
    storyItemLoader->setName(u"storyItemLoader");
    _storyIcon->addChild(storyItemLoader);
    _story = model::StoryModelLocator::getInstance()->story;
    _bindings.setter(_story, u"storyListStatesDictUpdate", this, &StoryItem::onStateChange);
    _listeners.on(*storyImage, rt::MouseEvent::CLICK, this, &StoryItem::clickHandler);
    _listeners.on(*storyImage, rt::MouseEvent::MOUSE_MOVE, this, &StoryItem::overHandler);
    _listeners.on(*storyImage, rt::MouseEvent::MOUSE_OUT, this, &StoryItem::outHandler);
}

// A value that is no StorySimpleVO still reaches the base, but name, picture and title keep what
// they showed before.
void StoryItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    auto vo = data().as<StorySimpleVO>();
    if (!vo) return;
    setName(u"storyItem" + rt::numberToString(vo->story_id));
    storyItemLoader->loadElement(utils::ImgUrlUtil::getStoryBg(vo->name, true));
    nameText->setText(vo->title);
}

void StoryItem::setSelected(bool value) {
    // The row's own glow over whatever else it shows (the grey of a closed story stays under it),
    // in place of the base's selection glow.
    std::vector<rt::Ref<rt::BitmapFilter>> list;
    // Leaving out old glows keeps repeated calls from stacking them; the list is read before the
    // base call, so a glow the base adds now stays out of it.
    for (const auto& f : filterList())
        if (!rt::as<rt::GlowFilter>(f)) list.push_back(f);
    ItemRendererBase::setSelected(value);
    list.push_back(utils::glow::filter(value ? 1 : 0, GLOW_COLOR));
    setFilterList(list);
}

// 45 shows as 45%, while 0 is written but hidden.
void StoryItem::setProgress(std::uint32_t value) {
    progressText->setText(rt::numberToString(value) + u"%");
    progressText->setVisible(value != 0);
    if (value == 100) progressText->setColor(FULL_PROGRESS_COLOR);
}

void StoryItem::onStateChange(const rt::Value&) {
    auto vo = data().as<StorySimpleVO>();
    if (!vo) return;
    const auto& state = vo->story_chest_state;
    const auto& chests = vo->story_chest;
    // One chest at most is offered: reward not taken gives the reward chest, reward taken but buy
    // not gives the buy chest, both taken gives none. An untaken reward without a reward chest
    // also ends in dropChest, since the buy chest needs the reward taken.
    if (state && !state->reward_chest_taked && chests && chests->reward_chest)
        showChest(u"story.icon.RewardChest", chests->reward_chest);
    else if (state && state->reward_chest_taked && !state->buy_chest_taked && chests && chests->buy_chest)
        showChest(u"story.icon.BuyChest", chests->buy_chest);
    else
        dropChest();

    const auto& dict = _story->storyListStatesDict;
    auto entry = dict ? dict->get(rt::Value(vo->story_id)).as<vo::story::StoryListStateVO>() : nullptr;
    if (entry) {
        // Takes the grey off; it has to precede setSelected below, which carries over the filters
        // it finds.
        setFilterList(std::vector<rt::Ref<rt::BitmapFilter>>{});
        storyImage->setButtonMode(true);
        setProgress(entry->progress);
        if (_chestbox) _chestbox->setVisible(true);  // only while a chest is on offer
    } else {
        storyImage->setButtonMode(false);
        if (_chestbox) _chestbox->setVisible(false);  // see above
    }
    const auto& main = model::MainModelLocator::getInstance()->main;
    auto chosen = main ? main->selectStory() : nullptr;
    // Compared by id, so another object for the same story still counts; with nothing selected the
    // result is false.
    setSelected(chosen && chosen->story_id == vo->story_id);
}

void StoryItem::showChest(const rt::String& symbol, const rt::Ref<vo::story::ChestSimpleVO>& chest) {
    // The same chest object keeps its sprite and listeners, so a redraw while the pointer rests on
    // the icon does not rebuild it.
    if (_chestbox && _ChestSimpleVO == chest) {
        addChild(_chestbox);  // stays the row's top child
        return;
    }
    dropChest();
    _chestbox = rt::make<rt::Sprite>();
    _chestbox->setName(u"chestbox");
    if (auto icon = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(symbol))) _chestbox->addChild(icon);
    _chestbox->setX(161);
    _chestbox->setY(56);
    _ChestSimpleVO = chest;
    addChild(_chestbox);
    _chestListeners.on(*_chestbox, rt::MouseEvent::MOUSE_OVER, this, &StoryItem::chestOverHandle);
    _chestListeners.on(*_chestbox, rt::MouseEvent::MOUSE_OUT, this, &StoryItem::chestOutHandle);
}

void StoryItem::dropChest() {
    _chestListeners.clear();
    if (_chestbox && _chestbox->parent()) _chestbox->parent()->removeChild(_chestbox);
    _chestbox = nullptr;
    _ChestSimpleVO = nullptr;
}

void StoryItem::clickHandler(rt::MouseEvent&) {
    auto vo = data().as<StorySimpleVO>();
    if (!vo || !storyImage->buttonMode()) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Selected before the event goes out, so a listener that reads MainVO already finds the new
    // story.
    main->selectStory(vo);
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
    showStory(vo->story_id);
    utils::GoogleGuideManager::getInstance()->chooseStory(vo->story_id);
}

// Tied to MOUSE_MOVE, so the event repeats as the pointer moves across the picture.
void StoryItem::overHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void StoryItem::outHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

void StoryItem::chestOverHandle(rt::MouseEvent&) { gameUI::RewardTipPanel::getInstance()->setData(_ChestSimpleVO); }

void StoryItem::chestOutHandle(rt::MouseEvent&) {
    // Asks for an existing panel only, so leaving the chest does not create one.
    if (auto tip = gameUI::RewardTipPanel::existing()) tip->removeEvent();
}

}  // namespace game::module::story
