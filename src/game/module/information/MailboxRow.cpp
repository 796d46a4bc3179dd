#include "game/module/information/MailboxRow.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::information {

using R = MailboxRow;
RT_DEFINE_CLASS(MailboxRow, "game.module.information.MailboxRow") {
    c.var(u"summary", &R::summary)
        .var(u"fromNameAndTitle", &R::fromNameAndTitle)
        .var(u"createTime", &R::createTime)
        .var(u"detail", &R::detail)
        .var(u"archive", &R::archive)
        .var(u"delet", &R::delet);
}

using components::velmarComponents::events::ItemRendererEvent;

// Takes the addresses of the members, so a newly made text replaces the member itself and later
// code finds it there.
void MailboxRow::makeMissing(std::initializer_list<rt::Ref<display::GameTextField>*> fields) {
    for (auto* field : fields)
        if (ui::Layout::missing(*field)) {
            *field = rt::make<display::GameTextField>();
            addChild(*field);
        }
}

void MailboxRow::listenActions() {
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &R::selectHandler);
    _listeners.on(*detail, rt::MouseEvent::CLICK, this, &R::readHandler);
    _listeners.on(*fromNameAndTitle, rt::MouseEvent::CLICK, this, &R::readHandler);
    _listeners.on(*archive, rt::MouseEvent::CLICK, this, &R::archiveHandler);
    _listeners.on(*delet, rt::MouseEvent::CLICK, this, &R::deleteHandler);
}

MailboxRow::Lines MailboxRow::splitSummary(rt::String& summary) {
    // Null becomes "", so the caller's summary is not null afterwards.
    rt::String text = summary.isNull() ? rt::String(u"") : summary;
    const std::int64_t lf = text.indexOf(u"\n");
    // "Hi\n\rBye" becomes "Hi\rBye", which gives the title "Hi" and the rest "Bye". The result is
    // written back to the caller, so a second call would drop the next line feed, if there is one.
    if (lf >= 0) text = text.substring(0, lf) + text.substring(lf + 1);
    summary = text;
    const std::int64_t cr = text.indexOf(u"\r");
    // Without a carriage return the whole text is the title and the rest is empty.
    return {cr >= 0 ? text.substring(0, cr) : text, cr >= 0 ? text.substring(cr + 1) : rt::String(u"")};
}

rt::String MailboxRow::escape(const rt::String& text) {
    return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text.isNull() ? rt::String(u"") : text);
}

rt::Ref<rt::Array> MailboxRow::oneId(std::uint32_t id) {
    auto ids = rt::make<rt::Array>();
    ids->push(rt::Value(id));
    return ids;
}

void MailboxRow::setRead(bool read) {
    _read = read;
    for (const auto& field : {fromNameAndTitle, summary}) {
        // The markup is taken before the weight changes and assigned again afterwards, so the text
        // is set anew under the new weight.
        const rt::String html = field->htmlText();
        field->setBold(!read);
        field->setHtmlText(html);
    }
}

void MailboxRow::selectHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::information
