/*
 * Checks the catalogues of images and fonts: their counts, names, sizes, text forms, equality and
 * hashes. The tests only read the constants of TsImage and TsFont, without a host or shared state,
 * so they can run in any order. A default-built value stands for no entry and must differ from the
 * real ones it is compared with. Expected counts and sizes are literals here, so a change to the
 * catalogue has to be repeated in this file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>

#include "framework/ts_font.h"
#include "framework/ts_image.h"

namespace {

using Tessel::TsFont;
using Tessel::TsImage;

TEST(ImageCatalogue, DefaultImageIsInvalidAndEveryEntryIsValidWithAUniqueName) {
    EXPECT_TRUE(TsImage{}.Invalid());
    EXPECT_EQ(TsImage{}.GetSize(), (TsImage::Size{0, 0}));

    const auto& all = TsImage::All();
    ASSERT_EQ(static_cast<int>(all.size()), TsImage::Length);
    // The game's 294, the daily screens' 4, the board maker's 14, then today's board's 4.
    EXPECT_EQ(TsImage::Length, 294 + 4 + 14 + 4);
    // A set keeps one copy of equal names, so a repeated name leaves it smaller than the catalogue
    // and fails the last check.
    std::set<std::string> names;
    for (const TsImage& image : all) {
        EXPECT_FALSE(image.Invalid()) << image.ToString();
        EXPECT_GT(image.GetSize().x, 0) << image.ToString();
        EXPECT_GT(image.GetSize().y, 0) << image.ToString();
        names.insert(std::string(image.Path()));
    }
    EXPECT_EQ(names.size(), all.size());
}

// Only the initial of the member differs from the sprite's name: Img2_0 is "img2_0". A sprite name
// that already begins with a capital, such as "BallRed", is the same in both.
TEST(ImageCatalogue, MemberNameIsTheSpriteNameWithAnUpperCaseInitial) {
    EXPECT_EQ(TsImage::Img2_0.Path(), "img2_0");
    EXPECT_EQ(TsImage::Img14e.Path(), "img14e");
    EXPECT_EQ(TsImage::BallRed.Path(), "BallRed");
    // The first and last entries pin the order of the table, which is not numeric: Img43_9 ends it
    // although Img67_1 exists.
    EXPECT_EQ(TsImage::All().front(), TsImage::Img1);
    EXPECT_EQ(TsImage::All().back(), TsImage::Img43_9);
}

TEST(ImageCatalogue, TextForm) {
    // The text gives the name, then the width and the height, so this image is 25 wide and 70
    // high.
    EXPECT_EQ(TsImage::Img11_10.ToString(), "TsImage [img11_10, 25, 70]");
    EXPECT_EQ(TsImage::Img1.ToString(), "TsImage [img1, 125, 125]");
    EXPECT_EQ(TsImage{}.ToString(), "TsImage [, 0, 0]");
}

TEST(ImageCatalogue, EqualityAndHashFollowTheName) {
    const TsImage copy = TsImage::Img21_14;
    EXPECT_EQ(copy, TsImage::Img21_14);
    EXPECT_NE(TsImage::Img21_14, TsImage::Img21_14e);
    // Same size, different names.
    EXPECT_NE(TsImage::Img2_0, TsImage::Img2_1);
    EXPECT_EQ(TsImage{}, TsImage{});
    EXPECT_NE(TsImage{}, TsImage::Img1);

    const std::hash<TsImage> hash;
    EXPECT_EQ(hash(TsImage{}), 0u);
    EXPECT_EQ(hash(copy), hash(TsImage::Img21_14));
    // Filling the set uses the hash and equality together. Its size matches the catalogue only if
    // no two entries compare equal.
    std::unordered_set<TsImage> set(TsImage::All().begin(), TsImage::All().end());
    EXPECT_EQ(set.size(), TsImage::All().size());
    EXPECT_TRUE(set.count(TsImage::Img45));
}

struct SizeCase {
    TsImage image;
    int width;
    int height;
};

TEST(ImageCatalogue, SizesMatchTheTable) {
    const SizeCase cases[] = {
        {TsImage::Img1, 125, 125},     {TsImage::Img2_11, 150, 150},   {TsImage::Img5, 1500, 150},
        {TsImage::Img5_8, 150, 150},   {TsImage::Img6e, 145, 45},      {TsImage::Img7, 1080, 600},
        {TsImage::Img8, 1080, 420},    {TsImage::Img10_8, 100, 85},    {TsImage::Img11_9, 55, 70},
        {TsImage::Img11_30, 25, 70},   {TsImage::Img11_41, 35, 50},    {TsImage::Img11_42, 44, 50},
        {TsImage::Img11_51, 28, 50},   {TsImage::Img11_61, 28, 50},    {TsImage::Img11_71, 28, 50},
        {TsImage::Img11_79, 35, 50},   {TsImage::Img11_81, 21, 50},    {TsImage::Img11_89, 26, 50},
        {TsImage::Img13, 1080, 1920},  {TsImage::Img16e, 200, 100},    {TsImage::Img20e, 355, 100},
        {TsImage::Img21_13e, 210, 55}, {TsImage::Img21_14, 170, 50},   {TsImage::Img22e, 800, 100},
        {TsImage::Img24, 900, 600},    {TsImage::Img25_4e, 850, 120},  {TsImage::Img26, 400, 250},
        {TsImage::Img28_6e, 650, 180}, {TsImage::Img36, 100, 100},     {TsImage::Img37, 1080, 1920},
        {TsImage::Img40, 1200, 1300},  {TsImage::Img41e, 355, 100},    {TsImage::Img43_5, 126, 126},
        {TsImage::Img44_1e, 450, 123}, {TsImage::Img45, 900, 1200},    {TsImage::Img55, 255, 545},
        {TsImage::Img56, 510, 545},    {TsImage::Img66, 350, 545},     {TsImage::Img67, 100, 50},
        {TsImage::Img67_1, 50, 50},    {TsImage::BallYellow, 24, 24},  {TsImage::BlueSky, 640, 480},
        {TsImage::Jap2, 210, 55},      {TsImage::Story2e, 1080, 1920},
    };
    // The image's text form is added to a failure, so the row at fault can be told from the others
    // in the loop.
    for (const SizeCase& c : cases) {
        EXPECT_EQ(c.image.GetSize(), (TsImage::Size{c.width, c.height})) << c.image.ToString();
    }
}

TEST(FontCatalogue, NamesEqualityAndTextForm) {
    EXPECT_EQ(TsFont::Length, 3);
    // Font names carry the type as a prefix, unlike image names, which are the bare sprite names.
    EXPECT_EQ(TsFont::DefaultFont.Path(), "TsFontDefaultFont");
    EXPECT_EQ(TsFont::Fnt0.ToString(), "TsFont [TsFontFnt0]");
    EXPECT_EQ(TsFont::Fnt1.Path(), "TsFontFnt1");
    EXPECT_NE(TsFont::Fnt0, TsFont::Fnt1);
    EXPECT_EQ(TsFont{}, TsFont{});
    EXPECT_NE(TsFont{}, TsFont::DefaultFont);
    EXPECT_EQ(std::hash<TsFont>{}(TsFont{}), 0u);
}

}  // namespace
