#pragma once
// flash.display.Loader: loads a display object from a URL or from bytes and holds it as its one
// child (content).
//
// Sources. http and https URLs are fetched with a URLLoader; any other URL (relative, or
// "app:/…") names a file of the application folder, read through rt::File (confined to it),
// its query ignored. Nothing loaded is ever run.
//
// Content. The bytes go to the content handlers, the last added first: the first that takes
// them makes the content. Built in: PNG and JPEG pictures, decoded into a Bitmap of their size.
// Others come with their subsystem (the asset registry adds the symbol catalogue). A handler
// that throws ends the load in IO_ERROR with the error's text; bytes no handler takes end in
// IO_ERROR "Error #2124: Loaded file is an unknown type.". A missing file or a failed fetch is
// IO_ERROR "Error #2035: URL Not Found. URL: <url>".
//
// Every event comes on a later turn of the loop, on contentLoaderInfo. A second load (or
// loadBytes) closes the first; close() aborts a running load and silences it (no event of it
// follows); unload() removes the content; unloadAndStop() also stops a content timeline.
// The context is data only (rt/LoaderContext.h): every load defines into the one domain.
#include <cstdint>
#include <functional>

#include "rt/Connections.h"
#include "rt/DisplayObjectContainer.h"

namespace rt {

class ByteArray;
class LoaderContext;
class LoaderInfo;
class URLLoader;
class URLRequest;

class Loader : public DisplayObjectContainer {
    RT_CLASS(Loader, DisplayObjectContainer)
public:
    // What a content handler is given.
    struct Loaded {
        const ByteArray& bytes;
        String url;  // null for loadBytes
    };
    // Makes the content from loaded bytes; null declines them. contentType is set by the
    // handler that takes them. An exception fails the load with its text.
    using ContentHandler = std::function<Ref<DisplayObject>(const Loaded& loaded, String& contentType)>;

    // Adds a handler until the next registry reset (later handlers are asked first).
    static void addContentHandler(ContentHandler handler);

    Loader();
    ~Loader() override;

    void load(const Ref<URLRequest>& request, const Ref<LoaderContext>& context = nullptr);
    void loadBytes(const Ref<ByteArray>& bytes, const Ref<LoaderContext>& context = nullptr);
    void close();
    void unload();
    void unloadAndStop(bool gc = true);

    const Ref<DisplayObject>& content() const;
    const Ref<LoaderInfo>& contentLoaderInfo() const { return info_; }

private:
    void begin(const String& url);
    void fetched(std::uint64_t gen, const Ref<ByteArray>& bytes);
    void failed(std::uint64_t gen, const String& text);
    void readFile(const String& url);
    void onFetchEvent(Event& e);

    Ref<LoaderInfo> info_;
    Ref<URLLoader> fetch_;
    std::uint64_t gen_ = 0;  // bumped by every load and close: stale work compares it
    Connections fetchListeners_;  // on fetch_
};

}  // namespace rt
