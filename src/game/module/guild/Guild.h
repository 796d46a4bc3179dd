#pragma once
// The guild window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Guild::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/guild/IGuild.h"
#include "rt/Singleton.h"

namespace game::module::guild {

class Guild : public SingleWindow, public IGuild, public rt::Singleton<Guild> {
    RT_CLASS(Guild, SingleWindow)
public:
    explicit Guild(Token);
    ~Guild() override;
    static rt::Ref<Guild> instance() { return getInstance(); }

    void initGuildId(const rt::String& value) override { _guildId = value; }
    const rt::String& initGuildId() const { return _guildId; }
    void onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value) override;
    // The member data last handed over.
    const rt::Ref<vo::guild::GuildRoleInfoVO>& roleGuild() const { return _roleGuild; }

private:
    rt::String _guildId = u"";
    rt::Ref<vo::guild::GuildRoleInfoVO> _roleGuild;
};

}  // namespace game::module::guild
