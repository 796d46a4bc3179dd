#pragma once
// One blessing kind built from fragments (a BlessBasicVO of the static table): its picture
// (BlessPicture), its title in its rarity colour (black for rarity 0 and 1), the fragments it
// needs ("200361": red count) and the build button, which asks ("200388", the count, "3000005",
// the bold title; style "alert3") and then sends FragmentComposeEvent. In the web build the
// pointer over the picture reports ITEMRENDERER_ROLL_OVER / _OUT and shows the kind's tip; the
// application build's enlarge button shows the touch tip instead.
// Layout: Church.xml "fragmentComposeTab/itemList" (blessImage, exChangeBtn; nameText and
// needFragmentText by property).
#include "game/module/ExchangeCell.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::church {

class BlessFragmentItem : public ExchangeCell {
    RT_CLASS(BlessFragmentItem, ExchangeCell)
public:
    BlessFragmentItem();

    void setData(const rt::Value& value) override;

    rt::Ref<rt::DisplayObjectContainer> blessImage;
    rt::Ref<rt::DisplayObject> increaseBtn;
    const rt::Ref<vo::church::BlessBasicVO>& vo() const { return _vo; }

private:
    void increaseBtnClickHandler(rt::Event& e);
    void MouseOutHandle(rt::MouseEvent& e);
    void MouseOverHandle(rt::MouseEvent& e);
    void ExChangeBtnClickHandle(rt::MouseEvent& e) override;
    void closeHandler(events::core::CloseEvent& e) override;

    rt::Ref<vo::church::BlessBasicVO> _vo;
};

}  // namespace game::module::church
