#pragma once
// The miracle catalogue tab of the achievements window: the category radios ("All" first, then
// the login categories), the chosen category's classes seven a page, the chosen class's picture
// (FindingMakeup), the category's progress and completion, the class's reward line, and the
// buttons to report the chosen miracle and to take a complete class's reward.
//
// Showing the tab binds it to the catalogue model's three selections and asks for the
// catalogue ("mailbox/findings"); hiding it unbinds, forgets the chosen radio and empties the
// selections. The reward button shows only for a complete, unrewarded class whose found
// miracles are all reported; a report without a chosen miracle sends nothing. miracle_id opens
// the next catalogue redraw on the page and class holding that miracle.
//
// Layout: Achievement.xml "FindingView" (buttons reportBtn, backBtn, receiveBtn; texts
// categoryText, introText, reportedText, completeText, receiveText; the places findingRaido,
// list, page and rewardIcon). The reward line's texts take the battle-result node
// "finish/resultText".
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::achievement::finding {

class FindingItem;
class FindingMakeup;
class FindingRegion;

class FindingTab : public display::GameSprite {
    RT_CLASS(FindingTab, display::GameSprite)
public:
    static constexpr std::int32_t pageEachNum = 7;
    // The category radios' group, and the catalogue of the radio last chosen (or null); shared
    // by every tab.
    static rt::Ref<components::RadioButtonGroup> group;
    static rt::Ref<vo::information::finding::FindingCatalogVO> selectRadio;

    FindingTab();

    // The stage point at which the guide points to teach reporting, or null.
    rt::Ref<rt::Point> getReportBtn();
    void miracle_id(std::uint32_t id) { mId = id; }
    std::uint32_t miracle_id() const { return mId; }
    // A miracle's region was tapped in the picture (or drawn while its miracle is the chosen one).
    void findingSimpleSelectedHandler(const rt::Ref<FindingRegion>& mask);

    rt::Ref<components::Button> reportBtn, backBtn, receiveBtn;
    rt::Ref<display::GameTextField> categoryText, introText, reportedText, completeText, receiveText;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& radioList() const { return findingRadioList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<FindingMakeup>& makeup() const { return _findMakeup; }
    const rt::Ref<rt::Sprite>& rewardIcon() const { return _rewardIcon; }

protected:
    void startup() override;
    void reset() override;

private:
    void clear();
    void setList(const rt::Value& value);
    void selectFindingCatalogChange(const rt::Value& value);
    void selectFindingClassChange(const rt::Value& value);
    void selectFindingSimpleChange(const rt::Value& value);
    void listSelected();
    std::int32_t getIndexById(std::uint32_t id);
    bool rewardShown(const vo::information::finding::FindingClassVO& cls) const;
    void showRewardLine(const vo::information::finding::FindingClassVO& cls);
    rt::Ref<utils::IHashMap> chosenClasses() const;
    void initRadios();
    void radioItemClick(components::velmarComponents::events::ListEvent& e);
    void listItemClick(components::velmarComponents::events::ListEvent& e);
    void pageChangeHandler(events::core::PageEvent& e);
    void reportHandler(rt::MouseEvent& e);
    void receiveHandler(rt::MouseEvent& e);
    void backHandler(rt::MouseEvent& e);

    std::uint32_t mId = 0;
    bool _isInit = false;
    ui::Layout _local1;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _page;
    rt::Ref<vo::information::finding::FindingVO> _vo;
    rt::Ref<components::velmarComponents::List> findingRadioList;
    rt::Ref<FindingMakeup> _findMakeup;
    rt::Ref<FindingRegion> _masked;
    rt::Ref<rt::Sprite> _rewardIcon;
    rt::Connections _shownListeners;  // those of a shown tab
    utils::bind::Bindings _bindings;  // bound while shown; the last member: it goes first
};

}  // namespace game::module::achievement::finding
