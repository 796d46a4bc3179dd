#pragma once
// The partners window: so far the module its opener loads and shows on a tab, keeping what it is
// handed (the training replies' potential items and books); its tabs and views come with its
// feature.
//
//   auto m = Partners::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/partners/IPartners.h"
#include "rt/Singleton.h"

namespace game::module::partners {

class Partners : public SingleWindow, public IPartners, public rt::Singleton<Partners> {
    RT_CLASS(Partners, SingleWindow)
public:
    explicit Partners(Token);
    ~Partners() override;
    static rt::Ref<Partners> instance() { return getInstance(); }

    void setPotentialsData(const rt::Ref<utils::HashMap>& potentials) override { _potentials = potentials; }
    void setBooksData(const rt::Ref<utils::HashMap>& books) override { _books = books; }
    const rt::Ref<utils::HashMap>& potentialsData() const { return _potentials; }
    const rt::Ref<utils::HashMap>& booksData() const { return _books; }

private:
    rt::Ref<utils::HashMap> _potentials;
    rt::Ref<utils::HashMap> _books;
};

}  // namespace game::module::partners
