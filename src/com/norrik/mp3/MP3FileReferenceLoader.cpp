/*
 * Joins the frames found by the parser into one block of data and loads it into a Sound. The
 * parser's COMPLETE only means that a first header was found; the frames are pulled afterwards, in
 * generateSound. Success and failure both leave through a deferred event.
 */
#include "com/norrik/mp3/MP3FileReferenceLoader.h"

#include "com/norrik/mp3/ByteArraySegment.h"
#include "com/norrik/mp3/MP3Parser.h"
#include "com/norrik/mp3/MP3SoundEvent.h"
#include "rt/ByteArray.h"
#include "rt/IOErrorEvent.h"
#include "rt/Sound.h"
#include "rt/Timing.h"
#include "rt/Weakly.h"

namespace com::norrik::mp3 {

RT_DEFINE_CLASS(MP3FileReferenceLoader, "com.norrik.mp3.MP3FileReferenceLoader") {
    c.constructible();
}

MP3FileReferenceLoader::MP3FileReferenceLoader() : mp3Parser(rt::make<MP3Parser>()) {
    _listeners.on(*mp3Parser, rt::Event::COMPLETE, this, &MP3FileReferenceLoader::parserCompleteHandler);
    _listeners.on(*mp3Parser, rt::IOErrorEvent::IO_ERROR, this, &MP3FileReferenceLoader::parserErrorHandler);
}

void MP3FileReferenceLoader::getLocalSound(const rt::String& url) {
    _url = url;
    mp3Parser->loadAndroidFileRef(url);
}

void MP3FileReferenceLoader::getSound(const rt::Ref<rt::FileReference>& fr) { mp3Parser->loadFileRef(fr); }

void MP3FileReferenceLoader::parserCompleteHandler(rt::Event&) {
    // This can still fail after a successful parse, for example when the only frame is cut short
    // by the end of the file.
    if (!generateSound(*mp3Parser)) fail(mp3Parser->source() + u": no frame of the stream");
}

void MP3FileReferenceLoader::parserErrorHandler(rt::Event& e) { fail(static_cast<rt::IOErrorEvent&>(e).text); }

void MP3FileReferenceLoader::fail(const rt::String& text) {
    // The weak wrapper drops the call if this loader is gone by then.
    rt::callLater(rt::weakly(this, [this, text] {
        dispatchEvent(rt::make<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, false, false, text));
    }));
}

bool MP3FileReferenceLoader::generateSound(MP3Parser& mp3Source) {
    auto frames = rt::make<rt::ByteArray>();
    while (auto frame = mp3Source.getNextFrame()) frames->writeBytes(*frame->byteArray, frame->start, frame->length);
    if (frames->length() == 0) return false;
    // Writing left the position at the end, so it goes back to 0 before the sound reads the data.
    frames->setPosition(0);
    auto sound = rt::make<rt::Sound>();
    sound->loadCompressedDataFromByteArray(*frames, frames->length());
    // Copied now, so a getLocalSound made before the event goes out cannot change the path it
    // carries.
    rt::String url = _url;
    rt::callLater(rt::weakly(this, [this, sound, url] {
        dispatchEvent(rt::make<MP3SoundEvent>(MP3SoundEvent::COMPLETE, sound, url, false, false));
    }));
    return true;
}

}  // namespace com::norrik::mp3
