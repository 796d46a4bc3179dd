#pragma once
// The one panel in which the player writes a mail: to a friend chosen from the recipient box, to
// any nickname typed into it, or to the whole guild through the box's guild entry; a mail being
// answered presets its sender as the recipient. Its accept button accepts the sender's friend
// invitation. Opened by the mail tab's write button, the mail rows, the mail panel and the
// mailbox window's initWriteName; made on the first show and kept, emptied on every hiding.
//
// The guild entry is told apart by its data (GUILD_ENTRY), never by its text, so a friend whose
// nickname reads like the entry gets a private mail. The guild may be mailed when the friend
// page allows it (is_allow_guild) or the player's guild office has the send-mails right.
// Refusals are result tips: no recipient "190406", no body "190407", oneself "190524", the guild
// entry without leave "200089". The panel stays open after sending; the send confirmation can
// close it (cancelHandler).
//
//   ReplyMail::show(rt::Value(mail));   // answer a mail; rt::null: a new mail
//
// Layout: Information.xml "PublicMailUI/ReplyMail" (content, send, close, accept and static
// texts); the recipient box sits at 87, 65.
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::information::mail {

class ReplyMail : public SinglePanel1, public rt::Singleton<ReplyMail> {
    RT_CLASS(ReplyMail, SinglePanel1)
public:
    // The data of the recipient box's guild entry (its label is the text "200093").
    static constexpr const char16_t* GUILD_ENTRY = u"\u0001guild";

    explicit ReplyMail(Token);
    void onCreated(Token);
    // The panel once made (null before the first show).
    static rt::Ref<ReplyMail> instance() { return existing(); }

    // Opens the panel for value: a MailSimpleVO to answer, or null for a new mail.
    static void show(const rt::Value& value);
    void setValue(const rt::Value& value = rt::null) override;
    // Closes the panel as its close button does (event may be null).
    void cancelHandler(rt::MouseEvent* e);

    rt::Ref<display::GameTextField> content;
    rt::Ref<components::Button> send, close, accept;
    const rt::Ref<components::MyComboBox>& nameComBoBox() const { return _nameComBoBox; }
    const rt::Ref<vo::information::mail::MailSimpleVO>& mailVo() const { return _mailVo; }
    // The recipient text as the box shows it.
    rt::String recipient() const;

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void sendMailHandler(rt::MouseEvent& e);
    void acceptHandler(rt::MouseEvent& e);
    void closeClickHandler(rt::MouseEvent& e);
    void setList(const rt::Value& value);
    bool mayMailGuild() const;
    bool hasGuildEntry() const;
    void addGuildEntry();

    rt::Ref<vo::information::mail::MailSimpleVO> _mailVo;
    rt::Ref<components::MyComboBox> _nameComBoBox;
    rt::Ref<vo::information::friends::FriendsVO> _vo;
    utils::bind::Bindings _bindings;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::information::mail
