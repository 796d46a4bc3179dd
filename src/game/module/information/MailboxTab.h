#pragma once
// What the mailbox window's two paged tabs share (MailTab and ReportTab): the empty-box text
// (noMail), the archive counter (limitText), the delete-this-page and back buttons, the rows, the
// pager, the filter choices, the automatic-read check box, the page's dataList binding and the
// listeners held from startup to reset. The pager never shows page 0: an empty box shows as page
// 1 of 1. Under "ARCHIVE" the counter shows the archive's use and limit (also for an empty page)
// and the delete button hides; under any other filter it is the other way round.
//
// A tab builds in its own constructor, so the layout fills the fields of its own class table:
//
//   build(u"PublicMailUI/MailTab", _vo, MailsVO::PAGE_NUM, &MailRenderer::staticClassInfo(),
//         &MailRaido::staticClassInfo(), {{u"1300005", ReportSimpleVO::FILTER_ALL}, ...}, filterState<MailTab>());
#include <cstdint>
#include <initializer_list>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/IHashMap.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Array.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singletons.h"

namespace game::module::information {

class MailboxTab : public game::display::GameSprite {
    RT_CLASS(MailboxTab, game::display::GameSprite)
public:
    rt::Ref<display::GameTextField> noMail, limitText;
    rt::Ref<components::Button> deleteCPBtn, backBtn;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& itemRadioList() const { return _itemRadioList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<components::CheckBox>& checkBox() const { return _checkBox; }

    // The value of a chosen filter entry ("UNREAD" while none is chosen).
    static rt::String filterOf(const rt::Ref<vo::item::ItemRadioSimpleVO>& chosen);
    static std::uint32_t unsignedPage(std::int32_t page);
    // The ids (mail_id) of a page's entries of class VO, in list order, of those keep accepts.
    template <class VO, class Keep>
    static rt::Ref<rt::Array> idsOf(const rt::Ref<utils::IHashMap>& map, Keep keep) {
        auto ids = rt::make<rt::Array>();
        if (!map) return ids;
        for (std::int32_t i = 0; i < map->length(); ++i) {
            const auto entry = map->getValueByIndex(i).template as<VO>();
            if (entry && keep(*entry)) ids->push(rt::Value(entry->mail_id));
        }
        return ids;
    }
    // Without a loaded page: the tip text and false.
    static bool pageLoaded(const vo::PageData& data, const char16_t* tip);

protected:
    // The chosen filter entry and the group of the filter radio buttons of one tab class (for the run).
    struct FilterState : rt::Object {
        rt::Ref<vo::item::ItemRadioSimpleVO> selectRadio;
        rt::Ref<components::RadioButtonGroup> group;
    };
    template <class Tab>
    static FilterState& filterState() {
        struct State : FilterState {};
        return *rt::Singletons::instance<State>([] { return rt::make<State>(); });
    }
    // A filter choice: its label's text id and its value.
    struct Choice {
        const char16_t* label;
        const char16_t* filter;
    };

    MailboxTab() = default;

    // Builds the layout element at path into the tab (its listed parts, the rows of renderer, the
    // pager, the check box), binds setList to the page's dataList (unbound until startup) and makes
    // the filter choices with radio, the "UNREAD" one chosen. A text the document lacks is made.
    // The list holds one page of the size the tab asks the server for (pageSize rows), so a full
    // page fits the window; a longer page shows its first pageSize entries.
    void build(const rt::String& path, const rt::Ref<vo::PageData>& data, std::uint32_t pageSize,
               const rt::ClassInfo* renderer, const rt::ClassInfo* radio, std::initializer_list<Choice> choices,
               FilterState& filters);
    void initItemRadioList(const ui::Layout& config, const rt::ClassInfo* radio, std::initializer_list<Choice> choices,
                           FilterState& filters);

    // Chooses the filter entry a choice's selection names (the row or the entry itself) and turns
    // the pager back to page 1 of 1; null, and nothing changed, for neither.
    rt::Ref<vo::item::ItemRadioSimpleVO> chooseFilter(components::velmarComponents::events::ListEvent& e,
                                                      rt::Ref<vo::item::ItemRadioSimpleVO>& selectRadio);
    // The pager for the page (never page 0).
    void showPager(const vo::PageData& data);
    // The archive counter under "ARCHIVE", the delete button under any other filter.
    void showArchiveRule(const rt::String& chosen, std::int32_t total, std::uint32_t maxArchives);

    virtual void setList(const rt::Value& value) = 0;
    // Marks the page's unread entries read.
    virtual void readCurrentPage() = 0;
    void checkBoxClickHandler(rt::MouseEvent& e);
    void closeWindow(rt::MouseEvent& e);

    rt::Ref<utils::bind::BindUtils> dataBind;  // a handle: bound while shown
    rt::Ref<ui::Page1> _page;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<components::velmarComponents::List> _itemRadioList;
    rt::Ref<components::CheckBox> _checkBox;
    utils::bind::Bindings _bindings;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::information
