/*
 * Loads a file's bytes, finds the first MPEG audio header and then hands out frames one at a time.
 * The three load routes meet in takeData, which stores the bytes, locates the first header and
 * remembers its version and rate. COMPLETE is sent only after that succeeds. getNextFrame then
 * moves currentPosition through the same array, and getFrameSize measures each header against the
 * remembered format. A failed takeData clears the array, so no frames can be pulled from it.
 */
#include "com/norrik/mp3/MP3Parser.h"

#include "com/norrik/mp3/ByteArraySegment.h"
#include "game/common/AppFileManager.h"
#include "game/utils/Log.h"
#include "game/utils/debug/DebugManager.h"
#include "game/vo/AppReadFileVO.h"
#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/FileReference.h"
#include "rt/IOErrorEvent.h"
#include "rt/Reflection.h"
#include "rt/URLLoader.h"
#include "rt/URLLoaderDataFormat.h"
#include "rt/URLRequest.h"
#include "rt/Weakly.h"

namespace com::norrik::mp3 {

RT_DEFINE_CLASS(MP3Parser, "com.norrik.mp3.MP3Parser") {}

namespace {

// Kilobits per second by the header's bitrate index: the first 16 entries serve MPEG-1, the other
// 16 MPEG-2 and 2.5. -1 marks indexes that give no usable size.
const int kBitRates[32] = {-1, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1,
                           -1, 8,  16, 24, 32, 40, 48, 56, 64,  80,  96,  112, 128, 144, 160, -1};
// Indexed by the header's version bits; -1 is the reserved value, which callers turn away before
// looking up a rate.
const double kVersions[4] = {2.5, -1, 2, 1};
const std::uint32_t kSamplingRates[3] = {44100, 48000, 32000};

// The sampling rate of a frame: the MPEG-1 rate halved for MPEG-2 and quartered for MPEG-2.5.
std::uint32_t rateOf(std::uint32_t versionIndex, std::uint32_t frequencyIndex) {
    // For frequency index 0 this gives 44100 for MPEG-1, 22050 for MPEG-2 and 11025 for MPEG-2.5.
    // The index must be below 3, the size of the table.
    std::uint32_t rate = kSamplingRates[frequencyIndex];
    double v = kVersions[versionIndex];
    if (v == 2) rate /= 2;
    else if (v == 2.5) rate /= 4;
    return rate;
}

void log(const rt::String& line) { game::utils::Log::trace(line); }

}  // namespace

MP3Parser::MP3Parser() : loader(rt::make<rt::URLLoader>()) {
    loader->dataFormat = rt::URLLoaderDataFormat::BINARY;
    _listeners.on(*loader, rt::Event::COMPLETE, this, &MP3Parser::loaderCompleteHandler);
}

// Requires all eleven sync bits and refuses reserved field values. Passing this check also keeps
// the frequency index inside the rate table when parseHeader uses it.
bool MP3Parser::isValidHeader(std::uint32_t h) {
    return getFrameSync(h) == 0x7FF && getVersionIndex(h) != 1 && getLayerIndex(h) != 0 &&
           getBitrateIndex(h) != 0 && getBitrateIndex(h) != 15 && getFrequencyIndex(h) != 3 &&
           getEmphasisIndex(h) != 2;
}

// Sets the format that getFrameSize compares with, so it must run before any size is asked for.
void MP3Parser::parseHeader(std::uint32_t h) {
    version_ = getVersionIndex(h);
    channels_ = getModeIndex(h) == 3 ? 1 : 2;
    sampleRate_ = rateOf(version_, getFrequencyIndex(h));
}

std::uint32_t MP3Parser::getFrameSize(std::uint32_t h) const {
    const std::uint32_t versionIndex = getVersionIndex(h);
    const std::uint32_t frequencyIndex = getFrequencyIndex(h);
    if (versionIndex == 1 || frequencyIndex == 3) return kNoSize;
    const std::uint32_t rate = rateOf(versionIndex, frequencyIndex);
    // A header of another version or rate than the first one is taken as a chance match in the
    // data, not as a frame.
    if (versionIndex != version_ || rate != sampleRate_) return kNoSize;
    const bool mpeg1 = kVersions[versionIndex] == 1;
    const int kbits = kBitRates[(mpeg1 ? 0 : 16) + getBitrateIndex(h)];
    if (kbits <= 0) return kNoSize;
    const double bitrate = kbits * 1000.0;
    const double factor = mpeg1 ? 144 : 72;
    // The cast drops the fraction before padding is added: MPEG-1 at 128 kbit/s and 44100 Hz gives
    // 144 * 128000 / 44100 = 417.9, so 417 bytes, or 418 with the padding bit.
    return static_cast<std::uint32_t>(factor * bitrate / rate) + getPaddingBit(h);
}

std::uint32_t MP3Parser::getFirstHeaderPosition() {
    rt::ByteArray& data = *mp3Data;
    data.setPosition(0);
    while (data.position() < data.length()) {
        std::uint32_t candidate = data.position();
        rt::String tag = data.readMultiByte(3, u"us-ascii");
        if (tag == u"ID3") {
            // Skips the tag's version and flag bytes to reach its size.
            data.setPosition(data.position() + 3);
            std::uint32_t b3 = data.readUnsignedByte() & 0x7F, b2 = data.readUnsignedByte() & 0x7F;
            std::uint32_t b1 = data.readUnsignedByte() & 0x7F, b0 = data.readUnsignedByte() & 0x7F;
            // The size is stored seven bits to a byte, so bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257.
            std::uint32_t size = (b3 << 21) | (b2 << 14) | (b1 << 7) | b0;
            candidate = data.position() + size;
            data.setPosition(candidate);
            log(u"Found id3v2 header, length " + rt::numberToString(size, 16) + u" bytes. Moving to " +
                rt::numberToString(candidate, 16));
        } else {
            data.setPosition(candidate);
        }
        std::uint32_t word = data.readUnsignedInt();
        if (isValidHeader(word)) {
            parseHeader(word);
            // Added in 64 bits so that a large size cannot wrap round to a small position.
            std::uint64_t next = static_cast<std::uint64_t>(candidate) + getFrameSize(word);
            // A first frame that ends exactly at the end of the data is a file of one frame.
            if (next == data.length()) return candidate;
            data.setPosition(static_cast<std::uint32_t>(std::min<std::uint64_t>(next, data.length())));
            // A second valid header right after the first frame is the proof asked for, since a
            // sync pattern can also turn up by chance in other data.
            if (isValidHeader(data.readUnsignedInt())) return candidate;
        }
    }
    throw rt::Error(u"Could not locate first header. This isn't an MP3 file");
}

rt::Ref<ByteArraySegment> MP3Parser::getNextFrame() {
    if (!mp3Data) return nullptr;
    rt::ByteArray& data = *mp3Data;
    data.setPosition(currentPosition);
    std::uint32_t size = 0;
    for (;;) {
        // The length is tested first because it is unsigned: with fewer than 4 bytes, length - 4
        // would wrap to a huge number and let the read go ahead.
        if (data.length() < 4 || currentPosition > data.length() - 4) {
            log(u"passed eof");
            return nullptr;
        }
        std::uint32_t word = data.readUnsignedInt();
        if (isValidHeader(word)) {
            size = getFrameSize(word);
            if (size != kNoSize) break;
        }
        currentPosition = data.position();
    }
    // Reading the header moved the position 4 bytes on; the frame starts at the header itself.
    data.setPosition(currentPosition);
    // A last frame cut short is not handed out. currentPosition stays on it, so further calls
    // return null as well.
    if (static_cast<std::uint64_t>(currentPosition) + size > data.length()) return nullptr;
    auto segment = rt::make<ByteArraySegment>(mp3Data, currentPosition, size);
    currentPosition += size;
    return segment;
}

void MP3Parser::writeSwfFormatByte(rt::ByteArray& byteArray) const {
    // Before any header is parsed the rate is 0, and the test avoids dividing by it.
    int rateCode = sampleRate_ ? static_cast<int>(4 - 44100.0 / sampleRate_) : 0;
    if (rateCode < 0) rateCode = 0;  // 8000 Hz has no code of its own: the lowest one
    // The rate code is shifted up by two bits and the lowest bit is set for two channels: 44100 Hz
    // stereo gives 3 * 4 + 32 + 2 + 1 = 47.
    byteArray.writeByte(rateCode * 4 + 32 + 2 + (static_cast<int>(channels_) - 1));
}

// Returns true only with currentPosition on the first header. On false the error event has already
// been sent, so callers just skip their COMPLETE.
bool MP3Parser::takeData(const rt::Ref<rt::ByteArray>& data) {
    mp3Data = data;
    currentPosition = 0;
    try {
        if (!mp3Data) throw rt::Error(u"no data");
        currentPosition = getFirstHeaderPosition();
    } catch (const std::exception& e) {
        mp3Data = nullptr;
        fail(game::utils::Log::text(e));
        return false;
    }
    return true;
}

void MP3Parser::fail(const rt::String& why) {
    const rt::String text = _source + u": " + why;
    log(text);
    dispatchEvent(rt::make<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, false, false, text));
}

void MP3Parser::loadAndroidFileRef(const rt::String& url) {
    _source = url;
    // The weak callback does nothing if the parser is gone when the file arrives.
    game::common::AppFileManager::getInstance()->dispatchReadFileEvent(url, u"",
                                                                       rt::weakly(this, &MP3Parser::comFunFile));
}

void MP3Parser::comFunFile(const rt::Ref<game::vo::AppReadFileVO>& result) {
    if (result->succeed) {
        if (takeData(result->data)) dispatchEvent(rt::make<rt::Event>(rt::Event::COMPLETE));
    } else {
        game::utils::debug::DebugManager::getInstance()->addDebug(result->error);
        fail(result->error);
    }
}

void MP3Parser::load(const rt::String& url) {
    _source = url;
    loader->load(rt::make<rt::URLRequest>(url));
}

void MP3Parser::loadFileRef(const rt::Ref<rt::FileReference>& fileRef) {
    if (!fileRef) rt::throwNullReference();
    _source = fileRef->name();
    // Both listeners are in place before load starts, so an early result is not missed.
    fileRef->on(rt::Event::COMPLETE, this, &MP3Parser::loaderCompleteHandler);
    fileRef->on(rt::IOErrorEvent::IO_ERROR, this, &MP3Parser::errorHandler);
    fileRef->load();
}

void MP3Parser::loaderCompleteHandler(rt::Event& e) {
    // The data of whichever loaded: a file reference, or the URL loader.
    auto* fileRef = e.currentTargetAs<rt::FileReference>();
    // Data that is no byte array arrives as null, which takeData reports as "no data". The event
    // is cloned because this one is still being dispatched by its own source.
    if (takeData(fileRef ? fileRef->data() : loader->data.as<rt::ByteArray>())) dispatchEvent(e.clone());
}

void MP3Parser::errorHandler(rt::Event& e) { fail(e.toString()); }

}  // namespace com::norrik::mp3
