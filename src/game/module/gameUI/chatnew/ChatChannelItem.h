#pragma once
// One channel tab of the chat window, a cell of a ChannelSimpleVO: its size from the layout's
// chatNew/channel config (width, height), the background clip channelBG (frame 1 the normal
// look, frame 2 the selected one; the window moves it while the tab blinks, with
// isChannelMovieFlag set) and the caption channelText (the channel's name, also its tip).
// Setting selected, whatever the value, asks the chat window to show the tab's channel; a click
// reports the cell selected (ITEMRENDER_SELECTED).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::gameUI::chatnew {

class ChatChannelItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ChatChannelItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ChatChannelItem();

    rt::Ref<rt::MovieClip> channelBG;
    rt::Ref<display::GameTextField> channelText;
    bool isChannelMovieFlag = false;

    void setData(const rt::Value& value) override;
    void setSelected(bool value) override;
    // The channel of the tab's data (0 without one).
    std::uint32_t id() const;

    // Shows frame 1 or 2 of the background.
    void showFrame(int frame);
    int frame() const { return _frame; }

private:
    void clickHandler();
    int _frame = 1;
    rt::Connections _listeners;
};

}  // namespace game::module::gameUI::chatnew
