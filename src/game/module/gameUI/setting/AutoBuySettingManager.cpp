/*
 * Maps a key and type to one entry of the shared object store and reads, writes or deletes it
 * there; the manager itself holds no values. The server key and user id are looked up on each
 * call, so a change of user takes effect at once.
 */
#include "game/module/gameUI/setting/AutoBuySettingManager.h"

#include "game/common/Common.h"
#include "game/utils/SharedObjectManager.h"

namespace game::module::gameUI::setting {

RT_DEFINE_CLASS(AutoBuySettingManager, "game.module.gameUI.setting.AutoBuySettingManager") {}

using common::Common;
using utils::SharedObjectManager;

namespace {
// Key "discover" with type "cd" gives "discover_cd".
rt::String entryKey(const rt::String& key, const rt::String& type) { return key + u"_" + type; }
}  // namespace

AutoBuySettingManager::AutoBuySettingManager(Token) { init(); }

void AutoBuySettingManager::init() {}

void AutoBuySettingManager::setAutoSetting(const rt::String& key, const rt::String& type, bool value) {
    SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), MODULE, entryKey(key, type), rt::Value(value));
}

bool AutoBuySettingManager::getAutoSetting(const rt::String& key, const rt::String& type) {
    const rt::Value stored =
        SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), MODULE, entryKey(key, type), CACHE_TIME);
    // Tests for a missing entry and not for falsehood, so a stored false still overrides the two
    // keys that default to true.
    if (stored.isNullish()) return key == u"saveChatMsg" || key == BROADCAST_CONSUMER_INFOR;
    return rt::toBoolean(stored);
}

void AutoBuySettingManager::removeAutoSetting(const rt::String& key, const rt::String& type) {
    // The store deletes a truthy entry only; a stored false is made true first, so that it goes
    // too (the delete writes the store at once).
    const rt::String entry = entryKey(key, type);
    const rt::String server = Common::sharedObjectKey();
    const rt::String uid = Common::uid();
    // Without this return the write below would create an entry that was never stored.
    if (SharedObjectManager::read(server, uid, MODULE, entry, CACHE_TIME).isNullish()) return;
    SharedObjectManager::write(server, uid, MODULE, entry, rt::Value(true));
    SharedObjectManager::remove(server, uid, MODULE, entry);
}

}  // namespace game::module::gameUI::setting
