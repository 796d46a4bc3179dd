#include "game/module/gameUI/chatnew/ChatChannelItem.h"

#include "assets/SymbolRegistry.h"
#include "assets/Symbols.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChatChannelItem, "game.module.gameUI.chatnew.ChatChannelItem") {}

ChatChannelItem::ChatChannelItem(std::uint32_t id, const rt::String& name) : id(id) {
    const auto& symbols = assets::SymbolRegistry::getInstance();
    if (symbols && symbols->definitionOf(u"gameUI.chat.channel"))
        channelBG = assets::Symbols::create<rt::MovieClip>(u"gameUI.chat.channel");
    if (!channelBG) {
        channelBG = rt::make<rt::MovieClip>();
        channelBG->graphics()->beginFill(0x000000, 0.3);
        channelBG->graphics()->drawRect(0, 0, 60, 22);
        channelBG->graphics()->endFill();
    }
    channelBG->setName(u"channelBG");
    addChild(channelBG);
    _label = rt::make<rt::TextField>();
    _label->setName(u"label");
    _label->setMouseEnabled(false);
    _label->setText(name.isNull() ? rt::String::empty() : name);
    addChild(_label);
    setButtonMode(true);
    showFrame(1);
}

void ChatChannelItem::showFrame(int frame) {
    _frame = frame;
    if (channelBG->totalFrames() >= frame) channelBG->gotoAndStop(frame);
}

}  // namespace game::module::gameUI::chatnew
