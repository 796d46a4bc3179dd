/*
 * Fetches a picture from a web address or an application file, decodes it into a bitmap and
 * reports progress through events. load picks the route: http and https addresses go through the
 * URL loader, whose events are passed on, and others are read from the application folder on a
 * later turn. Both routes meet in loadBytes, which feeds the nested decoder; the decoder's
 * COMPLETE becomes this object's own. Serial numbers in the file read and in the decoder let a
 * newer call cancel a queued older one.
 */
#include "com/norrik/utils/MyImageLoader.h"

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/File.h"
#include "rt/HTTPStatusEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/ImageDecoder.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Timing.h"
#include "rt/URLLoader.h"
#include "rt/URLLoaderDataFormat.h"
#include "rt/URLRequest.h"
#include "rt/Weakly.h"

namespace com::norrik::utils {

RT_DEFINE_CLASS(MyImageLoader, "com.norrik.utils.MyImageLoader") {
    c.constructible();
}
RT_DEFINE_CLASS(MyImageLoader::ImageDecoder, "com.norrik.utils.MyImageLoader.ImageDecoder") {}

bool MyImageLoader::isAir = false;

// ---- decoding stage ----------------------------------------------------------------------

MyImageLoader::ImageDecoder::ImageDecoder() = default;
MyImageLoader::ImageDecoder::~ImageDecoder() = default;

void MyImageLoader::ImageDecoder::loadBytes(const rt::Ref<rt::ByteArray>& bytes) {
    rt::Ref<rt::Bitmap> bitmap;
    // Decoding is done at once and only the report waits for a later turn; null or undecodable
    // bytes leave bitmap null, which is reported as an I/O error.
    if (bytes)
        if (rt::Ref<rt::BitmapData> data = rt::decodeImage(bytes->view())) bitmap = rt::make<rt::Bitmap>(data);
    // Two calls before the queued turn take numbers 1 and 2; the first callback finds 2 in serial_
    // and returns, so only the latest bytes are reported.
    const std::uint64_t serial = ++serial_;
    rt::callLater(rt::weakly(this, [this, serial, bitmap] {
        if (serial != serial_) return;
        if (bitmap) {
            // Set before the event goes out, so listeners already find the new picture.
            content_ = bitmap;
            dispatchEvent(rt::make<rt::Event>(rt::Event::COMPLETE));
        } else {
            dispatchEvent(rt::make<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR));
        }
    }));
}

void MyImageLoader::ImageDecoder::unload() {
    // Drops a result still queued, which would otherwise put a picture back after the unload.
    ++serial_;
    content_ = nullptr;
}

// ---- image loader --------------------------------------------------------------------------

MyImageLoader::MyImageLoader() : _tmpLoader(rt::make<rt::URLLoader>()), _loader(rt::make<ImageDecoder>()) {
    // onComplete takes the data as a ByteArray, so the download must arrive as raw bytes.
    _tmpLoader->dataFormat = rt::URLLoaderDataFormat::BINARY;
    for (const char16_t* type : {rt::Event::OPEN, rt::ProgressEvent::PROGRESS, rt::IOErrorEvent::IO_ERROR,
                                 rt::SecurityErrorEvent::SECURITY_ERROR, rt::HTTPStatusEvent::HTTP_STATUS})
        _listeners.on(*_tmpLoader, type, this, &MyImageLoader::onRedispatch);
    // Kept out of the list above because a finished download is not yet a finished picture: it
    // starts the decoding instead of being passed on.
    _listeners.on(*_tmpLoader, rt::Event::COMPLETE, this, &MyImageLoader::onComplete);
    _listeners.on(*_loader, rt::Event::COMPLETE, this, &MyImageLoader::onLoaderComplete);
}

void MyImageLoader::load(const rt::String& url) {
    // Stops the earlier download and outdates a queued file read before either route starts.
    close();
    if (url.startsWith(u"http://") || url.startsWith(u"https://")) {
        _tmpLoader->load(rt::make<rt::URLRequest>(url));
        return;
    }
    readFile(url.isNull() ? rt::String::empty() : url);
}

// Any other address names a file of the application folder, as the platform's loader reads it:
// on a later turn, open and the bytes, or the error a missing file or a path out of the folder is.
void MyImageLoader::readFile(const rt::String& url) {
    // Takes the number current at queueing time; a further load or close raises it, and this read
    // is then skipped.
    const std::uint64_t serial = _readSerial;
    rt::callLater(rt::weakly(this, [this, serial, url] {
        if (serial != _readSerial) return;
        rt::Ref<rt::ByteArray> bytes;
        // Failures become events carrying the address: a security error keeps its own number, and
        // other standard exceptions are reported as 2035.
        try {
            bytes = rt::File::readApplicationFile(url);
        } catch (const rt::SecurityError& e) {
            dispatchEvent(rt::make<rt::SecurityErrorEvent>(rt::SecurityErrorEvent::SECURITY_ERROR, false, false,
                                                           e.toString() + u" URL: " + url, e.errorID()));
            return;
        } catch (const std::exception&) {
            dispatchEvent(rt::make<rt::IOErrorEvent>(rt::IOErrorEvent::IO_ERROR, false, false,
                                                     u"Error #2035: URL Not Found. URL: " + url, 2035));
            return;
        }
        dispatchEvent(rt::make<rt::Event>(rt::Event::OPEN));
        // Checked again because a listener of OPEN may have called load or close.
        if (serial == _readSerial) loadBytes(bytes);
    }));
}

void MyImageLoader::close() {
    // Raised before the loader is touched, so a queued file read is cancelled even when closing
    // the loader throws.
    ++_readSerial;
    try {
        _tmpLoader->close();
    } catch (const rt::Error&) {
        // nothing was loading
    }
}

void MyImageLoader::loadBytes(const rt::Ref<rt::ByteArray>& bytes) {
    // An empty download is no picture: the decoding stage reports it as it reports bytes that
    // do not decode, so a caller waiting for the decoding is always answered.
    if (!bytes || bytes->length() == 0) close();
    _loader->loadBytes(bytes);
}

// A clone is sent because the original event is still being dispatched by the inner loader.
void MyImageLoader::onRedispatch(rt::Event& e) { dispatchEvent(e.clone()); }

void MyImageLoader::onComplete(rt::Event&) { loadBytes(_tmpLoader->data.as<rt::ByteArray>()); }

void MyImageLoader::onLoaderComplete(rt::Event& e) { dispatchEvent(e.clone()); }

}  // namespace com::norrik::utils
