#pragma once
// Takes an MP3 file into memory and cuts it into MPEG audio frames (Layer III bitrates and
// frame sizes of ISO/IEC 11172-3 and 13818-3). The first frame fixes the stream's version,
// sampling rate and channel count; frames of another version or rate are skipped.
//
//   parser->addEventListener(rt::Event::COMPLETE, this, u"mp3", [&](rt::Event&) {
//       while (auto frame = parser->getNextFrame()) { ... }
//   });
//   parser->loadAndroidFileRef(u"assets/sound/sound10_high.mp3");
//
// Loading from local storage goes through the local file bridge (AppFileManager) and ends, when the file is read and its first frame found, in a complete event.
// A file that cannot be read (recorded in DebugManager) or has no first frame ("Could not
// locate first header. This isn't an MP3 file", or the runtime's EOFError text when a read runs
// past the end) ends in an IOErrorEvent::IO_ERROR instead, its text the file's name, ": " and
// why; the line is logged. Nothing is thrown out of a completion.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace com::norrik::mp3 {

class ByteArraySegment;

class MP3Parser : public rt::EventDispatcher {
    RT_CLASS(MP3Parser, rt::EventDispatcher)
public:
    MP3Parser();

    // Reads the file at url from the application's local storage.
    void loadAndroidFileRef(const rt::String& url);
    // Loads the file a file reference names (its completion and its failures end as the other
    // loads do).
    void loadFileRef(const rt::Ref<rt::FileReference>& fileRef);
    // Loads the file from a URL as raw bytes.
    void load(const rt::String& url);
    // The next frame of the stream, or null after the last whole frame ("passed eof" is
    // logged at the end; a cut-off last frame is not returned).
    rt::Ref<ByteArraySegment> getNextFrame();
    // Appends the sound-format byte: MP3, the rate code, 16-bit samples, mono or stereo.
    void writeSwfFormatByte(rt::ByteArray& byteArray) const;

    // The file of the last load: its path, URL or file name.
    const rt::String& source() const { return _source; }
    std::uint32_t sampleRate() const { return sampleRate_; }
    std::uint32_t channels() const { return channels_; }
    std::uint32_t version() const { return version_; }

    // Header fields of a frame header word.
    static std::uint32_t getFrameSync(std::uint32_t h) { return h >> 21; }
    static std::uint32_t getVersionIndex(std::uint32_t h) { return (h >> 19) & 3; }
    static std::uint32_t getLayerIndex(std::uint32_t h) { return (h >> 17) & 3; }
    static std::uint32_t getBitrateIndex(std::uint32_t h) { return (h >> 12) & 15; }
    static std::uint32_t getFrequencyIndex(std::uint32_t h) { return (h >> 10) & 3; }
    static std::uint32_t getPaddingBit(std::uint32_t h) { return (h >> 9) & 1; }
    static std::uint32_t getModeIndex(std::uint32_t h) { return (h >> 6) & 3; }
    static std::uint32_t getEmphasisIndex(std::uint32_t h) { return h & 3; }
    static bool isValidHeader(std::uint32_t h);

    // The size that stands for "not a frame of this stream".
    static constexpr std::uint32_t kNoSize = 0xFFFFFFFF;

private:
    void parseHeader(std::uint32_t h);
    std::uint32_t getFrameSize(std::uint32_t h) const;
    std::uint32_t getFirstHeaderPosition();
    void loaderCompleteHandler(rt::Event& e);
    void errorHandler(rt::Event& e);
    void comFunFile(const rt::Ref<game::vo::AppReadFileVO>& result);
    // Takes the loaded bytes and finds the first frame; false (after the error event) when
    // there is none.
    bool takeData(const rt::Ref<rt::ByteArray>& data);
    void fail(const rt::String& why);

    rt::Ref<rt::ByteArray> mp3Data;
    rt::Ref<rt::URLLoader> loader;
    rt::String _source = u"";  // the file of the last load, for the error text
    std::uint32_t currentPosition = 0;
    std::uint32_t sampleRate_ = 0;
    std::uint32_t channels_ = 0;
    std::uint32_t version_ = 0;
    rt::Connections _listeners;  // on loader
};

}  // namespace com::norrik::mp3
