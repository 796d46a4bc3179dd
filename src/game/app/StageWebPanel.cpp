/*
 * Takes one native web view from loading through slide-in to snapshot and slide-out. showPanel
 * replaces any earlier view, parks the panel at _inX and starts the load; onPageComplete starts
 * the slide, and onShown gives the view its viewport and stage when the slide has ended. hidePanel
 * goes the other way and finishes in finishHide, which takes the panel off the stage and tells the
 * owner. A null _stageWebView is the shared sign that there is no page, so the steps that run
 * later test it first.
 */
#include "game/app/StageWebPanel.h"

#include <cmath>

#include "assets/Symbols.h"
#include "game/common/AppConfig.h"
#include "game/utils/Log.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Error.h"
#include "rt/ErrorEvent.h"
#include "rt/Graphics.h"
#include "rt/LocationChangeEvent.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/StageWebView.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/Weakly.h"
#include "rt/tween/Ease.h"
#include "rt/tween/TweenLite.h"

namespace game::app {

using game::common::AppConfig;

RT_DEFINE_CLASS(StageWebPanel, "game.app.StageWebPanel") {}

StageWebPanel::StageWebPanel(const rt::Ref<rt::Stage>& stage, LocationHandler onChange, LocationHandler onChangeing,
                             ErrorHandler onError, CompleteHandler onComplete, std::function<void()> onHideComplete)
    : _stage(stage),
      _onChange(std::move(onChange)),
      _onChangeing(std::move(onChangeing)),
      _onError(std::move(onError)),
      _onComplete(std::move(onComplete)),
      _onHideComplete(std::move(onHideComplete)) {
    setName(u"stageWebPanel");
    // Without a stage no child is made and the sizes stay 0, which is why showPanel returns early
    // and setTitle and finishHide test their fields.
    if (!_stage) return;
    const double cw = _stage->width();
    const double ch = _stage->height();
    // Both sides must pass or neither is scaled: content of 1280 x 900 gives a panel of 1024 x
    // 720, while 1100 x 900 fails on the width (880) and keeps 1100 x 900.
    if (0.8 * cw > 960 && 0.8 * ch > 640) {
        w_ = std::floor(0.8 * cw);
        h_ = std::floor(0.8 * ch);
    } else {
        w_ = cw;
        h_ = ch;
    }
    graphics()->beginFill(0xFFFFFF, 1);
    graphics()->drawRect(0, 0, w_, h_);
    graphics()->endFill();

    if (auto bg = assets::Symbols::create<rt::DisplayObject>(TITLE_BG)) {
        bg->setName(u"titleBg");
        bg->setWidth(w_);
        bg->setHeight(TITLE_BAR_HEIGHT);
        addChild(bg);
    }
    auto art = assets::Symbols::create<rt::DisplayObject>(CLOSE_BUTTON);
    _closeBtn = rt::make<rt::Sprite>();
    _closeBtn->setName(u"closeBtn");
    _closeBtn->setButtonMode(true);
    if (art) _closeBtn->addChild(art);
    // The button's width comes from its art, so the art has to be added before this line.
    _closeBtn->setX(w_ - _closeBtn->width() - 4);
    _closeBtn->setY(0);
    addChild(_closeBtn);
    listeners_.add(*_closeBtn, rt::MouseEvent::CLICK, this, u"close", [this](rt::Event&) { hidePanel(); });

    _title = rt::make<rt::TextField>();
    _title->setName(u"title");
    // The title ends where the button begins, so the button must be placed first.
    _title->setWidth(_closeBtn->x());
    _title->setDefaultTextFormat(rt::make<rt::TextFormat>(rt::null, 16, 0xFF0000, rt::null, rt::null, rt::null, rt::null,
                                                          rt::null, u"center"));
    addChild(_title);

    // Centred on the stage: 1280 wide with a panel of 1024 gives _stageX 128, while _inX 1280 puts
    // the whole panel past the right edge. _inY equals _stageY, so the slide is purely horizontal.
    _stageX = (_stage->stageWidth() - w_) / 2;
    _stageY = (_stage->stageHeight() - h_) / 2;
    _inX = _stage->stageWidth();
    _inY = _stageY;

    _bitmap = rt::make<rt::Bitmap>(nullptr, u"auto", false);
    _bitmap->setName(u"snapshot");
    _bitmap->setVisible(false);
    addChild(_bitmap);
}

StageWebPanel::~StageWebPanel() {
    stopSlides();
    viewListeners_.clear();
    if (_stageWebView && !_stageWebView->disposed()) _stageWebView->dispose();
}

// A killed slide no longer reaches its onComplete, so an old one cannot run onShown or finishHide
// against the next page.
void StageWebPanel::stopSlides() {
    _showMax.kill();
    _showMax = nullptr;
    slideOut_.kill();
    slideOut_ = nullptr;
}

void StageWebPanel::setTitle(const rt::String& text) {
    if (_title) _title->setText(text);
}

rt::String StageWebPanel::stageWebViewLocation() const {
    if (!_stageWebView || _stageWebView->location().isNull()) return u"";
    return _stageWebView->location();
}

// The listeners go first, so nothing the view raises while it is disposed of reaches the owner.
// May be called again without a view.
void StageWebPanel::disposeView() {
    viewListeners_.clear();
    if (_stageWebView && !_stageWebView->disposed()) _stageWebView->dispose();
    _stageWebView = nullptr;
}

void StageWebPanel::showPanel(const rt::String& url, unsigned delay) {
    if (!_stage) return;
    // The indicator turned on here is turned off by whichever comes first of completion, error or
    // hidePanel.
    AppConfig::showInit(true);
    _delay = delay;
    // A view that a failed load left behind goes before the new one.
    stopSlides();
    disposeView();
    _stageWebView = rt::make<rt::StageWebView>();
    auto& view = *_stageWebView;
    viewListeners_.add(view, rt::LocationChangeEvent::LOCATION_CHANGE, this, u"change", [this](rt::Event& e) {
        if (auto* le = dynamic_cast<rt::LocationChangeEvent*>(&e); le && _onChange) _onChange(*le);
    });
    viewListeners_.add(view, rt::LocationChangeEvent::LOCATION_CHANGING, this, u"changing", [this](rt::Event& e) {
        if (auto* le = dynamic_cast<rt::LocationChangeEvent*>(&e); le && _onChangeing) _onChangeing(*le);
    });
    viewListeners_.on(view, rt::Event::COMPLETE, this, &StageWebPanel::onPageComplete);
    viewListeners_.on(view, rt::ErrorEvent::ERROR, this, &StageWebPanel::onViewError);

    _stage->addChild(self<StageWebPanel>());
    setX(_inX);
    setY(_inY);
    _url = url;
    _bitmap->setVisible(false);
    // The empty viewport also serves as a mark: until onShown sets a real one, hidePanel reads it
    // as a page that was never shown.
    view.setViewPort(rt::make<rt::Rectangle>(0, 0, 0, 0));
    view.setStage(nullptr);
    view.loadURL(url);
    setVisible(false);
}

void StageWebPanel::onPageComplete(rt::Event& e) {
    AppConfig::showInit(false);
    if (_onComplete) _onComplete(e);
    // The owner may have hidden the panel (the page's final address).
    if (!_stageWebView) return;
    setVisible(true);
    // A repeated COMPLETE replaces a slide that is still waiting or running, so two never move the
    // panel at once; the delay then starts over.
    _showMax.kill();
    rt::tween::TweenVars vars{{u"x", _stageX}, {u"y", _stageY}, {u"ease", rt::tween::Quad::easeInOut}};
    // Milliseconds to seconds: 250 gives 0.25. The divisor is a double, as an integer division
    // would give 0.
    vars.delay = _delay / 1000.0;
    vars.onComplete = rt::weakly(this, &StageWebPanel::onShown);
    _showMax = rt::tween::TweenLite::to(self<StageWebPanel>(), SLIDE_SECONDS, vars);
}

void StageWebPanel::onShown() {
    _showMax = nullptr;
    try {
        // Thrown into the handler below, so a missing view and a view that fails to attach both
        // end in finishHide.
        if (!_stageWebView) throw rt::Error(u"The web view is gone");
        // The viewport is built from the panel's position on the stage and does not follow later
        // moves, so it is set only after the slide. With the panel at y 90 and 720 high, the page
        // starts at 140 and is 670 high.
        _stageWebView->setViewPort(
            rt::make<rt::Rectangle>(x(), y() + TITLE_BAR_HEIGHT, w_, h_ - TITLE_BAR_HEIGHT));
        _stageWebView->setStage(stage());
    } catch (const std::exception& err) {
        game::utils::Log::print(u"StageWebPanel", rt::String::fromUtf8(err.what()));
        finishHide();
    }
}

// Only reports: the view and the panel stay until the owner calls hidePanel or showPanel again.
void StageWebPanel::onViewError(rt::ErrorEvent& e) {
    AppConfig::showInit(false);
    if (_onError) _onError(e);
}

void StageWebPanel::hidePanel() {
    AppConfig::showInit(false);
    // Stopped first, or onShown could still attach the view while the panel is closing.
    _showMax.kill();
    _showMax = nullptr;
    if (!_stageWebView) {
        finishHide();
        return;
    }
    rt::Ref<rt::Rectangle> port;
    try {
        port = _stageWebView->viewPort();
    } catch (const std::exception&) {
        disposeView();
        finishHide();
        return;
    }
    if (!port || port->width <= 0 || port->height <= 0) {
        disposeView();
        finishHide();
        return;
    }
    // Starts as opaque white, so if drawing the page fails the panel still slides out with a blank
    // page area.
    auto picture = rt::make<rt::BitmapData>(static_cast<int>(port->width), static_cast<int>(port->height), true, 0xFFFFFFFF);
    try {
        _stageWebView->drawViewPortToBitmapData(picture);
    } catch (const std::exception& err) {
        game::utils::Log::print(u"StageWebPanel", rt::String::fromUtf8(err.what()));
    }
    _bitmap->setBitmapData(picture);
    _bitmap->setX(0);
    _bitmap->setY(TITLE_BAR_HEIGHT);
    _bitmap->setVisible(true);
    // The picture must be taken before this. The view would stay at its fixed viewport while the
    // panel slides, so the picture moves in its place.
    disposeView();
    rt::tween::TweenVars vars{{u"x", _inX}, {u"y", _inY}, {u"ease", rt::tween::Quad::easeInOut}};
    vars.onComplete = rt::weakly(this, [this] {
        slideOut_ = nullptr;
        finishHide();
    });
    slideOut_.kill();
    slideOut_ = rt::tween::TweenLite::to(self<StageWebPanel>(), SLIDE_SECONDS, vars);
}

// Also reached when the panel has no parent or no view. The callback comes last, so an owner that
// shows a new page from it finds the old state cleared.
void StageWebPanel::finishHide() {
    disposeView();
    if (parent()) parent()->removeChild(self<StageWebPanel>());
    if (_bitmap) {
        _bitmap->setBitmapData(nullptr);
        _bitmap->setVisible(false);
    }
    if (_onHideComplete) _onHideComplete();
}

}  // namespace game::app
