/*
 * Gives picture loaders a new bitmap of the wanted size, either one loader directly or those with
 * a box found by walking a display tree.
 */
#include "support/LoadedPictures.h"

#include <stdexcept>

#include "game/components/GameLoader.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/tween/TweenLite.h"

namespace testsupport {

void showPicture(game::components::GameLoader& loader, std::int32_t width, std::int32_t height) {
    // Each side falls back on its own: 50 × 0 on a 40 × 30 box gives 50 × 30.
    if (width <= 0) width = static_cast<std::int32_t>(loader.initWidth());
    if (height <= 0) height = static_cast<std::int32_t>(loader.initHeight());
    if (width <= 0 || height <= 0) throw std::invalid_argument("a picture loader without a box needs a picture size");
    // Stopped first, as a running tween could overwrite the values set below.
    rt::tween::TweenLite::killTweensOf(loader.bitmap);
    loader.bitmap->setBitmapData(rt::make<rt::BitmapData>(width, height));
    loader.bitmap->setWidth(width);
    loader.bitmap->setHeight(height);
    loader.bitmap->setAlpha(1);
    loader.bitmap->setVisible(true);
}

int showPictures(rt::DisplayObject& root) {
    int shown = 0;
    // Loaders without a box are skipped, since showPicture would throw for them; their children
    // are still visited.
    if (auto* loader = dynamic_cast<game::components::GameLoader*>(&root);
        loader && loader->initWidth() > 0 && loader->initHeight() > 0) {
        showPicture(*loader);
        ++shown;
    }
    if (rt::DisplayObjectContainer* c = root.asContainer())
        for (const auto& child : c->children()) shown += showPictures(*child);
    return shown;
}

}  // namespace testsupport
