#pragma once
// The report tab of the mailbox window (the tab it opens on): one server page of reports (four a
// page) under one of seven filters (all, unread, battle, trade, discovery, other, archived), the
// pager, the delete-this-page button (asking "1300015" first while a report of the page has a
// reward waiting), the take-all button (shown only while a reward waits; it sends only those
// reports), the mark-this-page-read button (offered under "UNREAD" while the page holds unread
// reports) or the automatic-read check box (otherwise: with it ticked, a page shown under any
// other filter marks its unread reports read by itself), the archive counter (under "ARCHIVE")
// and the back button. It also holds the report being shared into the chat: battleSharePanel
// opens the chat's channel chooser for it; a second offer replaces the first.
//
// Made once with the window and kept; each showing binds the page's dataList and asks for the
// model's current page under the chosen filter; each hiding unbinds, empties the rows, hides the
// chat's option panel and removes the listeners. The chosen filter (selectRadio) and the check
// box last for the run. The pager never shows page 0: an empty box shows as page 1 of 1.
//
// Layout: Information.xml "PublicMailUI/ReportList" (noMail, limitText, oneGetBtn, deleteCPBtn,
// backBtn, reportReadCPBtn; list, page, itemRadioList and checkBox place the rows, the pager, the
// filter choices and the check box).
#include "game/Forward.h"
#include "game/module/information/MailboxTab.h"
#include "game/vo/Forward.h"

namespace game::module::information::report {

class ReportTab : public MailboxTab {
    RT_CLASS(ReportTab, MailboxTab)
public:
    ReportTab();

    // Opens the chat's channel chooser for sharing that report (a ReportSimpleVO) and keeps it.
    void battleSharePanel(const rt::Value& obj);
    rt::Ref<vo::information::report::ReportSimpleVO> getCurrentReport() const { return currentReportSimpleVO; }
    // Closes the chat's option panel.
    void closeBattleSharePanel();

    // The chosen filter entry and the group of the filter radio buttons (for the run).
    static rt::Ref<vo::item::ItemRadioSimpleVO>& selectRadio();
    static rt::Ref<components::RadioButtonGroup>& group();
    // The chosen filter's value ("UNREAD" while none is chosen).
    static rt::String selectedFilter();

    rt::Ref<components::Button> oneGetBtn, reportReadCPBtn;
    rt::Ref<vo::information::report::ReportSimpleVO> currentReportSimpleVO;

protected:
    void startup() override;
    void reset() override;

private:
    void listSelected(components::velmarComponents::events::ListEvent& e);
    void clear();
    void setReportReadCPBtnVisible();
    void setList(const rt::Value& value) override;
    void pageChange(events::core::PageEvent& e);
    void itemRadioSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void delPage();
    void deleteCPHandler(rt::MouseEvent& e);
    void reportReadCPClickHandler(rt::MouseEvent& e);
    void onOneGetBtn(rt::MouseEvent& e);
    // Marks the page's unread reports read ("190533" without a loaded page; nothing without any).
    void readCurrentPage() override;

    rt::Ref<vo::information::report::ReportsVO> _vo;
};

}  // namespace game::module::information::report
