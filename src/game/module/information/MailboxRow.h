#pragma once
// What the rows of the mailbox window's two lists share (MailRenderer and ReportItemList): the
// title line (a link that reads the entry), the summary line, the time, the read, archive and
// delete actions, the bold look of an unread row until it is read, and the row's selection
// report (ITEMRENDER_SELECTED). The server's summary holds the title line, a carriage return,
// then the summary line; its first line feed is dropped (and the entry keeps the summary so).
#include <cstdint>
#include <initializer_list>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::information {

class MailboxRow : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(MailboxRow, components::velmarComponents::abstract::ItemRendererBase)
public:
    rt::Ref<display::GameTextField> summary, fromNameAndTitle, createTime, detail, archive, delet;

    // Whether the row shows its entry as read (plain) rather than unread (bold).
    bool readLook() const { return _read; }

    // A server or player text escaped for the row's markup (null as "").
    static rt::String escape(const rt::String& text);
    // The one id an action on the row sends.
    static rt::Ref<rt::Array> oneId(std::uint32_t id);

protected:
    MailboxRow() = default;

    // The texts of fields the layout lacks, made and added.
    void makeMissing(std::initializer_list<rt::Ref<display::GameTextField>*> fields);
    // The selection on a click on the row, reading on the title and read action, archiving and
    // deleting on theirs.
    void listenActions();

    // The title line and the summary line of a server summary (see above).
    struct Lines {
        rt::String title, rest;
    };
    static Lines splitSummary(rt::String& summary);

    void setRead(bool read);

    virtual void readHandler(rt::MouseEvent& e) = 0;
    virtual void archiveHandler(rt::MouseEvent& e) = 0;
    virtual void deleteHandler(rt::MouseEvent& e) = 0;

    rt::Connections _listeners;  // the last member: it goes first

private:
    void selectHandler(rt::MouseEvent& e);

    bool _read = true;
};

}  // namespace game::module::information
