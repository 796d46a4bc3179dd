#pragma once
// Loads an image in two stages: the fetching stage downloads the file from a URL, the decoding
// stage (loader()) turns the bytes into a Bitmap, its content(). Listeners on the image loader
// receive open, progress, HTTP status, input/output error and security error of the download
// and complete once the image has been decoded; the download's own completion starts the
// decoding instead of being passed on. An address without http or https is a file of the
// application folder, as the platform's display loader reads it: open, then the decoding; a
// missing file is an input/output error, a path out of the folder a security error.
//
//   auto img = rt::make<MyImageLoader>();
//   img->addEventListener(rt::Event::COMPLETE, this, u"img", [&](rt::Event&) { show(img->loader()->content()); });
//   img->load(url);                           // or, with bytes read from local storage:
//   img->loader()->loadBytes(bytes);          // the same complete event follows
//
// Only PNG and JPEG pictures are decoded (rt/ImageDecoder.h), and nothing loaded is ever run.
// An empty download and bytes that do not decode give no complete event: the decoding stage
// itself dispatches an input/output error (on a later turn), which is not passed on.

#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace com::norrik::utils {

class MyImageLoader : public rt::EventDispatcher {
    RT_CLASS(MyImageLoader, rt::EventDispatcher)
public:
    // The decoding stage. Its complete event follows loadBytes on a later turn of the loop.
    class ImageDecoder : public rt::EventDispatcher {
        RT_CLASS(ImageDecoder, rt::EventDispatcher)
    public:
        ImageDecoder();
        ~ImageDecoder() override;
        // Decodes a PNG or JPEG picture; complete, or an input/output error (also for null or
        // empty bytes), follows.
        void loadBytes(const rt::Ref<rt::ByteArray>& bytes);
        // The picture of the last decoding that succeeded; null before.
        const rt::Ref<rt::Bitmap>& content() const { return content_; }
        // Drops the content and any decoding still to be announced.
        void unload();

    private:
        rt::Ref<rt::Bitmap> content_;
        std::uint64_t serial_ = 0;  // the decoding whose announcement is still to come
    };

    // Accepted for the platform's code-import switch; loaded bytes are never run either way.
    static bool isAir;

    MyImageLoader();

    // Unloads the running fetch and starts fetching url: an http or https address is
    // downloaded, any other names a file of the application folder (rt::File, confined to it).
    void load(const rt::String& url);
    // Unloads the fetching stage (stops a running download).
    void close();
    const rt::Ref<ImageDecoder>& loader() const { return _loader; }

private:
    void loadBytes(const rt::Ref<rt::ByteArray>& bytes);
    void readFile(const rt::String& url);
    void onRedispatch(rt::Event& e);
    void onComplete(rt::Event& e);
    void onLoaderComplete(rt::Event& e);

    rt::Ref<rt::URLLoader> _tmpLoader;
    rt::Ref<ImageDecoder> _loader;
    std::uint64_t _readSerial = 0;  // the application-folder read still to be answered
    rt::Connections _listeners;  // on _tmpLoader and _loader
};

}  // namespace com::norrik::utils
