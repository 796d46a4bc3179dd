/*
 * Runs the player's status panel: name, level, VIP link, money, supplies, sailors, portrait and
 * the buttons around them. The constructor builds the layout, looks up the parts inside the skin,
 * gates them, binds the model and wires the clicks, in that order, since the later steps use the
 * parts the earlier ones stored. Afterwards data comes in through two bindings, one for the role,
 * which redraws the whole panel, and one for the QQ membership, which rewrites the VIP link alone.
 * The bindings follow the panel on and off the stage. Click handlers open other windows, and the
 * point getters report the stage position of parts.
 */
#include "game/module/gameUI/RoleInfo.h"

#include <cmath>

#include "com/norrik/utils/MyAction.h"
#include "com/norrik/utils/MyString.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Config.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/Version.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/role/RoleGetInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/feature/FeatureBasic.h"
#include "game/module/gameUI/ChangeNamePanel.h"
#include "game/module/gameUI/QQDailyGiftPanel.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/gameUI/AutoSettingPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/module/vip/VipPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Log.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/module/achievement/AchievementOpener.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/information/InformationOpener.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/kuafushop/KuafuShopOpener.h"
#include "rt/HtmlText.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Navigate.h"
#include "rt/Point.h"
#include "rt/SimpleButton.h"
#include "rt/TextFormat.h"
#include "rt/URLRequest.h"
#include "rt/URLVariables.h"

namespace game::module::gameUI {

// The layout build in the constructor fills these members, and the code after it uses the add
// buttons without a null check. A name changed here has to change in the layout too.
RT_DEFINE_CLASS(RoleInfo, "game.module.gameUI.RoleInfo") {
    // The parts of the layout, stored by name.
    c.var(u"roleInfoView", &RoleInfo::_roleInfoView)
        .var(u"maxCoinsText", &RoleInfo::maxCoinsText)
        .var(u"maxMilitaryText", &RoleInfo::maxMilitaryText)
        .var(u"cutText1", &RoleInfo::cutText1)
        .var(u"cutText2", &RoleInfo::cutText2)
        .var(u"addGoldBtn", &RoleInfo::addGoldBtn)
        .var(u"addCoinsBtn", &RoleInfo::addCoinsBtn);
}

using common::CommonNew;
using common::lang;
using utils::StringUtil;
using utils::ToolTipUtil;

namespace {


// A parent that is no container, a missing child and a child of another type all give null.
template <class T>
rt::Ref<T> childOf(const rt::Ref<rt::DisplayObject>& parent, const rt::String& name) {
    const auto c = rt::as<rt::DisplayObjectContainer>(parent);
    return c ? rt::as<T>(c->getChildByName(name)) : nullptr;
}

// A part of the skin: the skin's child of that name, else an unshown stand-in of its kind, kept
// out of the display list (logged), so the panel's uses of it need no guard.
template <class T>
rt::Ref<T> partOf(const rt::Ref<rt::DisplayObject>& parent, const rt::String& name) {
    if (auto found = childOf<T>(parent, name)) return found;
    utils::Log::print(u"RoleInfo", u"the skin has no part \"" + name + u"\": an unshown stand-in takes its place");
    return rt::as<T>(ui::Layout::standInFor(T::staticClassInfo(), name));
}

// Writes the plain number, for the level and for tips; the money fields show GameFormat's form
// instead.
rt::String num(double n) { return rt::toString(rt::Value(n)); }

// Null attributes leave that side of the format as it is. A format set this way applies to the
// text already in the field, so this has to follow each change of the text, not precede it.
void bold(const rt::Ref<rt::TextField>& field, const rt::Value& color = rt::null) {
    field->setTextFormat(rt::make<rt::TextFormat>(rt::null, rt::null, color, true));
}

void tip(const rt::Ref<rt::DisplayObject>& target, const rt::String& text) { ToolTipUtil::bind(target, text); }

// The clip's frame stands for the rounded percentage: 45 of 60 goes to frame 75. A maximum of 0
// leaves the clip where it is and avoids the division.
void gauge(const rt::Ref<rt::MovieClip>& clip, double value, double max) {
    if (max == 0) return;
    clip->gotoAndStop(rt::Value(static_cast<double>(std::lround(value / max * 100))));
}

const rt::Ref<common::interfaces::IUIManager>& ui() { return common::Common::ui(); }

}  // namespace

void RoleInfo::settingBtnClick() { AutoSettingPanel::showPanel(); }

void RoleInfo::quitBtnClick() {
    // In the app the logout is an event for "AppMain", and no page is loaded. In a browser the
    // passkey is posted to the service's logout address.
    if (common::AppConfig::isApp()) {
        mvc::control::MvcEventDispatcher::dispatchEvent(u"AppMain", rt::make<mvc::control::MvcEvent>(u"AppLoginOut"));
        return;
    }
    auto vars = rt::make<rt::URLVariables>();
    const auto& init = common::Version::initData();
    const rt::Value key = init ? init->get(u"passkey") : rt::Value(rt::undefined);
    // A missing key is sent as an empty string, not as the text that null or undefined would
    // convert to.
    vars->set(u"passkey", key.isNull() || key.isUndefined() ? rt::String(u"") : rt::toString(key));
    auto request = rt::make<rt::URLRequest>(CommonNew::service() + u"logout");
    request->setMethod(u"POST");
    request->data = rt::Value(vars);
    // "_self" replaces the page the game runs in, which ends the session on this side as well.
    rt::navigateToURL(request, u"_self");
}

RoleInfo::RoleInfo() {
    setName(u"roleInfo");
    using Kind = ui::Layout::Kind;
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"roleInfo");
    // Builds the parts of these kinds. The daily gift holder, the two bar buttons, the VIP link
    // and the announcement are made by hand further down and take just their placing from the
    // layout.
    layout.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Text, Kind::Button});
    // 1. the panel's own property values
    layout.dress(*this);

    // 3. the QQ daily gift icon
    yellowSprit = layout.place(rt::make<rt::Sprite>(), u"yellowSprit", *this);
    yellowSprit->setButtonMode(true);
    yellowSprit->setUseHandCursor(true);
    // The holder of the membership icons shows (and takes a tap) only while it holds one: the
    // game's update of the player's membership puts it there.
    yellowSprit->setVisible(false);

    // 4. the skin's parts (the skin is the layout's first part, roleInfoView); a part the skin
    // lacks is an unshown stand-in, but for the masks: without one the panel shows unmasked
    const rt::Ref<rt::DisplayObject> view = _roleInfoView;
    // The portrait holder lies inside headMsk, so headMsk has to be found first. The supply and
    // sailor parts depend on their bars in the same way.
    headMsk = partOf<rt::DisplayObject>(view, u"headMsk");
    roleHead = partOf<rt::DisplayObjectContainer>(headMsk, u"roleHead");
    maskeLittle = childOf<rt::DisplayObject>(view, u"masklittle");
    maskeAll = childOf<rt::DisplayObject>(view, u"maskall");
    goldIcon = partOf<rt::DisplayObject>(view, u"goldIcon");
    coinsIcon = partOf<rt::DisplayObject>(view, u"coinsIcon");
    militaryIcon = partOf<rt::DisplayObject>(view, u"militaryIcon");
    suppliesBar = partOf<rt::MovieClip>(view, u"supplyBar");
    sailorsBar = partOf<rt::MovieClip>(view, u"sailorsBar");
    userName = partOf<rt::TextField>(view, u"usernameText");
    coins = partOf<rt::TextField>(view, u"coinsText");
    gold = partOf<rt::TextField>(view, u"goldText");
    militaryText = partOf<rt::TextField>(view, u"militaryText");
    achieveBtn = partOf<rt::InteractiveObject>(view, u"achieveBtn");
    vipBtn = partOf<rt::DisplayObjectContainer>(view, u"vipBtn");
    inforBtn = partOf<rt::InteractiveObject>(view, u"inforBtn");
    pointBtn = partOf<rt::InteractiveObject>(view, u"pointBtn");
    roleInfoBtn = partOf<rt::InteractiveObject>(view, u"lvBtn");
    // A mask must not catch clicks meant for the parts it uncovers. A missing mask is null, fails
    // the cast and is skipped.
    for (const auto& m : {maskeLittle, maskeAll})
        if (const auto io = rt::as<rt::InteractiveObject>(m)) io->setMouseEnabled(false);
    // Clicks on the portrait inside count as clicks on roleHead, where the app's listener sits.
    roleHead->setMouseChildren(false);

    // 5. collapsed in the app
    if (common::AppConfig::isApp()) {
        // _showLittle records which mask is set, and changeRoleShowHandler changes the two
        // together. Outside the app neither mask is applied and the portrait has no click
        // listener.
        setMask(maskeLittle);
        _showLittle = true;
        if (const auto head = rt::as<rt::Sprite>(roleHead)) {
            head->setButtonMode(true);
            head->setUseHandCursor(true);
        }
        _listeners.on(*roleHead, rt::MouseEvent::CLICK, this, &RoleInfo::changeRoleShowHandler);
    }

    // 6.
    tip(achieveBtn, lang(u"201300"));
    tip(vipBtn, lang(u"2600118"));

    // 7. the supply and sailor buttons, inside their bars
    const auto& cfg = CommonNew::config();
    // Makes a button in the style its layout entry names, or with a null style when there is no
    // configuration yet. The button goes inside the bar, so its position is relative to the bar
    // and it moves and hides along with it.
    const auto barButton = [&](const char16_t* name, const rt::Ref<rt::MovieClip>& bar) {
        auto btn = rt::make<components::Button>(cfg ? cfg->getStyle(layout.entry(name).key(u"style")) : rt::Value(rt::null));
        btn->setName(name);
        layout.place(btn, name, *bar);
        return btn;
    };
    supplBtn = barButton(u"supplBtn", suppliesBar);
    sailorBtn = barButton(u"sailorBtn", sailorsBar);

    // 8.
    suppliestext = partOf<rt::TextField>(suppliesBar, u"suppliesText");
    sailorstext = partOf<rt::TextField>(sailorsBar, u"sailorsText");
    supplies = partOf<rt::MovieClip>(suppliesBar, u"Supplies");
    sailors = partOf<rt::MovieClip>(sailorsBar, u"Sailors");
    levelText = partOf<rt::TextField>(view, u"level");
    for (const auto& t : {levelText, userName, coins, gold, militaryText, suppliestext, sailorstext}) t->setSelectable(false);
    // The level's label lies on its button: a tap there is the button's.
    levelText->setMouseEnabled(false);

    // 9. feature gating
    using feature::FeatureBasic;
    // (a stand-in for a part the skin lacks is not gated)
    const auto gate = [this](const rt::Ref<rt::DisplayObject>& target, const char16_t* key) {
        // The features are collected in _gates, which keeps them alive with the panel.
        if (!ui::Layout::isStandIn(target)) _gates.push_back(FeatureBasic::creatFeature(target, key, true));
    };
    gate(achieveBtn, u"roleinfo_icon_achieve");
    gate(addCoinsBtn, u"left_top_buy_coin");
    gate(inforBtn, u"left_top_infotmation");
    // Gating a bar covers its text, gauge and button too, as they are its children.
    gate(suppliesBar, u"left_top_supply_bar");
    gate(sailorsBar, u"left_top_inn_bar");
    // In English the button is hidden and gets no gate, so no feature has a hold on its
    // visibility.
    if (CommonNew::language() == u"en") {
        pointBtn->setVisible(false);
    } else {
        gate(pointBtn, u"roleinfo_icon_championshop");
    }

    // 10. the VIP link
    VIPTextLink = rt::make<components::TextLink>(true, rt::null, -1);
    VIPTextLink->setName(u"VIPTextLink");
    // The layout entry is called "VIPLink", while the child keeps the name "VIPTextLink". Its
    // parent is vipBtn, so the coordinates are relative to that button.
    layout.place(VIPTextLink, u"VIPLink", *vipBtn, u"VIPTextLink");

    // 11. the role and the QQ membership
    const auto& model = model::MainModelLocator::getInstance();
    // A value that is not a role unwraps to null, which roleDataChange ignores; the membership
    // binding below works alike.
    if (model->main)
        _bindings.setter(model->main, u"role", [this](const rt::Value& v) { roleDataChange(v.as<vo::main::RoleVO>()); });
    if (model->qq)
        _bindings.setter(model->qq, u"info", [this](const rt::Value& v) { qqInfoChange(v.as<vo::qq::QQInfoVO>()); });

    // 12. the clicks
    const auto click = [this](const rt::Ref<rt::DisplayObject>& target, void (RoleInfo::*fn)(rt::MouseEvent&)) {
        _listeners.on(*target, rt::MouseEvent::CLICK, this, fn);
    };
    click(userName, &RoleInfo::changeNameHandler);
    click(roleInfoBtn, &RoleInfo::lvBtnClick);
    click(VIPTextLink, &RoleInfo::vipBtnClick);
    click(addGoldBtn, &RoleInfo::vipBtnClick);
    click(addCoinsBtn, &RoleInfo::addCoinsBtnClick);
    click(supplBtn, &RoleInfo::supplBtnClick);
    click(sailorBtn, &RoleInfo::sailorBtnClick);
    click(achieveBtn, &RoleInfo::onAchievementBtnClick);
    click(inforBtn, &RoleInfo::inforBtnClick);
    click(pointBtn, &RoleInfo::pointBtnClick);
    click(yellowSprit, &RoleInfo::openYellowDailyGifClick);
    tip(addGoldBtn, lang(u"040141"));
    tip(addCoinsBtn, lang(u"040142"));
    tip(supplBtn, lang(u"040143"));
    tip(sailorBtn, lang(u"040144"));
    tip(inforBtn, lang(u"040119"));
    tip(pointBtn, lang(u"3400007"));

    // 13. the portrait, mirrored
    headLoader = rt::make<components::GameLoader>(u"", 55, 55, true, false);
    headLoader->setName(u"headLoader");
    headLoader->setX(60);
    headLoader->setY(4);
    // A scale of -1 draws leftwards from the origin: with x at 60 and a width of 55 the portrait
    // covers 5 to 60. Changing the width or the mirroring means changing x as well.
    headLoader->setScaleX(-1);
    roleHead->addChild(headLoader);

    // 14.
    announcement = layout.place(rt::make<display::GameTextField>(0, false, false, u"left"), u"announcement", *this);

    // 15. icon tips
    tip(coinsIcon, lang(u"810406") + u"\n" + lang(u"040163"));
    tip(goldIcon, lang(u"810407"));
    tip(militaryIcon, lang(u"201112") + u"\n" + lang(u"040165"));
    // These two icons are needed for their tips alone, so no member keeps them.
    tip(partOf<rt::DisplayObject>(suppliesBar, u"suppliesIcon"), lang(u"1400321"));
    tip(partOf<rt::DisplayObject>(sailorsBar, u"sailorsIcon"), lang(u"1400320"));

    // 16.
    vipBtn->setVisible(CommonNew::is_pay());
    addGoldBtn->setVisible(CommonNew::is_pay());

    // 17.
    _taskTarget = rt::make<TaskTarget>();
    _taskTarget->setName(u"taskTarget");
    // Added after the other parts, so it is drawn above them.
    addChild(_taskTarget);

    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &RoleInfo::stageChange);
    _listeners.on(*this, rt::Event::ADDED_TO_STAGE, this, &RoleInfo::stageChange);
}

// Ties the bindings to the stage, so that changes to the model cause no redrawing while the panel
// is off it.
void RoleInfo::stageChange(rt::Event& e) {
    // Just the panel's own arrival or departure counts, not that of something inside it.
    if (e.target() != this) return;
    if (e.type() == rt::Event::ADDED_TO_STAGE)
        _bindings.bind();
    else
        _bindings.unbind();
}

// The source goes into the log and nowhere else; it tells which caller asked. The same holds for
// hideTaskTarget.
void RoleInfo::showTaskTarget(const rt::String& src) {
    utils::Log::print(this, rt::String(u"showTaskTarget,src=") + src);
    _taskTarget->show();
}

void RoleInfo::hideTaskTarget(const rt::String& src) {
    utils::Log::print(this, rt::String(u"hideTaskTarget,src=") + src);
    _taskTarget->hide();
}

// Writes the level as a clickable event link. A non-member sees 0 whatever the level: vipLink(5,
// false) fills in 0 and vipLink(5, true) fills in 5.
void RoleInfo::vipLink(std::uint32_t vip, bool member) {
    VIPTextLink->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(
        StringUtil::substitute(lang(u"100103"), member ? num(vip) : rt::String(u"0")), u"#"));
}

void RoleInfo::roleDataChange(const rt::Ref<vo::main::RoleVO>& role) {
    // A null role leaves the last shown data in place.
    if (!role) return;
    // The name is put into HTML, where a "<" typed by a player would be read as markup. The same
    // escaped form serves the summary tip, and the achievement and guild titles are escaped there
    // for the same reason.
    const rt::String nickname = rt::HtmlText::escape(role->nickname);
    // 1. name
    userName->setHtmlText(u"<a href='event:#'>" + nickname + u"</a>");
    bold(userName);
    // 2. the VIP link
    bool member = true;
    // Off QQ the role counts as a member and shows its real level. On QQ a yellow or blue flag of
    // exactly 1 is needed, and membership data not yet there counts as none.
    if (CommonNew::is_QQ()) {
        const auto& qq = model::MainModelLocator::getInstance()->qq;
        const auto info = qq ? qq->info() : nullptr;
        member = info && (info->is_yellow_vip == 1 || info->is_blue_vip == 1);
    }
    vipLink(role->vip, member);
    // Replaces the level with a fixed label in the app, which has its own wording for zh_tw.
    if (common::AppConfig::isApp())
        VIPTextLink->setHtmlText(lang(CommonNew::language() == u"zh_tw" ? u"2201016" : u"2201003"));
    // The last write wins: in English the real level shows, in place of the app's label and
    // regardless of the QQ membership.
    if (CommonNew::language() == u"en") vipLink(role->vip, true);
    // Centred after the last change of the text, because the link's width follows it: a link 40
    // wide in a button 60 wide goes to x = 10.
    VIPTextLink->setX((vipBtn->width() - VIPTextLink->width()) / 2);
    // 3. the summary tip
    rt::String summary = lang(u"040115") + nickname + u"\n";
    const auto peerage = role->peerage();
    summary += lang(u"040116") + (peerage ? peerage->title : lang(u"040120")) + u"\n";
    rt::String title;
    // A tag_id of 0 means that no title is worn, so the table is not consulted.
    if (role->tag_id != 0) {
        // Reading the table may throw. Catching it here leaves the title empty, so the summary
        // falls back to its default text and the rest of the panel is still updated.
        try {
            const auto table = common::StaticData::getInstance()->achievementStaticData();
            const auto a = table ? table->getValueByKey(rt::Value(role->tag_id)).as<vo::achievement::AchievementVO>() : nullptr;
            if (a) title = a->title;
        } catch (const std::exception& e) {
            utils::Log::print(this, u"no achievement table:", rt::String::fromUtf8(e.what()));
        }
    }
    summary += lang(u"190204") + u"：" + (title.isEmpty() ? lang(u"201329") : rt::HtmlText::escape(title)) + u"\n";
    const rt::String profession = role->profession();
    summary += lang(u"040117") + (profession.isEmpty() ? lang(u"040120") : profession) + u"\n";
    using utils::GameFormat;
    // Shows the progress since the previous threshold and not the totals: a reputation of 1500
    // between 1000 and 3000 is written from 500 and 2000. At 0 the line is left out.
    if (role->reputation != 0)
        summary += lang(u"040118") + GameFormat::getMyriadNumber2(role->reputation - role->prev_reputation) + u"/" +
                   GameFormat::getMyriadNumber2(role->max_reputation - role->prev_reputation) + u"\n";
    if (!role->guild_title.isEmpty()) summary += lang(u"110823") + rt::HtmlText::escape(role->guild_title) + u"\n";
    if (role->force != 0) summary += lang(u"040145") + num(role->force);
    // The name and the portrait carry the same summary, so both are refreshed together.
    tip(userName, summary);
    tip(headLoader, summary);
    // 4.-5. the bar texts
    suppliestext->setHtmlText(StringUtil::substitute(lang(u"040131"), role->supplies, role->max_supplies));
    bold(suppliestext);
    // Reading the text back from the field gives it without its markup, so the tip repeats the
    // numbers without formatting.
    tip(suppliestext, lang(u"040109") + suppliestext->text());
    sailorstext->setHtmlText(StringUtil::substitute(lang(u"040131"), role->sailors, role->max_sailors));
    bold(sailorstext);
    tip(sailorstext, lang(u"040110") + sailorstext->text());
    // 6.-7. coins and military merit with their maxima
    const auto pair = [this](const rt::Ref<rt::TextField>& value, const rt::Ref<display::GameTextField>& cut,
                             const rt::Ref<display::GameTextField>& max, double v, double m, const char16_t* valueTip) {
        // All texts have to be in place before the positions below are worked out from their
        // widths.
        max->setText(GameFormat::getMyriadNumber2(m));
        cut->setText(lang(u"040125"));
        value->setText(GameFormat::getMyriadNumber2(v));
        // The separator and the maximum trail the value with gaps of 3. A value at x = 30 with
        // text 40 wide puts the separator at 73; if that is 5 wide, the maximum starts at 81. The
        // text's width is used because the field itself may be wider.
        cut->setX(value->x() + value->textWidth() + 3);
        max->setX(cut->x() + cut->textWidth() + 3);
        // The tips give the full figures behind the formatted ones.
        tip(max, lang(u"040126") + num(m));
        tip(value, lang(valueTip) + num(v));
        (void)this;
    };
    pair(coins, cutText1, maxCoinsText, role->coins, role->max_coins, u"040111");
    pair(militaryText, cutText2, maxMilitaryText, role->military, role->max_military, u"040112");
    // 8. level
    levelText->setText(num(role->level));
    bold(levelText, rt::Value(0xFFF7D1));
    tip(levelText, lang(u"040113") + levelText->text());
    // 9. gold
    gold->setText(GameFormat::getMyriadNumber2(role->gold));
    tip(gold, lang(u"040114") + num(role->gold));
    // 10. gauges
    gauge(supplies, role->supplies, role->max_supplies);
    gauge(sailors, role->sailors, role->max_sailors);
    // 11. portrait; a role without a portrait name shows none (no address is made of an empty name)
    if (role->header.isEmpty()) {
        // Clears the portrait of an earlier role, which would otherwise stay on show. The flag
        // below limits the log to one entry per panel, since this runs on each role update.
        headLoader->unload();
        if (!_noPortraitLogged) {
            _noPortraitLogged = true;
            utils::Log::print(this, u"the role has no portrait: shown without one");
        }
    } else {
        headLoader->loadElement(utils::ImgUrlUtil::getGeneralPic(role->header));
    }
}

// Copes with membership data that comes before the role: the level is then 0 until roleDataChange
// writes the link again, reading the membership from the model.
void RoleInfo::qqInfoChange(const rt::Ref<vo::qq::QQInfoVO>& info) {
    if (!info) return;
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto role = main ? main->role() : nullptr;
    vipLink(role ? role->vip : 0, info->is_yellow_vip == 1 || info->is_blue_vip == 1);
}

// Takes a point in the panel's own coordinates, so callers must first add the offsets of any parts
// in between.
rt::Ref<rt::Point> RoleInfo::stagePoint(double x, double y) const {
    return rt::make<rt::Point>(localToGlobal(rt::Point(x, y)));
}

// Gives the middle of the portrait's right edge. The portrait lies in headMsk, which lies in the
// skin, so the three offsets add up: a skin at x = 2, headMsk at 10 and a head at 5 that is 60
// wide give x = 77.
rt::Ref<rt::Point> RoleInfo::getRoleHeadPoint() const {
    return stagePoint(headMsk->x() + roleHead->x() + _roleInfoView->x() + roleHead->width(),
                      headMsk->y() + roleHead->y() + _roleInfoView->y() + roleHead->height() / 2);
}

// The offsets are pasted into the method's body, which is why they may name members such as
// _roleInfoView. With offsets of 10 and 7, a button at (100, 20) yields the stage point of (110,
// 27).
#define ROLEINFO_ANCHOR(getter, part, dx, dy)                                              \
    rt::Ref<rt::Point> RoleInfo::getter() const {                                          \
        return stagePoint(part->x() + (dx), part->y() + (dy));                              \
    }
ROLEINFO_ANCHOR(getachieveBtnPoint, achieveBtn, 0, 0)
ROLEINFO_ANCHOR(getsailorIconPoint, sailorsBar, 0, 0)
ROLEINFO_ANCHOR(getsuppliesIconPoint, suppliesBar, 0, 0)
ROLEINFO_ANCHOR(getmilitaryIconPoint, militaryIcon, 0, 0)
ROLEINFO_ANCHOR(getCoinIconPoint, coinsIcon, 0, 0)
ROLEINFO_ANCHOR(getGoldIconPoint, goldIcon, 0, 0)
ROLEINFO_ANCHOR(getPointBtnIconPoint, pointBtn, 0, 0)
ROLEINFO_ANCHOR(getCoinsPoint, addCoinsBtn, 0, 0)
ROLEINFO_ANCHOR(getAddCoinsPoint, addCoinsBtn, 10, 7)
ROLEINFO_ANCHOR(getAchievementPoint, achieveBtn, _roleInfoView->x(), _roleInfoView->y())
ROLEINFO_ANCHOR(getSailorsPoint, sailorsBar, _roleInfoView->x(), _roleInfoView->y())
ROLEINFO_ANCHOR(getSuppliesPoint, suppliesBar, _roleInfoView->x(), _roleInfoView->y())
#undef ROLEINFO_ANCHOR

void RoleInfo::changeNameHandler(rt::MouseEvent&) {
    // With the language "jp" a click on the name does nothing.
    if (CommonNew::language() != u"jp") ChangeNamePanel::showPanel();
}

void RoleInfo::lvBtnClick(rt::MouseEvent&) {
    auto vo = rt::make<vo::rank::RoleRankSimpleVO>();
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Opens the rank window on the player's own id. Before the role has arrived, user_id keeps its
    // initial value.
    if (main && main->role()) vo->user_id = main->role()->uid;
    rank::RankUserInfoWindow::show(rt::Value(vo));
}

void RoleInfo::vipBtnClick(rt::MouseEvent&) { vip::VipPanel::showPanel(rt::null, false, 0, false); }

void RoleInfo::addCoinsBtnClick(rt::MouseEvent&) { SupplementCoinsPanel::showPanel(); }

void RoleInfo::supplBtnClick(rt::MouseEvent&) { dock::DockSupplyPanel::showPanel(); }

void RoleInfo::sailorBtnClick(rt::MouseEvent&) {
    // Without a UI manager the click is dropped. The other handlers that test ui() follow the same
    // rule.
    if (ui()) module::inn::showInn(common::WindowName::INN_SAILORS_TAB);
}

void RoleInfo::onAchievementBtnClick(rt::MouseEvent&) {
    if (ui()) module::achievement::showAchievement();
}

void RoleInfo::inforBtnClick(rt::MouseEvent&) {
    if (ui()) module::information::showInformation();
}

void RoleInfo::pointBtnClick(rt::MouseEvent&) {
    if (ui()) module::kuafushop::showKuafuShop();
}

void RoleInfo::openYellowDailyGifClick(rt::MouseEvent&) { QQDailyGiftPanel::showPanel(); }

// The activity and gift handlers open the same window and differ in the tab they name.
void RoleInfo::activityBtnClick(rt::MouseEvent&) {
    if (ui()) module::assistent::showAssistent(u"activityTab");
}

void RoleInfo::giftBtnClick(rt::MouseEvent&) {
    if (ui()) module::assistent::showAssistent(u"giftTab");
}

void RoleInfo::forumBtnClick(rt::MouseEvent&) {
    // "_blank" opens a separate page and leaves the game running, unlike the logout.
    com::norrik::utils::MyAction::gotoWebPage(common::Config::getInstance()->forumUrl, u"_blank");
}

void RoleInfo::bugBtnClick(rt::MouseEvent&) {
    com::norrik::utils::MyAction::gotoWebPage(CommonNew::service() + u"bug_report", u"_blank");
}

void RoleInfo::onClick(rt::MouseEvent&) {
    // Sends a request for the role's information on the MAIN channel and changes nothing on the
    // panel itself.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::role::RoleGetInfoEvent>());
}

void RoleInfo::changeRoleShowHandler(rt::MouseEvent&) {
    // Swaps the mask and the flag together; setting one without the other would make the next
    // click appear to do nothing.
    if (_showLittle) {
        setMask(maskeAll);
        _showLittle = false;
    } else {
        setMask(maskeLittle);
        _showLittle = true;
    }
    // The swap changes which parts can be seen, so the guide, if there is one, checks its state
    // again.
    if (const auto& guide = guide::GuideManager::getInstance()) guide->checkData();
}

}  // namespace game::module::gameUI
