/*
 * Builds a clickable channel tab and links it to the chat window. The constructor takes the parts
 * from the layout and makes its own for missing ones, so the later methods can count on both.
 * setData then fills in caption and tip, a click is reported as a selection, and setSelected asks
 * the window for the channel that id reads from the cell's data.
 */
#include "game/module/gameUI/chatnew/ChatChannelItem.h"

#include "assets/SymbolRegistry.h"
#include "assets/Symbols.h"
#include "game/common/Constants.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/chatnew/ChannelSimpleVO.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/ui/Layout.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::chatnew {

using components::velmarComponents::events::ItemRendererEvent;

RT_DEFINE_CLASS(ChatChannelItem, "game.module.gameUI.chatnew.ChatChannelItem") {
    c.var(u"channelBG", &ChatChannelItem::channelBG).var(u"channelText", &ChatChannelItem::channelText).constructible();
}

ChatChannelItem::ChatChannelItem() {
    const auto config = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew/channel");
    setItemWidth(config.entry(u"config").integer(u"width"));
    setItemHeight(config.entry(u"config").integer(u"height"));
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    // Without the layout's parts: the skin's tab clip, or a plain area, and a caption.
    if (ui::Layout::missing(channelBG)) {
        const auto& symbols = assets::SymbolRegistry::getInstance();
        rt::Ref<rt::MovieClip> tab;
        // The symbol is looked up before it is created, so a skin without it falls through to the
        // drawn area.
        if (symbols && symbols->definitionOf(u"gameUI.chat.channel"))
            tab = assets::Symbols::create<rt::MovieClip>(u"gameUI.chat.channel");
        if (!tab) {
            tab = rt::make<rt::MovieClip>();
            tab->graphics()->beginFill(0x000000, 0.3);
            tab->graphics()->drawRect(0, 0, 60, 22);
            tab->graphics()->endFill();
        }
        channelBG = tab;
        channelBG->setName(u"channelBG");
        // Index 0 puts the background beneath a caption the layout may already have added.
        addChildAt(channelBG, 0);
    }
    if (ui::Layout::missing(channelText)) {
        channelText = rt::make<display::GameTextField>();
        channelText->setName(u"channelText");
        addChild(channelText);
    }
    // Clicks then land on the tab itself and not on its text.
    channelText->setMouseEnabled(false);
    setButtonMode(true);
    _listeners.add(*this, rt::MouseEvent::CLICK, this, u"clickHandler", [this](rt::Event&) { clickHandler(); });
    showFrame(1);
}

std::uint32_t ChatChannelItem::id() const {
    const auto channel = data().as<ChannelSimpleVO>();
    // The test for above 0 guards the cast: -1 would otherwise become 4294967295.
    return channel && channel->id > 0 ? static_cast<std::uint32_t>(channel->id) : 0;
}

void ChatChannelItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto channel = value.as<ChannelSimpleVO>();
    // A value of another kind leaves the old caption and tip standing.
    if (!channel) return;
    // A cell given new data may still show the selected look, so it goes back to the normal frame.
    showFrame(1);
    const rt::String name = channel->name.isNull() ? rt::String::empty() : channel->name;
    channelText->setHtmlText(name);
    utils::ToolTipUtil::getInstance(self<ChatChannelItem>())->setToolTip(name);
}

void ChatChannelItem::setSelected(bool) {
    // The state stays the list's; either way the window shows this tab's channel.
    if (ChatNew::exists()) ChatNew::getInstance()->setChannelView(id());
}

void ChatChannelItem::clickHandler() {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void ChatChannelItem::showFrame(int frame) {
    _frame = frame;
    // _frame keeps the requested number even when the clip lacks it: with a one-frame background,
    // frame 2 is recorded but the picture stays.
    if (channelBG && channelBG->totalFrames() >= frame) channelBG->gotoAndStop(frame);
}

}  // namespace game::module::gameUI::chatnew
