#pragma once
// The HUD's column of world-activity icons. So far the fatigue indicator (made with the column),
// the harbour boss's and the guild battle's icons (made with their first records) and its QQ
// part: initIconHandler makes the QQ
// new-player, daily and invitation icons once, on the QQ platform with a QQ state; show asks
// them to show and hides the two gift icons while no pack is offered (showPack 0, or no QQ
// state for the new-player icon). onReview is recorded (reviews()); the column's other icons and
// its layout come with the world activities and the HUD.
#include <cstdint>
#include <vector>

#include "rt/Sprite.h"
#include "rt/String.h"

namespace game::module::gameUI::worldActivity::qq {
class QQDailyGift;
class QQInvite;
class QQNewGift;
}  // namespace game::module::gameUI::worldActivity::qq

namespace game::module::gameUI::worldActivity::boss {
class BossActivity;
}
namespace game::module::gameUI::worldActivity::guildBattle {
class GuildBattle;
class GuildBattleBid;
}  // namespace game::module::gameUI::worldActivity::guildBattle
namespace game::utils::bind {
class BindUtils;
}
namespace game::module::gameUI::worldActivity::activity {

class Fatigue;

class ActivityList : public rt::Sprite {
    RT_CLASS(ActivityList, rt::Sprite)
public:
    ActivityList();
    ~ActivityList() override;

    void show();
    void initIconHandler();
    // Makes the boss icon when the column has none and the main model holds a boss world game.
    void makeBossActivity();
    void hideQQNewGift();
    void hideQQDailyGift();
    void onReview() { ++_reviews; }
    // The activity icons' hide operations: each hides its icon (recorded in hides(), by name,
    // until the activities grow the icons); hide takes the whole column off (invisible).
    void hideWorldActivity() { _hides.push_back(u"hideWorldActivity"); }
    void hideGoldenBoat() { _hides.push_back(u"hideGoldenBoat"); }
    void hideSellEquip() { _hides.push_back(u"hideSellEquip"); }
    void hideStoryActivity() { _hides.push_back(u"hideStoryActivity"); }
    void hideChestActivity() { _hides.push_back(u"hideChestActivity"); }
    void hideUnchartedActivity() { _hides.push_back(u"hideUnchartedActivity"); }
    void hideReputationActivity() { _hides.push_back(u"hideReputationActivity"); }
    void hideForceActivity() { _hides.push_back(u"hideForceActivity"); }
    void hideInvestActivity() { _hides.push_back(u"hideInvestActivity"); }
    void hideArenaActivity() { _hides.push_back(u"hideArenaActivity"); }
    void hideFactor() { _hides.push_back(u"hideFactor"); }
    void hideCarrierActivity() { _hides.push_back(u"hideCarrierActivity"); }
    void hideOnLineGift() { _hides.push_back(u"hideOnLineGift"); }
    // Hide the guild battle's and the bidding's icons (when the column has them).
    void hideGuildBattle();
    void hideGuildBattleBid();
    // Makes the guild battle's and the bidding's icons ("guildBattle", "guildBattleBid") the
    // first time the main model holds their records; they stay for the column's life.
    void makeGuildBattleIcons();
    // Hides the boss icon (when the column has one) and lays the column out again.
    void hideBossActivity();
    void hideShopActivity() { _hides.push_back(u"hideShopActivity"); }
    void hideConsumeRewardActivity() { _hides.push_back(u"hideConsumeRewardActivity"); }
    void hideWarDeclareActivity() { _hides.push_back(u"hideWarDeclareActivity"); }
    void hideWarActivity() { _hides.push_back(u"hideWarActivity"); }
    void hideWarParticipateActivity() { _hides.push_back(u"hideWarParticipateActivity"); }
    void hide();
    // Seconds left on the online gift; 0 while the column holds no online-gift icon.
    double giftLeftTime() const { return 0; }
    const std::vector<rt::String>& hides() const { return _hides; }

    // The fatigue indicator (child "fatigue"), made with the column.
    const rt::Ref<Fatigue>& fatigue() const { return _fatigue; }
    const rt::Ref<qq::QQNewGift>& qqNewGift() const { return _qqNewGift; }
    const rt::Ref<qq::QQDailyGift>& qqDailyGift() const { return _qqDailyGift; }
    const rt::Ref<qq::QQInvite>& qqInvite() const { return _qqInvite; }
    // The boss icon (child "bossActivity"), made once the main model holds a boss world game.
    const rt::Ref<boss::BossActivity>& bossActivity() const { return _bossActivity; }
    const rt::Ref<guildBattle::GuildBattle>& guildBattle() const { return _guildBattle; }
    const rt::Ref<guildBattle::GuildBattleBid>& guildBattleBid() const { return _guildBattleBid; }
    std::int32_t reviews() const { return _reviews; }

private:
    rt::Ref<Fatigue> _fatigue;
    rt::Ref<qq::QQNewGift> _qqNewGift;
    rt::Ref<qq::QQDailyGift> _qqDailyGift;
    rt::Ref<qq::QQInvite> _qqInvite;
    rt::Ref<boss::BossActivity> _bossActivity;
    rt::Ref<guildBattle::GuildBattle> _guildBattle;
    rt::Ref<guildBattle::GuildBattleBid> _guildBattleBid;
    // The two record bindings that make the guild battle's icons (dropped with the column).
    rt::Ref<utils::bind::BindUtils> _guildBattleBind, _guildBattleBidBind;
    std::int32_t _reviews = 0;
    std::vector<rt::String> _hides;
};

}  // namespace game::module::gameUI::worldActivity::activity
