#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"

namespace game::module::gameUI::chatnew {

RT_DEFINE_CLASS(ChatUserOptionTipPanel, "game.module.gameUI.chatnew.ChatUserOptionTipPanel") {}

void ChatUserOptionTipPanel::clearChatSendChannelOption() { _calls.emplace_back(u"clearChatSendChannelOption"); }

void ChatUserOptionTipPanel::initBattleShareChannelOption() {
    _calls.emplace_back(u"initBattleShareChannelOption");
    _visible = true;
}

void ChatUserOptionTipPanel::setOptionToPosition(std::int32_t x, std::int32_t y) {
    _calls.emplace_back(u"setOptionToPosition");
    _x = x;
    _y = y;
}

void ChatUserOptionTipPanel::initDisplayShipOptionTipPanel(const rt::Value& ship) {
    _calls.emplace_back(u"initDisplayShipOptionTipPanel");
    _ship = ship;
    _visible = true;
}

void ChatUserOptionTipPanel::initDisplayPartnerOptionTipPanel(bool canDismiss) {
    _calls.emplace_back(canDismiss ? u"initDisplayPartnerOptionTipPanel:1" : u"initDisplayPartnerOptionTipPanel:0");
    _visible = true;
}

void ChatUserOptionTipPanel::clear() { _calls.emplace_back(u"clear"); }
void ChatUserOptionTipPanel::clearUserOption() { _calls.emplace_back(u"clearUserOption"); }
void ChatUserOptionTipPanel::initUserOptionTipPanel() {
    _calls.emplace_back(u"initUserOptionTipPanel");
    _visible = true;
}

void ChatUserOptionTipPanel::initChatSendChannelOption() {
    _calls.emplace_back(u"initChatSendChannelOption");
    if (_sendChannelOption && _sendChannelOption->parent()) _sendChannelOption->parent()->removeChild(_sendChannelOption);
    _sendChannelOption = rt::make<rt::Sprite>();
    _sendChannelOption->setName(u"chatSendChannelOption");
    std::vector<std::uint32_t> channels{0, 2};
    if (common::CommonNew::canPrivateChat()) channels.push_back(4);
    double y = 0;
    for (auto id : channels) {
        auto entry = rt::make<rt::Sprite>();
        const rt::String name = rt::String(u"C") + rt::numberToString(id);
        entry->setName(name);
        entry->setButtonMode(true);
        entry->graphics()->beginFill(0x000000, 0.5);
        entry->graphics()->drawRect(0, 0, 80, 24);
        entry->graphics()->endFill();
        auto label = rt::make<rt::TextField>();
        label->setMouseEnabled(false);
        const rt::String channelName = ChatNew::getChannelName(id);
        label->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(channelName.isNull() ? rt::String::empty() : channelName));
        entry->addChild(label);
        entry->setY(y);
        y += 25;
        entry->addEventListener(rt::MouseEvent::CLICK, [name](rt::Event& e) {
            if (ChatNew::exists()) ChatNew::getInstance()->SetChannel(name);
            e.stopPropagation();
        });
        _sendChannelOption->addChild(entry);
    }
    _visible = true;
    if (const auto& ui = common::Common::ui()) ui->addToTopLayer(_sendChannelOption);
}

void ChatUserOptionTipPanel::initChatEipOption() {
    _calls.emplace_back(u"initChatEipOption");
    _visible = true;
}

void ChatUserOptionTipPanel::removeEvent(const rt::Value&) {
    _calls.emplace_back(u"removeEvent");
    _visible = false;
    if (_sendChannelOption && _sendChannelOption->parent()) _sendChannelOption->parent()->removeChild(_sendChannelOption);
}

}  // namespace game::module::gameUI::chatnew
