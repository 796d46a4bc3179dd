#pragma once
// The partners window's training tab ("trainingTab"): every officer in pages of six (PostItem,
// 2 rows by 3, under a pager), the shown officer's four trained abilities (P: base, PD: the
// trained gain, N and ND: the same in the pending result's column), the gain limit, the marks of
// the two abilities the officer's post relies on, and the training options (TraingRaido, 3 rows
// by 2; the first cell an empty placeholder).
//
// The tab keeps no training state of its own: it draws PartnersVO's partnersHashMap and
// seletePartner through two bindings bound between startup and reset. An officer without a
// pending result ("train") offers the preview button; with one, save (centred when the result
// lowers no gain) or save and cancel, and the options are disabled.
//
// The chosen option (selectTrain) and the option buttons' group are kept for the run, across
// hiding and officers: an officer whose options hold one of the chosen option's name shows it
// chosen; otherwise none is shown chosen and a preview is refused with "610037" (the chosen
// option belongs to another officer). A preview is refused with "610036" without an officer;
// a gold option asks first (PayPanel, the auto-buy setting "partner_training"/"function"), a coin
// option is sent at once. Save and cancel are sent as they are: the server decides.
//
// Lifetime: the listeners of a visit (lists, pager, buttons, stage click) end with reset and on
// destruction; the destructor clears the bindings. Layout: Partners.xml "trainingTab".
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::partners {

class TrainBookSprite;

class TrainingTab : public display::GameSprite {
    RT_CLASS(TrainingTab, display::GameSprite)
public:
    static constexpr std::int32_t partnerEachNum = 6;
    // The option buttons' group (new at every rebuild of the options) and the chosen option.
    static rt::Ref<components::RadioButtonGroup>& group();
    static rt::Ref<vo::partners::CultivateSimpleVO>& selectTrain();

    TrainingTab();

    // The magic tip of an officer (the tab's and the book panel's): "" when the officer has no
    // magic or the captain feature is off.
    static rt::String magicTip(const rt::Ref<vo::partners::PartnerSimpleVO>& partner);

    // The guide's places: the preview button (pointed at by the guide itself, null returned) or
    // the save button; the potential button, null while it is hidden. Stage coordinates.
    rt::Ref<rt::Point> getTrainBtnPoint();
    rt::Ref<rt::Point> getPotentialBtnPoint();
    // The player's books (for the book panel) and potential items (for the potential panel).
    void setBooksData(const rt::Ref<utils::HashMap>& books);
    void setPotentialsData(const rt::Ref<utils::HashMap>& potentials) { _potentials = potentials; }
    const rt::Ref<utils::HashMap>& booksData() const { return _books; }
    const rt::Ref<utils::HashMap>& potentialsData() const { return _potentials; }

    rt::Ref<rt::InteractiveObject> trainBtn, tranSaveBtn, trainCancelBtn, backUpBtn, gotoInnBtn, clearToken;
    rt::Ref<display::GameTextField> titleText, limitText, limitValueText, currentText, trainText, magicText;
    rt::Ref<display::GameTextField> leadershipPText, leadershipPDText, leadershipNText, leadershipNDText;
    rt::Ref<display::GameTextField> knowledgePText, knowledgePDText, knowledgeNText, knowledgeNDText;
    rt::Ref<display::GameTextField> insightPText, insightPDText, insightNText, insightNDText;
    rt::Ref<display::GameTextField> fencingPText, fencingPDText, fencingNText, fencingNDText;
    rt::Ref<display::GameTextField> leaderMainText, knowledgeMainText, insightMainText, fencingMainText;

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& trainRaidoList() const { return _trainRaidoList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<rt::Sprite>& bgHighMovieClip() const { return _bgHigh; }
    const rt::Ref<vo::partners::PartnerSimpleVO>& selectPartner() const { return _selectPartner; }
    const rt::Ref<TrainBookSprite>& trainBookSprite() const { return _trainBookSprite; }

protected:
    void startup() override;
    void reset() override;

private:
    void setList(const rt::Ref<utils::HashMap>& value);
    void enhanceTrain(const rt::Ref<vo::partners::PartnerSimpleVO>& partner);
    void checkMain();
    void clear();
    void clearTrainData(bool p, bool pd, bool n, bool nd);
    void glowCells();
    void rebuildOptions(const rt::Ref<utils::HashMap>& options);
    // The shown officer's option of the chosen option's name; null when it has none.
    rt::Ref<vo::partners::CultivateSimpleVO> chosenOption() const;
    std::uint32_t colour(const rt::String& key) const;

    void pageFlip(events::core::PageEvent& e);
    void itemSelected(components::velmarComponents::events::ListEvent& e);
    void optionSelected(components::velmarComponents::events::ListEvent& e);
    void onRollOver(components::velmarComponents::events::ListEvent& e);
    void onRollOut(components::velmarComponents::events::ListEvent& e);
    void stageClick(rt::MouseEvent& e);
    void trainHandler(rt::MouseEvent& e);
    void saveHandler(rt::MouseEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void backHandler(rt::MouseEvent& e);
    void gotoInnHandler(rt::MouseEvent& e);
    void potentialHandler(rt::MouseEvent& e);
    void magicOver(rt::MouseEvent& e);
    void magicOut(rt::MouseEvent& e);

    ui::Layout _config;
    rt::Ref<vo::partners::PartnersVO> _main;
    rt::Ref<components::velmarComponents::List> _list, _trainRaidoList;
    rt::Ref<ui::Page1> _page;
    rt::Ref<rt::Sprite> _bgHigh;
    rt::Ref<rt::Shape> _left, _right;
    double _initX = 0, _initY = 0;
    rt::Ref<utils::HashMap> _partnerData, _books, _potentials;
    rt::Ref<vo::partners::PartnerSimpleVO> _selectPartner;
    rt::Ref<TrainBookSprite> _trainBookSprite;
    rt::Connections _listeners;
    game::utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::partners
