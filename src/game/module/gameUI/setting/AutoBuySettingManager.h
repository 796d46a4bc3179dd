#pragma once
// The player's standing permissions to spend gold without being asked, and two plain
// preferences of the same store: one truth value per key and type in the current user's store
// of the current server (module "buy", entry key + "_" + type). The one place that reads and
// writes that module.
//
//   auto settings = AutoBuySettingManager::getInstance();
//   if (settings->getAutoSetting(u"discover", AutoBuySettingManager::TOKEN)) ...   // buy at once
//   settings->setAutoSetting(u"discover", AutoBuySettingManager::CD, true);
//
// An entry never written reads false, except the keys "saveChatMsg" (the chat's recall of sent
// lines) and "broadcast_consumer_infor" (the server may announce the player's spending), which
// read true under any type. Reads may be answered from the store's copy of the last 2000 ms.
#include <cstdint>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::gameUI::setting {

class AutoBuySettingManager : public rt::Object, public rt::Singleton<AutoBuySettingManager> {
    RT_CLASS(AutoBuySettingManager, rt::Object)
public:
    // The types: clear a locked cool-down, buy a missing token, skip an action's confirmation.
    static constexpr const char16_t* CD = u"cd";
    static constexpr const char16_t* TOKEN = u"token";
    static constexpr const char16_t* FUNCTION = u"function";

    // The function keys (type FUNCTION). "saveChatMsg" has no constant.
    static constexpr const char16_t* DAILY_TASK = u"dailyTask";
    static constexpr const char16_t* PARTNER_TRAINING = u"partner_training";
    static constexpr const char16_t* INN_BARGIRL_GIFT = u"inn_bargirl_gift";
    static constexpr const char16_t* INN_PARTNER_GOLDREFRESH = u"inn_partner_goldrefresh";
    static constexpr const char16_t* INN_PARTNER_SERTAIN = u"inn_partner_certain";
    static constexpr const char16_t* GOVERNOR_PEERAGESTAB_GOLDREPORT = u"governor_peeragestab_goldreport";
    static constexpr const char16_t* PRIEST_BLESS = u"priest_bless";
    static constexpr const char16_t* BOSS_ADD_MAGIC = u"boss_add_magic";
    static constexpr const char16_t* CORSAIR_ADD_MAGIC = u"corsair_add_magic";
    static constexpr const char16_t* FLEET_ENHANCE = u"fleet_enhance";
    static constexpr const char16_t* STORY_QUICKATTACK = u"story_quickattack";
    static constexpr const char16_t* BROADCAST_CONSUMER_INFOR = u"broadcast_consumer_infor";
    static constexpr const char16_t* ITEM_DECOMPOSE = u"item_decompose";
    static constexpr const char16_t* SPIRIT_REFRESH = u"spiritRefresh";
    static constexpr const char16_t* SELECTALL = u"selectall";

    // The store's module.
    static constexpr const char16_t* MODULE = u"buy";
    // How long a read may be answered from the store's copy, in milliseconds.
    static constexpr std::uint32_t CACHE_TIME = 2000;

    explicit AutoBuySettingManager(Token);

    // Stores value through the store's deferred write.
    void setAutoSetting(const rt::String& key, const rt::String& type, bool value);
    // The stored value's truth, or the key's default when nothing is stored.
    bool getAutoSetting(const rt::String& key, const rt::String& type);
    // Deletes the entry: the next read gives the default again.
    void removeAutoSetting(const rt::String& key, const rt::String& type);

private:
    void init();
};

}  // namespace game::module::gameUI::setting
