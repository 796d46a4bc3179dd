#pragma once
// The launcher's web page host: a native web view (rt::StageWebView) under a title bar with a
// close button, on a white panel added directly to the stage. showPanel loads the page unseen
// with the panel at the right edge of the stage; when the page is complete the panel slides in
// (0.5 s, Quad::easeInOut, after `delay` ms) and the view is attached below the title bar.
// hidePanel paints the page into a still picture, disposes of the view and slides the panel
// back out; a page never shown is disposed of without picture or slide.
//
// The owner reacts through five callbacks: onChange / onChangeing get the view's
// LOCATION_CHANGE / LOCATION_CHANGING, onError its ERROR, onComplete its COMPLETE (every one:
// following links repeats the show, which then moves nothing), onHideComplete the panel's
// leaving the stage. Any of them may be empty.
//
// Panel size: floor(0.8 x) the stage's content size when both are above 960 x 640, else the
// content size itself. The view, its listeners and the slides go with the panel.
#include <functional>
#include <memory>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/tween/Held.h"

namespace game::app {

class StageWebPanel : public rt::Sprite {
    RT_CLASS(StageWebPanel, rt::Sprite)
public:
    // The height of the title bar: the page's viewport and the picture start this far below the
    // panel's top. CLOSE_BUTTON_WIDTH is its older name (the bar is as high as the button is wide).
    static constexpr unsigned TITLE_BAR_HEIGHT = 50;
    static constexpr unsigned CLOSE_BUTTON_WIDTH = TITLE_BAR_HEIGHT;
    static constexpr const char16_t* CLOSE_BUTTON = u"AppCloseBtn";
    static constexpr const char16_t* TITLE_BG = u"AppWebPanelTitleBg";
    static constexpr double SLIDE_SECONDS = 0.5;

    using LocationHandler = std::function<void(rt::LocationChangeEvent&)>;
    using ErrorHandler = std::function<void(rt::ErrorEvent&)>;
    using CompleteHandler = std::function<void(rt::Event&)>;

    StageWebPanel(const rt::Ref<rt::Stage>& stage, LocationHandler onChange, LocationHandler onChangeing,
                  ErrorHandler onError, CompleteHandler onComplete, std::function<void()> onHideComplete);
    ~StageWebPanel() override;

    void showPanel(const rt::String& url, unsigned delay = 0);
    void hidePanel();
    void setTitle(const rt::String& text);
    // The view's current address ("" without a view).
    rt::String stageWebViewLocation() const;

    // The panel's own size, the shown and the off-stage positions.
    double panelWidth() const { return w_; }
    double panelHeight() const { return h_; }
    double stageX() const { return _stageX; }
    double stageY() const { return _stageY; }
    double inX() const { return _inX; }
    const rt::Ref<rt::StageWebView>& webView() const { return _stageWebView; }
    const rt::Ref<rt::Bitmap>& snapshot() const { return _bitmap; }
    const rt::Ref<rt::Sprite>& closeButton() const { return _closeBtn; }
    const rt::Ref<rt::TextField>& titleField() const { return _title; }
    const rt::String& url() const { return _url; }

private:
    void onPageComplete(rt::Event& e);
    void onViewError(rt::ErrorEvent& e);
    void onShown();
    void finishHide();
    void disposeView();
    void stopSlides();

    rt::Ref<rt::Stage> _stage;
    double w_ = 0, h_ = 0;
    unsigned _delay = 0;
    rt::Ref<rt::StageWebView> _stageWebView;
    rt::Ref<rt::Sprite> _closeBtn;
    rt::Ref<rt::TextField> _title;
    rt::String _url;
    rt::Ref<rt::Bitmap> _bitmap;
    LocationHandler _onChange, _onChangeing;
    ErrorHandler _onError;
    CompleteHandler _onComplete;
    std::function<void()> _onHideComplete;
    rt::tween::Held<rt::tween::TweenLite> _showMax;
    rt::tween::Held<rt::tween::TweenLite> slideOut_;
    double _inX = 0, _inY = 0, _stageX = 0, _stageY = 0;
    rt::Connections viewListeners_;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app
