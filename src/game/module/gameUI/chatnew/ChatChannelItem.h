#pragma once
// One channel tab of the chat window: its channel (id) and name, the background clip channelBG
// (frame 1 not selected, frame 2 selected) and isChannelMovieFlag while it blinks for unread
// lines. The window lays the tabs out and answers their clicks.
#include <cstdint>

#include "rt/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace game::module::gameUI::chatnew {

class ChatChannelItem : public rt::Sprite {
    RT_CLASS(ChatChannelItem, rt::Sprite)
public:
    ChatChannelItem(std::uint32_t id, const rt::String& name);

    const std::uint32_t id;
    rt::Ref<rt::MovieClip> channelBG;
    bool isChannelMovieFlag = false;

    // Shows frame 1 or 2 of the background.
    void showFrame(int frame);
    int frame() const { return _frame; }

private:
    rt::Ref<rt::TextField> _label;
    int _frame = 1;
};

}  // namespace game::module::gameUI::chatnew
