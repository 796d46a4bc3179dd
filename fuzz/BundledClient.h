#pragma once
// The bundled layouts and static tables, as the game's start loads them, for the programs that
// run the client's own screens and records in-process (the reply fuzz target, the content test
// of the bundled replies): the resource queue is a FakeResource whose queued layout
// (assets/xml/UIConfigs/<Name>.xml) and static-table (<service>/static/<name>.gz) files are read
// at once from a content folder (content/static/<name>.json), and the layout configuration and
// the static data are installed over it.
//
//   fuzzsupport::loadBundledLayoutsAndTables(loop, NAVAL_FUZZ_CONTENT_DIR);   // after a reset
//
// The files are read from disk once a run; each call parses them again, so no client sees what
// an earlier one changed.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/FakeResource.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/JSON.h"
#include "rt/XML.h"

namespace fuzzsupport {

// A file, read once a run; empty when there is none.
inline const std::string& fileOnce(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::string> files;
    auto [it, fresh] = files.try_emplace(file);
    if (fresh) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        it->second = bytes.str();
    }
    return it->second;
}

class BundledResource : public FakeResource {
public:
    explicit BundledResource(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

    bool addRes(const rt::String& name, const rt::String& url, const rt::String& type, const rt::String&,
                const rt::String&) override {
        std::string path = url.toUtf8();
        const std::string service = game::common::CommonNew::service().toUtf8();
        if (!service.empty() && path.rfind(service, 0) == 0) path.erase(0, service.size());
        while (!path.empty() && path.front() == '/') path.erase(0, 1);
        if (path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0) path.replace(path.size() - 3, 3, ".json");
        const std::string& bytes = fileOnce(contentDir_ / path);
        if (bytes.empty()) return false;
        const std::u16string key(name.view());
        if (type == game::common::Constants::RES_TYPE_XML) cache[key] = rt::Value(rt::XML::parseUtf8(bytes));
        else if (type == game::common::Constants::RES_TYPE_JSON) cache[key] = rt::JSON::parse(std::string_view(bytes));
        return false;
    }

private:
    std::filesystem::path contentDir_;
};

// The layouts and the static tables of contentDir installed (the start-up tables parsed), the
// resource queue a BundledResource of it.
inline void loadBundledLayoutsAndTables(rt::EventLoop& loop, const std::filesystem::path& contentDir) {
    using game::common::CommonNew;
    CommonNew::res() = rt::make<BundledResource>(contentDir);
    const auto config = game::common::Config::getInstance();
    CommonNew::config() = config;
    config->loadXmlUIConfig();
    config->initUIConfig();
    const auto statics = game::common::StaticData::getInstance();
    game::common::Common::staticData() = statics;
    const auto ended = std::make_shared<bool>(false);
    statics->addEventListener(game::common::StaticData::INIT_STATIC_DATA_COMPLETE, [ended](rt::Event&) { *ended = true; });
    statics->addEventListener(game::common::StaticData::INIT_STATIC_DATA_ERROR, [ended](rt::Event&) { *ended = true; });
    statics->loadStaticData();
    statics->initStaticData();
    for (int i = 0; i < 64 && !*ended; ++i) loop.advance(0);
}

}  // namespace fuzzsupport
