#pragma once
// The resource downloader: fetches a list of download entries (url, size, type) from the
// content server into the storage folder and posts "updateCdnOver" on "AppMain" once every
// file of the list is stored.
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class Array;
class Stage;
}  // namespace rt

namespace game::app {

class AppLoaderPanelManager : public rt::Object, public rt::Singleton<AppLoaderPanelManager> {
    RT_CLASS(AppLoaderPanelManager, rt::Object)
public:
    explicit AppLoaderPanelManager(Token);

    // Takes over the entries of `list` (it is left empty).
    void loaderFileWithArray(const rt::Ref<rt::Array>& list, const rt::Ref<rt::Stage>& stage);
};

}  // namespace game::app
