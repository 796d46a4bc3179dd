#pragma once
// The profile window of any player, the one panel every view that names another player opens
// through show: with a RoleRankSimpleVO it asks for the role ("role/get_other" on "main") and
// fills itself when the reply lands in MainVO::otherRole; with a whole RoleVO it shows it at
// once. Portrait (none for a role without one), nickname (with a copy button that puts only the
// shown nickname on the clipboard), peerage title and level, force, guild (a link to the guild
// window when the guild feature is open and the window was not opened from the guild list),
// achievement title, and the partners and formation links; for another player also mail, friend
// and private chat (the three stay hidden on the player's own profile). The nickname and guild
// title are escaped.
// The bindings to MainVO otherRole and formation stay for the run: a later fetched role refills
// the window, a fetched formation opens the ship detail window in its formation mode.
// One panel for the run, centred when made. Layout: Arena.xml "rankingWindow" (roleHead by
// property; the text fields and the buttons sendMailBtn, addFriendBtn, backBtn, cancelBtn and
// copyBtn).
//
//   RankUserInfoWindow::show(rt::Value(rankRow));   // a RoleRankSimpleVO (user_id) or a RoleVO
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Value.h"

namespace game::module::rank {

class RankUserInfoWindow : public SinglePanel1, public rt::Singleton<RankUserInfoWindow> {
    RT_CLASS(RankUserInfoWindow, SinglePanel1)
public:
    // Opens the profile of the player the value names (a RoleRankSimpleVO's user_id, or a RoleVO).
    static void show(const rt::Value& value);
    // Writes the achievement title of tagId into field (in its rarity's colour above the first,
    // its detail as the tip outside the app), or "no title" in grey when the table has none.
    static void writeTag(display::GameTextField& field, const rt::Value& tagId);

    explicit RankUserInfoWindow(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    bool isAppCahtShow = false;
    bool isGameRole = false;
    rt::Ref<components::Button> sendMailBtn, addFriendBtn, backBtn, cancelBtn;
    rt::Ref<rt::DisplayObject> copyBtn;
    rt::Ref<display::GameTextField> nickNameText, levelText, designationText, guildtitleText, forceText, tagText,
        partnerText, formationText;
    rt::Ref<rt::Sprite> roleHead;
    rt::Ref<vo::main::RoleVO> otherRoleVO;
    const rt::Ref<vo::rank::RoleRankSimpleVO>& roleSimpleVO() const { return _roleSimpleVO; }

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void formationUpdate(const rt::Ref<utils::HashMap>& value);
    void otherRoleUpdate(const rt::Ref<vo::main::RoleVO>& value);
    void cancelBtnClickHandler(rt::MouseEvent& e);
    void guildtitleTextClickHandler(rt::MouseEvent& e);
    void clear();
    void addFriendHandler(rt::MouseEvent& e);
    void fomationHandler(rt::MouseEvent& e);
    void copyNickNameHandler(rt::MouseEvent& e);
    void sendMailHandler(rt::MouseEvent& e);
    void closeHandler(rt::MouseEvent& e);
    void partnerTextClickHandler(rt::MouseEvent& e);
    void showPartner();
    bool fromGuildList() const;
    bool isOwnNickname() const;

    rt::Ref<vo::rank::RoleRankSimpleVO> _roleSimpleVO;
    rt::Ref<vo::main::MainVO> _mainVO;
    utils::bind::Bindings _bindings;
    rt::Connections _clickListeners;  // the last member: it goes first
};

}  // namespace game::module::rank
