/*
 * Makes the HUD column's icons as their data arrives, shows and hides them, and lays the visible
 * ones out in rows running left from x 0. A table ties an icon value to its field name and its
 * make, show and hide functions; a second table gives the condition for making it. initIconHandler
 * fills the icon slots, show() refreshes the icons that exist, and onReview places them clear of
 * the rest of the HUD. The slots are the shared state: a null slot means not made yet, and the
 * show, hide and layout code passes over it.
 */
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"

#include <algorithm>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/AssistentModelLocator.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/worldActivity/activity/AssistentGift.h"
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"
#include "game/module/gameUI/worldActivity/popular/IPopular.h"
#include "game/module/gameUI/worldActivity/activity/Fatigue.h"
#include "game/module/gameUI/worldActivity/activity/OnlineGift.h"
#include "game/module/gameUI/worldActivity/activity/SellEquipActivity.h"
#include "game/module/gameUI/worldActivity/activity/KuafuActivity.h"
#include "game/module/gameUI/worldActivity/carrier/CarrierActivity.h"
#include "game/module/gameUI/worldActivity/chest/ChestActivity.h"
#include "game/module/gameUI/worldActivity/chest/UnchartedActivity.h"
#include "game/module/gameUI/worldActivity/consumeReward/ConsumeRewardActivity.h"
#include "game/module/gameUI/worldActivity/shop/ShopActivity.h"
#include "game/module/gameUI/worldActivity/story/StoryActivity.h"
#include "game/module/gameUI/worldActivity/tryout/TryoutPartner.h"
#include "game/module/gameUI/worldActivity/activity/WorldActivity.h"
#include "game/module/gameUI/worldActivity/boss/BossActivity.h"
#include "game/module/gameUI/worldActivity/dailyGift/DailyGift.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoat.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattle.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleBid.h"
#include "game/module/gameUI/worldActivity/operate/ArenaActivity.h"
#include "game/module/gameUI/worldActivity/operate/FactorActivity.h"
#include "game/module/gameUI/worldActivity/operate/ForceActivity.h"
#include "game/module/gameUI/worldActivity/operate/InvestActivity.h"
#include "game/module/gameUI/worldActivity/operate/Reputation.h"
#include "game/module/gameUI/worldActivity/qq/QQDailyGift.h"
#include "game/module/gameUI/worldActivity/qq/QQInvite.h"
#include "game/module/gameUI/worldActivity/qq/QQNewGift.h"
#include "game/module/gameUI/worldActivity/war/WarActivity.h"
#include "game/module/gameUI/worldActivity/war/WarDeclareActivity.h"
#include "game/module/gameUI/worldActivity/war/WarParticipateActivity.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Matrix.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextMetrics.h"

namespace game::module::gameUI::worldActivity::activity {

RT_DEFINE_CLASS(ActivityList, "game.module.gameUI.worldActivity.activity.ActivityList") {
    c.constructible().implements<IActivityList>();
}

namespace {

using Icon = ActivityList::Icon;
using vo::main::MainVO;

// How the column makes, shows and hides an icon of a field.
struct Kind {
    Icon icon;
    const char16_t* field;
    rt::Ref<rt::Sprite> (*make)();
    // Null where the column does not show or hide the icon itself; showIcon and hideIcon test for
    // that before the call.
    void (*show)(rt::Sprite&);
    void (*hide)(rt::Sprite&);
};

// The cast is unchecked, so the type must be the one the same table row makes. The icon<T> helper
// keeps the two together by default; a row with its own make function has to match by hand.
template <class T>
void showAs(rt::Sprite& s) {
    static_cast<T&>(s).show();
}
template <class T>
void hideAs(rt::Sprite& s) {
    static_cast<T&>(s).hide();
}
// For classes based on ActivityIcon: its make() also runs start(), which builds, binds and reads
// the first record. Plain rt::make would leave such an icon without picture or caption.
template <class T>
rt::Ref<rt::Sprite> makeIcon() {
    return ActivityIcon::make<T>();
}
// For classes that are complete once constructed and need no start() call from the column.
template <class T>
rt::Ref<rt::Sprite> makePlain() {
    return rt::make<T>();
}
template <class T>
constexpr Kind icon(Icon which, const char16_t* field, rt::Ref<rt::Sprite> (*make)() = &makeIcon<T>) {
    return {which, field, make, &showAs<T>, &hideAs<T>};
}

// Hidden at its making, so the layout passes over it until the boss icon is asked to show.
rt::Ref<rt::Sprite> makeBoss() {
    auto boss = rt::make<boss::BossActivity>();
    boss->setVisible(false);
    return boss;
}
rt::Ref<rt::Sprite> makeGuildBattle() { return guildBattle::GuildBattle::create(); }
rt::Ref<rt::Sprite> makeGuildBattleBid() { return guildBattle::GuildBattleBid::create(); }

// The icon kinds the column has (the other fields stay null until their kinds join).
const Kind kKinds[] = {
    {Icon::fatigue, u"fatigue", &makePlain<Fatigue>, nullptr, nullptr},
    icon<OnlineGift>(Icon::onLineGift, u"onLineGift", &makePlain<OnlineGift>),
    icon<OnlineGift2>(Icon::onLineGift2, u"onLineGift2", &makePlain<OnlineGift2>),
    icon<dailyGift::DailyGift>(Icon::dailyGift, u"dailyGift", &makePlain<dailyGift::DailyGift>),
    icon<AssistentGift>(Icon::assistentGift, u"assistentGift", &makePlain<AssistentGift>),
    icon<boss::BossActivity>(Icon::bossActivity, u"bossActivity", &makeBoss),
    icon<KuafuActivity>(Icon::kuafuActivity, u"kuafuActivity"),
    icon<WorldActivity>(Icon::activity, u"activity"),
    icon<goldenBoat::GoldenBoat>(Icon::goldenBoat, u"_goldenBoat"),
    // Never asked to show: visible from its making until the purchase hides it.
    {Icon::sellEquip, u"sellEquip", &makePlain<SellEquipActivity>, nullptr, &hideAs<SellEquipActivity>},
    icon<guildBattle::GuildBattle>(Icon::guildBattle, u"guildBattle", &makeGuildBattle),
    icon<guildBattle::GuildBattleBid>(Icon::guildBattleBid, u"guildBattleBid", &makeGuildBattleBid),
    icon<qq::QQNewGift>(Icon::qqNewGift, u"qqNewGift", &makePlain<qq::QQNewGift>),
    icon<qq::QQDailyGift>(Icon::qqDailyGift, u"qqDailyGift", &makePlain<qq::QQDailyGift>),
    icon<qq::QQInvite>(Icon::qqInvite, u"qqInvite", &makePlain<qq::QQInvite>),
    icon<story::StoryActivity>(Icon::storyActivity, u"storyActivity"),
    icon<operate::Reputation>(Icon::reputation, u"reputation"),
    icon<operate::ForceActivity>(Icon::force, u"force"),
    icon<operate::InvestActivity>(Icon::invest, u"invest"),
    icon<operate::ArenaActivity>(Icon::arena, u"arena"),
    icon<tryout::TryoutPartner>(Icon::tryoutPartner, u"tryoutPartner"),
    icon<chest::UnchartedActivity>(Icon::uncharted, u"uncharted"),
    icon<chest::ChestActivity>(Icon::chest, u"chest"),
    icon<operate::FactorActivity>(Icon::factor, u"factor"),
    icon<war::WarDeclareActivity>(Icon::warDeclareActivity, u"warDeclareActivity"),
    icon<war::WarActivity>(Icon::warActivity, u"warActivity"),
    icon<war::WarParticipateActivity>(Icon::warParticipateActivity, u"warParticipateActivity"),
    icon<carrier::CarrierActivity>(Icon::carrier, u"carrier"),
    icon<shop::ShopActivity>(Icon::shopActivity, u"shopActivity"),
    icon<consumeReward::ConsumeRewardActivity>(Icon::consumeRewardActivity, u"consumeRewardActivity"),
};

// Returns null for an icon without a table row; callers test this, so such an icon is simply not
// made, shown or hidden.
const Kind* kindOf(Icon which) {
    for (const auto& k : kKinds)
        if (k.icon == which) return &k;
    return nullptr;
}

// The field names, in declaration order (the display names drop a leading underscore).
constexpr const char16_t* kFieldNames[ActivityList::kIcons] = {
    u"fatigue", u"activity", u"bossActivity", u"kuafuActivity", u"onLineGift", u"onLineGift2", u"_goldenBoat",
    u"guildBattle", u"guildBattleBid", u"qqNewGift", u"qqDailyGift", u"qqInvite", u"dailyGift", u"assistentGift",
    u"storyActivity", u"reputation", u"force", u"invest", u"arena", u"tryoutPartner", u"uncharted", u"chest",
    u"factor", u"sellEquip", u"carrier", u"shopActivity", u"consumeRewardActivity", u"warDeclareActivity",
    u"warActivity", u"warParticipateActivity"};

// The gift icons are made together once the item model has a selected gift.
bool giftSelected() {
    // Both the list and its selected gift may be missing while the data is still on its way, and
    // either one missing counts as no gift.
    const auto& gifts = model::ItemModelLocator::getInstance()->giftListVO;
    return gifts && gifts->selestGiftSimpleVO();
}
bool giftDue(const MainVO&) { return giftSelected(); }

bool assistantDue(const MainVO&) {
    const auto& vo = model::AssistentModelLocator::getInstance()->assistentVO;
    return vo && vo->roleActivityVO();
}

// The golden equipment once the golden ship is bought or owned, until the equipment is bought.
bool goldEquipDue(const MainVO& m) {
    // The role is dereferenced without a test, which initIconHandler's own check allows. At level
    // 49, with the ship owned and the equipment not, the icon is due; at level 50 it is not.
    const auto& locator = model::MainModelLocator::getInstance();
    return m.role()->level < 50 && !locator->is_goldequip_exists && locator->is_goldship_exists;
}

bool qqDue(const MainVO&) { return common::CommonNew::is_QQ() && model::MainModelLocator::getInstance()->qq; }

// The creation steps: the field and its gate, in step order.
struct Step {
    // The gate is asked while the icon's slot is empty. It decides on making alone and not on
    // visibility, which the icon's own show and hide control.
    Icon icon;
    bool (*gate)(const MainVO&);
};
// The order here sets the order in which icons become children during a pass, not their place in
// the row, which kReviewOrder gives. dailyGift has no step because initGiftHandler makes it along
// with the two online gifts. The world-game gates just test that the main model holds a record.
const Step kSteps[] = {
    {Icon::fatigue, [](const MainVO& m) { return !m.role()->is_addicted_verified; }},
    {Icon::bossActivity, [](const MainVO& m) { return bool(m.bossWorldGameSimpleVO()); }},
    {Icon::kuafuActivity, [](const MainVO& m) { return bool(m.interServerGameSimpleVO()); }},
    {Icon::activity, [](const MainVO& m) { return bool(m.currentWorldGameSimpleVO()); }},
    {Icon::onLineGift, &giftDue},
    {Icon::onLineGift2, &giftDue},
    {Icon::goldenBoat, [](const MainVO& m) { return m.role()->level < 50 && bool(m.goldenBoatWorldGameSimpleVO()); }},
    {Icon::sellEquip, &goldEquipDue},
    {Icon::guildBattle, [](const MainVO& m) { return bool(m.guildWorldGameSimpleVO()); }},
    {Icon::guildBattleBid, [](const MainVO& m) { return bool(m.guildBidWorldGameSimpleVO()); }},
    {Icon::qqNewGift, &qqDue},
    {Icon::qqDailyGift, &qqDue},
    {Icon::qqInvite, &qqDue},
    {Icon::storyActivity, [](const MainVO& m) { return bool(m.storyActivityWorldGameSimpleVO()); }},
    {Icon::reputation, [](const MainVO& m) { return bool(m.reputationWorldGameSimpleVO()); }},
    {Icon::force, [](const MainVO& m) { return bool(m.forceWorldGameSimpleVO()); }},
    {Icon::invest, [](const MainVO& m) { return bool(m.investWorldGameSimpleVO()); }},
    {Icon::arena, [](const MainVO& m) { return bool(m.arenaWorldGameSimpleVO()); }},
    {Icon::tryoutPartner, [](const MainVO& m) { return bool(m.tryoutPartnerGameSimpleVO()); }},
    {Icon::chest, [](const MainVO& m) { return bool(m.chestWorldGameSimpleVO()); }},
    {Icon::uncharted, [](const MainVO& m) { return bool(m.unchartedWorldGameSimpleVO()); }},
    {Icon::assistentGift, &assistantDue},
    {Icon::factor, [](const MainVO& m) { return bool(m.factorWorldGameSimpleVO()); }},
    {Icon::shopActivity, [](const MainVO& m) { return bool(m.shopWorldGameSimpleVO()); }},
    {Icon::consumeRewardActivity, [](const MainVO& m) { return bool(m.consumeRewardGameSimpleVO()); }},
    {Icon::warDeclareActivity, [](const MainVO& m) { return bool(m.warDeclareSimpleVO()); }},
    {Icon::warActivity, [](const MainVO& m) { return bool(m.warSimpleVO()); }},
    {Icon::warParticipateActivity, [](const MainVO& m) { return bool(m.warParticipateWorldGameSimpleVO()); }},
    {Icon::carrier, [](const MainVO& m) { return bool(m.carrierWorldGameSimpleVO()); }},
};

// The layout's priority: the first visible icon stands at x 0.
constexpr Icon kReviewOrder[] = {
    Icon::onLineGift2, Icon::onLineGift, Icon::dailyGift, Icon::qqDailyGift, Icon::qqInvite, Icon::qqNewGift,
    Icon::fatigue, Icon::goldenBoat, Icon::sellEquip, Icon::bossActivity, Icon::kuafuActivity, Icon::activity,
    Icon::guildBattle, Icon::guildBattleBid, Icon::assistentGift, Icon::storyActivity, Icon::reputation, Icon::force,
    Icon::invest, Icon::arena, Icon::tryoutPartner, Icon::chest, Icon::uncharted, Icon::factor, Icon::carrier,
    Icon::shopActivity, Icon::consumeRewardActivity, Icon::warDeclareActivity, Icon::warActivity,
    Icon::warParticipateActivity};

// The refresh's order: before the QQ icons, and after them.
constexpr Icon kShowFirst[] = {Icon::bossActivity, Icon::kuafuActivity, Icon::activity,  Icon::goldenBoat,
                               Icon::onLineGift,   Icon::onLineGift2,   Icon::guildBattle, Icon::guildBattleBid};
// Fatigue and sellEquip stand in neither list, as their kinds have no show function; the three QQ
// icons are handled by show() between the two lists.
constexpr Icon kShowLater[] = {Icon::dailyGift,    Icon::assistentGift,    Icon::storyActivity,
                               Icon::reputation,   Icon::force,            Icon::invest,
                               Icon::arena,        Icon::tryoutPartner,    Icon::chest,
                               Icon::uncharted,    Icon::factor,           Icon::carrier,
                               Icon::shopActivity, Icon::consumeRewardActivity, Icon::warActivity,
                               Icon::warDeclareActivity, Icon::warParticipateActivity};

}  // namespace

ActivityList::ActivityList() {
    _config = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"roleInfo/activityList");
    showEffDuration(0);
    // The row has no taps of its own: what its icons do not take reaches the HUD below.
    setMouseEnabled(false);
}

// The enum value is the index, so a name must stand in kFieldNames at the same position as its
// icon in the enum.
rt::String ActivityList::fieldName(Icon which) { return kFieldNames[static_cast<std::size_t>(which)]; }

// Can be called again whenever data arrives: filled slots are skipped and the missing icons get
// another try. An icon already made stays even if its gate has since turned false.
void ActivityList::initIconHandler() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // The gates for fatigue, goldenBoat and sellEquip read the role without testing it, so nothing
    // is tried before it exists.
    if (!main || !main->role()) return;
    for (const auto& step : kSteps) {
        if (step.icon == Icon::onLineGift2) continue;  // made with onLineGift
        if (icon(step.icon) || !step.gate(*main)) continue;
        // The gift icons come as a set, so this step makes all three and not just its own.
        if (step.icon == Icon::onLineGift)
            initGiftHandler();
        else
            makeIcon(step.icon);
    }
}

void ActivityList::makeIcon(Icon which) {
    auto& slot = _icons[static_cast<std::size_t>(which)];
    const Kind* kind = kindOf(which);
    // Makes the call harmless for a filled slot, which would otherwise get a second icon while the
    // first stayed a child of the column.
    if (slot || !kind) return;
    auto made = kind->make();
    // The icon and its captions take no tap: the picture takes the icon's taps and shows its tip,
    // and what the captions lie over (the scene, a part of the HUD) keeps its own.
    made->setMouseEnabled(false);
    // Walks the icon's whole tree with an explicit stack, turning off the mouse on text fields and
    // leaving other parts as they are. The raw pointers stay valid because made holds the tree.
    // Text fields an icon adds after this walk are not reached.
    std::vector<rt::DisplayObject*> parts{made.get()};
    while (!parts.empty()) {
        rt::DisplayObject* part = parts.back();
        parts.pop_back();
        if (auto* field = dynamic_cast<rt::TextField*>(part)) field->setMouseEnabled(false);
        if (const auto* c = part->asContainer())
            for (const auto& child : c->children()) parts.push_back(child.get());
    }
    rt::String name = kind->field;
    // "_goldenBoat" becomes the display name "goldenBoat", while fieldName still returns the name
    // with its underscore.
    if (name.startsWith(u"_")) name = name.substring(1);
    made->setName(name);
    addChild(made);
    slot = made;
}

void ActivityList::initGiftHandler() {
    // The first online gift stands for the whole set: once it exists, the other two have been
    // through makeIcon as well.
    if (icon(Icon::onLineGift) || !giftSelected()) return;
    makeIcon(Icon::onLineGift);
    makeIcon(Icon::onLineGift2);
    makeIcon(Icon::dailyGift);
}

void ActivityList::onLindeGiftChange(const rt::Ref<vo::item::GiftSimpleVO>& value) {
    // Comes first so that, when this change brings the first selected gift, the second icon
    // already exists to receive the value.
    initGiftHandler();
    if (auto second = onLineGift2()) second->onLineGiftChange(value);
}

// Gives 0 while the icon is not made, so a caller cannot tell that from a time that has run out.
double ActivityList::giftLeftTime() const {
    const auto first = onLineGift();
    return first ? first->giftLeftTime() : 0;
}

bool ActivityList::checkGiftVisible() const {
    const auto first = onLineGift();
    const auto second = onLineGift2();
    return (first && first->visible()) || (second && second->visible());
}

// Does not lay the row out again, unlike hideIcon. show() calls this for many icons in turn and
// runs onReview once at the end; another caller has to do the same for the new icon to get its
// place.
void ActivityList::showIcon(Icon which) {
    const Kind* kind = kindOf(which);
    if (const auto& s = icon(which); s && kind && kind->show) kind->show(*s);
}

void ActivityList::hideIcon(Icon which) {
    const Kind* kind = kindOf(which);
    const auto& s = icon(which);
    if (!s || !kind || !kind->hide) return;
    kind->hide(*s);
    // Closes the gap at once: the icons after the hidden one move up a slot.
    onReview();
}

namespace {

// What the object shows on the stage: its own content and its visible children's (a hidden part
// takes no room; a text field its drawn lines, not the rest of its box); empty when nothing shows.
rt::Rectangle shownBounds(const rt::DisplayObject& d) {
    if (!d.visible()) return {};
    rt::Rectangle box;
    const auto add = [&box](const rt::Rectangle& r) {
        // Empty boxes are left out because joining one at 0,0 would stretch the result to the
        // stage's corner. Written as a negated test, it also turns away NaN sizes.
        if (!(r.width > 0 && r.height > 0)) return;
        box = box.width > 0 && box.height > 0 ? box.unionWith(r) : r;
    };
    rt::Rectangle own = d.contentBounds();
    if (const auto* field = dynamic_cast<const rt::TextField*>(&d)) {
        // The lines as drawn, their gutters round them.
        own = {};
        // Start values beyond any expected line, so the first drawn line replaces both. If no line
        // has width, x1 stays below x0 and the field takes no room.
        double x0 = 1e9, x1 = -1e9;
        for (const auto& line : field->layout().lines)
            if (line.width > 0) {
                x0 = std::min(x0, line.x);
                x1 = std::max(x1, line.x + line.width);
            }
        if (x1 > x0) {
            // Lines at x 10 with width 40 and at x 5 with width 50 give x0 5 and x1 55, so the box
            // starts at 5 - g and is 50 + 2g wide. The height is capped by the field's own box.
            const double g = rt::textmetrics::kGutter;
            own = rt::Rectangle(x0 - g, 0, x1 - x0 + 2 * g, std::min(d.contentBounds().height, field->textHeight() + 2 * g));
        }
    }
    // Just the object's own box is transformed here; the children's boxes below come back in stage
    // coordinates already.
    add(d.concatenatedMatrix().transformRect(own));
    if (const auto* c = d.asContainer())
        for (const auto& child : c->children()) add(shownBounds(*child));
    return box;
}

// Whether the object and its ancestors show.
bool showing(const rt::DisplayObject& d) {
    // Climbs to the root because a part can be visible itself and still be out of sight through a
    // hidden or fully transparent parent.
    for (const rt::DisplayObject* o = &d; o; o = o->parentPtr())
        if (!o->visible() || o->alpha() <= 0) return false;
    return true;
}

// How far two boxes overlap each way (0 where they do not meet).
double overlap(double a0, double a1, double b0, double b1) { return std::max(0.0, std::min(a1, b1) - std::max(a0, b0)); }

}  // namespace

std::vector<rt::Rectangle> ActivityList::heldRoom() const {
    std::vector<rt::Rectangle> boxes;
    const auto hud = common::Common::ui()->iGameUI();
    // Off the stage or without a HUD there is nothing to keep clear of, and the empty list lets
    // the icons form a plain row.
    if (!stage() || !hud) return boxes;
    const auto role = hud->getRoleInfo();
    // Each part by what its shown children take (a list's rows one by one, not the box round them).
    const rt::Ref<rt::DisplayObject> parts[] = {role ? rt::Ref<rt::DisplayObject>(role->roleInfoView()) : nullptr,
                                                hud->getCDList(),
                                                rt::as<rt::DisplayObject>(hud->bossInfo()),
                                                rt::as<rt::DisplayObject>(hud->iPopular()),
                                                rt::as<rt::DisplayObject>(hud->notify()),
                                                hud->getRightButtenBar()};
    for (const auto& part : parts) {
        // Parts may be null, off the stage or hidden under a parent; none of these takes room from
        // the icons.
        if (!part || !part->stage() || !showing(*part)) continue;
        const auto* c = part->asContainer();
        if (!c || c->numChildren() == 0) {
            if (const auto box = shownBounds(*part); box.width > 0 && box.height > 0) boxes.push_back(box);
            continue;
        }
        // Goes one level down and adds a box per child, so that the space between two children
        // stays free for icons.
        for (const auto& child : c->children())
            if (const auto box = shownBounds(*child); box.width > 0 && box.height > 0) boxes.push_back(box);
    }
    return boxes;
}

// Places the visible icons in priority order and may be run again at any time, since it works out
// each position from the start. With step 60, top 10 and row height 70, the first icon stands at x
// 0, y 10. If slot 1 is held, the second goes to x -120 and the third tries x -180. Should that
// pass the left edge, it starts row 1 at x 0, y 80.
void ActivityList::onReview() {
    std::uint32_t placed = 0;
    std::array<rt::Sprite*, kIcons> shown{};
    for (Icon which : kReviewOrder)
        if (const auto& s = icon(which); s && s->visible()) shown[placed++] = s.get();
    // The count of visible icons, set before any placing so that it holds however the rows turn
    // out.
    length = placed;
    const auto config = _config.entry(u"config");
    const double step = config.integer(u"width");
    const double rowHeight = config.integer(u"height");
    const double top = config.integer(u"top");
    const auto stage = this->stage();
    // Measured once per pass, as the HUD parts it covers are not moved by placing icons.
    const auto held = heldRoom();
    enum class Fit { Fits, Held, PastTheEdge };
    // Where an icon stands now: on the stage and clear of what the HUD shows (within the 3 px two
    // neighbours may share), over something of the HUD, or past the stage's left edge.
    const auto fit = [&](const rt::Sprite& icon) {
        // Also guards the placing loop: with a step of 0 or less, a held icon would not move left
        // with the next slot, so the loop might not end. Off the stage there are no edges to test.
        if (!stage || !(step > 0)) return Fit::Fits;
        const auto box = shownBounds(icon);
        if (!(box.width > 0 && box.height > 0)) return Fit::Fits;
        // The left edge is the one tested because slots run leftwards.
        if (box.x < -kShared) return Fit::PastTheEdge;
        // Both directions must overlap by more than the allowance. Spans 0 to 40 and 37 to 80
        // share 3, which still passes at 3 px; 36 to 80 shares 4 and counts as held if the heights
        // overlap too.
        for (const auto& b : held)
            if (overlap(box.x, box.x + box.width, b.x, b.x + b.width) > kShared &&
                overlap(box.y, box.y + box.height, b.y, b.y + b.height) > kShared)
                return Fit::Held;
        return Fit::Fits;
    };
    // Each icon takes the next slot of its row that fits, passing over what the HUD shows; past
    // the stage's edge the next row begins. A row with no slot that fits, below the stage, takes
    // the icon at its first slot all the same.
    std::int32_t row = 0, slot = 0;
    // Tells a row that has received an icon from one still empty. A full row is left for the next;
    // an empty one below the stage ends the search, which would otherwise go on to ever lower
    // rows.
    bool rowTaken = false;
    for (std::uint32_t i = 0; i < placed; ++i) {
        auto& icon = *shown[i];
        icon.setAlpha(1);
        icon.setVisible(true);
        for (;;) {
            icon.setX(0 - step * slot);
            icon.setY(top + rowHeight * row);
            // Asked after the icon has been moved, since fit measures the box where the icon
            // stands now.
            const Fit f = fit(icon);
            if (f == Fit::Fits) break;
            if (f == Fit::Held) {
                // The search in a row is bounded: further slots lie further left, until the icon
                // is clear or passes the edge.
                ++slot;
                continue;
            }
            // A layout with no row height has no next row: the icon takes the row's first slot.
            if (!(rowHeight > 0) || (!rowTaken && stage && icon.localToGlobal(rt::Point(0, 0)).y > stage->stageHeight())) {
                slot = 0;
                icon.setX(0);
                break;
            }
            // The same icon is tried again from the first slot of the next row, which may itself
            // be held.
            ++row;
            slot = 0;
            rowTaken = false;
        }
        rowTaken = true;
        // Held slots passed over are not revisited, so later icons stand to the left of this one
        // or in a lower row, and the priority order is kept.
        ++slot;
    }
}

void ActivityList::show() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const std::int32_t scene = main ? main->nowScene() : 0;
    // Leaves before anything is changed: in a boss harbor, or outside the city and the harbor, the
    // column and its icons keep the state they had.
    if (model::BossModelLocator::getInstance()->isBossHarbor() ||
        (scene != static_cast<std::int32_t>(common::SceneName::MAIN_CITY) &&
         scene != static_cast<std::int32_t>(common::SceneName::MAIN_HARBOR)))
        return;
    display::GameSprite::show();
    for (Icon which : kShowFirst) showIcon(which);
    if (common::CommonNew::is_QQ()) {
        showIcon(Icon::qqNewGift);
        showIcon(Icon::qqDailyGift);
        const auto& qq = model::MainModelLocator::getInstance()->qq;
        // Follows the two showIcon calls above, so that the hiding has the last word. Without QQ
        // data just the new-player gift is hidden; with showPack at 0 both gifts are. The invite
        // icon does not depend on either.
        if (!qq) {
            hideQQNewGift();
        } else if (qq->showPack() == 0) {
            hideQQNewGift();
            hideQQDailyGift();
        }
        showIcon(Icon::qqInvite);
    }
    for (Icon which : kShowLater) showIcon(which);
    // Runs last because the icons' own show() may leave them hidden, and the row must be built
    // from the visibility they end with.
    onReview();
}

void ActivityList::hide() {
    display::GameSprite::hide();
    // The pass goes by the icons' own visible flags and not the column's, so length still counts
    // the icons that are visible in themselves.
    onReview();
}

// The typed accessors from here on can find an empty slot before the icon is made, so their
// results need a null test, as in giftLeftTime and checkGiftVisible.
rt::Ref<Fatigue> ActivityList::fatigue() const { return iconAs<Fatigue>(Icon::fatigue); }
rt::Ref<OnlineGift> ActivityList::onLineGift() const { return iconAs<OnlineGift>(Icon::onLineGift); }
rt::Ref<OnlineGift2> ActivityList::onLineGift2() const { return iconAs<OnlineGift2>(Icon::onLineGift2); }
rt::Ref<qq::QQNewGift> ActivityList::qqNewGift() const { return iconAs<qq::QQNewGift>(Icon::qqNewGift); }
rt::Ref<qq::QQDailyGift> ActivityList::qqDailyGift() const { return iconAs<qq::QQDailyGift>(Icon::qqDailyGift); }
rt::Ref<qq::QQInvite> ActivityList::qqInvite() const { return iconAs<qq::QQInvite>(Icon::qqInvite); }
rt::Ref<boss::BossActivity> ActivityList::bossActivity() const { return iconAs<boss::BossActivity>(Icon::bossActivity); }
rt::Ref<guildBattle::GuildBattle> ActivityList::guildBattle() const {
    return iconAs<guildBattle::GuildBattle>(Icon::guildBattle);
}
rt::Ref<guildBattle::GuildBattleBid> ActivityList::guildBattleBid() const {
    return iconAs<guildBattle::GuildBattleBid>(Icon::guildBattleBid);
}

}  // namespace game::module::gameUI::worldActivity::activity
