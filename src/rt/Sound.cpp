/*
 * Turns MP3 bytes into a play length and hands out channels that run for that long. Bytes come
 * through load(), which waits for the loader's COMPLETE, or straight from a ByteArray; both paths
 * end in takeBytes(), which scans them with mp3DurationMs() and keeps just the size and the
 * duration. play() depends on that duration, so it gives null until one of the paths has delivered
 * frames.
 */
#include "rt/Sound.h"

#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/IOErrorEvent.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/SoundChannel.h"
#include "rt/SoundLoaderContext.h"
#include "rt/SoundMixer.h"
#include "rt/SoundTransform.h"
#include "rt/URLLoader.h"
#include "rt/URLLoaderDataFormat.h"
#include "rt/URLRequest.h"

namespace rt {

RT_DEFINE_CLASS(Sound, "flash.media.Sound") {
    c.getter(u"length", &Sound::length)
        .getter(u"url", &Sound::url)
        .getter(u"bytesLoaded", &Sound::bytesLoaded)
        .getter(u"bytesTotal", &Sound::bytesTotal)
        .getter(u"isBuffering", &Sound::isBuffering);
}

namespace {

struct FrameHeader {
    std::size_t length = 0;      // bytes, header included
    double samples = 0;          // per frame
    double sampleRate = 0;
};

// A Layer III frame header at p (4 bytes available); false when it is not one.
bool parseHeader(const std::uint8_t* p, FrameHeader& h) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    int version = (p[1] >> 3) & 3;  // 0: MPEG-2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
    int layer = (p[1] >> 1) & 3;    // 1: Layer III
    int bitrateIndex = p[2] >> 4;
    int rateIndex = (p[2] >> 2) & 3;
    int padding = (p[2] >> 1) & 1;
    // Must come before the lookups: bitrate indexes 0 and 15 are zero in both tables, and rate
    // index 3 lies outside kRates.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
    static const int kBitrateV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kBitrateV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int kRates[3][3] = {{11025, 12000, 8000}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    bool v1 = version == 3;
    int bitrate = (v1 ? kBitrateV1 : kBitrateV2)[bitrateIndex] * 1000;
    int rate = kRates[version == 0 ? 0 : version == 2 ? 1 : 2][rateIndex];
    h.sampleRate = rate;
    h.samples = v1 ? 1152 : 576;
    // The division drops the fraction before the padding byte is added. Bytes FF FB 90 mean
    // MPEG-1, 128 kbit/s, 44100 Hz: 144 * 128000 / 44100 gives 417 bytes, or 418 with padding.
    h.length = static_cast<std::size_t>((v1 ? 144 : 72) * bitrate / rate + padding);
    return h.length > 4;
}

// Steps over consecutive tags and returns the position after the last one. Each size byte carries
// 7 bits, so 00 00 02 01 is 2 * 128 + 1 = 257, and pos moves by 267, or 277 with a footer. The
// result may lie past n when a tag is cut short; the caller's loop then finds no frames.
std::size_t skipId3v2(const std::uint8_t* p, std::size_t n, std::size_t pos) {
    while (pos + 10 <= n && p[pos] == 'I' && p[pos + 1] == 'D' && p[pos + 2] == '3') {
        const std::uint8_t* s = p + pos + 6;
        if ((s[0] | s[1] | s[2] | s[3]) & 0x80) break;  // not a synchsafe size: not a tag
        std::size_t size = (std::size_t(s[0]) << 21) | (std::size_t(s[1]) << 14) | (std::size_t(s[2]) << 7) | s[3];
        bool footer = (p[pos + 5] & 0x10) != 0;
        pos += 10 + size + (footer ? 10 : 0);
    }
    return pos;
}

}  // namespace

double Sound::mp3DurationMs(std::string_view bytes) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t n = bytes.size();
    // Trimmed first because a lone frame followed by "TAG" would otherwise fail the next-header
    // check below.
    if (n >= 128 && p[n - 128] == 'T' && p[n - 127] == 'A' && p[n - 126] == 'G') n -= 128;  // ID3v1
    std::size_t pos = skipId3v2(p, n, 0);
    double ms = 0;
    bool synced = false;
    while (pos + 4 <= n) {
        FrameHeader h;
        // A frame that runs past the end is treated like a missing header, so a truncated last
        // frame adds no time.
        if (!parseHeader(p + pos, h) || pos + h.length > n) {
            // Lost: look for the next header byte by byte.
            synced = false;
            ++pos;
            continue;
        }
        if (!synced) {
            // A first header must be followed by another one (or by the end), so stray 0xFF
            // bytes in other data do not count as frames.
            std::size_t next = pos + h.length;
            FrameHeader h2;
            if (next + 4 <= n && !parseHeader(p + next, h2)) {
                ++pos;
                continue;
            }
            synced = true;
        }
        // Summed frame by frame, so files with changing bitrates come out right; an MPEG-1 frame
        // at 44100 Hz adds 1152 * 1000 / 44100, about 26.12 ms.
        ms += h.samples * 1000.0 / h.sampleRate;
        pos += h.length;
    }
    return ms;
}

Sound::Sound(const Ref<URLRequest>& stream, const Ref<SoundLoaderContext>& context) {
    if (stream) load(stream, context);
}

Sound::~Sound() {
    // The listeners set in load() hold a bare this, so a running load has to end before the Sound
    // goes.
    if (loader_ && loader_->loading()) loader_->close();
}

void Sound::load(const Ref<URLRequest>& stream, const Ref<SoundLoaderContext>&) {
    if (!stream) throw TypeError(u"Error #2007: Parameter stream must be non-null.", 2007);
    if (started_)
        throw IOError(u"Error #2037: Functions called in incorrect sequence, or earlier call was unsuccessful.", 2037);
    // Stays set after a failure or close(), so a Sound cannot be loaded a second time even then.
    started_ = true;
    url_ = stream->url;
    loader_ = make<URLLoader>();
    loader_->dataFormat = URLLoaderDataFormat::BINARY;
    loader_->addEventListener(Event::OPEN, [this](Event& e) { dispatchEvent(e); });
    loader_->addEventListener(ProgressEvent::PROGRESS, [this](Event& e) {
        auto& pe = static_cast<ProgressEvent&>(e);
        // Stored before the event goes on, so listeners reading the Sound see the new counts.
        bytesLoaded_ = pe.bytesLoaded;
        bytesTotal_ = pe.bytesTotal;
        dispatchEvent(e);
    });
    loader_->addEventListener(IOErrorEvent::IO_ERROR, [this](Event& e) { dispatchEvent(e); });
    loader_->addEventListener(SecurityErrorEvent::SECURITY_ERROR, [this](Event& e) { dispatchEvent(e); });
    loader_->addEventListener(Event::COMPLETE, [this](Event&) {
        Ref<ByteArray> b = loader_->data.as<ByteArray>();
        // Scanned before COMPLETE is dispatched, so a listener can already read length() and call
        // play(). The loader's data is then cleared, as nothing reads the raw MP3 again.
        if (b) takeBytes(b->view());
        loader_->data = Value();
        dispatchEvent(make<Event>(Event::COMPLETE));
    });
    loader_->load(stream);
}

void Sound::loadCompressedDataFromByteArray(ByteArray& bytes, std::uint32_t length) {
    std::uint32_t n = std::min(length, bytes.bytesAvailable());
    // Blocks a later load(), but not another call of this method, which replaces the earlier
    // length and sizes.
    started_ = true;
    takeBytes(bytes.view().substr(bytes.position(), n));
    bytes.setPosition(bytes.position() + n);
}

void Sound::loadCompressedDataFromByteArray(const Ref<ByteArray>& bytes, std::uint32_t length) {
    loadCompressedDataFromByteArray(*bytes, length);
}

void Sound::takeBytes(std::string_view bytes) {
    bytesLoaded_ = bytesTotal_ = static_cast<double>(bytes.size());
    length_ = mp3DurationMs(bytes);
}

void Sound::close() {
    if (loader_ && loader_->loading()) loader_->close();
}

Ref<SoundChannel> Sound::play(double startTime, int loops, const Ref<SoundTransform>& transform) {
    if (!(length_ > 0)) return nullptr;
    auto channel = make<SoundChannel>();
    // Registered before start(), so a refused channel never gets a timer. The mixer's reference
    // keeps the sound going even if the caller drops the result.
    if (!SoundMixer::addChannel(channel)) return nullptr;
    channel->start(length_, startTime, loops, transform);
    return channel;
}

}  // namespace rt
