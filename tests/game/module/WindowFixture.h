#pragma once
// The window and panel bases' tests: the feature fixture (a signed-in user, the feature table's
// states, the stand-in UI manager) with stub skins and the styles the bases read (WindowSkins.h).
// Its stage and game area (`CommonNew::gameStageWidth/Height`) are as large as the screen it lays
// out; a test's layout keeps a panel's controls inside the panel's background, gives its parts
// distinct places and keeps backgrounds below what they frame. A window's tab built alone goes on
// `ui->windowLayer`, below the panels, menus and alerts it opens.
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureFixture.h"
#include "game/module/WindowSkins.h"

class WindowFixture : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        testsupport::defineWindowSkins(*config);
        setText("040132", "Notice");
        setStageSize(1000, 600);
        web();
        using game::module::feature::FeatureName;
        open({FeatureName::FLEET_FORMATION, FeatureName::FLEET_UPGRADE, FeatureName::FLEET_EQUIP}, {});
    }
};
