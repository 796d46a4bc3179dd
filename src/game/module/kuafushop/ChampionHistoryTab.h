#pragma once
// What the champion window's two history tabs share (ChampionListTab, the glory history, and
// ChampionGuessTab, the guess history): a chooser of past contests (historyBox, filled from a
// list of {gid, title} that the main model holds, the last entry selected), a ranking of
// KuafuRankItem rows (at most 16, under a scroll bar) from a map of KuafuRankVo the main model
// holds, and the map's first entry featured with its portrait (mirrored, at 150, 35 in roleHead),
// its name (pname), a second value (servername) and its caption (forcetitle).
//
// Both model fields are followed from construction on, shown or not (the bindings never run
// at binding time). Each showing asks for the default history (gid 0, the list of past
// contests replaced too) and listens to the chooser until hidden; choosing asks for that
// contest's ranking alone. A missing or empty ranking leaves the tab as it was; a missing or
// empty list of contests empties the chooser.
//
// Layout: Kuafu.xml "championList" (skins, static texts, pname, servername, forcetitle; list
// with property and lineHeight, scrollBar with property and scrollHeight, roleHead, historyBox,
// and matchlink for the glory tab).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::kuafushop {

class ChampionHistoryTab : public game::display::GameSprite {
    RT_CLASS(ChampionHistoryTab, game::display::GameSprite)
public:

    rt::Ref<display::GameTextField> pname, servername, forcetitle;
    rt::Ref<rt::DisplayObject> guanjuncup;
    rt::Ref<rt::Sprite> roleHead;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::MyScrollBar>& scrollBar() const { return _scrollBar; }
    const rt::Ref<components::MyComboBox>& historyBox() const { return _historyBox; }

    void onDataChange(const rt::Ref<utils::HashMap>& value);
    virtual void initComboBox(const rt::Ref<rt::Array>& value);

protected:
    // rankKey and listKey name the MainVO fields followed; forceTitle is the caption's text id.
    ChampionHistoryTab(const char16_t* rankKey, const char16_t* listKey, const char16_t* forceTitle);

    void startup() override;
    void reset() override;

    // Asks for a contest's history (isxin: the list of past contests replaced too).
    virtual void sendHistory(std::int32_t gid, bool isxin) = 0;
    // Whether the rows draw as the guess history.
    virtual bool guessRows() const = 0;
    // Fills pname and servername from the featured entry.
    virtual void showFeatured(const vo::kuafu::KuafuRankVo& entry) = 0;
    virtual void changeHandler(rt::Event& e);

private:
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<components::MyScrollBar> _scrollBar;
    rt::Ref<components::MyComboBox> _historyBox;
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::kuafushop
