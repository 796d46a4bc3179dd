#pragma once
// The launcher's alert of a new client version: the language's alert clip
// (AppLanguageIndex::getAppAlertCopyInfoPanel) with the installed and the new version, the
// download line (the clip's own download text with "{3}" replaced by the link), an OK button
// and, on Android, an underlined notice that opens the download address and quits the
// application once it is sent to the background. One panel per run (an rt::Singleton, built in
// onCreated), made by the first showPanel; each showPanel puts it on top again and refills it.
#include <functional>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Sprite.h"

namespace game::app {

class AppAlertCopyInfoPanel : public rt::Sprite, public rt::Singleton<AppAlertCopyInfoPanel> {
    RT_CLASS(AppAlertCopyInfoPanel, rt::Sprite)
public:
    explicit AppAlertCopyInfoPanel(Token);
    void onCreated(Token);

    static void showPanel(const rt::String& nowInfor, const rt::String& newInfor, const rt::String& downLink,
                          std::function<void()> okFunction, const rt::Ref<rt::Stage>& stage, const rt::String& fullname);
    void setPanel(const rt::String& nowInfor, const rt::String& newInfor, const rt::String& downLink,
                  std::function<void()> okFunction);
    // Opens url in the system browser and quits (exit code 0) at the next deactivation.
    static void openThenQuitOnDeactivate(const rt::String& url);

    const rt::Ref<rt::TextField>& nowCopyInforTxt() const { return nowCopyInforTxt_; }
    const rt::Ref<rt::TextField>& newCopyInforTxt() const { return newCopyInforTxt_; }
    const rt::Ref<rt::TextField>& downInfor() const { return downInfor_; }
    const rt::Ref<rt::TextField>& woringtxt() const { return _woringtxt; }
    const rt::Ref<rt::MovieClip>& okBtn() const { return okBtn_; }

private:
    void onOk();

    rt::Ref<rt::MovieClip> art_;
    rt::Ref<rt::TextField> nowCopyInforTxt_, newCopyInforTxt_, downInfor_, _woringtxt;
    rt::Ref<rt::MovieClip> okBtn_;
    std::function<void()> doFunction;
    rt::String downTxt = u"";
    rt::String _fullname = u"";
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app
