/*
 * Checks the reference through which sprites are looked up by name. It takes an asset service and
 * an atlas name, opens the atlas at the first lookup and then remembers each answer, found or not,
 * until it is unloaded. The fixture counts opens and lookups, which shows whether an answer came
 * from memory or from the atlas.
 */
#include <gtest/gtest.h>

#include "framework/ts_reference_atlas.h"
#include "tests/support/fixture_atlas.h"

using Tessel::TsReferenceAtlas;

TEST(AtlasReference, EachNameIsAskedOnceFoundOrNot) {
    testing_support::FixtureAssets assets;
    auto reference = TsReferenceAtlas::Load(&assets, "TsAtlas");
    EXPECT_TRUE(reference.IsValid());
    EXPECT_FALSE(reference.Loaded());  // nothing loads before the first lookup

    TsReferenceAtlas::Sprite sprite;
    EXPECT_FALSE(reference.TryGet("nowhere", sprite));
    EXPECT_FALSE(reference.GetSprite("nowhere").has_value());
    EXPECT_EQ(sprite, TsReferenceAtlas::Sprite{});
    ASSERT_TRUE(reference.TryGet("BallYellow", sprite));
    EXPECT_EQ(sprite, (TsReferenceAtlas::Sprite{1, 0, 0, 16, 16}));
    EXPECT_TRUE(reference.TryGet("BallYellow", sprite));

    // TryGet and GetSprite share one memory, so asking through both still reaches the atlas once.
    EXPECT_EQ(assets.atlas->lookups["nowhere"], 1);
    EXPECT_EQ(assets.atlas->lookups["BallYellow"], 1);
    EXPECT_EQ(assets.opens, 1);
}

TEST(AtlasReference, UnloadForgetsTheSpritesAndTheAtlas) {
    testing_support::FixtureAssets assets;
    auto reference = TsReferenceAtlas::Load(&assets, "TsAtlas");
    reference.GetSprite("BallRed");
    reference.GetSprite("nowhere");
    reference.Unload();
    EXPECT_FALSE(reference.Loaded());
    // Being valid does not depend on being loaded: the service and the name survive the unload, so
    // the next lookup opens the atlas a second time.
    EXPECT_TRUE(reference.IsValid());

    EXPECT_TRUE(reference.GetSprite("BallRed").has_value());
    reference.GetSprite("nowhere");
    EXPECT_EQ(assets.opens, 2);
    EXPECT_EQ(assets.atlas->lookups["BallRed"], 2);
    EXPECT_EQ(assets.atlas->lookups["nowhere"], 2);
}

TEST(AtlasReference, WithoutAnAtlasNothingIsFoundOrRemembered) {
    // No asset service: the reference is not set.
    TsReferenceAtlas unset = TsReferenceAtlas::Load(nullptr, "TsAtlas");
    EXPECT_FALSE(unset.IsValid());
    EXPECT_FALSE(unset.GetSprite("BallRed").has_value());

    // A name the assets do not hold: asked again on the next lookup, found nothing each time.
    testing_support::FixtureAssets assets;
    auto other = TsReferenceAtlas::Load(&assets, "OtherAtlas");
    EXPECT_FALSE(other.GetSprite("BallRed").has_value());
    EXPECT_FALSE(other.GetSprite("BallRed").has_value());
    // A failed open is not remembered, unlike a sprite that an opened atlas lacks.
    EXPECT_EQ(assets.opens, 2);
    EXPECT_EQ(assets.atlas->lookups.count("BallRed"), 0u);
}
