#pragma once
// The panel of one mail: the sender (portrait and a name link to the sender's profile), the body,
// and the actions close, archive (an archived mail gets the tip "190304"), reply (closes the
// panel and answers the sender in the writing panel) and, for a friend invitation, accept
// ("190126"; "190534" and switched off when the sender is a friend already). One panel for the
// run, opened by the mail reading's reply; each mail shown replaces its content, portrait
// included. The friendship replies reach its accept button through existing().
//
// Layout: Information.xml "MailInfo" (fromName, content, save, mailBack, reply, accept; mailIcon
// places the portrait holder, roleHead the portrait in it).
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::information::mail {

class MailInfo : public SinglePanel1, public rt::Singleton<MailInfo> {
    RT_CLASS(MailInfo, SinglePanel1)
public:
    explicit MailInfo(Token);
    void onCreated(Token);

    // Opens the one panel (made on first use) for the mail.
    static void show(const rt::Ref<vo::information::mail::MailSimpleVO>& mail);
    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<display::GameTextField> fromName, content;
    rt::Ref<components::Button> writeBack, save, deleteMail, mailBack, reply, accept;
    rt::Ref<rt::Sprite> roleHead;
    const rt::Ref<components::GameLoader>& headLoader() const { return _headLoader; }
    // The mail shown last.
    const rt::Ref<vo::information::mail::MailSimpleVO>& mail() const { return _rVo; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void closeHandler(rt::MouseEvent& e);
    void saveHandler(rt::MouseEvent& e);
    void replyHandler(rt::MouseEvent& e);
    void acceptHandler(rt::MouseEvent& e);
    void nameHandler(rt::MouseEvent& e);

    rt::Ref<components::GameLoader> _headLoader;
    rt::Ref<vo::information::mail::MailSimpleVO> _rVo;
    rt::Connections _listeners;       // for the panel's life
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::information::mail
