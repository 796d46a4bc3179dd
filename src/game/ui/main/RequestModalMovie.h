#pragma once
// The request-wait overlay, one for the run (Common::request()). While requests are pending it
// covers the game with a nearly invisible blocker; once the oldest pending request has waited
// CommonNew::netIngTime() ms it dims the screen ("bg") and shows the waiting look ("ing"); at
// CommonNew::netFailTime() ms it gives up: it forgets every pending request, closes the request
// channels (Service::closeAllChannel) and shows the failure notice ("failed"), its "cancelBtn"
// clip and a failure button ("010506", or "010507" when the login information was pending,
// whose click also asks the page to reload).
//
//   Common::request() = rt::make<RequestModalMovie>();
//   Common::request()->show(u"guilds/get_info");   // the request layer does this
//
// The skin is the class named by MainUI.xml's requestMovie/view; requestMovie/closeBtnStyle
// names the failure button's style. Without the skin show and hide do nothing. The actions of
// the heartbeat, the server time, the harbour list and the cool-down list never attach it.
//
// Children, bottom to top: the blocker (named "transparency"), the skin "requestView" with the
// failure button "closeBtn" in it. The per-frame check listens on the stage only while
// requests are pending; the stage's RESIZE only while the overlay is on the stage; both go with
// the overlay.
#include <vector>

#include "game/Forward.h"
#include "game/ui/main/IRequestModalMovie.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::ui::main {

class RequestModalMovie : public rt::Sprite, public IRequestModalMovie {
    RT_CLASS(RequestModalMovie, rt::Sprite)
public:
    RequestModalMovie();

    // Actions that never show the overlay.
    static const std::vector<rt::String>& EXCLUDE_LIST();

    void hide(const rt::String& action) override;
    void show(const rt::String& action) override;
    void reset() override;

    // The parts (null when the skin lacks one).
    const rt::Ref<rt::MovieClip>& view() const { return _view; }
    const rt::Ref<components::Button>& closeBtn() const { return _closeBtn; }
    const rt::Ref<components::ModalTransparency>& transparency() const { return _transparency; }
    // The pending requests, oldest first (RequestModalVO).
    const rt::Ref<utils::HashMap>& serviceList() const { return _serviceList; }

private:
    rt::Ref<rt::DisplayObject> part(const char16_t* name) const;
    rt::Ref<rt::DisplayObject> cancelBtn() const { return part(u"cancelBtn"); }
    void onAddtoStage(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void onResize(rt::Event& e);
    void position();
    void onClick(rt::MouseEvent& e);
    void onMouseOver(rt::MouseEvent& e);
    void onMouseOut(rt::MouseEvent& e);
    void enterFrameHandler(rt::Event& e);
    bool hasGetLoginInfo() const;
    void click_closeBtn(rt::MouseEvent& e);
    void stopFrameCheck();
    static void setVisible(const rt::Ref<rt::DisplayObject>& obj, bool value);

    rt::Ref<components::Button> _closeBtn;
    rt::Ref<rt::MovieClip> _view;
    rt::Ref<utils::HashMap> _serviceList;
    rt::Ref<components::ModalTransparency> _transparency;
    bool _frameCheck = false;
    rt::Connections _frameListener;
    rt::Connections _stageListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::ui::main
