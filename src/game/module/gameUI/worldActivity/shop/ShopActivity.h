#pragma once
// The activity column's icons of the shop activity and of the consume-reward activity, one family:
// the activity's picture (loaded into the clip), its calendar entry's title with the time left,
// shown in the main city and the home harbour to players of level 40 and above; every show and
// hide lays the column out. The shop icon follows the server clock every tick and opens the
// harbour shop; the consume-reward icon counts toward a deadline on the monotonic clock and opens
// the assistant's calendar at its activity. A running game without a calendar entry gets an
// empty first caption line and no tip.
//
// Layout: GameUI.xml "shopActivity" / "consumeRewardActivity" (activity, titleText).
#include "game/module/gameUI/worldActivity/activity/ActivityIcon.h"

namespace game::module::gameUI::worldActivity::shop {

class ShopActivity : public activity::ActivityIcon {
    RT_CLASS(ShopActivity, activity::ActivityIcon)
public:
    static inline double TIME_LEFT = activity::kNoTimeYet;
    static constexpr const char16_t* KEY = u"shopActivity";

    ShopActivity();

    void show() override;
    void hide() override;
    void onWorldGameChange(const rt::Value& value) override;
    void onTimer(rt::TimerEvent& e) override;

protected:
    struct Picture {
        rt::String name;
        std::int32_t size;  // drawn size (0: its own)
    };
    ShopActivity(Kind kind, Picture picture);
    void started() override { readCurrent(); }
    double& timeLeftStore() override { return TIME_LEFT; }
    void mouseClickHandler(rt::MouseEvent& e) override;
    // The tip of the icon for a running game.
    virtual rt::String tipOf(const vo::main::WorldGameVO& game) const;
    // The time left at a tick.
    virtual double tickTimeLeft();
    // Called with the time left when a running game arrives.
    virtual void arrived(double) {}

private:
    void writeCaption(const vo::main::WorldGameVO& game);
    Picture _picture;
};

}  // namespace game::module::gameUI::worldActivity::shop
