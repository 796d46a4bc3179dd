#pragma once
// The HUD's column of notice buttons as the rest of the game reaches it: one button per notice
// category, taken away again when a task is handed in or new cool-down data arrives.
#include <cstdint>
#include <vector>

#include "game/display/IGameSprite.h"
#include "rt/String.h"

namespace game::module::gameUI::chatnew::notify {

class ISystemNotify : public virtual display::IGameSprite {
    RT_INTERFACE(ISystemNotify, display::IGameSprite)
public:
    // category: a NotifyManager constant; tip: the button's tool tip; id: the entry's own id
    // (0: the category keys the entry); notifyString: what a click opens.
    virtual void displayButton(const rt::String& category, const rt::String& tip, std::int32_t id = 0,
                               const rt::String& notifyString = u"") = 0;
    // One notice as displayButton takes it.
    struct Notice {
        rt::String category, tip;
        std::int32_t id = 0;
        rt::String notifyString = u"";
    };
    // Notices in their order, leaving the column as displayButton of each in turn would (the
    // column may redraw once, after the last).
    virtual void displayButtons(const std::vector<Notice>& notices) {
        for (const Notice& n : notices) displayButton(n.category, n.tip, n.id, n.notifyString);
    }
    virtual void taskComplete() = 0;
    virtual void removeCDCategory() = 0;
};

}  // namespace game::module::gameUI::chatnew::notify
