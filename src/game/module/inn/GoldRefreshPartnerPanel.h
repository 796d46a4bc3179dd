#pragma once
// The guaranteed partner refresh: up to five options for gold as radio choices (MustGetRaido),
// each with its price (the last "inn/partner_dialog" reply's certain_price, element i for option
// i + 1) and its text ("610120" + i). The role's VIP level allows the options up to its row's
// certain_partner_rare (counted from 0); an option without a price is not listed either. OK sends
// RefreshInnPartnerEvent with the chosen option as certain and closes; cancel closes.
//
// One panel for the run, made by the first showPanel (the partner tab's guaranteed refresh
// button); every showing refills the options. The chosen option (isCetern, first 1) is kept
// across showings; when the VIP level no longer lists it, the first listed option is chosen
// instead, so OK never sends an option the player does not see (and nothing while none is listed).
//
// Layout: Inn.xml "goldrefreshpanel" (okBtn, cancelBtn; goldrefresh places the option list and
// lays out one option: goldImg, coinText, tipText; goldlist with property and itemStyle: the
// radio button's holder and style).
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::inn {

// One option of the panel; keyed 0 like every option, so the list keeps the order of adding.
class GoldRefreshSimpleVO : public rt::Object, public components::velmarComponents::abstract::IHashData {
    RT_CLASS(GoldRefreshSimpleVO, rt::Object)
public:
    std::uint32_t _id = 0;
    std::uint32_t gold = 0;
    std::uint32_t idx = 0;
    rt::String tip;
    rt::Value hashMapKey() const override { return rt::Value(_id); }
};

class GoldRefreshPartnerPanel : public SinglePanel1, public rt::Singleton<GoldRefreshPartnerPanel> {
    RT_CLASS(GoldRefreshPartnerPanel, SinglePanel1)
public:
    static constexpr std::uint32_t OPTIONS = 5;

    static void showPanel(const rt::Value& value = rt::null);

    // The option chosen last (1 to 5), kept for the run.
    static std::uint32_t& isCetern();
    // The group every option's radio button joins.
    static rt::Ref<components::RadioButtonGroup>& group();

    explicit GoldRefreshPartnerPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<components::velmarComponents::List> goldList;
    rt::Ref<components::Button> okBtn, cancelBtn;

protected:
    void startup() override;
    void reset() override;

private:
    void cancelBtnClickHandler(rt::MouseEvent& e);
    void okBtnClickHandler(rt::MouseEvent& e);
    void goldListItemClick(components::velmarComponents::events::ListEvent& e);

    rt::Ref<rt::Array> viparr;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::inn
