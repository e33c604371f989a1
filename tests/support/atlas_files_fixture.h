#pragma once

#include <filesystem>
#include <memory>

#include "platform/pictures/file_assets.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fixture_atlas.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

/// The fixture atlas written as files with its second page (`atlas_1.png`) gone, and the file
/// assets that read it: one good page and one that cannot be read.
struct AtlasFilesWithoutPage1 {
    TempDir dir;
    FakePlatform platform;
    std::unique_ptr<platform::FileAssets> assets;

    AtlasFilesWithoutPage1() {
        FixtureAtlas().writeFiles(dir.path());
        std::filesystem::remove(dir.path() / "atlas_1.png");
        assets = std::make_unique<platform::FileAssets>(platform.log, dir.path());
    }
};

}  // namespace testing_support
