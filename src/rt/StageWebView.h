#pragma once
// flash.media.StageWebView, headless: pages are fetched over HTTP(S) with URLLoader (redirects
// followed), nothing is drawn. Every event comes on a later turn of the loop, never inside the
// call that caused it.
//
// - loadURL(url): only http and https are fetched; any other URL gives ERROR. When the page has
//   arrived: if the server redirected, LOCATION_CHANGING(final address) first (cancelable:
//   preventDefault drops the page and keeps the old location), then location and title are set,
//   LOCATION_CHANGE(location), COMPLETE. A transport failure or an HTTP error status gives
//   ERROR (ErrorEvent, text "Error #2032: Stream Error. URL: <url>", the loader's error id) and
//   leaves location as it was. As on the platform, loadURL, loadString, reload and the history
//   moves do not dispatch LOCATION_CHANGING for the address they were given.
// - simulateNavigation(url): the page itself navigates (a link click, a script):
//   LOCATION_CHANGING(url) (cancelable), then as loadURL.
// - loadString(text): location "about:blank", the title from the text, LOCATION_CHANGE, COMPLETE.
// - title: the trimmed text of the page's first <title> element (common entities decoded).
// - stop() drops a running load (no event of it follows); dispose() stops and detaches; later
//   navigation calls throw IllegalOperationError.
// - drawViewPortToBitmapData paints the blank page: opaque white over the whole bitmap, whose
//   size must equal the viewport's (ArgumentError #2004 otherwise).
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/EventDispatcher.h"

namespace rt {

class BitmapData;
class Rectangle;
class Stage;
class URLLoader;

class StageWebView : public EventDispatcher {
    RT_CLASS(StageWebView, EventDispatcher)
public:
    static bool isSupported() { return true; }

    explicit StageWebView(bool useNative = false);
    ~StageWebView() override;
    StageWebView(const StageWebView&) = delete;
    StageWebView& operator=(const StageWebView&) = delete;

    // Null: the view loads unseen.
    const Ref<Stage>& stage() const { return stage_; }
    void setStage(const Ref<Stage>& s) { stage_ = s; }
    // A copy of the viewport (0, 0, 0, 0 until set); setting copies (null: the empty one).
    Ref<Rectangle> viewPort() const;
    void setViewPort(const Ref<Rectangle>& r);

    void loadURL(const String& url);
    void loadString(const String& text, const String& mimeType = u"text/html");
    void reload();
    void stop();
    void historyBack();
    void historyForward();
    bool isHistoryBackEnabled() const { return index_ > 0; }
    bool isHistoryForwardEnabled() const { return index_ + 1 < static_cast<int>(history_.size()); }
    void dispose();
    bool disposed() const { return disposed_; }
    void assignFocus(const String& = u"none") {}
    void drawViewPortToBitmapData(BitmapData& bitmap) const;
    void drawViewPortToBitmapData(const Ref<BitmapData>& bitmap) const;

    // The current address (null before the first page).
    const String& location() const { return location_; }
    // The current page's title (null when it has none).
    const String& title() const { return title_; }

    // Test and driver hook: the page navigates to url by itself (see above).
    void simulateNavigation(const String& url);

private:
    struct Page {
        String url;       // "about:blank" for a string page
        String text;      // the string page's text
        bool isString = false;
    };
    // Where a finished navigation lands in the history: a new entry, or an existing index.
    static constexpr int kNewEntry = -1;

    void requireLive() const;
    void post(std::function<void()> fn);
    void fetch(const String& url, int target);
    void showString(const Page& page, int target);
    void commit(const Page& page, const String& body, int target);
    void fail(const String& text, std::int32_t id);
    void goTo(int index);

    Ref<Stage> stage_;
    double vx_ = 0, vy_ = 0, vw_ = 0, vh_ = 0;
    String location_;
    String title_;
    std::vector<Page> history_;
    int index_ = -1;
    Ref<URLLoader> loader_;
    std::uint64_t nav_ = 0;  // bumped by every navigation, stop and dispose
    bool disposed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace rt
