/*
 * Sets up a game run with a few short music tracks that a local test server delivers. SetUp gives
 * the server its replies and then calls prepare, which points the game's global settings at that
 * server and at a resource table naming the same tracks. fresh repeats the settings for a second
 * run without touching the server's replies, and local writes the tracks to disk for the other
 * mode. The remaining methods wait for playback or reach the stored music setting.
 */
#include "support/SoundFixture.h"

#include <filesystem>
#include <fstream>

#include "app/ReadFileManager.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/MovieManager.h"
#include "game/common/SoundManagerExtends.h"
#include "game/common/GameSoundManager.h"
#include "game/utils/SharedObjectManager.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/SoundChannel.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace {

// The resource table, the server's replies and the local copies are all made from this list, so a
// new track needs only an entry here.
const char* kIds[] = {"sound10", "sound11", "sound12", "sound20", "sound21", "sound30"};

// The fixture's configuration with a resource table of the tracks.
class TrackConfig : public testsupport::FixtureConfig {
    RT_CLASS(TrackConfig, testsupport::FixtureConfig)
public:
    // Each id becomes one element, such as <sound10 url="assets/sound/sound10.mp3" version="1"/>,
    // which getResConfig then finds by its element name.
    TrackConfig() {
        std::u16string xml = u"<res>";
        for (const char* id : kIds) {
            const rt::String i = rt::String::fromUtf8(id);
            xml += std::u16string((u"<" + i + u" url=\"assets/sound/" + i + u".mp3\" version=\"1\"/>").view());
        }
        table = rt::XML::parse(rt::String(xml + u"</res>"));
    }
    rt::Ref<rt::XMLList> getResConfig(const rt::String& id) override { return table->child(id); }
    rt::Ref<rt::XML> table;
};

}  // namespace

RT_DEFINE_CLASS(TrackConfig, "test.sound.TrackConfig") {}

// With 1152 samples a frame at 44100 samples a second, 80 frames last about 2090 ms.
const double SoundFixture::kTrackMs = SoundFixture::kFrames * 1152.0 * 1000 / 44100;

std::string SoundFixture::mp3(int frames) {
    // The explicit length keeps the last byte, a zero, at which a C string would end. Zeros then
    // fill the frame to 417 bytes.
    std::string one("\xFF\xFB\x90\x00", 4);
    one.resize(417, '\0');
    std::string out;
    for (int i = 0; i < frames; ++i) out += one;
    return out;
}

void SoundFixture::SetUp() {
    StorageFixture::SetUp();
    for (const char* id : kIds)
        server.setDefault(std::string("/assets/sound/") + id + ".mp3", testsupport::HttpReply::bytes(mp3(kFrames), "audio/mpeg"));
    prepare();
}

// The reset comes first, so that the new loop, the roots and the settings are made for the new run
// and not cleared with the old one.
void SoundFixture::fresh() {
    rt::Singletons::reset();
    rt::EventLoop::installManual();
    pointRootsAtTempDir();
    prepare();
}

void SoundFixture::prepare() {
    game::common::CommonNew::service() = u"http://s1.example.com:8080/game/";
    game::common::Common::uid() = u"u42";
    game::common::CommonNew::resServer() = rt::String::fromUtf8(server.url(""));
    game::common::CommonNew::config() = rt::make<TrackConfig>();
    game::common::MovieManager::isGameFirst() = false;
}

void SoundFixture::TearDown() {
    server.stop();
    StorageFixture::TearDown();
}

std::string SoundFixture::trackUrl(const std::string& id) const {
    // The version in the query is the one TrackConfig writes in its table; the two have to change
    // together.
    return server.url("assets/sound/" + id + ".mp3") + "?version=1";
}

void SoundFixture::local() {
    const std::filesystem::path dir = tempRoot() / "local";
    std::filesystem::create_directories(dir);
    // The slash is added because the path's text does not end in one.
    game::common::AppConfig::localDir() = rt::String::fromUtf8(dir.string() + "/");
    for (const char* id : kIds) {
        const rt::String url = u"assets/sound/" + rt::String::fromUtf8(id) + u"_high.mp3";
        // The file is stored under the name AppFileManager derives from the track's url, not under
        // the url itself.
        std::ofstream(dir / game::common::AppFileManager::storageName(url).toUtf8(), std::ios::binary) << mp3(kFrames);
    }
    app::ReadFileManager::getInstance();
}

bool SoundFixture::waitForChannel(const rt::String& name) {
    const auto& player = game::common::SoundManagerExtends::instance();
    return runUntil([&] {
        // All conditions must hold at once, so a channel still playing another track does not end
        // the wait. The null test comes first, as there may be no current sound yet.
        return player->currentSound() && player->currentSound()->playing() &&
               player->getActiveChannel(name) == player->currentSound() &&
               player->soundName() == name;
    });
}

rt::Value SoundFixture::setting() const {
    return game::utils::SharedObjectManager::read(game::common::Common::sharedObjectKey(), game::common::Common::uid(),
                                                  u"sound", game::common::GameSoundManager::AUTO_PLAY, 0);
}

// Writes under the same key, user and name that setting() reads.
void SoundFixture::storeSetting(int value) const {
    game::utils::SharedObjectManager::write(game::common::Common::sharedObjectKey(), game::common::Common::uid(), u"sound",
                                            game::common::GameSoundManager::AUTO_PLAY, value);
}
