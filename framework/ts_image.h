/*
 * Gives each picture of the game a small key made of a name and a size, and defines the whole
 * catalogue of keys as compile-time constants. The constructor that takes a name is private, so
 * outside code can only copy an entry or start from the default value. An entry takes part in four
 * places that must agree: its declaration in the class, its definition after the class, the count
 * in Length and the list behind All(). Equality looks at name and size and the hash at the name,
 * which lets a key serve in unordered containers. The names are string literals, so a key owns no
 * memory and is cheap to pass by value.
 */
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Tessel {

/// The key of one picture of the game: its sprite name in the atlas and its size in canvas units.
/// Only the catalogue makes valid images; the default value is the invalid image.
class TsImage {
  public:
    /// The number of catalogue entries.
    static constexpr int Length = 316;

    // A size starts at 0 by 0, and the invalid image keeps that. Code that divides by a side must
    // therefore rule out the invalid image first.
    struct Size {
        int x = 0;
        int y = 0;
        // Compares side by side in order, so 100 by 85 and 85 by 100 differ. The equality of
        // images uses this for its size part.
        friend bool operator==(Size, Size) = default;
    };

    // The catalogue. Each entry is the sprite name with its first letter in upper case; the sizes are
    // the pixel sizes of the pictures, so the art generator and the renderer read them from here.
    static const TsImage Img1, Img2_0, Img2_1, Img2_2, Img2_3, Img2_4, Img2_5, Img2_6, Img2_7, Img2_8, Img2_9,
        Img2_10, Img2_11, Img3_0, Img3_1, Img3_2, Img3_3, Img3_4, Img3_5, Img3_6, Img3_7, Img3_8, Img4_0,
        Img4_1, Img4_2, Img4_3, Img4_4, Img4_5, Img4_6, Img4_7, Img4_8, Img5, Img5_0, Img5_1, Img5_2, Img5_3,
        Img5_4, Img5_5, Img5_6, Img5_7, Img5_8, Img6, Img6e, Img7, Img8, Img9, Img10_0, Img10_1, Img10_2,
        Img10_3, Img10_4, Img10_5, Img10_6, Img10_7, Img10_8, Img11_0, Img11_1, Img11_2, Img11_3, Img11_4,
        Img11_5, Img11_6, Img11_7, Img11_8, Img11_9, Img11_10, Img11_20, Img11_21, Img11_22, Img11_23,
        Img11_24, Img11_25, Img11_26, Img11_27, Img11_28, Img11_29, Img11_30, Img11_40, Img11_41, Img11_42,
        Img11_43, Img11_44, Img11_45, Img11_46, Img11_47, Img11_48, Img11_49, Img11_50, Img11_51, Img11_52,
        Img11_53, Img11_54, Img11_55, Img11_56, Img11_57, Img11_58, Img11_59, Img11_60, Img11_61, Img11_62,
        Img11_63, Img11_64, Img11_65, Img11_66, Img11_67, Img11_68, Img11_69, Img11_70, Img11_71, Img11_72,
        Img11_73, Img11_74, Img11_75, Img11_76, Img11_77, Img11_78, Img11_79, Img11_80, Img11_81, Img11_82,
        Img11_83, Img11_84, Img11_85, Img11_86, Img11_87, Img11_88, Img11_89, Img12_0, Img12_1, Img12_2,
        Img12_3, Img12_4, Img12_5, Img12_6, Img12_7, Img12_8, Img12_9, Img12_10, Img12_11, Img13, Img14,
        Img14e, Img15, Img15e, Img16, Img16e, Img17, Img17e, Img18, Img18e, Img19, Img19e, Img20, Img20e,
        Img21_0, Img21_0e, Img21_1, Img21_1e, Img21_2, Img21_2e, Img21_3, Img21_3e, Img21_4, Img21_4e,
        Img21_5, Img21_5e, Img21_6, Img21_6e, Img21_7, Img21_7e, Img21_8, Img21_8e, Img21_9, Img21_9e,
        Img21_10, Img21_10e, Img21_11, Img21_11e, Img21_12, Img21_12e, Img21_13, Img21_13e, Img21_14,
        Img21_14e, Img22, Img22e, Img23, Img24, Img25_0, Img25_0e, Img25_1, Img25_1e, Img25_2, Img25_2e,
        Img25_3, Img25_3e, Img25_4, Img25_4e, Img26, Img26e, Img27_0, Img27_0e, Img27_1, Img27_1e, Img27_2,
        Img27_2e, Img27_3, Img27_3e, Img27_4, Img27_4e, Img27_5, Img27_5e, Img27_6, Img27_6e, Img28_0,
        Img28_0e, Img28_1, Img28_1e, Img28_2, Img28_2e, Img28_3, Img28_3e, Img28_4, Img28_4e, Img28_5,
        Img28_5e, Img28_6, Img28_6e, Img29, Img30, Img31, Img32, Img33, Img34, Img35, Img36, Img37, Img38,
        Img39, Img40, Img41, Img41e, Img42_0, Img42_1, Img42_2, Img42_3, Img42_4, Img42_5, Img42_6, Img42_7,
        Img43_0, Img43_1, Img43_2, Img43_3, Img43_4, Img43_5, Img43_6, Img43_7, Img44_0, Img44_0e, Img44_1,
        Img44_1e, Img45, Img46, Img47, Img48, Img49, Img50, Img51, Img52, Img53, Img54, Img55, Img56, Img57,
        Img58, Img59, Img60, Img61, Img62, Img63, Img64, Img65, Img66, Img67, Img67_0, Img67_1, BallRed,
        BallYellow, BlueSky, Eng, Eng2, Jap, Jap2, Story1, Story1e, Story2, Story2e,
        // The board maker's pictures: its word buttons and the headings of the maker and a link's stage.
        Img80_0, Img80_0e, Img80_1, Img80_1e, Img80_2, Img80_2e, Img80_3, Img80_3e, Img80_4, Img80_4e,
        Img80_5, Img80_5e, Img80_6, Img80_6e,
        // Today's board: sending a game of the day and the board itself, each also pressed.
        Img42_8, Img42_9, Img43_8, Img43_9;

    // Leaves the name view without data and the size at 0 by 0. It is the one value that outside
    // code can make without naming a catalogue entry, so it can fill a field or an array slot that
    // has no picture yet.
    constexpr TsImage() = default;

    // For a catalogue entry the view points into a string literal, so it stays valid after the
    // image itself is gone. For the invalid image data() is null, so check Invalid() before
    // passing data() on as a C string.
    constexpr std::string_view Path() const { return m_Path; }
    // A copy, with the width in x and the height in y: Img6 gives x = 145 and y = 45.
    constexpr Size GetSize() const { return m_Size; }
    // Goes by the name alone and ignores the size. No catalogue entry has an empty name, so this
    // is true just for the default value and its copies.
    constexpr bool Invalid() const { return m_Path.empty(); }
    // Builds a new string on each call, whereas Path() only hands out a view, so Path() is the
    // cheaper one for lookups.
    std::string ToString() const;

    /// Every catalogue entry, in catalogue order.
    static const std::array<TsImage, Length>& All();

    // Names are compared by their characters and not by the address of the literal, so the outcome
    // does not depend on which source file a key came from. Upper and lower case count as
    // different.
    friend constexpr bool operator==(const TsImage& a, const TsImage& b) {
        // A missing name shows as a null data pointer, which is what the default constructor
        // leaves. The hash makes the same test, and the two must go on agreeing, or equal keys
        // could hash differently.
        const bool aMissing = a.m_Path.data() == nullptr;
        const bool bMissing = b.m_Path.data() == nullptr;
        // Reached when at least one name is missing, so no characters need comparing. Two default
        // images give true, because both flags are true and both sizes are 0 by 0. A default image
        // against Img1 gives false at the flags already.
        if (aMissing || bMissing) return aMissing == bMissing && a.m_Size == b.m_Size;
        // Both names are present here. The size is a second condition: two keys of one name, one
        // 150 by 150 and the other 126 by 126, would be unequal although they hash alike, which an
        // unordered container allows.
        return a.m_Path == b.m_Path && a.m_Size == b.m_Size;
    }

  private:
    // The characters are not copied, so whatever the view points at must outlive each image made
    // from it; the literals passed below last for the whole run. Width comes before height, and
    // since both are int the compiler does not notice a swap.
    constexpr TsImage(std::string_view path, int width, int height) : m_Path(path), m_Size{width, height} {}

    // Not owned. Null data, as the default constructor leaves it, is the mark of the invalid
    // image.
    std::string_view m_Path;
    // In canvas units, and still 0 by 0 unless the private constructor sets it.
    Size m_Size;
};

// The definitions stand after the class because a constexpr object needs a complete type, and
// TsImage is not complete inside its own body. inline lets many source files include them without
// clashing definitions. They are compile-time constants, so their order here has no effect at run
// time.
inline constexpr TsImage TsImage::Img1{"img1", 125, 125};
// The suffix counts from 0, so this group has twelve entries, up to Img2_11, and they fill the
// indexes 1 to 12 of All().
inline constexpr TsImage TsImage::Img2_0{"img2_0", 150, 150};
inline constexpr TsImage TsImage::Img2_1{"img2_1", 150, 150};
inline constexpr TsImage TsImage::Img2_2{"img2_2", 150, 150};
inline constexpr TsImage TsImage::Img2_3{"img2_3", 150, 150};
inline constexpr TsImage TsImage::Img2_4{"img2_4", 150, 150};
inline constexpr TsImage TsImage::Img2_5{"img2_5", 150, 150};
inline constexpr TsImage TsImage::Img2_6{"img2_6", 150, 150};
inline constexpr TsImage TsImage::Img2_7{"img2_7", 150, 150};
inline constexpr TsImage TsImage::Img2_8{"img2_8", 150, 150};
inline constexpr TsImage TsImage::Img2_9{"img2_9", 150, 150};
inline constexpr TsImage TsImage::Img2_10{"img2_10", 150, 150};
inline constexpr TsImage TsImage::Img2_11{"img2_11", 150, 150};
inline constexpr TsImage TsImage::Img3_0{"img3_0", 150, 150};
inline constexpr TsImage TsImage::Img3_1{"img3_1", 150, 150};
inline constexpr TsImage TsImage::Img3_2{"img3_2", 150, 150};
inline constexpr TsImage TsImage::Img3_3{"img3_3", 150, 150};
inline constexpr TsImage TsImage::Img3_4{"img3_4", 150, 150};
inline constexpr TsImage TsImage::Img3_5{"img3_5", 150, 150};
inline constexpr TsImage TsImage::Img3_6{"img3_6", 150, 150};
inline constexpr TsImage TsImage::Img3_7{"img3_7", 150, 150};
inline constexpr TsImage TsImage::Img3_8{"img3_8", 150, 150};
inline constexpr TsImage TsImage::Img4_0{"img4_0", 150, 150};
inline constexpr TsImage TsImage::Img4_1{"img4_1", 150, 150};
inline constexpr TsImage TsImage::Img4_2{"img4_2", 150, 150};
inline constexpr TsImage TsImage::Img4_3{"img4_3", 150, 150};
inline constexpr TsImage TsImage::Img4_4{"img4_4", 150, 150};
inline constexpr TsImage TsImage::Img4_5{"img4_5", 150, 150};
inline constexpr TsImage TsImage::Img4_6{"img4_6", 150, 150};
inline constexpr TsImage TsImage::Img4_7{"img4_7", 150, 150};
inline constexpr TsImage TsImage::Img4_8{"img4_8", 150, 150};
// Ten times as wide as the 150 by 150 entries that follow, so a shared number in the name does not
// promise a shared size. In All() it stands at index 31, directly before Img5_0.
inline constexpr TsImage TsImage::Img5{"img5", 1500, 150};
inline constexpr TsImage TsImage::Img5_0{"img5_0", 150, 150};
inline constexpr TsImage TsImage::Img5_1{"img5_1", 150, 150};
inline constexpr TsImage TsImage::Img5_2{"img5_2", 150, 150};
inline constexpr TsImage TsImage::Img5_3{"img5_3", 150, 150};
inline constexpr TsImage TsImage::Img5_4{"img5_4", 150, 150};
inline constexpr TsImage TsImage::Img5_5{"img5_5", 150, 150};
inline constexpr TsImage TsImage::Img5_6{"img5_6", 150, 150};
inline constexpr TsImage TsImage::Img5_7{"img5_7", 150, 150};
inline constexpr TsImage TsImage::Img5_8{"img5_8", 150, 150};
// An entry with a final e has the same size as its partner without it, here and in each later
// pair. Code that swaps one for the other then keeps its layout, so a size changed on one of the
// two lines has to change on the other as well.
inline constexpr TsImage TsImage::Img6{"img6", 145, 45};
inline constexpr TsImage TsImage::Img6e{"img6e", 145, 45};
inline constexpr TsImage TsImage::Img7{"img7", 1080, 600};
inline constexpr TsImage TsImage::Img8{"img8", 1080, 420};
inline constexpr TsImage TsImage::Img9{"img9", 150, 150};
// These nine are wider than high, so after a quarter turn one covers 85 by 100 and no longer 100
// by 85.
inline constexpr TsImage TsImage::Img10_0{"img10_0", 100, 85};
inline constexpr TsImage TsImage::Img10_1{"img10_1", 100, 85};
inline constexpr TsImage TsImage::Img10_2{"img10_2", 100, 85};
inline constexpr TsImage TsImage::Img10_3{"img10_3", 100, 85};
inline constexpr TsImage TsImage::Img10_4{"img10_4", 100, 85};
inline constexpr TsImage TsImage::Img10_5{"img10_5", 100, 85};
inline constexpr TsImage TsImage::Img10_6{"img10_6", 100, 85};
inline constexpr TsImage TsImage::Img10_7{"img10_7", 100, 85};
inline constexpr TsImage TsImage::Img10_8{"img10_8", 100, 85};
// Entries 0 to 9 share the width 55, so a row of them set edge to edge is a plain multiple: three
// take 165.
inline constexpr TsImage TsImage::Img11_0{"img11_0", 55, 70};
inline constexpr TsImage TsImage::Img11_1{"img11_1", 55, 70};
inline constexpr TsImage TsImage::Img11_2{"img11_2", 55, 70};
inline constexpr TsImage TsImage::Img11_3{"img11_3", 55, 70};
inline constexpr TsImage TsImage::Img11_4{"img11_4", 55, 70};
inline constexpr TsImage TsImage::Img11_5{"img11_5", 55, 70};
inline constexpr TsImage TsImage::Img11_6{"img11_6", 55, 70};
inline constexpr TsImage TsImage::Img11_7{"img11_7", 55, 70};
inline constexpr TsImage TsImage::Img11_8{"img11_8", 55, 70};
inline constexpr TsImage TsImage::Img11_9{"img11_9", 55, 70};
// Only 25 wide, where the ten before it are 55. A row that mixes it in has to add up single
// widths: two of the others and this one take 55 + 55 + 25 = 135, not 165.
inline constexpr TsImage TsImage::Img11_10{"img11_10", 25, 70};
// The suffix jumps from 10 to 20, so it is no distance within All(): Img11_0 is at index 55 and
// Img11_10 at 65, but Img11_20 follows at 66. The sizes up to Img11_30 repeat those of Img11_0 to
// Img11_10, entry for entry.
inline constexpr TsImage TsImage::Img11_20{"img11_20", 55, 70};
inline constexpr TsImage TsImage::Img11_21{"img11_21", 55, 70};
inline constexpr TsImage TsImage::Img11_22{"img11_22", 55, 70};
inline constexpr TsImage TsImage::Img11_23{"img11_23", 55, 70};
inline constexpr TsImage TsImage::Img11_24{"img11_24", 55, 70};
inline constexpr TsImage TsImage::Img11_25{"img11_25", 55, 70};
inline constexpr TsImage TsImage::Img11_26{"img11_26", 55, 70};
inline constexpr TsImage TsImage::Img11_27{"img11_27", 55, 70};
inline constexpr TsImage TsImage::Img11_28{"img11_28", 55, 70};
inline constexpr TsImage TsImage::Img11_29{"img11_29", 55, 70};
inline constexpr TsImage TsImage::Img11_30{"img11_30", 25, 70};
// The suffix jumps again, from 30 to 40, and the height falls from 70 to 50 for this and the
// remaining Img11 entries.
inline constexpr TsImage TsImage::Img11_40{"img11_40", 44, 50};
// In this group the entry whose suffix ends in 1 is narrower, 35 against 44, and the four groups
// of ten after it follow the same pattern. Img11_40 and Img11_41 edge to edge take 79, not 88, so
// read each width from GetSize().
inline constexpr TsImage TsImage::Img11_41{"img11_41", 35, 50};
inline constexpr TsImage TsImage::Img11_42{"img11_42", 44, 50};
inline constexpr TsImage TsImage::Img11_43{"img11_43", 44, 50};
inline constexpr TsImage TsImage::Img11_44{"img11_44", 44, 50};
inline constexpr TsImage TsImage::Img11_45{"img11_45", 44, 50};
inline constexpr TsImage TsImage::Img11_46{"img11_46", 44, 50};
inline constexpr TsImage TsImage::Img11_47{"img11_47", 44, 50};
inline constexpr TsImage TsImage::Img11_48{"img11_48", 44, 50};
inline constexpr TsImage TsImage::Img11_49{"img11_49", 44, 50};
// The groups that start at 50, 60 and 70 have the same ten sizes, so swapping an entry for the one
// 10 or 20 further on shifts nothing. They also lie 10 apart in All(), at the indexes 87, 97 and
// 107.
inline constexpr TsImage TsImage::Img11_50{"img11_50", 35, 50};
inline constexpr TsImage TsImage::Img11_51{"img11_51", 28, 50};
inline constexpr TsImage TsImage::Img11_52{"img11_52", 35, 50};
inline constexpr TsImage TsImage::Img11_53{"img11_53", 35, 50};
inline constexpr TsImage TsImage::Img11_54{"img11_54", 35, 50};
inline constexpr TsImage TsImage::Img11_55{"img11_55", 35, 50};
inline constexpr TsImage TsImage::Img11_56{"img11_56", 35, 50};
inline constexpr TsImage TsImage::Img11_57{"img11_57", 35, 50};
inline constexpr TsImage TsImage::Img11_58{"img11_58", 35, 50};
inline constexpr TsImage TsImage::Img11_59{"img11_59", 35, 50};
inline constexpr TsImage TsImage::Img11_60{"img11_60", 35, 50};
inline constexpr TsImage TsImage::Img11_61{"img11_61", 28, 50};
inline constexpr TsImage TsImage::Img11_62{"img11_62", 35, 50};
inline constexpr TsImage TsImage::Img11_63{"img11_63", 35, 50};
inline constexpr TsImage TsImage::Img11_64{"img11_64", 35, 50};
inline constexpr TsImage TsImage::Img11_65{"img11_65", 35, 50};
inline constexpr TsImage TsImage::Img11_66{"img11_66", 35, 50};
inline constexpr TsImage TsImage::Img11_67{"img11_67", 35, 50};
inline constexpr TsImage TsImage::Img11_68{"img11_68", 35, 50};
inline constexpr TsImage TsImage::Img11_69{"img11_69", 35, 50};
inline constexpr TsImage TsImage::Img11_70{"img11_70", 35, 50};
inline constexpr TsImage TsImage::Img11_71{"img11_71", 28, 50};
inline constexpr TsImage TsImage::Img11_72{"img11_72", 35, 50};
inline constexpr TsImage TsImage::Img11_73{"img11_73", 35, 50};
inline constexpr TsImage TsImage::Img11_74{"img11_74", 35, 50};
inline constexpr TsImage TsImage::Img11_75{"img11_75", 35, 50};
inline constexpr TsImage TsImage::Img11_76{"img11_76", 35, 50};
inline constexpr TsImage TsImage::Img11_77{"img11_77", 35, 50};
inline constexpr TsImage TsImage::Img11_78{"img11_78", 35, 50};
inline constexpr TsImage TsImage::Img11_79{"img11_79", 35, 50};
// Only the width shrinks here, to 26 and to 21 for Img11_81. The height stays 50, so these can
// share a line with Img11_40 to Img11_79 without a vertical offset.
inline constexpr TsImage TsImage::Img11_80{"img11_80", 26, 50};
inline constexpr TsImage TsImage::Img11_81{"img11_81", 21, 50};
inline constexpr TsImage TsImage::Img11_82{"img11_82", 26, 50};
inline constexpr TsImage TsImage::Img11_83{"img11_83", 26, 50};
inline constexpr TsImage TsImage::Img11_84{"img11_84", 26, 50};
inline constexpr TsImage TsImage::Img11_85{"img11_85", 26, 50};
inline constexpr TsImage TsImage::Img11_86{"img11_86", 26, 50};
inline constexpr TsImage TsImage::Img11_87{"img11_87", 26, 50};
inline constexpr TsImage TsImage::Img11_88{"img11_88", 26, 50};
inline constexpr TsImage TsImage::Img11_89{"img11_89", 26, 50};
inline constexpr TsImage TsImage::Img12_0{"img12_0", 150, 150};
inline constexpr TsImage TsImage::Img12_1{"img12_1", 150, 150};
inline constexpr TsImage TsImage::Img12_2{"img12_2", 150, 150};
inline constexpr TsImage TsImage::Img12_3{"img12_3", 150, 150};
inline constexpr TsImage TsImage::Img12_4{"img12_4", 150, 150};
inline constexpr TsImage TsImage::Img12_5{"img12_5", 150, 150};
inline constexpr TsImage TsImage::Img12_6{"img12_6", 150, 150};
inline constexpr TsImage TsImage::Img12_7{"img12_7", 150, 150};
inline constexpr TsImage TsImage::Img12_8{"img12_8", 150, 150};
inline constexpr TsImage TsImage::Img12_9{"img12_9", 150, 150};
inline constexpr TsImage TsImage::Img12_10{"img12_10", 150, 150};
inline constexpr TsImage TsImage::Img12_11{"img12_11", 150, 150};
// The same size as Img23, Img37 and the Story entries, so one of these exactly covers another
// drawn at the same place.
inline constexpr TsImage TsImage::Img13{"img13", 1080, 1920};
inline constexpr TsImage TsImage::Img14{"img14", 200, 100};
inline constexpr TsImage TsImage::Img14e{"img14e", 200, 100};
inline constexpr TsImage TsImage::Img15{"img15", 200, 100};
inline constexpr TsImage TsImage::Img15e{"img15e", 200, 100};
inline constexpr TsImage TsImage::Img16{"img16", 200, 100};
inline constexpr TsImage TsImage::Img16e{"img16e", 200, 100};
// As high as Img14 to Img16 but 355 wide where they are 200. Img18 to Img20 and Img41 share this
// size.
inline constexpr TsImage TsImage::Img17{"img17", 355, 100};
inline constexpr TsImage TsImage::Img17e{"img17e", 355, 100};
inline constexpr TsImage TsImage::Img18{"img18", 355, 100};
inline constexpr TsImage TsImage::Img18e{"img18e", 355, 100};
inline constexpr TsImage TsImage::Img19{"img19", 355, 100};
inline constexpr TsImage TsImage::Img19e{"img19e", 355, 100};
inline constexpr TsImage TsImage::Img20{"img20", 355, 100};
inline constexpr TsImage TsImage::Img20e{"img20e", 355, 100};
// Each entry alternates with its partner ending in e, so a number takes two places in All():
// Img21_n is at index 154 + 2n and its partner one further. Img21_14, for example, is at 154 + 28
// = 182.
inline constexpr TsImage TsImage::Img21_0{"img21_0", 210, 55};
inline constexpr TsImage TsImage::Img21_0e{"img21_0e", 210, 55};
inline constexpr TsImage TsImage::Img21_1{"img21_1", 210, 55};
inline constexpr TsImage TsImage::Img21_1e{"img21_1e", 210, 55};
inline constexpr TsImage TsImage::Img21_2{"img21_2", 210, 55};
inline constexpr TsImage TsImage::Img21_2e{"img21_2e", 210, 55};
inline constexpr TsImage TsImage::Img21_3{"img21_3", 210, 55};
inline constexpr TsImage TsImage::Img21_3e{"img21_3e", 210, 55};
inline constexpr TsImage TsImage::Img21_4{"img21_4", 210, 55};
inline constexpr TsImage TsImage::Img21_4e{"img21_4e", 210, 55};
inline constexpr TsImage TsImage::Img21_5{"img21_5", 210, 55};
inline constexpr TsImage TsImage::Img21_5e{"img21_5e", 210, 55};
inline constexpr TsImage TsImage::Img21_6{"img21_6", 210, 55};
inline constexpr TsImage TsImage::Img21_6e{"img21_6e", 210, 55};
inline constexpr TsImage TsImage::Img21_7{"img21_7", 210, 55};
inline constexpr TsImage TsImage::Img21_7e{"img21_7e", 210, 55};
inline constexpr TsImage TsImage::Img21_8{"img21_8", 210, 55};
inline constexpr TsImage TsImage::Img21_8e{"img21_8e", 210, 55};
inline constexpr TsImage TsImage::Img21_9{"img21_9", 210, 55};
inline constexpr TsImage TsImage::Img21_9e{"img21_9e", 210, 55};
inline constexpr TsImage TsImage::Img21_10{"img21_10", 210, 55};
inline constexpr TsImage TsImage::Img21_10e{"img21_10e", 210, 55};
inline constexpr TsImage TsImage::Img21_11{"img21_11", 210, 55};
inline constexpr TsImage TsImage::Img21_11e{"img21_11e", 210, 55};
inline constexpr TsImage TsImage::Img21_12{"img21_12", 210, 55};
inline constexpr TsImage TsImage::Img21_12e{"img21_12e", 210, 55};
inline constexpr TsImage TsImage::Img21_13{"img21_13", 210, 55};
inline constexpr TsImage TsImage::Img21_13e{"img21_13e", 210, 55};
// The last pair is smaller than the other fourteen, 170 by 50 against 210 by 55. Centred on the
// same point, its left edge lies (210 - 170) / 2 = 20 units further right.
inline constexpr TsImage TsImage::Img21_14{"img21_14", 170, 50};
inline constexpr TsImage TsImage::Img21_14e{"img21_14e", 170, 50};
inline constexpr TsImage TsImage::Img22{"img22", 800, 100};
inline constexpr TsImage TsImage::Img22e{"img22e", 800, 100};
inline constexpr TsImage TsImage::Img23{"img23", 1080, 1920};
inline constexpr TsImage TsImage::Img24{"img24", 900, 600};
inline constexpr TsImage TsImage::Img25_0{"img25_0", 850, 120};
inline constexpr TsImage TsImage::Img25_0e{"img25_0e", 850, 120};
inline constexpr TsImage TsImage::Img25_1{"img25_1", 850, 120};
inline constexpr TsImage TsImage::Img25_1e{"img25_1e", 850, 120};
inline constexpr TsImage TsImage::Img25_2{"img25_2", 850, 120};
inline constexpr TsImage TsImage::Img25_2e{"img25_2e", 850, 120};
inline constexpr TsImage TsImage::Img25_3{"img25_3", 850, 120};
inline constexpr TsImage TsImage::Img25_3e{"img25_3e", 850, 120};
inline constexpr TsImage TsImage::Img25_4{"img25_4", 850, 120};
inline constexpr TsImage TsImage::Img25_4e{"img25_4e", 850, 120};
inline constexpr TsImage TsImage::Img26{"img26", 400, 250};
inline constexpr TsImage TsImage::Img26e{"img26e", 400, 250};
// Img27 and Img28 both have seven pairs of 650 by 180. That puts Img28_n 14 places after Img27_n
// in All(): index 200 for Img27_0 and 214 for Img28_0.
inline constexpr TsImage TsImage::Img27_0{"img27_0", 650, 180};
inline constexpr TsImage TsImage::Img27_0e{"img27_0e", 650, 180};
inline constexpr TsImage TsImage::Img27_1{"img27_1", 650, 180};
inline constexpr TsImage TsImage::Img27_1e{"img27_1e", 650, 180};
inline constexpr TsImage TsImage::Img27_2{"img27_2", 650, 180};
inline constexpr TsImage TsImage::Img27_2e{"img27_2e", 650, 180};
inline constexpr TsImage TsImage::Img27_3{"img27_3", 650, 180};
inline constexpr TsImage TsImage::Img27_3e{"img27_3e", 650, 180};
inline constexpr TsImage TsImage::Img27_4{"img27_4", 650, 180};
inline constexpr TsImage TsImage::Img27_4e{"img27_4e", 650, 180};
inline constexpr TsImage TsImage::Img27_5{"img27_5", 650, 180};
inline constexpr TsImage TsImage::Img27_5e{"img27_5e", 650, 180};
inline constexpr TsImage TsImage::Img27_6{"img27_6", 650, 180};
inline constexpr TsImage TsImage::Img27_6e{"img27_6e", 650, 180};
inline constexpr TsImage TsImage::Img28_0{"img28_0", 650, 180};
inline constexpr TsImage TsImage::Img28_0e{"img28_0e", 650, 180};
inline constexpr TsImage TsImage::Img28_1{"img28_1", 650, 180};
inline constexpr TsImage TsImage::Img28_1e{"img28_1e", 650, 180};
inline constexpr TsImage TsImage::Img28_2{"img28_2", 650, 180};
inline constexpr TsImage TsImage::Img28_2e{"img28_2e", 650, 180};
inline constexpr TsImage TsImage::Img28_3{"img28_3", 650, 180};
inline constexpr TsImage TsImage::Img28_3e{"img28_3e", 650, 180};
inline constexpr TsImage TsImage::Img28_4{"img28_4", 650, 180};
inline constexpr TsImage TsImage::Img28_4e{"img28_4e", 650, 180};
inline constexpr TsImage TsImage::Img28_5{"img28_5", 650, 180};
inline constexpr TsImage TsImage::Img28_5e{"img28_5e", 650, 180};
inline constexpr TsImage TsImage::Img28_6{"img28_6", 650, 180};
inline constexpr TsImage TsImage::Img28_6e{"img28_6e", 650, 180};
// Eight entries up to Img36 share this size, although each has a number of its own and not a
// suffix.
inline constexpr TsImage TsImage::Img29{"img29", 100, 100};
inline constexpr TsImage TsImage::Img30{"img30", 100, 100};
inline constexpr TsImage TsImage::Img31{"img31", 100, 100};
inline constexpr TsImage TsImage::Img32{"img32", 100, 100};
inline constexpr TsImage TsImage::Img33{"img33", 100, 100};
inline constexpr TsImage TsImage::Img34{"img34", 100, 100};
inline constexpr TsImage TsImage::Img35{"img35", 100, 100};
inline constexpr TsImage TsImage::Img36{"img36", 100, 100};
inline constexpr TsImage TsImage::Img37{"img37", 1080, 1920};
// Wider than the 1080 of Img13: centred on a picture of that width, it reaches (1200 - 1080) / 2 =
// 60 units past each side.
inline constexpr TsImage TsImage::Img38{"img38", 1200, 1300};
inline constexpr TsImage TsImage::Img39{"img39", 1200, 1300};
inline constexpr TsImage TsImage::Img40{"img40", 1200, 1300};
inline constexpr TsImage TsImage::Img41{"img41", 355, 100};
inline constexpr TsImage TsImage::Img41e{"img41e", 355, 100};
// Img42_n and Img43_n have the same size for each n, so either can take the other's place. Their
// distance in All() is not constant: 8 places for n from 0 to 7, but 2 places for 8 and 9, which
// are listed at the end. Name both entries instead of computing one index from the other.
inline constexpr TsImage TsImage::Img42_0{"img42_0", 126, 126};
inline constexpr TsImage TsImage::Img42_1{"img42_1", 126, 126};
inline constexpr TsImage TsImage::Img42_2{"img42_2", 126, 126};
inline constexpr TsImage TsImage::Img42_3{"img42_3", 126, 126};
inline constexpr TsImage TsImage::Img42_4{"img42_4", 126, 126};
inline constexpr TsImage TsImage::Img42_5{"img42_5", 126, 126};
/// Ours: the share button of the daily games.
inline constexpr TsImage TsImage::Img42_6{"img42_6", 126, 126};
/// Ours: "Show me", the answer of a failed stage.
inline constexpr TsImage TsImage::Img42_7{"img42_7", 126, 126};
/// Ours: send to today's board, and today's board.
inline constexpr TsImage TsImage::Img42_8{"img42_8", 126, 126};
inline constexpr TsImage TsImage::Img42_9{"img42_9", 126, 126};
inline constexpr TsImage TsImage::Img43_0{"img43_0", 126, 126};
inline constexpr TsImage TsImage::Img43_1{"img43_1", 126, 126};
inline constexpr TsImage TsImage::Img43_2{"img43_2", 126, 126};
inline constexpr TsImage TsImage::Img43_3{"img43_3", 126, 126};
inline constexpr TsImage TsImage::Img43_4{"img43_4", 126, 126};
inline constexpr TsImage TsImage::Img43_5{"img43_5", 126, 126};
inline constexpr TsImage TsImage::Img43_6{"img43_6", 126, 126};
inline constexpr TsImage TsImage::Img43_7{"img43_7", 126, 126};
inline constexpr TsImage TsImage::Img43_8{"img43_8", 126, 126};
inline constexpr TsImage TsImage::Img43_9{"img43_9", 126, 126};
// The height is odd, so halving it as an integer gives 61 and loses half a unit. Centring needs a
// division in float, which the float coordinates of DrawImage can take.
inline constexpr TsImage TsImage::Img44_0{"img44_0", 450, 123};
inline constexpr TsImage TsImage::Img44_0e{"img44_0e", 450, 123};
inline constexpr TsImage TsImage::Img44_1{"img44_1", 450, 123};
inline constexpr TsImage TsImage::Img44_1e{"img44_1e", 450, 123};
inline constexpr TsImage TsImage::Img45{"img45", 900, 1200};
inline constexpr TsImage TsImage::Img46{"img46", 255, 545};
inline constexpr TsImage TsImage::Img47{"img47", 255, 545};
inline constexpr TsImage TsImage::Img48{"img48", 255, 545};
inline constexpr TsImage TsImage::Img49{"img49", 255, 545};
inline constexpr TsImage TsImage::Img50{"img50", 255, 545};
inline constexpr TsImage TsImage::Img51{"img51", 255, 545};
inline constexpr TsImage TsImage::Img52{"img52", 255, 545};
inline constexpr TsImage TsImage::Img53{"img53", 255, 545};
inline constexpr TsImage TsImage::Img54{"img54", 255, 545};
inline constexpr TsImage TsImage::Img55{"img55", 255, 545};
// Twice the 255 of Img46 to Img55 at the same height, so one of these eight fills the place of two
// of those.
inline constexpr TsImage TsImage::Img56{"img56", 510, 545};
inline constexpr TsImage TsImage::Img57{"img57", 510, 545};
inline constexpr TsImage TsImage::Img58{"img58", 510, 545};
inline constexpr TsImage TsImage::Img59{"img59", 510, 545};
inline constexpr TsImage TsImage::Img60{"img60", 510, 545};
inline constexpr TsImage TsImage::Img61{"img61", 510, 545};
inline constexpr TsImage TsImage::Img62{"img62", 510, 545};
inline constexpr TsImage TsImage::Img63{"img63", 510, 545};
// These three are 350 wide, neither 255 nor 510, so a row built from Img46 to Img66 has to add up
// the widths one by one.
inline constexpr TsImage TsImage::Img64{"img64", 350, 545};
inline constexpr TsImage TsImage::Img65{"img65", 350, 545};
inline constexpr TsImage TsImage::Img66{"img66", 350, 545};
// The size of Img67_0 and Img67_1 set side by side: 50 + 50 = 100 wide and 50 high.
inline constexpr TsImage TsImage::Img67{"img67", 100, 50};
inline constexpr TsImage TsImage::Img67_0{"img67_0", 50, 50};
inline constexpr TsImage TsImage::Img67_1{"img67_1", 50, 50};
// From here to Story2e the sprite names themselves begin with a capital. Equality and hash take a
// name exactly as it is spelled, so "ballRed" would be a different picture.
inline constexpr TsImage TsImage::BallRed{"BallRed", 24, 24};
inline constexpr TsImage TsImage::BallYellow{"BallYellow", 24, 24};
inline constexpr TsImage TsImage::BlueSky{"BlueSky", 640, 480};
// Eng, Eng2, Jap and Jap2 have the size of Img21_0 to Img21_13, so they fit the same places.
inline constexpr TsImage TsImage::Eng{"Eng", 210, 55};
inline constexpr TsImage TsImage::Eng2{"Eng2", 210, 55};
inline constexpr TsImage TsImage::Jap{"Jap", 210, 55};
inline constexpr TsImage TsImage::Jap2{"Jap2", 210, 55};
inline constexpr TsImage TsImage::Story1{"Story1", 1080, 1920};
inline constexpr TsImage TsImage::Story1e{"Story1e", 1080, 1920};
inline constexpr TsImage TsImage::Story2{"Story2", 1080, 1920};
inline constexpr TsImage TsImage::Story2e{"Story2e", 1080, 1920};
// The five pairs up to Img80_4e share 260 by 110; the group's last two pairs do not.
inline constexpr TsImage TsImage::Img80_0{"img80_0", 260, 110};
inline constexpr TsImage TsImage::Img80_0e{"img80_0e", 260, 110};
inline constexpr TsImage TsImage::Img80_1{"img80_1", 260, 110};
inline constexpr TsImage TsImage::Img80_1e{"img80_1e", 260, 110};
inline constexpr TsImage TsImage::Img80_2{"img80_2", 260, 110};
inline constexpr TsImage TsImage::Img80_2e{"img80_2e", 260, 110};
inline constexpr TsImage TsImage::Img80_3{"img80_3", 260, 110};
inline constexpr TsImage TsImage::Img80_3e{"img80_3e", 260, 110};
inline constexpr TsImage TsImage::Img80_4{"img80_4", 260, 110};
inline constexpr TsImage TsImage::Img80_4e{"img80_4e", 260, 110};
// These two pairs have the 850 by 120 of the Img25 entries, more than three times the width of
// Img80_0. Taking one size for the whole Img80 group would misplace them.
inline constexpr TsImage TsImage::Img80_5{"img80_5", 850, 120};
inline constexpr TsImage TsImage::Img80_5e{"img80_5e", 850, 120};
inline constexpr TsImage TsImage::Img80_6{"img80_6", 850, 120};
inline constexpr TsImage TsImage::Img80_6e{"img80_6e", 850, 120};

}  // namespace Tessel

/// Images hash by name alone (0 for the invalid image), so equal images hash alike.
template <>
struct std::hash<Tessel::TsImage> {
    // Leaving out the size keeps the hash contract, since equal images have equal names. The cost
    // would be a collision between keys that differ in size alone, and the catalogue gives no name
    // twice.
    std::size_t operator()(const Tessel::TsImage& image) const noexcept {
        // Settles the value for the invalid image here; without this line it would be whatever the
        // library gives for an empty view.
        if (image.Path().data() == nullptr) return 0;
        // Hashes the characters and not the pointer, in step with operator==. The standard
        // promises the same result only within one run of the program, so the value is not one to
        // store.
        return std::hash<std::string_view>{}(image.Path());
    }
};
