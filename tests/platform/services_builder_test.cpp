/*
 * Checks that the services builder swaps a single part of a complete set and refuses to build a
 * set lacking a required one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/store/file_preferences.h"
#include "platform/services_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

TEST(ServicesBuilder, AChangedPartReplacesOnlyItselfAndAMissingPartIsNamed) {
    testing_support::FakePlatform fake;
    testing_support::TempDir dir;
    platform::FilePreferences store(dir.path(), fake.log);
    const platform::Services services = platform::ServicesBuilder(fake.services).preferences(store).build();
    EXPECT_EQ(&services.preferences, &store);
    EXPECT_EQ(&services.clock, &fake.services.clock);
    EXPECT_EQ(&services.webDownloads, &fake.services.webDownloads);
    // A null assets pointer does not stop build(), unlike missing preferences.
    EXPECT_EQ(services.assets, nullptr);

    try {
        // Clock and log are given, so the exception has to name the preferences.
        platform::ServicesBuilder().clock(fake.clock).log(fake.log).build();
        FAIL() << "a set without its store was built";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "platform::ServicesBuilder: no preferences given");
    }
}
