/*
 * Loads pages and keeps their address, title and history without drawing them. loadURL and history
 * moves to web pages go through fetch, string pages through showString; both end in commit, which
 * updates the state and then dispatches the events. The counter nav_ ties this together: a
 * navigation takes a new number, and a posted task or loader callback whose number is no longer
 * current does nothing. Work is posted to the event loop, so callers get their events after their
 * call has returned.
 */
#include "rt/StageWebView.h"

#include "rt/BitmapData.h"
#include "rt/Error.h"
#include "rt/ErrorEvent.h"
#include "rt/EventLoop.h"
#include "rt/HTTPStatusEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/LocationChangeEvent.h"
#include "rt/Navigate.h"
#include "rt/Rectangle.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Stage.h"
#include "rt/URLLoader.h"
#include "rt/URLLoaderDataFormat.h"
#include "rt/URLRequest.h"

namespace rt {

RT_DEFINE_CLASS(StageWebView, "flash.media.StageWebView") {
    c.accessor(u"viewPort", &StageWebView::viewPort, &StageWebView::setViewPort)
        .getter(u"isHistoryBackEnabled", &StageWebView::isHistoryBackEnabled)
        .getter(u"isHistoryForwardEnabled", &StageWebView::isHistoryForwardEnabled);
}

namespace {

constexpr const char16_t* kBlank = u"about:blank";

// Replaces a fixed set of entities; others stay as written. &amp; has to come last: "&amp;lt;"
// then ends as "&lt;", whereas decoding it first would give "<".
String decodeEntities(const String& s) {
    static const std::pair<const char16_t*, const char16_t*> kEntities[] = {
        {u"&lt;", u"<"}, {u"&gt;", u">"}, {u"&quot;", u"\""}, {u"&#39;", u"'"}, {u"&apos;", u"'"},
        {u"&nbsp;", u"\u00a0"}, {u"&amp;", u"&"}};
    String out = s;
    for (const auto& [from, to] : kEntities) out = out.replaceAll(from, to);
    return out;
}

// The text of the first <title> element; null when there is none.
String titleOf(const String& html) {
    // Positions found in the lowered copy are used on the original below, which works because
    // toLowerCase maps unit by unit and keeps the length.
    String lower = html.toLowerCase();
    int open = lower.indexOf(u"<title");
    while (open >= 0) {
        // The unit after the six of "<title" must end the tag name, so a longer name such as
        // "<titlebar>" is passed over.
        char16_t after = open + 6 < static_cast<int>(lower.length()) ? lower[open + 6] : u'\0';
        if (after == u'>' || after == u' ' || after == u'\t' || after == u'\n' || after == u'\r') break;
        open = lower.indexOf(u"<title", open + 6);
    }
    if (open < 0) return String();
    // Skips attributes by going to the end of the opening tag. A tag left open or without a
    // closing "</title" gives null.
    int start = lower.indexOf(u">", open);
    if (start < 0) return String();
    int end = lower.indexOf(u"</title", start + 1);
    if (end < 0) return String();
    return decodeEntities(html.substring(start + 1, end)).trim();
}

}  // namespace

StageWebView::StageWebView(bool) {}

StageWebView::~StageWebView() {
    // The loader's listeners hold this as a raw pointer, so a running load is closed before the
    // view goes away.
    if (loader_ && loader_->loading()) loader_->close();
}

// Queues fn for a later turn. The task holds weak pointers, so waiting in the queue does not keep
// the view alive, and fn is skipped when alive_ has gone with the view.
void StageWebView::post(std::function<void()> fn) {
    std::weak_ptr<int> alive = alive_;
    std::weak_ptr<const Object> self = weak_from_this();
    EventLoop::current().post([alive, self, fn = std::move(fn)] {
        // A listener may drop the last reference to the view: it lives until the task is done.
        auto keep = self.lock();
        if (alive.lock()) fn();
    });
}

void StageWebView::requireLive() const {
    if (disposed_) throw IllegalOperationError(u"Error #2012: The web view has been disposed.", 2012);
}

Ref<Rectangle> StageWebView::viewPort() const { return make<Rectangle>(vx_, vy_, vw_, vh_); }

void StageWebView::setViewPort(const Ref<Rectangle>& r) {
    // Checked before the fields are written, so a rejected rectangle leaves the old viewport in
    // place.
    if (r && (r->width < 0 || r->height < 0))
        throw RangeError(u"Error #2006: The viewport must not have a negative size.", 2006);
    vx_ = r ? r->x : 0;
    vy_ = r ? r->y : 0;
    vw_ = r ? r->width : 0;
    vh_ = r ? r->height : 0;
}

void StageWebView::loadURL(const String& url) {
    requireLive();
    fetch(url, kNewEntry);
}

void StageWebView::simulateNavigation(const String& url) {
    requireLive();
    // Makes earlier pending work stale at once, before the posted task asks the listeners.
    std::uint64_t id = ++nav_;
    if (loader_ && loader_->loading()) loader_->close();
    post([this, id, url] {
        if (id != nav_) return;
        auto changing = make<LocationChangeEvent>(LocationChangeEvent::LOCATION_CHANGING, false, true, url);
        // Stops when a listener cancelled, or when it started another navigation or stopped the
        // view, which moves nav_ on.
        if (!dispatchEvent(changing) || id != nav_) return;
        fetch(url, kNewEntry);
    });
}

// Starts loading url; target is kNewEntry or the history index the page will take. The history and
// location stay unchanged until commit, so a failed load leaves them as they were.
void StageWebView::fetch(const String& url, int target) {
    std::uint64_t id = ++nav_;
    if (loader_ && loader_->loading()) loader_->close();
    loader_ = nullptr;
    if (!isWebAddress(url)) {
        // Even a refused address is reported from a posted task, and not at all if another
        // navigation has begun by then.
        post([this, id, url] {
            if (id == nav_) fail(u"Error #2032: Stream Error. URL: " + url + u" (only http and https are loaded)", 2032);
        });
        return;
    }
    auto loader = make<URLLoader>();
    loader->dataFormat = URLLoaderDataFormat::TEXT;
    // Shared by the two listeners: the status event stores the address that answered, and COMPLETE
    // compares it with url to notice a redirect.
    auto finalUrl = std::make_shared<String>(url);
    loader->addEventListener(HTTPStatusEvent::HTTP_STATUS, [finalUrl](Event& e) {
        auto& s = static_cast<HTTPStatusEvent&>(e);
        if (!s.responseURL.isEmpty()) *finalUrl = s.responseURL;
    });
    std::weak_ptr<const Object> self = weak_from_this();
    loader->addEventListener(Event::COMPLETE, [this, self, id, url, finalUrl, target](Event&) {
        // A listener may drop the last reference to the view: it lives until the page is in.
        auto keep = self.lock();
        if (id != nav_) return;
        String body = rt::toString(loader_ ? loader_->data : Value(String::empty()));
        String where = *finalUrl;
        if (!(where == url)) {
            auto changing = make<LocationChangeEvent>(LocationChangeEvent::LOCATION_CHANGING, false, true, where);
            if (!dispatchEvent(changing) || id != nav_) return;
        }
        Page page;
        // The address after redirects goes into the history, so reload asks for that one. The text
        // is not kept; a web page is fetched again.
        page.url = where;
        commit(page, body, target);
    });
    auto onError = [this, self, id](Event& e) {
        auto keep = self.lock();
        if (id != nav_) return;
        auto* err = dynamic_cast<ErrorEvent*>(&e);
        fail(err ? err->text : String(u"Error #2032: Stream Error."), err ? err->errorID() : 2032);
    };
    loader->addEventListener(IOErrorEvent::IO_ERROR, onError);
    loader->addEventListener(SecurityErrorEvent::SECURITY_ERROR, onError);
    loader_ = loader;
    loader->load(make<URLRequest>(url));
}

// Makes an arrived page current. State is written before the events so that listeners read the new
// location, title and history.
void StageWebView::commit(const Page& page, const String& body, int target) {
    std::uint64_t id = nav_;
    location_ = page.url;
    title_ = titleOf(body);
    if (target == kNewEntry || target >= static_cast<int>(history_.size())) {
        // A new page drops the entries ahead of the current one: with three entries and index_ 0,
        // the list is cut to one, the page is added and index_ becomes 1.
        if (index_ + 1 < static_cast<int>(history_.size())) history_.resize(index_ + 1);
        history_.push_back(page);
        index_ = static_cast<int>(history_.size()) - 1;
    } else {
        index_ = target;
        // Overwrites the entry because a history move may have been redirected to another address.
        history_[index_] = page;
    }
    dispatchEvent(make<LocationChangeEvent>(LocationChangeEvent::LOCATION_CHANGE, false, false, location_));
    // A LOCATION_CHANGE listener that navigated, stopped or disposed the view has ended this
    // navigation, so COMPLETE is left out.
    if (id != nav_ || disposed_) return;
    dispatchEvent(make<Event>(Event::COMPLETE));
}

void StageWebView::fail(const String& text, std::int32_t id) {
    dispatchEvent(make<ErrorEvent>(ErrorEvent::ERROR, false, false, text, id));
}

void StageWebView::loadString(const String& text, const String&) {
    requireLive();
    Page page;
    page.url = kBlank;
    // The text is kept with the entry, since reload and history moves cannot fetch about:blank.
    page.text = text;
    page.isString = true;
    showString(page, kNewEntry);
}

void StageWebView::showString(const Page& page, int target) {
    std::uint64_t id = ++nav_;
    if (loader_ && loader_->loading()) loader_->close();
    post([this, id, page, target] {
        if (id == nav_) commit(page, page.text, target);
    });
}

void StageWebView::goTo(int index) {
    // Also covers reload before the first page: index_ is -1 and nothing happens.
    if (index < 0 || index >= static_cast<int>(history_.size())) return;
    Page page = history_[index];  // index_ moves when the page has arrived
    if (page.isString) showString(page, index);
    else fetch(page.url, index);
}

void StageWebView::reload() {
    requireLive();
    goTo(index_);
}

void StageWebView::historyBack() {
    requireLive();
    if (isHistoryBackEnabled()) goTo(index_ - 1);
}

void StageWebView::historyForward() {
    requireLive();
    if (isHistoryForwardEnabled()) goTo(index_ + 1);
}

void StageWebView::stop() {
    // Bumping nav_ also drops work that has no loader, such as a posted string page.
    ++nav_;
    if (loader_ && loader_->loading()) loader_->close();
}

void StageWebView::dispose() {
    if (disposed_) return;
    stop();
    disposed_ = true;
    stage_ = nullptr;
}

void StageWebView::drawViewPortToBitmapData(BitmapData& bitmap) const {
    // The viewport size is cut to whole pixels for the comparison, so a width of 320.7 matches a
    // bitmap 320 wide.
    if (bitmap.width() != static_cast<std::int32_t>(vw_) || bitmap.height() != static_cast<std::int32_t>(vh_))
        throw ArgumentError(u"Error #2004: The bitmap's size differs from the viewport's.", 2004);
    bitmap.fillRect(bitmap.rect(), 0xFFFFFFFFu);
}

void StageWebView::drawViewPortToBitmapData(const Ref<BitmapData>& bitmap) const {
    drawViewPortToBitmapData(*bitmap);
}

}  // namespace rt
