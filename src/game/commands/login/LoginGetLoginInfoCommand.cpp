/*
 * Spreads one login information reply over the global holders: CommonNew, Config, the model
 * locators and the target manager. applyLoginInfo is static and works key by key, so a partial
 * reply updates only what it carries. Simple values go through two small lambdas, record lists
 * through readReply, and the remaining objects and lists are checked by hand. result applies the
 * reply before it runs the event's callback, so the callback finds the new values in place.
 */
#include "game/commands/login/LoginGetLoginInfoCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/QQCompassManager.h"
#include "game/model/InformationModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/utils/GameTargetManager.h"
#include "game/utils/Log.h"
#include "game/vo/information/finding/FindingLoginVO.h"
#include "game/vo/information/finding/FindingVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::login {

namespace {

using game::common::CommonNew;
using model::MainModelLocator;

// A list key holding something else is logged and skipped.
rt::Ref<rt::Array> listOf(const rt::DynObject& data, const char16_t* key) {
    // The cast yields null for any other kind, a null value included; callers test hasOwn first,
    // so an absent key is not logged.
    rt::Ref<rt::Array> list = data.get(key).as<rt::Array>();
    if (!list) utils::Log::print(u"LoginGetLoginInfoCommand", rt::String(key) + u" is not a list; skipped");
    return list;
}

}  // namespace

rt::Ref<rt::DynObject> LoginGetLoginInfoCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"uid", game::common::Common::uid());
    return p;
}

// The reply must not be null, as it is dereferenced at once; result checks this before calling.
void LoginGetLoginInfoCommand::applyLoginInfo(const rt::Ref<rt::DynObject>& reply) {
    const rt::DynObject& data = *reply;
    const auto& models = MainModelLocator::getInstance();
    const auto& config = game::common::Config::getInstance();
    // Writes through a reference straight into the holder's field, so an absent key leaves that
    // field untouched.
    auto text = [&](const char16_t* key, rt::String& into) {
        if (data.hasOwn(key)) into = data.getString(key);
    };
    auto uint = [&](const char16_t* key, std::uint32_t& into) {
        if (data.hasOwn(key)) into = data.getUint(key);
    };

    text(u"username", CommonNew::username());
    text(u"email", CommonNew::email());
    // The flag is set before the button is refreshed, and the refresh happens only when the reply
    // carries the key.
    if (data.hasOwn(u"is_goldship_exists")) {
        models->is_goldship_exists = data.getBoolean(u"is_goldship_exists");
        module::gameUI::refreshGiftButton();
    }
    if (data.hasOwn(u"is_goldequip_exists")) models->is_goldequip_exists = data.getBoolean(u"is_goldequip_exists");
    // The finding categories: a list of category records, or it is refused (logged) and the
    // categories held stay.
    common::readReply(u"LoginGetLoginInfoCommand", {RECORD.actionText(), reply}, u"finding_categories",
                      common::ReplyShape::rowsOf(common::FINDING_CATEGORY), [&](const rt::Value& rows) {
                          // The cast needs no null check: readReply runs this callback only for
                          // rows that passed the list shape.
                          const auto& list = rows.as<rt::Array>()->items();
                          auto categories = rt::make<rt::Array>();
                          categories->items().reserve(list.size());
                          for (const rt::Value& row : list)
                              categories->push(rt::Value(vo::information::finding::FindingLoginVO::getInstanceByObject(row)));
                          // The new list is assigned once it is complete, so the catalogue is
                          // replaced as a whole, not added to; an empty list clears it.
                          model::InformationModelLocator::getInstance()->findingVO->categories = categories;
                      });
    text(u"chatkey", config->chatServerKey);
    text(u"chat_host", config->chatServerAddr);
    uint(u"chat_port", config->chatServerPort);
    text(u"vip_url", config->vip_url);
    text(u"forum_url", config->forumUrl);
    text(u"recharge_url", config->rechargeUrl);
    text(u"gm_qq", config->gm_qq);
    text(u"home_url", config->homeUrl);
    text(u"real_name_url", config->realNameUrl);
    // The fleet: a list of ship records, or it is refused (logged) and the fleet held stays.
    common::readReply(u"LoginGetLoginInfoCommand", {RECORD.actionText(), reply}, u"ships",
                                common::ReplyShape::rowsOf(common::SHIP),
                                [&](const rt::Value& ships) { models->main->ships(models->main->getShipsHashMap(ships)); });
    uint(u"keep_alive_seconds", config->keep_alive_seconds);
    if (data.hasOwn(u"change_nickname_price")) config->change_nickname_price = data.getInt(u"change_nickname_price");
    if (data.hasOwn(u"qq")) {
        const rt::Value qq = data.get(u"qq");
        // A qq key holding null also lands here, since hasOwn sees the key and the cast gives
        // null.
        if (!qq.as<rt::DynObject>()) {
            utils::Log::print(u"LoginGetLoginInfoCommand", u"qq is not an object; skipped");
        } else if (auto parsed = vo::main::QQVO::getInstanceByObject(qq)) {
            // The values are copied one by one into the object already held, so code that keeps a
            // reference to that object sees them; replacing it would leave such code with the old
            // one. A null parse result changes nothing.
            const auto& held = models->qq;
            held->info(parsed->info());
            held->yellow(parsed->yellow());
            held->yellow_packs(parsed->yellow_packs());
            held->yellow_daily_packs(parsed->yellow_daily_packs());
            held->yellow_year_daily_packs(parsed->yellow_year_daily_packs());
            held->showPack(parsed->showPack());
        }
    }
    if (data.hasOwn(u"task_closed")) {
        if (auto list = listOf(data, u"task_closed")) {
            const auto& targets = utils::GameTargetManager::getInstance();
            // Each id is passed on separately; ids missing from the list are not reset here.
            for (const rt::Value& id : list->items()) targets->setValue(rt::toInt32(id));
        }
    }
}

void LoginGetLoginInfoCommand::result(bool isSuccess, const rt::Ref<rt::DynObject>& data) {
    if (isSuccess && data) {
        applyLoginInfo(data);
        // Comes after applyLoginInfo and is skipped for a failed or empty reply.
        if (CommonNew::is_QQ()) game::common::QQCompassManager::getInstance()->reportLogin();
    }
    // The callback is optional, and it runs for failures too, so it has to look at the flag and
    // may get a null reply.
    if (event().callFun) event().callFun(isSuccess, data);
}

}  // namespace game::commands::login
