#pragma once
// The profile of a cross-server contestant, opened from the contest's bracket with the
// contestant's role object unchanged; it sends no request and offers no social actions.
// Portrait, nickname (with a copy button that puts only the shown nickname on the clipboard),
// peerage title and level, force, guild name (never a link), achievement title and the
// contestant's server. The guild name is escaped; the nickname and the server are plain text.
// One panel for the run, centred when made; each show clears it and fills it at once.
// Layout: Kuafu.xml "uesrinfopanel" (roleHead by property; the text fields, copyBtn, cancelBtn).
//
//   KuafuUserInfoPanel::show(role);   // {header, nickname, peerage_level, level, force,
//                                     //  guild_title, tag_id, server_title}
#include "game/Forward.h"
#include "game/module/SinglePanel1.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Value.h"

namespace game::module::gameUI::worldActivity::interservice {

class KuafuUserInfoPanel : public SinglePanel1, public rt::Singleton<KuafuUserInfoPanel> {
    RT_CLASS(KuafuUserInfoPanel, SinglePanel1)
public:
    // Opens the panel for a contestant's role object.
    static void show(const rt::Value& value);

    explicit KuafuUserInfoPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<rt::XML> config;
    // No action of its own.
    rt::Ref<components::Button> cancelBtn;
    // designationText is not written.
    rt::Ref<display::GameTextField> nickNameText, levelText, designationText, guildtitleText, forceText, tagText,
        serverText;
    rt::Ref<rt::DisplayObject> copyBtn;
    rt::Ref<rt::Sprite> roleHead;

protected:
    void startup() override;
    void reset() override;
    PanelLayer panelLayer() const override { return PanelLayer::View3; }

private:
    void copyNickNameHandler(rt::MouseEvent& e);
    void clear();

    rt::Connections _clickListeners;  // the last member: it goes first
};

}  // namespace game::module::gameUI::worldActivity::interservice
