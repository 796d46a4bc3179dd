#pragma once
// One row of the report list: the category icon, the title line (a link that reads the report),
// the summary line, the creation time and the four text actions read, take, archive and delete.
// A battle report's summary line is the battle's address and a share link ("jp": no summary
// line at all); reading it plays the battle back at once (sending the reading request only while
// unread). Unread rows are bold until read; "receive" is blue while a reward waits, grey
// otherwise; a report with a reward waiting is not deleted from its row ("190521").
//
// Sharing: the share link offers the report to the chat through the mailbox window; the row
// then listens to the stage, and the next click elsewhere closes the chooser. That one listener
// goes with the closing click, with the row's removal from the stage and with the row.
//
// The server's summary holds the title line, a carriage return, then the summary line; both go
// through the report markup filter (ReportHtml.h).
//
// Layout: Information.xml "PublicMailUI/ReportItem" (summary, fromNameAndTitle, createTime,
// detail, archive, delet, receive; mailIcon places the icon holder; mailBattle, mailTrade and
// mailReport name the icons).
#include <cstdint>

#include "game/module/information/MailboxRow.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::information::report {

class ReportItemList : public MailboxRow {
    RT_CLASS(ReportItemList, MailboxRow)
public:
    static constexpr std::uint32_t RECEIVE_WAITING = 0x0000FF;
    static constexpr std::uint32_t RECEIVE_NONE = 0x606060;

    ReportItemList();

    void setData(const rt::Value& value) override;

    rt::Ref<display::GameTextField> readedText, unreadText, receive;
    rt::Ref<rt::Sprite> mailIcon;

    const rt::Ref<vo::information::report::ReportSimpleVO>& report() const { return _report; }
    // Whether the row listens to the stage for the click that closes its share chooser.
    bool sharing() const { return _sharing; }

private:
    void readHandler(rt::MouseEvent& e) override;
    void receiveHandler(rt::MouseEvent& e);
    void archiveHandler(rt::MouseEvent& e) override;
    void deleteHandler(rt::MouseEvent& e) override;
    void linkHandler(rt::TextEvent& e);
    void stageClickHandler(rt::MouseEvent& e);
    void removedHandler(rt::Event& e);

    rt::Ref<vo::information::report::ReportSimpleVO> _report;
    bool _sharing = false;
    rt::Connections _stageListener;  // while a share chooser is open
};

}  // namespace game::module::information::report
