#pragma once
// The mail tab of the mailbox window: one server page of mails (four a page) under the chosen
// filter (all, unread, archived), the pager, the delete-this-page button, the mark-this-page-read
// button (offered under "UNREAD" while the page holds unread mails) or the automatic-read check
// box (otherwise: with it ticked, a page shown under "ALL" or "ARCHIVE" marks its unread mails
// read by itself), the archive counter (under "ARCHIVE"), the write button and the back button.
//
// Made once with the window and kept; each showing binds the page's dataList and asks for the
// model's current page under the chosen filter; each hiding unbinds, empties the rows and
// removes the listeners. The chosen filter (selectRadio) and the check box last for the run. The
// pager never shows page 0: an empty box shows as page 1 of 1.
//
// Layout: Information.xml "PublicMailUI/MailTab" (noMail, limitText, writeBtn, deleteCPBtn,
// backBtn, mailtReadCPBtn; list, page, itemRadioList and checkBox place the rows, the pager, the
// filter choices and the check box).
#include "game/Forward.h"
#include "game/module/information/MailboxTab.h"
#include "game/vo/Forward.h"

namespace game::module::information::mail {

class MailTab : public MailboxTab {
    RT_CLASS(MailTab, MailboxTab)
public:
    MailTab();

    // The chosen filter's value, stored into the page model's category first.
    rt::String getSelectBtn();

    // The chosen filter entry and the group of the filter radio buttons (for the run).
    static rt::Ref<vo::item::ItemRadioSimpleVO>& selectRadio();
    static rt::Ref<components::RadioButtonGroup>& group();

    rt::Ref<components::Button> writeBtn, mailtReadCPBtn;
    // The filter the mark-read button was last decided for.
    rt::String filter_name;

protected:
    void startup() override;
    void reset() override;

private:
    void listSelected();
    void listSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void clear();
    void setList(const rt::Value& value) override;
    void deleteCPHandler(rt::MouseEvent& e);
    void pageChange(events::core::PageEvent& e);
    void writeClickHandler(rt::MouseEvent& e);
    void mailReadCPClickHandler(rt::MouseEvent& e);
    void setReportReadCPBtnVisible();
    void itemRadioSelectedHandler(components::velmarComponents::events::ListEvent& e);
    // Marks the page's unread mails read (nothing without any).
    void readCurrentPage() override;

    rt::Ref<vo::information::mail::MailsVO> _vo;
};

}  // namespace game::module::information::mail
