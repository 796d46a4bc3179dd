#pragma once
// The gift-card tab of the assistant window ("giftCardTab"): the code typed into the box's
// "numbTxt" field goes to the server as typed ("role/take_card" on "main") on OK or Enter (key
// code 13); nothing is sent while the field shows no text. The field is emptied whenever the
// tab is shown or left, not after sending. The back button closes every window.
//
// Layout: "giftCard" of Constants::UIC_ASSISTENT: backBtn, okBtn; input (the box's view, with
// its field "numbTxt").
#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::assistent {

class GiftCardTab : public display::GameSprite {
    RT_CLASS(GiftCardTab, display::GameSprite)
public:
    GiftCardTab();

    void startup() override;
    void reset() override;

    rt::Ref<components::Button> backBtn, okBtn;
    rt::Ref<rt::MovieClip> input;
    rt::Ref<rt::TextField> cardTxt;

private:
    void send();
    void okHandler(rt::MouseEvent& e);
    void backHandler(rt::MouseEvent& e);
    void keyHandler(rt::KeyboardEvent& e);

    rt::Connections _fieldListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::assistent
