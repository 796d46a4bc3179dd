#pragma once
// Turns an MP3 file from local storage into a playable sound without streaming it:
//
//   auto loader = rt::make<MP3FileReferenceLoader>();
//   loader->addEventListener(MP3SoundEvent::COMPLETE, this, u"mp3", [this](rt::Event& e) {
//       play(static_cast<MP3SoundEvent&>(e).sound);
//   });
//   loader->getLocalSound(u"assets/sound/sound10_high.mp3");
//
// The frame parser reads the file and cuts it into frames; every whole frame of the stream, in
// file order, becomes the data of a new runtime Sound, announced (on a later turn of the loop)
// by MP3SoundEvent::COMPLETE with the sound and the path of the last getLocalSound. getSound
// does the same for a file reference (rt::FileReference). A file that cannot be read, has no
// first frame or no frame of the stream ends, on a later turn too, in IOErrorEvent::IO_ERROR,
// its text naming the file and why. Nothing in the file is ever run: only MP3 frames are taken
// from it.
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace com::norrik::mp3 {

class MP3Parser;

class MP3FileReferenceLoader : public rt::EventDispatcher {
    RT_CLASS(MP3FileReferenceLoader, rt::EventDispatcher)
public:
    MP3FileReferenceLoader();

    void getLocalSound(const rt::String& url);
    // The sound of the file a file reference names; the event carries the path of the last
    // getLocalSound ("" when there was none).
    void getSound(const rt::Ref<rt::FileReference>& fr);

private:
    void parserCompleteHandler(rt::Event& e);
    void parserErrorHandler(rt::Event& e);
    // Sends the failure on a later turn, as the sound is sent.
    void fail(const rt::String& text);
    // Builds the sound from the parser's frames; false when there is none.
    bool generateSound(MP3Parser& mp3Source);

    rt::Ref<MP3Parser> mp3Parser;
    rt::String _url = u"";
    rt::Connections _listeners;  // on mp3Parser
};

}  // namespace com::norrik::mp3
