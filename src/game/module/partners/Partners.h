#pragma once
// The partners window: the post tab "postTab" and the training tab "trainingTab", in that order
// (the first is the one a plain opening shows). Made on its first opening and kept for the run;
// building it makes the partners' front controller (PartnersController), so the partner
// requests are served from then on. A "close" from either tab (their back buttons) closes the
// window. The guide's points and the training replies' lists go to the tab they belong to.
//
//   auto m = Partners::instance();   // made on first access, kept for the run
//
// Layout: the document Constants::UIC_PARTNERS ("Partners"): npc (name).
#include "game/module/TabWindow.h"
#include "game/module/partners/IPartners.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"

namespace game::module::partners {

class PostTab;
class TrainingTab;

class Partners : public TabWindow, public IPartners, public rt::Singleton<Partners> {
    RT_CLASS(Partners, TabWindow)
public:
    explicit Partners(Token);
    void onCreated(Token);
    static rt::Ref<Partners> instance() { return getInstance(); }
    using TabWindow::click_closeBtn;

    void setPotentialsData(const rt::Ref<utils::HashMap>& potentials) override;
    void setBooksData(const rt::Ref<utils::HashMap>& books) override;
    rt::Ref<rt::Point> getDistributionBtn() override;
    rt::Ref<rt::Point> getTrainBtnPoint() override;
    rt::Ref<rt::Point> getPotentialBtnPoint() override;
    const rt::Ref<utils::HashMap>& potentialsData() const;
    const rt::Ref<utils::HashMap>& booksData() const;

    const rt::Ref<PostTab>& postTab() const { return _post; }
    const rt::Ref<TrainingTab>& trainingTab() const { return _training; }

private:
    void onClose(rt::Event& e);

    rt::Ref<PostTab> _post;
    rt::Ref<TrainingTab> _training;
    rt::Connections _closeListeners;  // the last member: it goes first
};

}  // namespace game::module::partners
