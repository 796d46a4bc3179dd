#pragma once
// One row of the mail list: the sender's portrait (a click opens the sender's profile), the title
// line (a link that reads the mail), the summary line, the sending time and the four text
// actions read, reply, archive and delete. A friend invitation from someone who is not a friend
// yet carries an accept and a refuse link in its summary line. Unread rows are bold until read.
//
// The server's summary holds the title line, a carriage return, then the summary line (a summary
// without a carriage return shows an empty summary line). Every text of the server or of another
// player is escaped before it goes into the row's HTML; only the row's own templates make links
// ("#" reads the mail, "agree" and "deny" answer an invitation).
//
// Layout: Information.xml "PublicMailUI/MailTab/list/MailRenderer" (summary, fromNameAndTitle,
// createTime, detail, reply, archive, delet, roleDetailText; roleHead names the portrait frame).
#include "game/module/information/MailboxRow.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::information::mail {

class MailRenderer : public MailboxRow {
    RT_CLASS(MailRenderer, MailboxRow)
public:
    // The event keys of the invitation links.
    static constexpr const char16_t* AGREE_ADD_FRIEND = u"agree";
    static constexpr const char16_t* DENY_INVITE = u"deny";

    MailRenderer();

    void setData(const rt::Value& value) override;

    rt::Ref<display::GameTextField> reply, roleDetailText;
    rt::Ref<rt::Sprite> roleHead;
    // The portrait loader of the mail shown.
    rt::Ref<rt::DisplayObject> head;

    const rt::Ref<vo::information::mail::MailSimpleVO>& mail() const { return _mail; }

private:
    void readHandler(rt::MouseEvent& e) override;
    void replyHandler(rt::MouseEvent& e);
    void archiveHandler(rt::MouseEvent& e) override;
    void deleteHandler(rt::MouseEvent& e) override;
    void linkHandler(rt::TextEvent& e);
    void headHandler(rt::MouseEvent& e);
    // The filter in force: the mail tab's (the list's parent), else the chosen filter.
    rt::String filter() const;

    rt::Ref<vo::information::mail::MailSimpleVO> _mail;
};

}  // namespace game::module::information::mail
