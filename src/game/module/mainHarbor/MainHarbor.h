#pragma once
// The home harbour scene: the harbour view opened on a category. So far the scene module the
// UI manager switches to (UIManager::showMainHarbor), showing "mainHarbor.MainHarborView" of
// MainHarborView.swf as its placeholder, with the category and the name display it was given;
// the harbour's buildings and categories come with the harbour feature.
//
//   auto harbour = MainHarbor::instance();   // made on first access, kept for the run
#include "game/module/Module.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "rt/Singleton.h"

namespace game::module::mainHarbor {

class MainHarbor : public Module, public IMainHarbor, public rt::Singleton<MainHarbor> {
    RT_CLASS(MainHarbor, Module)
public:
    static constexpr const char16_t* PLACEHOLDER = u"mainHarbor.MainHarborView";

    explicit MainHarbor(Token);
    ~MainHarbor() override;
    static rt::Ref<MainHarbor> instance() { return getInstance(); }

    rt::Ref<rt::DisplayObject> display() const override;
    void setBossImgVisible(bool value) override { _bossImgVisible = value; }
    bool bossImgVisible() const { return _bossImgVisible; }
    void setBossImgDisappear() override { _bossImgVisible = false; }
    rt::String category() const override { return _category; }
    void isShowName(bool value) override { _isShowName = value; }
    bool isShowName() const { return _isShowName; }
    void initCategory(const rt::String& value) override { _category = value; }

private:
    rt::String _category = u"";
    bool _isShowName = false;
    bool _bossImgVisible = true;
};

}  // namespace game::module::mainHarbor
