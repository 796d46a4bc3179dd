/*
 * Keeps two id lists, empty at the start, and answers whether an id is in them by a linear search.
 */
#include "game/model/FeatureModelLocator.h"

#include "rt/Array.h"

namespace game::model {

RT_DEFINE_CLASS(FeatureModelLocator, "game.model.FeatureModelLocator") {
    c.var(u"shows", &FeatureModelLocator::shows).var(u"activations", &FeatureModelLocator::activations);
}

FeatureModelLocator::FeatureModelLocator(Token)
    : shows(rt::make<rt::Array>()), activations(rt::make<rt::Array>()) {}

namespace {
bool holds(const rt::Ref<rt::Array>& list, std::uint32_t id) {
    // The lists are public and can be replaced, so a null one counts as empty.
    if (!list) return false;
    for (const rt::Value& e : list->items())
        if (rt::toUint32(e) == id) return true;
    return false;
}
}  // namespace

bool FeatureModelLocator::isShowFeature(std::uint32_t featureName) const {
    // An id in either list is enough, whereas isMainUIShowInvest looks at shows alone.
    return holds(shows, featureName) || holds(activations, featureName);
}

bool FeatureModelLocator::isMainUIShowInvest() const { return holds(shows, 34); }

}  // namespace game::model
