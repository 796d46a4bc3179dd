#pragma once
// One player of the friend list: the mirrored portrait in its frame (a click opens the player's
// profile; brightened under the pointer, pressed one pixel down and right and greyed while held),
// the level, the nickname link (also to the profile; the nickname escaped), and the two buttons
// delete the friend ("190535") and put the friend on the blacklist ("190536"), each asking first
// with the nickname; only OK sends.
//
// Layout: Information.xml "friendview/list/MailRenderer" (roleImg, delFriendBtn, blackFriendBtn:
// their classes and places; levTxt and nickname: their places).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::information::friends {

// The row parts the friend and blacklist rows share (the portrait frame, the level, the link).
class FriendRow : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(FriendRow, components::velmarComponents::abstract::ItemRendererBase)
public:

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObject> delFriendBtn;
    rt::Ref<display::GameTextField> levTxt;
    rt::Ref<rt::Sprite> _headImg;
    rt::Ref<components::GameLoader> _headImgLoad;
    double levTxtX = 0, levTxtY = 0;
    rt::Ref<components::TextLink> nickname;

    const rt::Ref<vo::information::friends::FriendSimpleVO>& player() const { return _player; }

protected:
    // The row of the layout node at that path.
    explicit FriendRow(const rt::String& node);
    // Asks with that text (its "{0}" the nickname); OK runs onOk.
    void confirm(const char16_t* textId, std::function<void(const vo::information::friends::FriendSimpleVO&)> onOk);

    rt::Connections _listeners;  // the last member of the base: it goes after the rows' own

private:
    void openProfile(rt::MouseEvent& e);
    void headOver(rt::MouseEvent& e);
    void headOut(rt::MouseEvent& e);
    void headDown(rt::MouseEvent& e);
    void selectHandler(rt::MouseEvent& e);

    rt::Ref<vo::information::friends::FriendSimpleVO> _player;
};

class FriendListItem : public FriendRow {
    RT_CLASS(FriendListItem, FriendRow)
public:
    FriendListItem();

    rt::Ref<rt::DisplayObject> blackFriendBtn;

private:
    void deleteHandler(rt::MouseEvent& e);
    void blackHandler(rt::MouseEvent& e);
};

}  // namespace game::module::information::friends
