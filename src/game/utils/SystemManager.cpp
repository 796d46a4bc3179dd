#include "game/utils/SystemManager.h"

#include <algorithm>

#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/BossModelLocator.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/notify/ISystemNotify.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "com/norrik/utils/MyString.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/NotifyManager.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/net/ChatControl.h"
#include "game/vo/arena/RoleRankSimpleVO.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/textGo/ITextGo.h"
#include "game/utils/StringUtil.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossSimpleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/DynObject.h"
#include "rt/HtmlText.h"
#include "rt/Singletons.h"

namespace game::utils {

using module::gameUI::chatnew::ChatItem;
using module::gameUI::chatnew::ChatManager;
using com::norrik::utils::MyString;

namespace {

// A key of a received message: undefined when the message is no object or lacks it.
rt::Value field(const rt::Value& obj, const char16_t* name) {
    if (!obj.isObject() || !rt::hasProperty(*obj.asObject(), name)) return rt::Value();
    return rt::getProperty(obj, name);
}

rt::String fieldText(const rt::Value& obj, const char16_t* name) {
    const rt::Value v = field(obj, name);
    return v.isNullish() ? rt::String(u"") : rt::toString(v);
}

}  // namespace

RT_DEFINE_CLASS(SystemManager, "game.utils.SystemManager") {}

SystemManager::SystemManager(Token) {}
SystemManager::~SystemManager() = default;

void SystemManager::taskCompleteNotify(std::int32_t) {}
void SystemManager::setStoryEquipIntegraTable(const rt::String&) {}
void SystemManager::addCoprsAttackString() {}

bool SystemManager::isServerMessage(const rt::Value& obj) {
    const rt::Value sid = field(obj, u"sid");
    if (sid.isNullish()) return true;
    const rt::String text = rt::toString(sid);
    return text.isEmpty() || text == u"0";
}

bool SystemManager::parseTextClickToDo(const rt::Value& obj) {
    const rt::Value bodyValue = field(obj, u"body");
    if (bodyValue.isNullish()) return false;
    const rt::String body = rt::toString(bodyValue);
    rt::String code = body.substring(0, 8);
    rt::String rest = body.substring(8);
    const double type = rt::toNumber(field(obj, u"type"));
    if (type == ChatManager::CHANNEL_WORLD || type == ChatManager::CHANNEL_GUILD) {
        const int bar = body.indexOf(SYSTEM_SPLIT);
        if (bar >= 0) {
            code = body.substring(bar + 1, bar + 9);
            rest = body.substring(bar + 9);
        }
    }
    if (code == BATTLE_INFO) {
        initBattle(rest, obj);
        return true;
    }
    if (code == DISPLAY_INFO) {
        initDisplay(rest, obj);
        return true;
    }
    // The other codes are the chat server's alone: in a player's text they are plain text.
    if (!isServerMessage(obj)) return false;
    if (code == DO_ACCEPT_MEMBER || code == DO_KICK_MEMBER) {
        net::ChatControl::getInstance()->sendCode(rt::Value(rt::String(DO_GUILD_CODE) + rest));
        return true;
    }
    if (code == SYSTEM_INFO_AS) {
        addTextGo(serverText(rest));
        return true;
    }
    if (code == SYSTEM_INFO_BS) {
        initEvent(rest);
        if (const auto& ui = common::Common::ui()) {
            if (auto gameUI = ui->iGameUI()) {
                if (auto notify = gameUI->notify()) notify->displayButton(initNotifyCategory(rest), initNotify(rest), 0, rest);
            }
        }
        return true;
    }
    return false;
}

void SystemManager::checkRole(const rt::String& _str) {
    if (!_str.contains(ChatItem::SHOW_ROLE)) return;
    const int at = _str.indexOf(SYSTME_PARAM_SPLIT);
    if (at < 0) return;
    const auto fields = _str.substring(at + 1).split(SYSTEM_SPLIT);
    if (fields.size() != 2) return;
    if (fields[0] == u"0" || fields[0] == common::Common::uid()) return;
    auto role = rt::make<vo::arena::RoleRankSimpleVO>();
    role->user_id = fields[0];
    role->nickname = fields[1];
    module::rank::RankUserInfoWindow::show(rt::Value(role));
}

void SystemManager::initEvent(const rt::String&) {}

rt::String SystemManager::initNotifyCategory(const rt::String& value) {
    const int at = value.indexOf(SYSTME_PARAM_SPLIT);
    return at < 0 ? value : value.substring(0, at);
}

rt::String SystemManager::initNotify(const rt::String& value) {
    const int at = value.indexOf(SYSTME_PARAM_SPLIT);
    if (at < 0) return getValueByNotify(value, u"");
    return getValueByNotify(value.substring(0, at), value.substring(at + 1));
}

namespace {

rt::String green(const rt::String& text) { return vo::item::ItemBasicVO::getColor(text, u"00fe00"); }
rt::String cyan(const rt::String& text) { return vo::item::ItemBasicVO::getColor(text, u"00ffff"); }
rt::String underline(const rt::String& text) { return rt::String(u"<u>") + text + u"</u>"; }

// The player's role name; empty without a role.
rt::String myName() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto role = main ? main->role() : nullptr;
    return role ? role->nickname : rt::String(u"");
}

// The types whose text the server writes whole.
bool serverWritten(const rt::String& type) {
    return type == NotifyManager::NOTIFY_BOSS_APPEAR || type == NotifyManager::NOTIFY_BOSS_BLOOD ||
           type == NotifyManager::NOTIFY_BOSS_DISAPPEAR || type == NotifyManager::NOTIFY_BOSS_KILL ||
           type == NotifyManager::NOTIFY_GAME_MESSAGE || type.startsWith(u"NOTIFY_KUAFU");
}

}  // namespace

rt::String SystemManager::serverText(const rt::String& html) {
    return rt::HtmlText::restrict(html, [](const rt::String& href) {
        return href.startsWith(u"event:") && ChatItem::isLinkKey(href.view().substr(6));
    });
}

rt::String SystemManager::getValueByNotify(const rt::String& value, const rt::String& _lastValue) {
    using N = NotifyManager;
    struct Plain {
        const char16_t* type;
        const char16_t* text;
    };
    static constexpr Plain plain[] = {
        {N::NOTIFY_BID_COMPLETE, u"200821"},         {N::NOTIFY_ARENA_REFRESH, u"200828"},
        {N::NOTIFY_EXCHANGE_REFRESH, u"200829"},     {N::NOTIFY_NEW_PACK, u"200852"},
        {N::NOTIFY_GUILD_REWARD, u"200854"},         {N::NOTIFY_GOVERNOR_SALARY, u"200855"},
        {N::NOTIFY_ARENA_CHEST, u"200856"},          {N::NOTIFY_NEW_SHIP, u"200865"},
        {N::NOTIFY_POPULAR_APPEAR, u"200866"},       {N::NOTIFY_POPULAR_DISAPPEAR, u"200867"},
        {N::NOTIFY_ACTIVITY_REWARD, u"200884"},      {N::NOTIFY_GOVERNOR_REPORT, u"200885"},
        {N::NOTIFY_NEW_AUTO_TRADE_ROUTE, u"200886"}, {N::NOTIFY_ROUTE_EARNED, u"200887"},
        {N::NOTIFY_TOKEN_RESUME, u"200889"},
    };
    for (const auto& row : plain)
        if (value == row.type) return common::lang(row.text);
    if (serverWritten(value)) return serverText(_lastValue);

    const rt::String params = _lastValue.isNull() ? rt::String(u"") : _lastValue;
    if (value == N::NOTIFY_NEW_EMAIL)
        return MyString::getEventHtmlString(underline(StringUtil::substitute(common::lang(u"200820"), green(rt::HtmlText::escape(params)))),
                                            ChatItem::SHOW_INFORMATION);
    if (value == N::NOTIFY_GAME_START) return rt::String();
    if (value == N::NOTIFY_GAME_STOP) {
        const auto& main = model::MainModelLocator::getInstance()->main;
        const auto current = main ? main->currentWorldGameSimpleVO() : nullptr;
        return current && current->info ? serverText(current->info->stop_text) : rt::String();
    }

    const bool withFields = value == N::NOTIFY_ARENA || value == N::NOTIFY_GUILD_OFFICE || value == N::NOTIFY_GUILD_JOIN ||
                            value == N::NOTIFY_GUILD_KICK || value == N::NOTIFY_NEW_REPORT || value == N::NOTIFY_GUILD_EXIT ||
                            value == N::NOTIFY_MAINTAIN;
    if (!withFields) return rt::String();
    _splitArr = (value == N::NOTIFY_ARENA ? params.replaceAll(u"\\", u"") : params).split(SYSTEM_SPLIT);
    std::vector<rt::String> f;
    f.reserve(std::min<std::size_t>(_splitArr.size(), 4));
    for (std::size_t i = 0; i < 4; ++i) f.push_back(i < _splitArr.size() ? rt::HtmlText::escape(_splitArr[i]) : rt::String(u""));
    if (value == N::NOTIFY_ARENA) {
        if (_splitArr.size() != 4) return rt::String();
        const rt::String key = rt::String(ChatItem::SHOW_SHARE_BATTLE) + SYSTME_PARAM_SPLIT + f[3];
        return StringUtil::substitute(common::lang(u"200822"), f[0] + SYSTEM_SPLIT + f[1], green(f[2])) +
               MyString::getEventHtmlString(cyan(underline(common::lang(u"3000084"))), key);
    }
    if (value == N::NOTIFY_GUILD_OFFICE) return StringUtil::substitute(common::lang(u"200823"), green(f[0]), cyan(f[1]));
    if (value == N::NOTIFY_GUILD_JOIN || value == N::NOTIFY_GUILD_KICK) {
        const bool join = value == N::NOTIFY_GUILD_JOIN;
        _nickname = _splitArr.empty() ? rt::String(u"") : _splitArr[0];
        const rt::String me = myName();
        if (!me.isEmpty() && _nickname == me) return StringUtil::substitute(common::lang(join ? u"200868" : u"200869"), cyan(f[1]));
        return StringUtil::substitute(common::lang(join ? u"200824" : u"200825"), green(f[0]), cyan(f[1]));
    }
    if (value == N::NOTIFY_NEW_REPORT) return StringUtil::substitute(common::lang(u"200826"), green(f[0]));
    if (value == N::NOTIFY_GUILD_EXIT) return StringUtil::substitute(common::lang(u"200827"), green(f[0]), cyan(f[1]));
    return rt::String();  // NOTIFY_MAINTAIN: the fields only
}

rt::String SystemManager::getNotifyString(const rt::String& value) {
    const int at = value.indexOf(SYSTME_PARAM_SPLIT, 8);
    return at < 0 ? value : value.substring(8, at);
}

rt::String SystemManager::initString(const rt::String& value, const rt::Value&) {
    if (value.startsWith(SYSTEM_INFO)) return value.substring(8);
    if (value.startsWith(SYSTEM_INFO_BS)) return initNotify(value.substring(8));
    return value;
}

rt::String SystemManager::initSystemCode(const rt::String& info, const rt::String& notify, const rt::String& name) {
    return info + notify + SYSTME_PARAM_SPLIT + name;
}

rt::Ref<rt::DynObject> SystemManager::shareLine(const rt::Value& obj) {
    auto line = rt::make<rt::DynObject>();
    line->set(u"channel", field(obj, u"type"));
    line->set(u"body", rt::HtmlText::escape(fieldText(obj, u"body")));
    line->set(u"name", rt::HtmlText::escape(fieldText(obj, u"sender")));
    line->set(u"to", rt::HtmlText::escape(fieldText(obj, u"to")));
    line->set(u"mine", field(obj, u"mine"));
    line->set(u"sid", field(obj, u"sid"));
    return line;
}

void SystemManager::initBattle(const rt::String& value, const rt::Value& obj) {
    const int at = value.indexOf(SYSTME_PARAM_SPLIT);
    if (at < 0 || initNotifyCategory(value) != ChatItem::BATTLE_SHARE) return;
    auto fields = value.substring(at + 1).split(SYSTEM_SPLIT);
    fields.resize(std::max<std::size_t>(fields.size(), 3));
    auto line = shareLine(obj);
    line->set(u"battle_id", rt::HtmlText::escape(fields[0]));
    line->set(u"leftName", rt::HtmlText::escape(fields[1]));
    line->set(u"rightName", rt::HtmlText::escape(fields[2]));
    post(line);
}

void SystemManager::initDisplay(const rt::String& value, const rt::Value& obj) {
    const int at = value.indexOf(SYSTME_PARAM_SPLIT);
    if (at < 0) return;
    const rt::String kind = initNotifyCategory(value);
    const char16_t* idKey = kind == ChatItem::DISPLAY_EQUIP     ? u"equip_id"
                            : kind == ChatItem::DISPLAY_PARTNER ? u"partner_id"
                            : kind == ChatItem::DISPLAY_SHIP    ? u"ship_id"
                            : kind == ChatItem::DISPLAY_BLESS   ? u"bless_id"
                                                                : nullptr;
    if (!idKey) return;
    auto fields = value.substring(at + 1).split(SYSTEM_SPLIT);
    fields.resize(std::max<std::size_t>(fields.size(), 3));
    auto line = shareLine(obj);
    line->set(idKey, rt::HtmlText::escape(fields[0]));
    line->set(u"title", rt::HtmlText::escape(fields[1]));
    line->set(u"rare", rt::HtmlText::escape(fields[2]));
    post(line);
}

rt::Ref<rt::DynObject> SystemManager::plainLine(const rt::String& body) {
    auto line = rt::make<rt::DynObject>();
    line->set(u"channel", ChatManager::CHANNEL_ALL);
    line->set(u"body", body);
    line->set(u"name", rt::null);
    line->set(u"to", rt::null);
    line->set(u"mine", true);
    line->set(u"sid", rt::null);
    return line;
}

rt::Ref<rt::DynObject> SystemManager::noticeLine(const rt::String& body) {
    auto line = plainLine(body);
    line->set(u"tip", ChatManager::SYSTEM_NOTIFY);
    return line;
}

rt::Ref<rt::DynObject> SystemManager::broadcastLine(const rt::String& body) {
    auto line = plainLine(body);
    line->set(u"isBroadCast", true);
    return line;
}

void SystemManager::post(const rt::Ref<rt::DynObject>& line) {
    module::gameUI::chatnew::ChatNew::getInstance()->ShowMsg(rt::Value(line));
}

void SystemManager::addChatDisplay(const rt::String& str) { post(plainLine(str)); }

void SystemManager::showTipInformation(const rt::Value& obj) {
    if (!obj.isString() || obj.asString().isEmpty()) return;
    const rt::String& text = obj.asString();
    auto line = plainLine(text.substring(text.lastIndexOf(SYSTME_PARAM_SPLIT) + 1));
    line->set(u"channel", ChatManager::CHANNEL_TIP);
    line->set(u"tip", ChatManager::SYSTEM_TIP);
    post(line);
}

void SystemManager::addTextGo(const rt::String& str) {
    if (const auto& ui = common::Common::ui()) {
        if (auto gameUI = ui->iGameUI()) {
            if (auto textGo = gameUI->textGo()) textGo->addTextGo(str);
        }
    }
    post(broadcastLine(str));
}

void SystemManager::bossAppearNotify() {
    auto battle = model::BossModelLocator::getInstance()->bossBattleVO;
    auto boss = battle ? battle->bossVO.as<vo::boss::BossVO>() : nullptr;
    if (!boss || boss->boss_id == 0 || !(boss->life > 0) || boss->left_seconds == 0) return;
    auto activity = WorldGameActivityManager::getInstance()->getWorldGameVOByCategory(
        WorldGameActivityManager::GAME_CATEGORY_BOSS);
    if (!activity || !activity->info) return;
    rt::String text = activity->info->start_text;
    if (text.isEmpty()) {
        const rt::String title = boss->bossSimpleVO ? rt::HtmlText::escape(boss->bossSimpleVO->title) : rt::String(u"");
        text = StringUtil::substitute(common::lang(u"2501019"), title, boss->level);
    }
    addTextGo(text);
}

namespace {
struct SystemManagerFlags {
    bool IS_IN_SCROLLBAR = false;
};
}  // namespace

bool& SystemManager::IS_IN_SCROLLBAR() {
    return rt::Singletons::instance<SystemManagerFlags>([] { return rt::make<SystemManagerFlags>(); })
        ->IS_IN_SCROLLBAR;
}

}  // namespace game::utils
