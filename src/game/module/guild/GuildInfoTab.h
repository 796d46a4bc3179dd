#pragma once
// The guild information tab: the player's guild (title, level, creator, chairman, secretaries,
// coins, score, declaration, notice) and its short award log, all through bindings on the guild
// model. Which controls it offers follows the office's rights as the server sends them; a role
// without a rights object has none. The declaration and the notice are edited and sent as typed
// (emptied after sending in Japanese); touching the title opens the rename panel; the name links
// open the profiles (the chairman's and the creator's not for the player himself); the bidding
// button follows the "guildBidGameCDUpdate" count-down on the "main" dispatcher.
//
// An empty declaration or notice shows its placeholder ("200082", "200083") in the field; the
// placeholder goes at the player's first edit there (typing or deleting) and is never sent:
// sending a field that still shows it sends the empty text.
//
// Each showing binds selectGuildInfo, role_guild and guildAwardLogHashmap and asks for the guild;
// each hiding unbinds them and empties the texts, so a tab shown again stays empty until the reply.
// The count-down's last value stays across hiding (not a number before the first).
//
// Layout: Guild.xml "guildInfo" (coinImg, the name texts, guildSituationText, guildDeclarationText,
// guildNoticeText, guildCoinsText, guildBattleApplyText, guildScoreText, declarationBtn, noticeBtn,
// backBtn, requestBtn, receiveBtn, cancelGuildBtn, applyBtn, awardLogBtn; scoreImg places the score
// icon, scrollBar (with the log's visible height) and list the award log).
#include "game/Forward.h"
#include "game/module/guild/GuildTab.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildInfoTab : public GuildTab {
    RT_CLASS(GuildInfoTab, GuildTab)
public:
    GuildInfoTab();

    rt::Ref<rt::DisplayObject> coinImg;
    rt::Ref<display::GameTextField> guildNameText, guildLevelText, guildCreatorText, guildLeaderText, guildILeaderText,
        guildSituationText, guildDeclarationText, guildNoticeText, guildCoinsText, guildBattleApplyText, guildScoreText;
    rt::Ref<components::Button> declarationBtn, noticeBtn, backBtn, requestBtn, receiveBtn, cancelGuildBtn, applyBtn,
        awardLogBtn;

    const rt::Ref<rt::Sprite>& scoreImg() const { return _scoreImg; }
    const rt::Ref<components::MyScrollBar>& scrollBar() const { return _scrollBar; }
    // The award log list (null before the first non-empty log).
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    double timeLeft() const { return _timeLeft; }

protected:
    void startup() override;
    void reset() override;

private:
    void setList(const rt::Value& value);
    void onRoleGuildChangeBind(const rt::Value& value);
    void setData(const rt::Value& value);
    void requestBtnClickHandler(rt::MouseEvent& e);
    void setTitleClickHandler(rt::MouseEvent& e);
    void guildCreatorClickHandler(rt::TextEvent& e);
    void guildILeaderClickHandler(rt::TextEvent& e);
    void guildLeaderClickHandler(rt::TextEvent& e);
    void declarationHandler(rt::MouseEvent& e);
    void noticeHandler(rt::MouseEvent& e);
    void clear();
    // The record's declaration or notice in its field, or the placeholder while it is empty.
    void showLongText(const rt::Ref<display::GameTextField>& field, const rt::String& value,
                      const char16_t* placeholderId, bool& placeholder);
    // The player edits a long text: a placeholder still shown there gives way first.
    void longTextEdited(rt::Event& e);
    // What sending the field sends: its text, empty while it still shows its placeholder.
    static rt::String typedText(const rt::Ref<display::GameTextField>& field, bool placeholder,
                                const char16_t* placeholderId);
    void applyBtnClickHandler(rt::MouseEvent& e);
    void leftTimeUpdate(rt::Event& e);
    bool bidOffered() const;
    void showBid(bool offered);

    rt::Ref<vo::guild::GuildVO> _vo;
    rt::Ref<rt::Sprite> _scoreImg;
    rt::Ref<components::MyScrollBar> _scrollBar;
    rt::Ref<components::velmarComponents::List> _list;
    double _timeLeft;
    rt::Connections _shownListeners;  // from startup to reset
    rt::Connections _keptListeners;   // registered at the first showing, kept while the tab lives
    utils::bind::Bindings _bindings;
    bool _keptRegistered = false;
    // The declaration and the notice field show their placeholder.
    bool _declarationPlaceholder = false, _noticePlaceholder = false;
};

}  // namespace game::module::guild
