// Files the file check has stored that turn out not to decode when they are used, one of each
// kind and reader: the resource queue's documents, pictures and libraries, the image cache's
// pictures and the music player's MP3 files. Each is forgotten (out of the stored list, its file
// deleted, so the next file check fetches it again), the failure is logged with its name, and the
// same use gets the content server's copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/WriteFileManager.h"
#include "assets/SymbolRegistry.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Resource.h"
#include "game/common/SceneName.h"
#include "game/common/SoundManagerExtends.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/ImgCache.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/SoundChannel.h"
#include "rt/XML.h"
#include "support/HttpTestServer.h"
#include "support/SoundFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::common::AppConfig;
using rt::String;

class StoredFilesTest : public SoundFixture {
protected:
    // The stored copy: as many bytes as the file holds, each of them '<' (the content server's
    // corrupt download of the end-to-end tests).
    void storeCorrupt(const std::vector<std::string>& urls) {
        local();  // the storage folder, with the music files whole
        app::WriteFileManager::getInstance();
        String list = u"<update>";
        for (const std::string& url : urls) {
            const std::string whole = testsupport::readFileBytes(testsupport::bundledContent() / url);
            testsupport::writeFileBytes(stored(url), std::string(whole.size(), '<'));
            list += u"<item url=\"" + String::fromUtf8(url) + u"\" rev=\"1\"/>";
            server.setDefault("/" + url, testsupport::HttpReply::bytes(whole));
        }
        list += u"<item url=\"assets/xml/Other.xml\" rev=\"2\"/></update>";
        AppConfig::localVersion() = rt::XML::parse(list);
        testsupport::writeFileBytes(stored("Version.xml"), list.toUtf8());
        AppConfig::cdn() = String::fromUtf8(server.url(""));
        game::common::CommonNew::resServer() = u"";  // the installed client's own files
        assets::SymbolRegistry::install();
        game::utils::Log::setTraceSink([this](const String& l) { log.push_back(l.toUtf8()); });
        game::model::MainModelLocator::getInstance()->main->nowScene(game::common::SceneName::MAIN_CITY);
    }
    fs::path stored(const std::string& url) const {
        return tempRoot() / "local" / game::common::AppFileManager::storageName(String::fromUtf8(url)).toUtf8();
    }
    // Runs the real network and then the manual clock in steps until done (the queue's next
    // try comes 2 s after a failure).
    bool settle(const std::function<bool()>& done) { return settleNetwork(done, 100); }
    std::size_t hits(const std::string& url) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == "/" + url;
        return n;
    }
    bool logged(const std::string& what) const {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
    }
    std::vector<std::string> log;
};

// A use of a stored file: starts it and says when it has what it asked for.
using Use = std::function<std::function<bool()>(const String& url)>;

Use queued(const char16_t* type, std::function<bool(const String& name)> has) {
    return [type, has](const String& url) -> std::function<bool()> {
        const auto& res = game::common::Resource::getInstance();
        res->addRes(u"stored", url, type, u"");
        auto loaded = std::make_shared<bool>(false);
        res->load([loaded] { *loaded = true; });
        return [loaded, has] { return *loaded && has(u"stored"); };
    };
}

TEST_F(StoredFilesTest, AStoredFileThatDoesNotDecodeIsForgottenAndFetchedFromTheContentServer) {
    struct Row {
        const char* url;
        Use use;
        const char* failure;  // the log line that names it
    };
    const auto& res = [] { return game::common::Resource::getInstance(); };
    const Row rows[] = {
        {"assets/language/en/xml/Language.xml",
         queued(u"xml", [&](const String& n) { return static_cast<bool>(res()->getXML(n, false)); }), "loadError stored"},
        {"assets/img/story/1b.jpg",
         queued(u"image", [&](const String& n) { return static_cast<bool>(res()->getImage(n, false)->bitmapData()); }),
         "loadError stored"},
        {"assets/img/fight/state/Fire.swf",
         queued(u"class",
                [](const String&) { return static_cast<bool>(assets::SymbolRegistry::getInstance()->definitionOf(u"fight.state.Fire")); }),
         "loadError stored"},
        {"assets/img/story/1s.jpg",
         [](const String& url) -> std::function<bool()> {
             auto picture = std::make_shared<rt::Ref<rt::BitmapData>>();
             game::utils::ImgCache::getInstance()->getImg(
                 url, [picture](rt::Event&, const String&, const rt::Ref<rt::BitmapData>& b) { *picture = b; });
             return [picture] { return static_cast<bool>(*picture); };
         },
         "the stored picture does not load: assets/img/story/1s.jpg"},
        {"assets/sound/sound11_high.mp3",
         [](const String& url) -> std::function<bool()> {
             const auto& player = game::common::SoundManagerExtends::instance();
             player->play(url, -1);
             return [player] { return player->currentSound() && player->currentSound()->playing(); };
         },
         "the stored music file does not play: assets/sound/sound11_high.mp3: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        fresh();
        log.clear();
        storeCorrupt({row.url});
        const String url = String::fromUtf8(row.url);
        EXPECT_TRUE(settle(row.use(url))) << "the content server's copy is used";
        EXPECT_EQ(hits(row.url), 1u);
        EXPECT_TRUE(logged(row.failure)) << ::testing::PrintToString(log);
        // Forgotten: out of the list kept in memory and of the stored one, the file deleted.
        EXPECT_FALSE(AppConfig::canReadLoaclFile(url));
        EXPECT_TRUE(AppConfig::canReadLoaclFile(u"assets/xml/Other.xml")) << "the rest of the list stays";
        const std::string list = testsupport::readFileBytes(stored("Version.xml"));
        EXPECT_EQ(list.find(row.url), std::string::npos) << list;
        EXPECT_NE(list.find("assets/xml/Other.xml"), std::string::npos) << list;
        EXPECT_FALSE(fs::exists(stored(row.url)));
        EXPECT_TRUE(loopErrors().empty()) << loopErrors().front();
    }
}

// Without a content server a stored music file that does not play is still forgotten, so the
// next file check fetches it again, and counts as a track that did not load: the music
// manager's next one plays, and after three in a row none is asked for any more.
TEST_F(StoredFilesTest, WithoutAContentServerTheMusicFileIsStillForgotten) {
    const std::string general[] = {"assets/sound/sound10_high.mp3", "assets/sound/sound11_high.mp3",
                                   "assets/sound/sound12_high.mp3"};
    for (const int corrupt : {1, 3}) {
        SCOPED_TRACE(corrupt);
        fresh();
        storeCorrupt(std::vector<std::string>(general + 3 - corrupt, general + 3));
        storeSetting(1);  // music on
        AppConfig::cdn() = u"";
        const String file = String::fromUtf8(general[2]);
        const auto& player = game::common::SoundManagerExtends::instance();
        player->play(file, 1);
        if (corrupt == 1) {
            ASSERT_TRUE(runUntil([&] {
                return player->soundName() != file && player->currentSound() && player->currentSound()->playing();
            }));
            EXPECT_EQ(player->errorTimes, 0u) << "the next track loaded";
        } else {
            ASSERT_TRUE(runUntil([&] { return player->errorTimes == 3; }));
            advance(10000);
            EXPECT_EQ(player->errorTimes, 3u) << "no further track";
            EXPECT_FALSE(player->currentSound());
        }
        EXPECT_FALSE(AppConfig::canReadLoaclFile(file));
        EXPECT_FALSE(fs::exists(stored(general[2])));
        EXPECT_TRUE(server.requests().empty());
        EXPECT_TRUE(loopErrors().empty());
    }
}

}  // namespace
