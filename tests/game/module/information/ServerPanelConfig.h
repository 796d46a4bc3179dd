#pragma once
// For request fixtures (GameServerFixture) whose replies open or close a panel: the content's
// component styles, the window bases' stub skins, and the fixture's own fake language table
// ("[id]" for the ids it does not set), installed as CommonNew::config().
//
//   testsupport::installServerPanelConfig(language);   // in SetUp, after GameServerFixture::SetUp
#include <map>
#include <string>

#include "../WindowSkins.h"
#include "assets/SymbolRegistry.h"
#include "game/common/CommonNew.h"

namespace testsupport {

class ServerPanelConfig : public FixtureConfig {
public:
    explicit ServerPanelConfig(const std::map<std::string, std::string>& table) : table_(table) {}
    rt::String getLanguage(const rt::String& id) override {
        const auto it = table_.find(id.toUtf8());
        return rt::String::fromUtf8(it == table_.end() ? "[" + id.toUtf8() + "]" : it->second);
    }

private:
    const std::map<std::string, std::string>& table_;
};

inline void installServerPanelConfig(const std::map<std::string, std::string>& language) {
    assets::SymbolRegistry::install();
    auto config = rt::make<ServerPanelConfig>(language);
    config->styles = contentStyles();
    defineWindowSkins(*config);
    game::common::CommonNew::config() = config;
}

}  // namespace testsupport
