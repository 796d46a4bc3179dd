#pragma once
// The HUD's column of world-activity icons. So far its QQ part: initIconHandler makes the QQ
// new-player, daily and invitation icons once, on the QQ platform with a QQ state; show asks
// them to show and hides the two gift icons while no pack is offered (showPack 0, or no QQ
// state for the new-player icon). onReview is recorded (reviews()); the column's other icons and
// its layout come with the world activities and the HUD.
#include <cstdint>

#include "rt/Sprite.h"

namespace game::module::gameUI::worldActivity::qq {
class QQDailyGift;
class QQInvite;
class QQNewGift;
}  // namespace game::module::gameUI::worldActivity::qq

namespace game::module::gameUI::worldActivity::activity {

class ActivityList : public rt::Sprite {
    RT_CLASS(ActivityList, rt::Sprite)
public:
    ActivityList();
    ~ActivityList() override;

    void show();
    void initIconHandler();
    void hideQQNewGift();
    void hideQQDailyGift();
    void onReview() { ++_reviews; }

    const rt::Ref<qq::QQNewGift>& qqNewGift() const { return _qqNewGift; }
    const rt::Ref<qq::QQDailyGift>& qqDailyGift() const { return _qqDailyGift; }
    const rt::Ref<qq::QQInvite>& qqInvite() const { return _qqInvite; }
    std::int32_t reviews() const { return _reviews; }

private:
    rt::Ref<qq::QQNewGift> _qqNewGift;
    rt::Ref<qq::QQDailyGift> _qqDailyGift;
    rt::Ref<qq::QQInvite> _qqInvite;
    std::int32_t _reviews = 0;
};

}  // namespace game::module::gameUI::worldActivity::activity
