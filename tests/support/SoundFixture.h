#pragma once
// The music tracks on a loopback content server: "sound10" … "sound30" of a small resource
// table at assets/sound/<id>.mp3 (version 1), each kFrames MPEG-1 Layer III frames long
// (kTrackMs), a signed-in user's store, and the game past its first start (music allowed).
// Local mode (local()) serves the "_high.mp3" copies from the storage folder through the file
// bridge.
#include <string>

#include "support/HttpTestServer.h"
#include "support/TempDir.h"

class SoundFixture : public StorageFixture {
protected:
    static constexpr int kFrames = 80;
    static const double kTrackMs;

    void SetUp() override;
    void TearDown() override;
    // A new run: the registries reset, a new manual loop, the same server and storage.
    void fresh();
    void prepare();

    // The URL the music manager plays for a track id in URL mode.
    std::string trackUrl(const std::string& id) const;
    rt::String track(const std::string& id) const { return rt::String::fromUtf8(trackUrl(id)); }
    // Local mode: the storage folder holds the "_high.mp3" copy of every track.
    void local();
    // The MP3 bytes of n frames.
    static std::string mp3(int frames);
    // Runs the loop until the sound player's current channel plays and is the one of `name`.
    bool waitForChannel(const rt::String& name);
    // The stored music setting (null when none).
    rt::Value setting() const;
    void storeSetting(int value) const;

    testsupport::HttpTestServer server;
};
