// Link clicks in the chat's lines and battle shares into the chat.
#include "com/norrik/utils/MyAction.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/fight/FinishView.h"
#include "game/module/fight/IFight.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/Constants.h"
#include "game/events/fleet/FleetGetShipInfoEvent.h"
#include "game/model/FightModelLocator.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/information/IInformation.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/information/InformationOpener.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/net/ChatControl.h"
#include "game/net/ResultManager.h"
#include "game/utils/JSManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "game/common/StaticData.h"
#include "game/events/item/item/GetEquipItemInfoEvent.h"
#include "game/events/partners/GetPartnerInfoEvent.h"
#include "game/module/achievement/finding/FindingToolTip.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/information/finding/FindingSimpleVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/item/ItemStuffVO.h"

#include <functional>
#include <string>

namespace game::module::gameUI::chatnew {

namespace {

// Gives the configured text for an id, or the id itself while there is no config, so a notice
// shows its number and no caller has to handle a missing config.
rt::String lang(const char16_t* id) {
    const auto& config = common::CommonNew::config();
    return config ? config->getLanguage(id) : rt::String(id);
}

// The kinds in the order they are tested.
constexpr const char16_t* KINDS[] = {ChatItem::SHOW_SHARE_BATTLE, ChatItem::SHOW_LINK_GUIDE, ChatItem::SHOW_EQUIPITEM,
                                     ChatItem::SHOW_PARTNER,      ChatItem::SHOW_SHIP,       ChatItem::SHOW_ROLE,
                                     ChatItem::SHOW_MIRACLE,      ChatItem::REFRESH_WEB,     ChatItem::GOTO_HARBOR,
                                     ChatItem::SHOW_INFORMATION,  ChatItem::CHAT_LINK};

// Returns what follows the first "@": "x@12|Bob" gives "12|Bob", and a second "@" stays in the
// result. A text without "@" and one that ends in its only "@" both give an empty string.
rt::String afterAt(const rt::String& text) {
    const int at = text.indexOf(u"@");
    return at < 0 ? rt::String::empty() : text.substring(at + 1);
}

}  // namespace

// Gives back the matching constant from KINDS, or an empty string for null and unknown texts,
// which then match no branch of the click handler. The part before the first "@" must equal a kind
// completely, so a text that merely starts with a kind's name is not taken for it.
rt::String ChatNew::linkKind(const rt::String& text) {
    if (text.isNull()) return rt::String::empty();
    const int at = text.indexOf(u"@");
    const rt::String head = at < 0 ? text : text.substring(0, at);
    for (const char16_t* kind : KINDS) {
        // The guide link is the exception to the exact match: its argument follows the kind
        // directly, with no "@" between them, so a prefix test is needed here and the handler
        // later cuts the text by the kind's length.
        if (rt::String(kind) == ChatItem::SHOW_LINK_GUIDE ? text.startsWith(kind) : head == kind) return kind;
    }
    return rt::String::empty();
}

// Accepts 1 to 128 characters from ASCII letters, digits, "_" and "-". "ab_12-Z" passes; "a/b", "a
// b" and any accented letter fail, so such an id never reaches the fight view or the page address.
bool ChatNew::isReportId(const rt::String& id) {
    if (id.isEmpty() || id.length() > 128) return false;
    for (auto c : id.view()) {
        const bool ok = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' ||
                        c == u'-';
        if (!ok) return false;
    }
    return true;
}

// Finds the line that was clicked, makes it the current one and branches on the link's kind. The
// result is false in three cases: a window is open, the app is in scene 6 on a battle link, or the
// chat is already connected on a connect link. A click that is ignored because its line or kind is
// unknown still returns true.
bool ChatNew::chatLinkClickItemHandler(const rt::String& text, const rt::Ref<rt::DisplayObject>& field) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // 1. A window is open: nothing at all.
    if (main && !main->nowWindow().isNullish()) return false;
    // 2. The clicked line.
    rt::Ref<ChatItem> line;
    // The text field is expected two levels below its ChatItem, so the line is the parent of the
    // field's parent. With a different nesting the cast gives null and the click ends at the next
    // test; a change to the line's display tree must keep this depth.
    if (field && field->parent()) line = rt::as<ChatItem>(field->parent()->parent());
    if (!line) return true;
    // Set before the branches, because the tip methods called below take only the kind and the
    // text and read the line from this field. setChatItemData() also stores what it receives on
    // this line.
    _currentChatItem = line;
    const rt::String kind = linkKind(text);
    if (kind == ChatItem::SHOW_SHARE_BATTLE) {
        // A bare kind refers to the battle kept on the line itself, while a text with "@" brings
        // its own id. Both go through the same check below.
        const rt::String id = text == kind ? line->battle_id : afterAt(text);
        // Another player's report id goes into an address: only a plain id opens anything.
        if (!isReportId(id)) return true;
        if (common::AppConfig::isApp()) {
            if (main && main->nowScene() == 6) return false;
            fight::showFight(rt::null, id);
        } else {
            // Outside the app the report opens as a web page in a new window, with its id in the
            // "fid" parameter. The encoding keeps the address well formed even if isReportId() is
            // later widened to more characters.
            com::norrik::utils::MyAction::gotoWebPage(
                common::CommonNew::getRootUrl() + u"?fid=" + rt::encodeURIComponent(id), u"_blank");
        }
    } else if (kind == ChatItem::SHOW_LINK_GUIDE) {
        // Passes on what stands directly after the kind. afterAt() would not do here, since this
        // link has no "@" of its own in front of the argument.
        task::TaskGuideManager::getInstance()->checkLinkGuide(text.substring(rt::String(ChatItem::SHOW_LINK_GUIDE).length()));
    } else if (kind == ChatItem::SHOW_EQUIPITEM || kind == ChatItem::SHOW_PARTNER || kind == ChatItem::SHOW_SHIP ||
               kind == ChatItem::SHOW_ROLE) {
        // The bare kind means an object shared by a player, whose ids and data are on the line. A
        // longer text carries its own key and is looked up in the static tables, or for a role
        // holds the uid and name. A bare role link has no branch in showShareTipPanelByCategory()
        // and so opens nothing.
        if (text == kind) showShareTipPanelByCategory(kind);
        else showSystemTipPanelByCategory(kind, text);
    } else if (kind == ChatItem::SHOW_MIRACLE) {
        // A miracle link exists only in the form with a key; there is no field for one on the
        // line, so the bare kind does nothing.
        if (text != kind) showSystemTipPanelByCategory(kind, text);
    } else if (kind == ChatItem::REFRESH_WEB) {
        if (text == kind) utils::JSManager::getInstance()->reload();
    } else if (kind == ChatItem::GOTO_HARBOR) {
        const auto id = rt::toInt32(rt::Value(afterAt(text)));
        // When the discovered harbors are known, the target must be among them, otherwise the
        // player gets a notice and stays where they are. Without that data the view opens for the
        // id with the default arguments and no check.
        if (main && main->discoverHarborsVO()) {
            if (model::MainModelLocator::getInstance()->isDiscover(static_cast<std::uint32_t>(id)))
                navigate::showNavigate(id, false, false, 1, true);
            else
                net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"810413")));
        } else {
            navigate::showNavigate(id);
        }
    } else if (kind == ChatItem::SHOW_INFORMATION) {
        information::showInformation(u"mailTab");
    } else if (kind == ChatItem::CHAT_LINK) {
        auto control = net::ChatControl::getInstance();
        // The link only serves to connect. If the connection already stands, nothing is posted and
        // no second connChat() is made.
        if (control->connected()) return false;
        // Builds a line of the same shape as post() does, with null for name, receiver and sid
        // because no player wrote it. It is shown before connChat() runs, so it stands ahead of
        // any line that connecting brings.
        auto record = rt::make<rt::DynObject>();
        record->set(u"channel", ChatManager::CHANNEL_ALL);
        record->set(u"body", lang(u"200873"));
        record->set(u"name", rt::null);
        record->set(u"to", rt::null);
        record->set(u"mine", true);
        record->set(u"sid", rt::null);
        ShowMsg(rt::Value(record));
        control->connChat();
    }
    return true;
}

// Stores an object's details on the current line, in the field that fits its type. A later click
// on that line then finds the value in shareTip() and may show it without a new request. A value
// of another type, or one that comes while no line is current, is kept only in _chatItemData.
void ChatNew::setChatItemData(const rt::Value& value) {
    _chatItemData = value;
    const auto& line = _currentChatItem;
    if (!line) return;
    if (value.as<vo::shipyard::ShipSimpleVO>()) line->shipSimpleVO = value.as<rt::Object>();
    else if (value.as<vo::fleet::EquipmentRoleSimpleVO>()) line->equipmentRoleSimpleVO = value.as<rt::Object>();
    else if (value.as<vo::partners::PartnerSimpleVO>()) line->partnerSimpleVO = value.as<rt::Object>();
    else if (value.as<vo::church::BlessVO>()) line->blessVO = value.as<rt::Object>();
}

namespace {

// One value kind of a share tip: the line's value shown at once when it is held, the panel's
// current value is null or of the line's id and the panel is visible; otherwise the panel was
// bound and the value is asked for (not for an empty id). False when nothing was shown or asked.
template <typename VO, typename Current>
bool shareTip(const rt::Ref<rt::Object>& held, const rt::String& id, const rt::Ref<Current>& current,
              const rt::String& currentId, bool visible, const std::function<void()>& ask,
              const std::function<void()>& bind, const std::function<void(const rt::Ref<VO>&)>& show) {
    // The cast gives null both for a line that holds nothing yet and for a value of another type;
    // both then take the path that asks for the data.
    const auto value = rt::as<VO>(held);
    // For example, a line holding ship "7" shows it at once if the visible panel has ship "7" or
    // no ship. If the panel has ship "9", or is hidden, the value is requested again although the
    // line holds one.
    if (value && (!current || currentId == id) && visible) {
        show(value);
        return true;
    }
    // Binding comes before the request, so the panel is already bound when the answer arrives,
    // even if it comes during ask(). It also happens for an empty id, where no request follows.
    bind();
    // "0" stands for no object just as the empty string does. The false result lets the caller
    // skip its statistics record.
    if (id.isEmpty() || id == u"0") return false;
    ask();
    return true;
}

void record(const char16_t* type, const rt::String& id) {
    utils::GoogleManager::getInstance()->viewDisplayItemInChat(type, id);
}

// Builds the event from the id and sends it out on the MAIN channel. Nothing comes back from this
// call, so the caller has no value to show at this point.
template <typename Event>
void ask(const rt::String& id) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<Event>(id));
}

}  // namespace

// Opens the tip for an object shared on the current line. Each branch first unbinds the other tip
// panels and clears the name menu, then lets shareTip() show or request the value, and finally
// closes the views of the other kinds. A new kind needs the same three steps, and its panel must
// be added to the other branches.
void ChatNew::showShareTipPanelByCategory(const rt::String& category) {
    // A reference of its own, not an alias of the member, so the callbacks below keep working on
    // the clicked line even if the current line changes while they run.
    const auto line = _currentChatItem;
    if (!line) return;
    auto items = ItemTipPanel::getInstance();
    auto partnersTip = partners::PatnerTipPanel::getInstance();
    auto ships = ShipInfoToolTip::getInstance();
    auto options = ChatUserOptionTipPanel::getInstance();
    if (category == ChatItem::SHOW_EQUIPITEM) {
        partnersTip->clearBind();
        ships->clearBind();
        options->clear();
        const auto equip = items->currentEquip;
        // An equipment link may stand for equipment or for a blessing, so both are tried, one
        // after the other, on the same panel. An object whose id is empty or "0", and which is not
        // shown from the line, makes shareTip() return false and is not recorded.
        if (shareTip<vo::fleet::EquipmentRoleSimpleVO>(
                line->equipmentRoleSimpleVO, line->equip_id, equip, equip ? equip->role_item_id : rt::String(),
                items->visible(), [&] { ask<events::item::item::GetEquipItemInfoEvent>(line->equip_id); },
                [&] { items->chatDisplayInfoBind(); }, [&](const auto& v) { items->selectChange(v); }))
            record(utils::GoogleManager::VIEW_DISPLAY_EQUIPMENT_IN_CHAT, line->equip_id);
        const auto bless = items->currentBless;
        // Blessings are requested with the same event as equipment; only the id differs. The
        // panel's current blessing is compared by its own role_item_id, independently of the
        // equipment shown before.
        if (shareTip<vo::church::BlessVO>(
                line->blessVO, line->bless_id, bless, bless ? bless->role_item_id : rt::String(), items->visible(),
                [&] { ask<events::item::item::GetEquipItemInfoEvent>(line->bless_id); },
                [&] { items->chatDisplayInfoBind(); }, [&](const auto& v) { items->selectChangeBless(v); }))
            record(utils::GoogleManager::VIEW_DISPLAY_BLESS_IN_CHAT, line->bless_id);
        ships->removeEvent();
        options->removeEvent();
        partnersTip->removeEvent();
    } else if (category == ChatItem::SHOW_PARTNER) {
        items->clearBind();
        ships->clearBind();
        options->clear();
        const auto current = partnersTip->currentPartner();
        // The result is not used here: the view is recorded whether the partner was shown,
        // requested or neither. While the panel has no partner the id passed for it is a plain
        // default, which shareTip() does not compare in that case.
        shareTip<vo::partners::PartnerSimpleVO>(
            line->partnerSimpleVO, line->partner_id, current, current ? current->role_partner_id : rt::String(),
            partnersTip->visible(), [&] { ask<events::partners::GetPartnerInfoEvent>(line->partner_id); },
            [&] { partnersTip->chatDisplayInfoBind(); }, [&](const auto& v) { partnersTip->selectChange(v); });
        record(utils::GoogleManager::VIEW_DISPLAY_PARTNER_IN_CHAT, line->partner_id);
        options->removeEvent();
        ships->removeEvent();
        items->removeEvent();
    } else if (category == ChatItem::SHOW_SHIP) {
        items->clearBind();
        partnersTip->clearBind();
        options->clear();
        const auto current = ships->currentShip;
        // Works like the partner branch, with the ship's role_ship_id as the id to compare and the
        // record made in every case.
        shareTip<vo::shipyard::ShipSimpleVO>(
            line->shipSimpleVO, line->ship_id, current, current ? current->role_ship_id : rt::String(),
            ships->visible(), [&] { ask<events::fleet::FleetGetShipInfoEvent>(line->ship_id); },
            [&] { ships->chatDisplayInfoBind(); }, [&](const auto& v) { ships->selectChange(v); });
        record(utils::GoogleManager::VIEW_DISPLAY_SHIP_IN_CHAT, line->ship_id);
        options->removeEvent();
        partnersTip->removeEvent();
        items->removeEvent();
    }
}

// Shows an object described by the link text itself. The text after "@" is split at "|":
// "x@12|Bob" gives the key "12" and the further value "Bob", which only the role branch uses. A
// text without "@" returns before any panel is touched.
void ChatNew::showSystemTipPanelByCategory(const rt::String& category, const rt::String& value) {
    if (!value.contains(u"@")) return;
    const auto params = afterAt(value).split(u"|");
    if (params.empty()) return;
    // These steps come before the key is checked, so a link with the key "0" still hides the chat
    // settings and unbinds the three tip panels, and then shows nothing.
    HideChatSet();
    ItemTipPanel::getInstance()->clearBind();
    partners::PatnerTipPanel::getInstance()->clearBind();
    ShipInfoToolTip::getInstance()->clearBind();
    const rt::String key = params[0];
    if (key.isNull() || key.isEmpty() || key == u"0") return;
    const auto data = common::StaticData::getInstance();
    // A table that cannot be read shows nothing.
    auto lookup = [&](rt::Ref<utils::HashMap> (common::StaticData::*table)()) {
        // All tables are read through this one helper, which takes the table's getter as a member
        // pointer. A missing table, a missing key and a thrown std::exception all end in a value
        // that fails the typed test in the branch, so one broken table does not stop the lookups
        // that follow.
        try {
            const auto map = ((*data).*table)();
            return map ? map->getValueByKey(rt::Value(key)) : rt::Value();
        } catch (const std::exception& e) {
            utils::Log::print(this, rt::String(u"chat link: ") + rt::String::fromUtf8(e.what()));
            return rt::Value();
        }
    };
    auto decimal = [](std::uint32_t n) { return rt::String::fromUtf8(std::to_string(n)); };
    if (category == ChatItem::SHOW_EQUIPITEM) {
        // Three independent lookups: a key held by more than one table shows each in turn.
        auto items = ItemTipPanel::getInstance();
        if (const auto equip = lookup(&common::StaticData::equipmentsStaticData).as<vo::fleet::EquipmentRoleSimpleVO>()) {
            items->selectChange(equip);
            record(utils::GoogleManager::VIEW_DISPLAY_EQUIPMENT_IN_CHAT, decimal(equip->item_id));
        }
        if (const auto stuff = lookup(&common::StaticData::stuffsStaticData).as<vo::item::ItemStuffVO>()) {
            items->selectChangeStuff(stuff);
            record(utils::GoogleManager::VIEW_DISPLAY_STUFF_IN_CHAT, decimal(stuff->item_id));
        }
        if (const auto basic = lookup(&common::StaticData::blessStaticData).as<vo::church::BlessBasicVO>()) {
            // The static table holds BlessBasicVO rows, while the panel takes a BlessVO. A new
            // object is filled with the two fields that come from the table, which also keeps the
            // shared static row out of the panel's hands.
            auto bless = rt::make<vo::church::BlessVO>();
            bless->effects = basic->effects;
            bless->item_id = basic->item_id;
            items->selectChangeBless(bless);
            record(utils::GoogleManager::VIEW_DISPLAY_BLESS_IN_CHAT, decimal(bless->item_id));
        }
    } else if (category == ChatItem::SHOW_PARTNER) {
        // The partner table holds RecruitPartnerSimpleVO rows and not the PartnerSimpleVO of a
        // player's own partner, hence selectBaseChange() in place of selectChange().
        if (const auto partner = lookup(&common::StaticData::partnersStaticData).as<vo::inn::RecruitPartnerSimpleVO>())
            partners::PatnerTipPanel::getInstance()->selectBaseChange(partner);
    } else if (category == ChatItem::SHOW_SHIP) {
        if (const auto ship = lookup(&common::StaticData::shipsStaticData).as<vo::shipyard::ShipSimpleVO>())
            ShipInfoToolTip::getInstance()->selectChange(ship);
    } else if (category == ChatItem::SHOW_MIRACLE) {
        if (const auto miracle = lookup(&common::StaticData::miraclesStaticData).as<vo::information::finding::FindingSimpleVO>())
            achievement::finding::FindingToolTip::getInstance()->selectChange(miracle);
    } else if (category == ChatItem::SHOW_ROLE) {
        // A role link needs both uid and name, as in "x@12|Bob", and a current line to write them
        // to.
        if (params.size() < 2 || !_currentChatItem) return;
        const auto& main = model::MainModelLocator::getInstance()->main;
        const auto role = main ? main->role() : nullptr;
        // The player's own name opens no menu, since its entries are meant for other players.
        if (role && key == role->uid) return;
        // The line takes over the player named in the link. The menu's handlers read user_id and
        // nickname from the current line, so they act on that player and not on the sender of the
        // line.
        _currentChatItem->user_id = key;
        _currentChatItem->nickname = params[1];
        auto options = ChatUserOptionTipPanel::getInstance();
        options->clearUserOption();
        options->initUserOptionTipPanel();
    }
}

void ChatNew::setBattleShare(const rt::String& optionName) { share(optionName, false); }
void ChatNew::setReportBattleShare(const rt::String& optionName) { share(optionName, true); }

// Sends a battle into a chat channel, from the finish view or from the mailbox. All channel checks
// come first, so a refused share leaves the sharing view open and the send channel and input as
// they were. After them the view closes, the channel switches and the message goes out.
void ChatNew::share(const rt::String& optionName, bool fromReport) {
    ChatUserOptionTipPanel::getInstance()->removeEvent();
    const auto& ui = common::Common::ui();
    const auto mailbox = ui->iInformation();
    // Fetched before closeBattleSharePanel() is called further down, so closing the panel cannot
    // change which report is shared.
    const auto report = fromReport && mailbox ? mailbox->getCurrentReport() : nullptr;
    // The channel number is the two characters after the first one of the option's name: "c02"
    // gives "02" and so channel 2. SetChannel() reads its entry names in the same way, and both
    // depend on that naming.
    std::uint32_t ch = rt::toUint32(rt::Value(optionName.substr(1, 2)));
    // "All" is a view and not a channel to send to, so the share goes to the world channel, as
    // sendFrom() does with typed text.
    if (ch == ChatManager::CHANNEL_ALL) ch = ChatManager::CHANNEL_WORLD;
    if (ch == ChatManager::CHANNEL_GUILD) {
        const auto& main = model::MainModelLocator::getInstance()->main;
        const auto role = main ? main->role() : nullptr;
        const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
        // Either sign of membership is enough: a guild title on the role or a role_guild in the
        // guild data. The share is refused only when both are missing.
        if ((!role || role->guild_title.isEmpty()) && (!guild || !guild->role_guild())) {
            net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"200844")));
            return;
        }
    }
    rt::String target;
    if (ch == ChatManager::CHANNEL_PRIVATE) {
        // A private share takes its receiver from the heading in the input, so the private channel
        // must already be the chosen one.
        if (sendChannelId != ChatManager::CHANNEL_PRIVATE) {
            net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"200843")));
            return;
        }
        const rt::String typed = _input->text();
        // RegExpPrivate() matches only when a message follows the heading, and the input often
        // holds just "[Bob] ". The added word supplies that message: the result is "Bob" and
        // "BATTLE00", of which only the name is used. Without both brackets the list has one
        // element and the player is told so below.
        const auto p = typed.contains(u"[") && typed.contains(u"]") ? RegExpPrivate(typed + u" BATTLE00")
                                                                    : std::vector<rt::String>{typed};
        if (p.size() != 2) {
            net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"200842")));
            return;
        }
        target = p[0];
    }
    // The sharing view closes: the battle's finish panel or the mailbox's share panel.
    if (fromReport) {
        if (mailbox) mailbox->closeBattleSharePanel();
    } else if (const auto fight = ui->iFight()) {
        if (const auto& finish = fight->finish()) finish->backHandler();
    }
    // The share's channel becomes the chosen send channel for later typing too, and the label has
    // to follow it.
    sendChannelId = ch;
    refreshSendChannel();
    rt::String reportId, left, right;
    if (fromReport) {
        if (!report) return;
        reportId = report->battle_id, left = report->battleLeftNickName(), right = report->battleRightNickName();
    } else if (const auto& battle = model::FightModelLocator::getInstance()->battleReportData) {
        reportId = battle->reportFID;
        if (const auto original = battle->original()) {
            if (original->leftPlayer) left = original->leftPlayer->nickname;
            if (original->rightPlayer) right = original->rightPlayer->nickname;
        }
    }
    // With the id "f1" and the players Ann and Bob, the text after the kind is "@f1|Ann|Bob". The
    // id comes first, so it can be read without the names.
    const rt::String message = rt::String(u"BATTLE00") + ChatItem::BATTLE_SHARE + u"@" + reportId + u"|" + left + u"|" + right;
    auto control = net::ChatControl::getInstance();
    if (ch == ChatManager::CHANNEL_PRIVATE) control->sendPrivateMsg(message, target, sendChannelId);
    else control->sendMsg(message, sendChannelId);
    // After a private share the heading is put back, so the next text goes to the same player. For
    // the other channels target is still null and the input is emptied.
    _input->setText(target.isNull() ? rt::String::empty() : rt::String(u"[") + target + u"] ");
}

}  // namespace game::module::gameUI::chatnew
