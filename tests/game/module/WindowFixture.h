#pragma once
// The window and panel bases' tests: the feature fixture (a signed-in user, the feature table's
// states, the stand-in UI manager) with stub skins and the styles the bases read (WindowSkins.h).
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
