#pragma once

#include "backends/deployment.h"
#include "content/scenes/boot.h"
#include "support/engine_test.h"

namespace umber {

/// An engine with the services of the boot scene: profile, catalogue, sound and ads.
class ServicesTest : public EngineTest {
protected:
    ~ServicesTest() override { deployment() = {}; }

    /// Call it once the test has arranged the settings and the saves.
    void startServices() {
        scenes::define({.name = "Services", .build = content::addServices});
        scenes::load("Services");
        runFrames();
    }
};

}  // namespace umber
