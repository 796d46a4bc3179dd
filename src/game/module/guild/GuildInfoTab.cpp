/*
 * Shows the guild record and lets members with the right office act on it. Data arrives through
 * three bindings on the guild model: setData writes the record and applies the rights,
 * onRoleGuildChangeBind refreshes the reward and bid buttons, and setList rebuilds the award log.
 * Clicks go the other way, as events sent with dispatch() or as panels opened directly. The bid
 * button also depends on _timeLeft, fed by count-down events, so both the role setter and the
 * count-down handler decide about it. startup binds before it asks for the guild, and reset undoes
 * the binding and empties the view.
 */
#include "game/module/guild/GuildInfoTab.h"

#include <cmath>
#include <limits>
#include <utility>

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/guild/ExitGuildEvent.h"
#include "game/events/guild/GetGuildInfoEvent.h"
#include "game/events/guild/GuildGetRewardEvent.h"
#include "game/events/guild/SetGuildDeclarationEvent.h"
#include "game/events/guild/SetGuildNoticeEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleApplyPanel.h"
#include "game/module/guild/GuildAwardLogInfoItem.h"
#include "game/module/guild/GuildAwardLogListTab.h"
#include "game/module/guild/GuildChangeNamePanel.h"
#include "game/module/guild/GuildRequestMemberListTab.h"
#include "game/module/guild/IGuild.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Event.h"
#include "rt/HtmlText.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/TextEvent.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"

namespace game::module::guild {

using T = GuildInfoTab;
RT_DEFINE_CLASS(GuildInfoTab, "game.module.guild.GuildInfoTab") {
    c.constructible()
        .var(u"coinImg", &T::coinImg)
        .var(u"guildNameText", &T::guildNameText)
        .var(u"guildLevelText", &T::guildLevelText)
        .var(u"guildCreatorText", &T::guildCreatorText)
        .var(u"guildLeaderText", &T::guildLeaderText)
        .var(u"guildILeaderText", &T::guildILeaderText)
        .var(u"guildSituationText", &T::guildSituationText)
        .var(u"guildDeclarationText", &T::guildDeclarationText)
        .var(u"guildNoticeText", &T::guildNoticeText)
        .var(u"guildCoinsText", &T::guildCoinsText)
        .var(u"guildBattleApplyText", &T::guildBattleApplyText)
        .var(u"guildScoreText", &T::guildScoreText)
        .var(u"declarationBtn", &T::declarationBtn)
        .var(u"noticeBtn", &T::noticeBtn)
        .var(u"backBtn", &T::backBtn)
        .var(u"requestBtn", &T::requestBtn)
        .var(u"receiveBtn", &T::receiveBtn)
        .var(u"cancelGuildBtn", &T::cancelGuildBtn)
        .var(u"applyBtn", &T::applyBtn)
        .var(u"awardLogBtn", &T::awardLogBtn);
}

using common::Constants;
using common::lang;
using vo::guild::GuildInfoVO;
using vo::guild::GuildRoleInfoVO;

namespace {

// Field and button switch together: without the right, the text stays readable but takes no
// typing, and there is no button to send it.
void editable(const rt::Ref<display::GameTextField>& field, const rt::Ref<components::Button>& button, bool on) {
    field->setType(on ? u"input" : u"dynamic");
    button->setVisible(on);
}

// Names and titles are free text that ends up in setHtmlText, where a title such as "a<b" would be
// read as markup if it weren't escaped. Null becomes an empty text.
rt::String esc(const rt::String& plain) { return plain.isNull() ? rt::String(u"") : rt::HtmlText::escape(plain); }

// The key is what a LINK event later hands back as e.text, so it has to identify the target by
// itself.
rt::String link(const rt::String& label, const rt::String& key) {
    return com::norrik::utils::MyString::getEventHtmlString(esc(label), esc(key));
}

const rt::Ref<vo::main::MainVO>& mainVO() { return model::MainModelLocator::getInstance()->main; }

// False while the main record or its guild-bid world game is absent, and for a world game of
// another category.
bool corpsBid() {
    const auto& main = mainVO();
    const auto game = main ? main->guildBidWorldGameSimpleVO() : nullptr;
    return game && game->category == utils::WorldGameActivityManager::GAME_CATEGORY_CORPS_BID;
}

// The window gets a record with just these two fields filled. A user id of "0" stands for nobody
// and opens nothing.
void openProfile(const rt::String& nickname, const rt::String& userId) {
    auto vo = rt::make<vo::rank::RoleRankSimpleVO>();
    vo->nickname = nickname;
    vo->user_id = userId;
    if (vo->user_id != u"0") rank::RankUserInfoWindow::show(rt::Value(vo));
}

// "#" is a key without a user behind it, like the one setData puts on the guild's title.
bool emptyLink(const rt::TextEvent& e) { return e.text.isNull() || e.text.isEmpty() || e.text == u"#"; }

}  // namespace

// The award log's list is empty, on no layer, until the first log arrives.
GuildInfoTab::GuildInfoTab()
    : _list(rt::make<components::velmarComponents::List>()), _timeLeft(std::numeric_limits<double>::quiet_NaN()) {
    using ui::Layout;
    const auto config = Layout::of(Constants::UIC_GUILD(), u"guildInfo");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    guildBattleApplyText->setText(lang(u"3000063"));  // the label until the tab empties it
    _vo = model::GuildModelLocator::getInstance()->guildVO;
    _bindings.setter(_vo, u"selectGuildInfo", this, &GuildInfoTab::setData);
    _bindings.setter(_vo, u"role_guild", this, &GuildInfoTab::onRoleGuildChangeBind);
    _scoreImg = config.place(rt::make<rt::Sprite>(), u"scoreImg", *this, u"scoreImg");
    _scoreImg->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(vo::common::ResourceResultVO::SCORE)));
    _bindings.setter(_vo, u"guildAwardLogHashmap", this, &GuildInfoTab::setList);
    // All three setters stay off until startup, so a hidden tab doesn't write into its fields.
    _bindings.unbind();
    _scrollBar = config.place(rt::make<components::MyScrollBar>(), u"scrollBar", *this, u"scrollBar");
    _scrollBar->setHeight(config.entry(u"scrollBar").integer(u"height"), 20);
}

void GuildInfoTab::startup() {
    GuildTab::startup();
    // Must precede the request below, so that the reply's changes to the model reach the setters.
    _bindings.bind();
    dispatch(rt::make<events::guild::GetGuildInfoEvent>());
    // Starting from an empty set keeps a second startup without a reset from leaving each handler
    // connected twice.
    _shownListeners.clear();
    // The connection set is a parameter because clicks go into two sets with different lifetimes:
    // _shownListeners ends at reset, _keptListeners doesn't.
    const auto click = [this](rt::Connections& to, const auto& target, auto handler) {
        to.on(*target, rt::MouseEvent::CLICK, this, handler);
    };
    const auto onLink = [this](const auto& target, auto handler) {
        _shownListeners.on(*target, rt::TextEvent::LINK, this, handler);
    };
    click(_shownListeners, declarationBtn, &T::declarationHandler);
    click(_shownListeners, noticeBtn, &T::noticeHandler);
    click(_shownListeners, backBtn, &T::backHandler);
    onLink(guildCreatorText, &T::guildCreatorClickHandler);
    onLink(guildLeaderText, &T::guildLeaderClickHandler);
    onLink(guildILeaderText, &T::guildILeaderClickHandler);
    // Both events are needed: TEXT_INPUT comes before the typed characters enter the field, while
    // a deletion is noticed only through CHANGE.
    for (const auto& field : {guildDeclarationText, guildNoticeText})
        for (const char16_t* edit : {rt::TextEvent::TEXT_INPUT, rt::Event::CHANGE})
            _shownListeners.on(*field, edit, this, &T::longTextEdited);
    click(_shownListeners, applyBtn, &T::applyBtnClickHandler);
    click(_shownListeners, awardLogBtn, &T::awardLogBtnClickHandler);
    // Count-down events are heard only while the tab is shown; in between, _timeLeft keeps the
    // last value heard.
    _shownListeners.on(*mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN), u"guildBidGameCDUpdate", this,
                       &T::leftTimeUpdate);
    // These stay registered over hiding; registering them again would add nothing.
    if (!_keptRegistered) {
        _keptRegistered = true;
        click(_keptListeners, receiveBtn, &T::receiveHandler);
        click(_keptListeners, cancelGuildBtn, &T::cancelGuildHandler);
        click(_keptListeners, guildNameText, &T::setTitleClickHandler);
        click(_keptListeners, requestBtn, &T::requestBtnClickHandler);
    }
    if (const auto window = common::Common::ui()->getGuild()) window->displayGuildTab();
}

// clear() also serves setData for a record without a guild, so what belongs to hiding alone is
// done here: the request and apply buttons, the bid label and the award log.
void GuildInfoTab::reset() {
    GuildTab::reset();
    clear();
    requestBtn->setVisible(false);
    _bindings.unbind();
    _shownListeners.clear();
    guildBattleApplyText->setText(u"");
    applyBtn->setVisible(false);
    _scrollBar->clear();
    _list->setData(nullptr);
}

void GuildInfoTab::clear() {
    for (const auto& field : {guildNameText, guildLevelText, guildCreatorText, guildLeaderText, guildILeaderText,
                              guildSituationText, guildDeclarationText, guildNoticeText, guildCoinsText})
        field->setText(u"");
    // The flags must fall with the texts, because a blank field isn't showing its placeholder.
    _declarationPlaceholder = _noticePlaceholder = false;
    coinImg->setVisible(false);
    receiveBtn->setVisible(false);
    _scoreImg->setVisible(false);
    guildScoreText->setHtmlText(u"");
}

// ---- the model ----------------------------------------------------------------------------

void GuildInfoTab::setData(const rt::Value& value) {
    // Without a record only these two buttons are hidden and nothing else is touched. A record
    // with an empty guild_id is a different case and wipes the texts.
    const auto guild = value.as<GuildInfoVO>();
    if (!guild) {
        receiveBtn->setVisible(false);
        requestBtn->setVisible(false);
        return;
    }
    // Both branches continue below, so the cancel button and the controls that depend on rights
    // are set for an empty record too, after clear() has run.
    if (guild->guild_id.isEmpty()) {
        clear();
    } else {
        // The link only makes the title look and act clickable. The rename panel opens from the
        // CLICK listener on this field, not from a LINK event.
        guildNameText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(esc(guild->title), u"#"));
        utils::ToolTipUtil::getInstance(guildNameText)->setToolTip(lang(u"040157"));
        guildLevelText->setText(lang(u"200057") + rt::numberToString(guild->level));
        guildCreatorText->setHtmlText(link(guild->creator_nickname, guild->creator_id));
        guildLeaderText->setHtmlText(link(guild->owner_nickname, guild->owner_id));
        // This text goes in as the record delivers it. Its link keys have to be user ids, because
        // guildILeaderClickHandler opens the profile of whatever e.text holds.
        guildILeaderText->setHtmlText(guild->secretaries_nickname());
        // The field shows the formatted figure, the tooltip the plain number.
        guildCoinsText->setHtmlText(utils::GameFormat::getMyriadNumber2(guild->coins));
        utils::ToolTipUtil::getInstance(guildCoinsText)->setToolTip(lang(u"040111") + rt::numberToString(guild->coins));
        showLongText(guildDeclarationText, guild->declaration, u"200082", _declarationPlaceholder);
        showLongText(guildNoticeText, guild->notice, u"200083", _noticePlaceholder);
        coinImg->setVisible(true);
        // Brings the coin icon to the front of its siblings. The last valid index is one below the
        // count: among 12 children it moves to 11.
        if (const auto parent = coinImg->parent()) parent->setChildIndex(coinImg, parent->numChildren() - 1);
        utils::ToolTipUtil::getInstance(coinImg)->setToolTip(lang(u"810406"));
        utils::ToolTipUtil::getInstance(_scoreImg)->setToolTip(lang(u"3000092"));
        // The score follows the coins from left to right: a coin text at x 200 and 80 wide puts
        // the icon at 305 and the score text at 325. The icon has to be placed first, since the
        // text is measured from it.
        if (guildCoinsText) _scoreImg->setX(guildCoinsText->x() + guildCoinsText->width() + 25);
        guildScoreText->setX(_scoreImg->x() + 20);
        _scoreImg->setVisible(true);
        guildScoreText->setHtmlText(rt::numberToString(guild->score));
        utils::ToolTipUtil::getInstance(guildScoreText)->setToolTip(lang(u"3000092") + u": " + rt::numberToString(guild->score));
    }
    // Null, empty and "0" all count as no guild, so there is nothing to cancel.
    cancelGuildBtn->setVisible(!guild->guild_id.isNull() && !guild->guild_id.isEmpty() && guild->guild_id != u"0");
    const auto role = _vo->role_guild();
    // No standing in the guild means no rights, so both texts become read-only.
    if (!role) {
        editable(guildDeclarationText, declarationBtn, false);
        editable(guildNoticeText, noticeBtn, false);
        receiveBtn->setVisible(false);
        return;
    }
    // The rights object may be null even when the role exists, hence the test before each right.
    // Editing needs two things at once: with the declaration right but canWriteMail() false, the
    // field stays read-only and its button hidden.
    const auto& rights = role->guildRightVO;
    const bool mail = common::CommonNew::canWriteMail();
    receiveBtn->setVisible(role->is_has_rewards);
    requestBtn->setVisible(rights && rights->admit);
    editable(guildDeclarationText, declarationBtn, rights && rights->declaration && mail);
    editable(guildNoticeText, noticeBtn, rights && rights->notice && mail);
}

// Covers the office's right and the running world game, but not the time left; callers check
// _timeLeft themselves.
bool GuildInfoTab::bidOffered() const {
    const auto role = _vo->role_guild();
    return role && role->guildRightVO && role->guildRightVO->bid && corpsBid();
}

void GuildInfoTab::showBid(bool offered) {
    applyBtn->setVisible(offered);
    if (offered)
        guildBattleApplyText->setVisible(true);
    else
        guildBattleApplyText->setText(u"");
}

void GuildInfoTab::onRoleGuildChangeBind(const rt::Value& value) {
    const auto role = value.as<GuildRoleInfoVO>();
    if (!role) {
        receiveBtn->setVisible(false);
        return;
    }
    receiveBtn->setVisible(role->is_has_rewards);
    // With 90 left and a bid on offer the button appears; with 0 left it goes, whatever the rights
    // are.
    showBid(_timeLeft > 0 && bidOffered());  // false while no count-down came
}

void GuildInfoTab::leftTimeUpdate(rt::Event& e) {
    const auto* event = dynamic_cast<mvc::control::MvcEvent*>(&e);
    // An event that isn't an MvcEvent counts as 0, which is handled as the end of the bidding.
    _timeLeft = event ? rt::toNumber(event->data) : 0;
    if (_timeLeft == 0) {
        guildBattleApplyText->setText(u"");
        applyBtn->setVisible(false);
        return;
    }
    // Asked again at each count-down event, because the role or the world game may have changed
    // since the last one.
    if (bidOffered())
        applyBtn->setVisible(true);
    else
        showBid(false);
}

void GuildInfoTab::setList(const rt::Value& value) {
    // The old list leaves the display first, since a log with entries gets a new list below and
    // the two would otherwise overlap. The very first list has no parent, hence the check.
    if (const auto p = _list->parent()) p->removeChild(_list);
    const auto map = value.as<utils::IHashMap>();
    if (!map || map->length() == 0) {
        _scrollBar->clear();
        _list->setData(map);
        return;
    }
    using components::velmarComponents::List;
    // The row count is fixed when a list is made, so each log gets a list of its own size: 7
    // entries make 7 rows in one column. The scroll bar must then be pointed at the new list, as
    // it would still hold the old one.
    _list = ui::Layout::of(Constants::UIC_GUILD(), u"guildInfo")
                .place(rt::make<List>(static_cast<std::int32_t>(map->length()), 1,
                                      &GuildAwardLogInfoItem::staticClassInfo(), 0, 0, u"", true),
                       u"list", *this, u"list");
    _list->setData(map);
    _scrollBar->source(_list);
}

// ---- the controls -------------------------------------------------------------------------

void GuildInfoTab::showLongText(const rt::Ref<display::GameTextField>& field, const rt::String& value,
                                const char16_t* placeholderId, bool& placeholder) {
    // Flag and text are set together so that they agree. The id has to be the one typedText gets
    // for the same field, or the placeholder wouldn't be recognised when sending.
    placeholder = value.isEmpty();
    field->setText(placeholder ? lang(placeholderId) : value);
}

void GuildInfoTab::longTextEdited(rt::Event& e) {
    // Typing "a" over a placeholder runs this twice. TEXT_INPUT lowers the flag and empties the
    // field, "a" goes in, and the CHANGE that follows finds the flag down and leaves "a" alone.
    // For a deletion, CHANGE comes first with the flag still up, and the rest of the placeholder
    // goes.
    for (const auto& [field, placeholder] : {std::pair{guildDeclarationText.get(), &_declarationPlaceholder},
                                             std::pair{guildNoticeText.get(), &_noticePlaceholder}}) {
        if (e.currentTarget() != field || !*placeholder) continue;
        *placeholder = false;
        field->setText(u"");  // a typed text then lands in the empty field
    }
}

rt::String GuildInfoTab::typedText(const rt::Ref<display::GameTextField>& field, bool placeholder,
                                   const char16_t* placeholderId) {
    // Both tests matter. A player who types the placeholder's very words has lowered the flag, so
    // they are sent; a field whose flag is up but whose text differs is sent as it stands.
    if (placeholder && field->text() == lang(placeholderId)) return u"";
    return field->text();
}

void GuildInfoTab::declarationHandler(rt::MouseEvent&) {
    // Read before anything else, because the Japanese branch empties the field. The flag falls
    // there too, as the field is then blank and not showing its placeholder.
    const rt::String typed = typedText(guildDeclarationText, _declarationPlaceholder, u"200082");
    dispatch(rt::make<events::guild::SetGuildDeclarationEvent>(typed));
    if (common::CommonNew::language() == common::CommonNew::JP) {
        guildDeclarationText->setText(u"");
        _declarationPlaceholder = false;
    }
}

void GuildInfoTab::noticeHandler(rt::MouseEvent&) {
    // Same steps as declarationHandler, with the notice's own id and flag. An empty text is sent
    // as well, which lets a notice be removed.
    const rt::String typed = typedText(guildNoticeText, _noticePlaceholder, u"200083");
    dispatch(rt::make<events::guild::SetGuildNoticeEvent>(typed));
    if (common::CommonNew::language() == common::CommonNew::JP) {
        guildNoticeText->setText(u"");
        _noticePlaceholder = false;
    }
}

void GuildInfoTab::setTitleClickHandler(rt::MouseEvent&) {
    // Without the title right, or in Japanese, the click does nothing and gives no message.
    const auto role = _vo->role_guild();
    if (role && role->guildRightVO && role->guildRightVO->title && common::CommonNew::language() != common::CommonNew::JP)
        GuildChangeNamePanel::showPanel(rt::null);
}

// The link only says that the name was clicked; whom to open comes from the record now in the
// model. The player is recognised by nickname, not by id.
void GuildInfoTab::guildLeaderClickHandler(rt::TextEvent& e) {
    if (emptyLink(e)) return;
    const auto guild = _vo->selectGuildInfo();
    if (!guild) return;
    const auto& main = mainVO();
    if (main && main->role() && guild->owner_nickname == main->role()->nickname) return;
    openProfile(guild->owner_nickname, guild->owner_id);
}

// Works like guildLeaderClickHandler, but with the creator's nickname and id.
void GuildInfoTab::guildCreatorClickHandler(rt::TextEvent& e) {
    if (emptyLink(e)) return;
    const auto guild = _vo->selectGuildInfo();
    if (!guild) return;
    const auto& main = mainVO();
    if (main && main->role() && guild->creator_nickname == main->role()->nickname) return;
    openProfile(guild->creator_nickname, guild->creator_id);
}

// One field can hold several secretaries, so the record can't tell which was clicked and the id is
// taken from the link. The nickname stays blank, and the player's own name isn't excluded here.
void GuildInfoTab::guildILeaderClickHandler(rt::TextEvent& e) {
    if (emptyLink(e)) return;
    openProfile(u"", e.text);
}

void GuildInfoTab::requestBtnClickHandler(rt::MouseEvent&) { GuildRequestMemberListTab::show(rt::null); }

void GuildInfoTab::applyBtnClickHandler(rt::MouseEvent&) {
    const auto& main = mainVO();
    const auto role = _vo->role_guild();
    const auto champion = main ? main->champion() : nullptr;
    // A member of the reigning champion's guild gets message "3000064" in place of the panel. The
    // champion's guild_id is read by name and turned into text so that it compares with the role's
    // id. With no champion or no role, the panel opens.
    if (champion && role && rt::toString(rt::getProperty(*champion, u"guild_id")) == role->guild_id) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"3000064")), u"");
        return;
    }
    gameUI::worldActivity::guildBattle::GuildBattleApplyPanel::show(rt::null);
}

}  // namespace game::module::guild
