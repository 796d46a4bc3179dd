#pragma once
// The HUD's column of timed world-activity icons. It holds one field per icon kind, makes each
// icon the first time its gate in the model holds (initIconHandler, after every server reply),
// asks the icons to show when the HUD refreshes it (show, in the main city and the home harbour
// only, never in a boss harbour) and lays the visible ones out in a fixed priority order, in rows
// that grow to the left (onReview): each icon takes the next slot of its row (a step apart, the
// layout's config width) where it covers nothing the HUD shows (the role panel, the cool-down
// list's rows, the boss and popular-goods widgets, the notice buttons, the right-hand buttons);
// past the stage's left edge the next row begins, a row height (config height) lower. The first
// row stands config top below the origin, clear of the notice board's lines. The icons' captions
// take no tap. It holds no timers and no
// activity data: each icon decides its own visibility.
//
// The creation steps, the review order and the show order are row tables naming the fields
// (ActivityList.cpp); an icon kind joins the column with its rows. An icon, once made, stays for
// the column's life; its display name is its field's name (a leading underscore dropped), so
// the HUD's road to an icon is "gameUI._activityList.<field>".
//
// Layout: GameUI.xml "roleInfo/activityList" (config width, height, top).
#include <array>
#include <cstdint>
#include <vector>

#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/worldActivity/activity/IActivityList.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/String.h"

namespace game::module::gameUI::worldActivity::activity {

class Fatigue;
class OnlineGift;
class OnlineGift2;

class ActivityList : public display::GameSprite, public IActivityList {
    RT_CLASS(ActivityList, display::GameSprite)
public:
    // The icon fields, in declaration order.
    enum class Icon : std::uint8_t {
        fatigue, activity, bossActivity, kuafuActivity, onLineGift, onLineGift2, goldenBoat, guildBattle,
        guildBattleBid, qqNewGift, qqDailyGift, qqInvite, dailyGift, assistentGift, storyActivity, reputation,
        force, invest, arena, tryoutPartner, uncharted, chest, factor, sellEquip, carrier, shopActivity,
        consumeRewardActivity, warDeclareActivity, warActivity, warParticipateActivity, count
    };
    static constexpr std::size_t kIcons = static_cast<std::size_t>(Icon::count);

    ActivityList();

    // Number of icons placed by the last layout.
    std::uint32_t length = 0;

    // Makes the icons that are due, in step order (nothing without a model or role).
    void initIconHandler();
    // Lays the visible icons out.
    void onReview();
    std::uint32_t getLength() const { return length; }
    // The refresh: nothing in a boss harbour or outside the main city and home harbour.
    void show() override;
    // The column fades out (the view's hide), then the row is laid out.
    void hide() override;

    // The hide operations: each hides its icon and lays the row out, when the icon exists.
    void hideWorldActivity() { hideIcon(Icon::activity); }
    void hideGoldenBoat() { hideIcon(Icon::goldenBoat); }
    void hideStoryActivity() { hideIcon(Icon::storyActivity); }
    void hideReputationActivity() { hideIcon(Icon::reputation); }
    void hideForceActivity() { hideIcon(Icon::force); }
    void hideInvestActivity() { hideIcon(Icon::invest); }
    void hideChestActivity() { hideIcon(Icon::chest); }
    void hideUnchartedActivity() { hideIcon(Icon::uncharted); }
    void hideArenaActivity() { hideIcon(Icon::arena); }
    void hideTryoutPartner() { hideIcon(Icon::tryoutPartner); }
    void hideOnLineGift() { hideIcon(Icon::onLineGift); }
    void hideOnLineGift2() { hideIcon(Icon::onLineGift2); }
    void hideSellEquip() { hideIcon(Icon::sellEquip); }
    void hideGuildBattle() { hideIcon(Icon::guildBattle); }
    void hideGuildBattleBid() { hideIcon(Icon::guildBattleBid); }
    void hideBossActivity() { hideIcon(Icon::bossActivity); }
    void hideQQNewGift() { hideIcon(Icon::qqNewGift); }
    void hideShopActivity() { hideIcon(Icon::shopActivity); }
    void hideConsumeRewardActivity() { hideIcon(Icon::consumeRewardActivity); }
    void hideQQDailyGift() { hideIcon(Icon::qqDailyGift); }
    void hideFactor() { hideIcon(Icon::factor); }
    void hideCarrierActivity() { hideIcon(Icon::carrier); }
    void hideWarDeclareActivity() { hideIcon(Icon::warDeclareActivity); }
    void hideWarActivity() { hideIcon(Icon::warActivity); }
    void hideWarParticipateActivity() { hideIcon(Icon::warParticipateActivity); }

    // Milliseconds left on the online gift (NaN before its first pack); 0 while the column holds
    // no online-gift icon.
    double giftLeftTime() const;
    // Whether an online gift icon is in the row (onLineGift first, else onLineGift2).
    bool checkGiftVisible() const;
    // The next pack that needs time online (null: none), from the item model: the gift icons
    // are made if due, then onLineGift2 takes the pack.
    void onLindeGiftChange(const rt::Ref<vo::item::GiftSimpleVO>& value);

    // The icon of a field (null until made), and its field name.
    const rt::Ref<rt::Sprite>& icon(Icon which) const { return _icons[static_cast<std::size_t>(which)]; }
    static rt::String fieldName(Icon which);
    template <class T>
    rt::Ref<T> iconAs(Icon which) const {
        return rt::as<T>(icon(which));
    }
    rt::Ref<Fatigue> fatigue() const;
    rt::Ref<OnlineGift> onLineGift() const;
    rt::Ref<OnlineGift2> onLineGift2() const;
    rt::Ref<qq::QQNewGift> qqNewGift() const;
    rt::Ref<qq::QQDailyGift> qqDailyGift() const;
    rt::Ref<qq::QQInvite> qqInvite() const;
    rt::Ref<boss::BossActivity> bossActivity() const;
    rt::Ref<guildBattle::GuildBattle> guildBattle() const;
    rt::Ref<guildBattle::GuildBattleBid> guildBattleBid() const;

private:
    // The stage boxes of what the HUD shows that the icons keep clear of (none off the HUD).
    std::vector<rt::Rectangle> heldRoom() const;
    // The pixels two neighbours may share.
    static constexpr double kShared = 3;
    // The gift icons, once the item model has a selected gift.
    void initGiftHandler();
    void makeIcon(Icon which);
    void hideIcon(Icon which);
    void showIcon(Icon which);

    std::array<rt::Ref<rt::Sprite>, kIcons> _icons;
    // The column's layout node (its config width is the step).
    ui::Layout _config;
};

}  // namespace game::module::gameUI::worldActivity::activity
