#pragma once
// The mailbox window: a tab window of the report, friend and mail tabs (in that order: "reportTab",
// "friendTab", "mailTab"), titled "190000" with the figure of the item layout's npc. Made on its
// first opening and kept for the run; every tab switched to is written into the mailbox model's
// tabName. initWriteName opens only the writing panel, addressed to that player; the battle
// share goes to the report tab.
//
//   auto m = Information::instance();   // made on first access, kept for the run
#include "game/module/Forward.h"
#include "game/module/TabWindow.h"
#include "game/module/information/IInformation.h"
#include "rt/Singleton.h"

namespace game::module::information {

class Information : public TabWindow, public IInformation, public rt::Singleton<Information> {
    RT_CLASS(Information, TabWindow)
public:
    explicit Information(Token);
    void onCreated(Token);
    static rt::Ref<Information> instance() { return getInstance(); }

    void initWriteName(const rt::String& value) override;
    void battleSharePanel(const rt::Value& obj) override;
    rt::Ref<vo::information::report::ReportSimpleVO> getCurrentReport() const override;
    void closeBattleSharePanel() override;

    const rt::Ref<report::ReportTab>& reportTab() const { return _reportTab; }
    const rt::Ref<friends::FriendTab>& friendTab() const { return _friendTab; }
    const rt::Ref<mail::MailTab>& mailTab() const { return _mailTab; }

protected:
    void switchPanel(const rt::Ref<display::GameSprite>& value) override;

private:
    rt::Ref<friends::FriendTab> _friendTab;
    rt::Ref<report::ReportTab> _reportTab;
    rt::Ref<mail::MailTab> _mailTab;
};

}  // namespace game::module::information
