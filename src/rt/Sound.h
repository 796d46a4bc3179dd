#pragma once
// flash.media.Sound on the null output: MP3 data from a URLRequest (through URLLoader) or from
// bytes; its length comes from a scan of the MP3 frames (MPEG-1, 2 and 2.5 Layer III headers;
// ID3v2 tags at the front and an ID3v1 tag at the end are skipped). Nothing is decoded or heard;
// channels keep time on the loop's clock (see SoundChannel).
//
// load(): OPEN, PROGRESS, IO_ERROR and SECURITY_ERROR of the transfer are dispatched from the
// Sound; COMPLETE once the bytes have arrived and been scanned. Data without a single MP3 frame
// still completes, with length 0, and play() then gives null. A second load() on the same Sound
// throws IOError #2037, as the platform does.
#include <cstdint>
#include <string_view>

#include "rt/EventDispatcher.h"

namespace rt {

class ByteArray;
class SoundChannel;
class SoundLoaderContext;
class SoundTransform;
class URLLoader;
class URLRequest;

class Sound : public EventDispatcher {
    RT_CLASS(Sound, EventDispatcher)
public:
    explicit Sound(const Ref<URLRequest>& stream = nullptr, const Ref<SoundLoaderContext>& context = nullptr);
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    void load(const Ref<URLRequest>& stream, const Ref<SoundLoaderContext>& context = nullptr);
    // Takes `length` bytes from bytes' position (fewer when fewer are there) and moves the
    // position past them.
    void loadCompressedDataFromByteArray(ByteArray& bytes, std::uint32_t length);
    void loadCompressedDataFromByteArray(const Ref<ByteArray>& bytes, std::uint32_t length);
    // Stops a running load (no later event of it).
    void close();

    // Milliseconds of sound in the data (0 before any data).
    double length() const { return length_; }
    // The loaded URL; a null text for a sound made from bytes.
    String url() const { return url_; }
    double bytesLoaded() const { return bytesLoaded_; }
    double bytesTotal() const { return bytesTotal_; }
    bool isBuffering() const { return false; }

    // A playing channel, or null when there is no sound data or no free channel.
    Ref<SoundChannel> play(double startTime = 0, int loops = 0, const Ref<SoundTransform>& transform = nullptr);

    // The duration in ms of the MP3 frames in `bytes` (0 when there are none).
    static double mp3DurationMs(std::string_view bytes);

private:
    void takeBytes(std::string_view bytes);

    Ref<URLLoader> loader_;
    String url_;
    double length_ = 0;
    double bytesLoaded_ = 0, bytesTotal_ = 0;
    bool started_ = false;  // a load (or bytes) was given
};

}  // namespace rt
