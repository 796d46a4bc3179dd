#pragma once
// The chat's option panel (ships, partners, chat users, send channels). So far only what the
// battle's finish panel calls when a battle is shared: the send-channel options dropped, the
// battle-share channel chooser opened (both recorded in calls(), in order), its visibility and
// its close; for the formation tab, a ship's options opened at a place (setOptionToPosition,
// then initDisplayShipOptionTipPanel with the ship; recorded too); a partner's options (with the
// dismiss entry or not, recorded as "initDisplayPartnerOptionTipPanel:1" / ":0"); and what the chat window
// calls: clear, the user menu opened and cleared, the send-channel and emoticon choosers.
//
//   auto options = ChatUserOptionTipPanel::getInstance();
//   options->clearChatSendChannelOption();
//   options->initBattleShareChannelOption();   // visible from here on
//   options->removeEvent();                    // closed
#include <cstdint>
#include <vector>

#include "rt/Reflection.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"
#include "rt/Value.h"

namespace game::module::gameUI::chatnew {

class ChatUserOptionTipPanel : public rt::Object, public rt::Singleton<ChatUserOptionTipPanel> {
    RT_CLASS(ChatUserOptionTipPanel, rt::Object)
public:
    explicit ChatUserOptionTipPanel(Token) {}
    void clearChatSendChannelOption();
    void initBattleShareChannelOption();
    void setOptionToPosition(std::int32_t x, std::int32_t y);
    void initDisplayShipOptionTipPanel(const rt::Value& ship = rt::null);
    void initDisplayPartnerOptionTipPanel(bool canDismiss);
    void clear();
    // The send-channel chooser: entries "C0", "C2" and, with private chat, "C4" on the top
    // layer, each setting the chat's send channel when clicked; closed by removeEvent.
    void initChatSendChannelOption();
    // The emoticon chooser (recorded; its cells add faces through ChatEipItem::addFace).
    void initChatEipOption();
    const rt::Ref<rt::Sprite>& sendChannelOption() const { return _sendChannelOption; }
    void clearUserOption();
    void initUserOptionTipPanel();
    bool visible() const { return _visible; }
    std::int32_t x() const { return _x; }
    std::int32_t y() const { return _y; }
    const rt::Value& ship() const { return _ship; }
    void removeEvent(const rt::Value& obj = rt::null);
    const std::vector<rt::String>& calls() const { return _calls; }

private:
    bool _visible = false;
    std::int32_t _x = 0, _y = 0;
    rt::Value _ship = rt::null;
    rt::Ref<rt::Sprite> _sendChannelOption;
    std::vector<rt::String> _calls;
};

}  // namespace game::module::gameUI::chatnew
