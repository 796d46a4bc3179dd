#pragma once
// A calendar tab of the assistant window ("activityTab", the daily one, or "activityWeekTab",
// the weekly one): so far it keeps whether it is the weekly one and the category it is handed
// to select; its lists come with the activity calendar.
#include "game/display/GameSprite.h"

namespace game::module::assistent {

class ActivityTab : public display::GameSprite {
    RT_CLASS(ActivityTab, display::GameSprite)
public:
    explicit ActivityTab(bool isWeek = false);
    ~ActivityTab() override;

    bool isWeek() const { return _isWeek; }
    const rt::String& category() const { return _category; }
    void category(const rt::String& value) { _category = value; }

private:
    bool _isWeek;
    rt::String _category = u"";
};

}  // namespace game::module::assistent
