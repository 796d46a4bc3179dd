#pragma once
// The book study confirmation ("trainingTab/trainStudyPanel", title "1400413"): the book and the
// magic it teaches the partners model's selected officer; confirming sends "partners/superman"
// (PartnersSupermanEvent) for that officer and closes, cancel closes. It opens only while the
// model has a selected officer. One panel for the run ("certainWindow"), centred once.
//
//   TrainStudyPanel::show(book);
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/SinglePanel1.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::partners {

class TrainStudyPanel : public SinglePanel1, public rt::Singleton<TrainStudyPanel> {
    RT_CLASS(TrainStudyPanel, SinglePanel1)
public:
    static void show(const rt::Ref<vo::item::ItemBookVO>& book);

    explicit TrainStudyPanel(Token);
    void onCreated(Token);

    void setValue(const rt::Value& value = rt::null) override;

    rt::Ref<components::Button> okBtn, cancelBtn;
    rt::Ref<display::GameTextField> titleText;
    const rt::Ref<item::ItemList>& itemList() const { return _itemList; }

protected:
    void startup() override;
    void reset() override;

private:
    void okHandler(rt::MouseEvent& e);
    void cancelHandler(rt::MouseEvent& e);

    rt::Ref<item::ItemList> _itemList;
    rt::Connections _shownListeners;  // from startup to reset; the last member: it goes first
};

}  // namespace game::module::partners
