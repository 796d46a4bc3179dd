#pragma once
// The spirit card divination board. One board for the run, made by the first show (the spirit
// tab's divination and refresh buttons, the task guide's link) and reused:
//
//   DivinationPanel::show();
//
// The phases follow from is_allow_take_card, is_allow_change_card and what is shown:
//   deck view   the five deck faces, the divination button (unless Japanese and a gold cost),
//               the costs and the count-down; the button goes through the cool-down check
//               (CDRequestManager) and sends "spirit/start_divine";
//   shuffle     the start reply plays the opening movie (OpenCardMovie), whose end deals;
//   choice      the five card places (card1..card5, lattices 1..5) with the time list; a click
//               sends "spirit/take_card" (or "spirit/select_card" in change mode) with its lattice;
//   draw        the take reply turns the card at its place (two half-turns of open_time, started
//               distance_time apart), flies it to the show point (flyMovie seconds after
//               delayFlyMovie) and into the taken list (flyMovie), then shows the result;
//   result      the result line and figures, the group's cells pulsing; setRole applies the
//               reply's role (kept back by the common update) and returns to the deck view.
// In change mode the select reply turns the card and flies it to the change panel
// (ChangeCardSprite), whose OK sends the take; its reply flies the card from the panel.
//
// The divination count-down ticks on the shared one-second timer under CoolDownSimpleVO::DIVINE
// from a record with time left until it reaches 0 (or a record without time left); it keeps
// ticking while the board is closed and is removed with the board. Tween completions hold the
// board weakly: a movie that runs on when the board closes ends on the hidden board.
//
// Layout: Fleet.xml "divinationPanel" (width, height; flyMovie, flyX, flyY, delayFlyMovie (all
// seconds or pixels, read as numbers), changeCardX, changeCardY; titleBg, recommend, list
// (width, height: the gaps of both card lists), cardList, page, timeList, spiritIcon,
// openCardMovie, cardMovieItem, spiritResult, flyCard: placements; spiritCardItem,
// spiritTimeItem: the cells); the count-down's styles are GameUI.xml "cdList/normal" style2
// (below the cool-down limit) and style3.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Connections.h"
#include "rt/tween/Held.h"

namespace game::module::fleet::spirit {

class CardMovieItem;
class ChangeCardSprite;
class OpenCardMovie;
class SpiritRecommendSprite;
class SpiritResult;

class DivinationPanel : public SinglePanel1, public rt::Singleton<DivinationPanel> {
    RT_CLASS(DivinationPanel, SinglePanel1)
public:
    using Token = rt::Singleton<DivinationPanel>::Token;
    using rt::Singleton<DivinationPanel>::exists;

    // Seconds of one half-turn of a card, and from the start of one to the start of the next.
    static constexpr double open_time = 0.7;
    static constexpr double distance_time = 0.5;
    // Seconds left on the divination cool-down as the board counts it down.
    static std::int32_t& DIVINE_TIME();

    // The board, null while it has never been shown.
    static rt::Ref<DivinationPanel> instance();
    static void show(const rt::Value& value = rt::null);
    // How often the board was opened by show.
    static int shown();

    explicit DivinationPanel(Token);
    void onCreated(Token);
    ~DivinationPanel() override;

    bool is_allow_change_card = false;
    bool is_allow_take_card() const { return _is_allow_take_card; }
    void is_allow_take_card(bool value) { _is_allow_take_card = value; }
    // The role of the latest take reply, applied by setRole.
    rt::Ref<vo::main::RoleVO> role;
    // All taken cards as the server last listed them, and those of the latest take reply.
    rt::Ref<utils::HashMap> cardData;
    rt::Ref<utils::HashMap> newCardData;

    rt::Ref<components::Button> divinationBtn, cancelBtn;
    rt::Ref<display::GameTextField> spiritTimeTitleText, spiritTimeText, spiritValueText, cdText, ruleText, militaryText,
        goldTitleText, goldText, resultText;
    rt::Ref<rt::DisplayObject> card1, card2, card3, card4, card5, militaryIcon, goldIcon;
    rt::Ref<rt::DisplayObject> clearCDBtn;
    rt::Ref<CardMovieItem> cardMovieItem;

    void setValue(const rt::Value& value = rt::null) override;
    void setMilitary(double num);
    void setCardList(const rt::Ref<utils::HashMap>& value);
    void startOpenPanel();
    void initPerfect();
    void startMovie();
    // The opening movie's end: the five card places are dealt.
    void onCompleteFun();
    void showTakeCardMovie(const rt::Ref<utils::HashMap>& hashMap = nullptr);
    void showSelectCardMovie();
    void showSelectFlyCardMovie();
    const rt::Ref<ChangeCardSprite>& changeCard() const { return _changeCard; }
    // The 1-based place of the current draw among card1..card5; 0 for none.
    std::uint32_t lattice() const;
    // The name of the drawn card: the first card of newCardData that cardData lacks (the first
    // held card when every card is held); "" without new cards.
    rt::String getOpenCardId() const;
    // The group check of a spirit gain above the card's own value; the result, or setRole.
    void displayResult();
    void setRole();

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& cardList() const { return _cardList; }
    const rt::Ref<rt::Sprite>& timeList() const { return _timeList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<SpiritResult>& spiritResult() const { return _spiritResult; }
    const rt::Ref<OpenCardMovie>& openCardMovie() const { return _openCardMovie; }
    const rt::Ref<SpiritRecommendSprite>& recommend() const { return _spiritRecommendSprite; }
    const std::vector<rt::Ref<rt::DisplayObject>>& cardArr() const { return _cardArr; }
    // Whether the board's listener is on the shared timer under the divination key.
    static bool ticking();

protected:
    void startup() override;
    void reset() override;

private:
    static constexpr std::uint32_t pageEachNum = 3;

    void initData();
    void setToolTip(double num);
    void roleDataChange(const rt::Value& value);
    void flash(std::uint32_t tint);
    void coolDownChange(const rt::Value& value);
    void review(rt::TimerEvent& e);
    void removeTick();
    void clearCDTooltipBind();
    void divinationBtnClickHandler(rt::MouseEvent& e);
    void cancelBtnClickHandler(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void addOrRemoveCardEvent(bool flag);
    void cardMouseOverHandler(rt::MouseEvent& e);
    void cardMouseOutHandler(rt::MouseEvent& e);
    void takeCardHandler(rt::MouseEvent& e);
    void showCard(bool flag);
    void initAllOpenCard();
    void closeCard();
    void pageChange(events::core::PageEvent& e);
    void initRecommendCard(std::uint32_t card_id = 0, std::uint32_t group_id = 0);
    void initTimeList();
    void checkGroup();
    void showPlainResult();
    void showCardItemTween(const rt::Ref<rt::DisplayObject>& cell);
    void showResult(const rt::Ref<rt::DisplayObject>& cell);
    void pulse(const rt::Ref<rt::DisplayObject>& cell, bool yoyo, const std::function<void()>& done);
    void emptyListFilters();
    std::int32_t shownSpirit() const;
    rt::Ref<rt::DisplayObject> cellAt(std::int32_t k) const;
    std::int32_t cellCount() const;
    void ruleOver(rt::MouseEvent& e);
    void ruleOut(rt::MouseEvent& e);
    void ruleClick(rt::MouseEvent& e);
    // The movies' steps.
    void halfTurn(bool first, const std::function<void()>& next);
    void showTakeCardMovie2();
    void showOpenCardMovie();
    void flyToShowPoint();
    void tweenLeftHandler();
    void showComplete();
    void showSelectCardMovie2();
    void showSelectOpenCardMovie();
    void changeCardShowComplete();
    void killTweens();

    bool _is_allow_take_card = false;
    bool _isJpAndNeedGold = false;
    rt::Ref<gameUI::bg::TitleBg> _titleBg;
    rt::Ref<components::GameLoader> _spiritIcon;
    rt::Ref<components::velmarComponents::List> _list, _cardList;
    rt::Ref<ui::Page1> _page;
    rt::Ref<rt::Sprite> _timeList;
    rt::Ref<SpiritRecommendSprite> _spiritRecommendSprite;
    rt::Ref<SpiritResult> _spiritResult;
    rt::Ref<OpenCardMovie> _openCardMovie;
    rt::Ref<ChangeCardSprite> _changeCard;
    std::vector<rt::Ref<rt::DisplayObject>> _cardArr;
    rt::Ref<rt::DisplayObject> currentCard;
    rt::Ref<vo::shipyard::SpiritGroupVO> currentGroup;
    rt::Ref<vo::shipyard::SpiritCardVO> cCard;
    rt::String random;
    rt::Value _style2 = rt::null, _style3 = rt::null;
    double _flyMovie = 0, _delayFlyMovie = 0, _flyX = 0, _flyY = 0, _changeCardX = 0, _changeCardY = 0;
    rt::tween::Held<> _stepTweenMx;
    rt::Connections _shownListeners;  // from startup to reset
    rt::Connections _cardListeners;   // the five places, while they take clicks
    utils::bind::Bindings _bindings;  // the role's and the divine cool-down's, bound while shown
    utils::MyTimerManager::Keys _clockKeys;  // the last member: it goes first
};

}  // namespace game::module::fleet::spirit
