// The guild window's opener, registered with the UI manager's opener table.
#include "game/module/guild/GuildOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/guild/IGuild.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"

namespace game::module::guild {

namespace {

using common::UIManager;

// The lambda runs while the constant is initialised, so the row is registered without a call from
// elsewhere.
const UIManager::Opener guildOpener{[] {
    UIManager::OpenerRow guild =
        UIManager::windowRow(u"guild", u"guildView", u"0020142", u"guild", u"0020141", common::Constants::MN_GUILD,
                             UIManager::slot(&UIManager::Modules::guild));
    // Hands the window the guild to show. An empty id skips initGuildId, whereas showGuild's
    // default "0" is not empty and is passed on.
    guild.after = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
        const rt::String id = rt::toString(rt::getProperty(args, u"guild_id"));
        if (!id.isEmpty()) rt::as<module::guild::IGuild>(module)->initGuildId(id);
    };
    return guild;
}()};

}  // namespace

// The first field name after the panel's, "guild_id", must stay the one the row's after step
// reads; otherwise the chosen guild would not reach the window.
void showGuild(const rt::String& panelName, const rt::String& guild_id) {
    common::opener::show("showGuild", u"guild", common::opener::field(u"panelName", panelName),
                         common::opener::field(u"guild_id", guild_id));
}

}  // namespace game::module::guild
