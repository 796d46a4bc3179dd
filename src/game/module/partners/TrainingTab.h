#pragma once
// The partners window's training tab ("trainingTab"). So far it keeps what the training replies
// hand the window (the potential items and the books) and has no buttons for the guide to point
// at; its views come with the training feature.
#include "game/display/GameSprite.h"

namespace rt {
class Point;
}
namespace game::utils {
class HashMap;
}

namespace game::module::partners {

class TrainingTab : public display::GameSprite {
    RT_CLASS(TrainingTab, display::GameSprite)
public:
    TrainingTab();
    ~TrainingTab() override;

    rt::Ref<rt::Point> getTrainBtnPoint() { return nullptr; }
    rt::Ref<rt::Point> getPotentialBtnPoint() { return nullptr; }
    void setBooksData(const rt::Ref<utils::HashMap>& books) { _books = books; }
    void setPotentialsData(const rt::Ref<utils::HashMap>& potentials) { _potentials = potentials; }
    const rt::Ref<utils::HashMap>& booksData() const { return _books; }
    const rt::Ref<utils::HashMap>& potentialsData() const { return _potentials; }

private:
    rt::Ref<utils::HashMap> _books, _potentials;
};

}  // namespace game::module::partners
