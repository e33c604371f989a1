/*
 * Builds the readable form of one image key and the table of the whole catalogue. The table copies
 * the constants defined in the header into one fixed array at compile time, and callers get a
 * reference to it. Its order is that of the declarations in the class, so a position in it stays
 * the same only while new entries are added at the end. Neither method changes any state, so they
 * can be called at any time and in any order.
 */
#include "framework/ts_image.h"

namespace Tessel {

// Puts the name first and then the size, width before height: Img5 reads "TsImage [img5, 1500,
// 150]". The default image has an empty name and a size of 0 by 0, so it reads "TsImage [, 0, 0]"
// and raises no error. The text does not say outright that such an image is invalid; a caller who
// has to know asks Invalid().
std::string TsImage::ToString() const {
    // The name becomes a std::string first, because a string literal and a string view cannot be
    // joined with +. The conversion goes by the view's length, so a view without data gives an
    // empty string and no null pointer is read. The result owns its text and does not depend on
    // the image.
    return "TsImage [" + std::string(m_Path) + ", " + std::to_string(m_Size.x) + ", " +
           std::to_string(m_Size.y) + "]";
}

// The order is that of the class's declaration list, not of the definitions after the class:
// Img42_7 is at index 249 and Img43_0 at 250, while Img42_8 is at 312. One entry more than Length
// does not compile, but one entry fewer does, and the last slot then holds the default, invalid
// image. A picture listed twice is not noticed either. So a new picture needs its line here and a
// higher Length in the same change.
const std::array<TsImage, TsImage::Length>& TsImage::All() {
    // Constant-initialised, so it is ready before any other static object asks for it.
    static constexpr std::array<TsImage, Length> k_All{
        TsImage::Img1,      TsImage::Img2_0,    TsImage::Img2_1,    TsImage::Img2_2,     TsImage::Img2_3,
        TsImage::Img2_4,    TsImage::Img2_5,    TsImage::Img2_6,    TsImage::Img2_7,     TsImage::Img2_8,
        TsImage::Img2_9,    TsImage::Img2_10,   TsImage::Img2_11,   TsImage::Img3_0,     TsImage::Img3_1,
        TsImage::Img3_2,    TsImage::Img3_3,    TsImage::Img3_4,    TsImage::Img3_5,     TsImage::Img3_6,
        TsImage::Img3_7,    TsImage::Img3_8,    TsImage::Img4_0,    TsImage::Img4_1,     TsImage::Img4_2,
        TsImage::Img4_3,    TsImage::Img4_4,    TsImage::Img4_5,    TsImage::Img4_6,     TsImage::Img4_7,
        TsImage::Img4_8,    TsImage::Img5,      TsImage::Img5_0,    TsImage::Img5_1,     TsImage::Img5_2,
        TsImage::Img5_3,    TsImage::Img5_4,    TsImage::Img5_5,    TsImage::Img5_6,     TsImage::Img5_7,
        TsImage::Img5_8,    TsImage::Img6,      TsImage::Img6e,     TsImage::Img7,       TsImage::Img8,
        TsImage::Img9,      TsImage::Img10_0,   TsImage::Img10_1,   TsImage::Img10_2,    TsImage::Img10_3,
        TsImage::Img10_4,   TsImage::Img10_5,   TsImage::Img10_6,   TsImage::Img10_7,    TsImage::Img10_8,
        TsImage::Img11_0,   TsImage::Img11_1,   TsImage::Img11_2,   TsImage::Img11_3,    TsImage::Img11_4,
        TsImage::Img11_5,   TsImage::Img11_6,   TsImage::Img11_7,   TsImage::Img11_8,    TsImage::Img11_9,
        TsImage::Img11_10,  TsImage::Img11_20,  TsImage::Img11_21,  TsImage::Img11_22,   TsImage::Img11_23,
        TsImage::Img11_24,  TsImage::Img11_25,  TsImage::Img11_26,  TsImage::Img11_27,   TsImage::Img11_28,
        TsImage::Img11_29,  TsImage::Img11_30,  TsImage::Img11_40,  TsImage::Img11_41,   TsImage::Img11_42,
        TsImage::Img11_43,  TsImage::Img11_44,  TsImage::Img11_45,  TsImage::Img11_46,   TsImage::Img11_47,
        TsImage::Img11_48,  TsImage::Img11_49,  TsImage::Img11_50,  TsImage::Img11_51,   TsImage::Img11_52,
        TsImage::Img11_53,  TsImage::Img11_54,  TsImage::Img11_55,  TsImage::Img11_56,   TsImage::Img11_57,
        TsImage::Img11_58,  TsImage::Img11_59,  TsImage::Img11_60,  TsImage::Img11_61,   TsImage::Img11_62,
        TsImage::Img11_63,  TsImage::Img11_64,  TsImage::Img11_65,  TsImage::Img11_66,   TsImage::Img11_67,
        TsImage::Img11_68,  TsImage::Img11_69,  TsImage::Img11_70,  TsImage::Img11_71,   TsImage::Img11_72,
        TsImage::Img11_73,  TsImage::Img11_74,  TsImage::Img11_75,  TsImage::Img11_76,   TsImage::Img11_77,
        TsImage::Img11_78,  TsImage::Img11_79,  TsImage::Img11_80,  TsImage::Img11_81,   TsImage::Img11_82,
        TsImage::Img11_83,  TsImage::Img11_84,  TsImage::Img11_85,  TsImage::Img11_86,   TsImage::Img11_87,
        TsImage::Img11_88,  TsImage::Img11_89,  TsImage::Img12_0,   TsImage::Img12_1,    TsImage::Img12_2,
        TsImage::Img12_3,   TsImage::Img12_4,   TsImage::Img12_5,   TsImage::Img12_6,    TsImage::Img12_7,
        TsImage::Img12_8,   TsImage::Img12_9,   TsImage::Img12_10,  TsImage::Img12_11,   TsImage::Img13,
        TsImage::Img14,     TsImage::Img14e,    TsImage::Img15,     TsImage::Img15e,     TsImage::Img16,
        TsImage::Img16e,    TsImage::Img17,     TsImage::Img17e,    TsImage::Img18,      TsImage::Img18e,
        TsImage::Img19,     TsImage::Img19e,    TsImage::Img20,     TsImage::Img20e,     TsImage::Img21_0,
        TsImage::Img21_0e,  TsImage::Img21_1,   TsImage::Img21_1e,  TsImage::Img21_2,    TsImage::Img21_2e,
        TsImage::Img21_3,   TsImage::Img21_3e,  TsImage::Img21_4,   TsImage::Img21_4e,   TsImage::Img21_5,
        TsImage::Img21_5e,  TsImage::Img21_6,   TsImage::Img21_6e,  TsImage::Img21_7,    TsImage::Img21_7e,
        TsImage::Img21_8,   TsImage::Img21_8e,  TsImage::Img21_9,   TsImage::Img21_9e,   TsImage::Img21_10,
        TsImage::Img21_10e, TsImage::Img21_11,  TsImage::Img21_11e, TsImage::Img21_12,   TsImage::Img21_12e,
        TsImage::Img21_13,  TsImage::Img21_13e, TsImage::Img21_14,  TsImage::Img21_14e,  TsImage::Img22,
        TsImage::Img22e,    TsImage::Img23,     TsImage::Img24,     TsImage::Img25_0,    TsImage::Img25_0e,
        TsImage::Img25_1,   TsImage::Img25_1e,  TsImage::Img25_2,   TsImage::Img25_2e,   TsImage::Img25_3,
        TsImage::Img25_3e,  TsImage::Img25_4,   TsImage::Img25_4e,  TsImage::Img26,      TsImage::Img26e,
        TsImage::Img27_0,   TsImage::Img27_0e,  TsImage::Img27_1,   TsImage::Img27_1e,   TsImage::Img27_2,
        TsImage::Img27_2e,  TsImage::Img27_3,   TsImage::Img27_3e,  TsImage::Img27_4,    TsImage::Img27_4e,
        TsImage::Img27_5,   TsImage::Img27_5e,  TsImage::Img27_6,   TsImage::Img27_6e,   TsImage::Img28_0,
        TsImage::Img28_0e,  TsImage::Img28_1,   TsImage::Img28_1e,  TsImage::Img28_2,    TsImage::Img28_2e,
        TsImage::Img28_3,   TsImage::Img28_3e,  TsImage::Img28_4,   TsImage::Img28_4e,   TsImage::Img28_5,
        TsImage::Img28_5e,  TsImage::Img28_6,   TsImage::Img28_6e,  TsImage::Img29,      TsImage::Img30,
        TsImage::Img31,     TsImage::Img32,     TsImage::Img33,     TsImage::Img34,      TsImage::Img35,
        TsImage::Img36,     TsImage::Img37,     TsImage::Img38,     TsImage::Img39,      TsImage::Img40,
        TsImage::Img41,     TsImage::Img41e,    TsImage::Img42_0,   TsImage::Img42_1,    TsImage::Img42_2,
        TsImage::Img42_3,   TsImage::Img42_4,   TsImage::Img42_5,   TsImage::Img42_6,    TsImage::Img42_7,
        TsImage::Img43_0,   TsImage::Img43_1,   TsImage::Img43_2,   TsImage::Img43_3,    TsImage::Img43_4,
        TsImage::Img43_5,   TsImage::Img43_6,   TsImage::Img43_7,   TsImage::Img44_0,    TsImage::Img44_0e,
        TsImage::Img44_1,   TsImage::Img44_1e,  TsImage::Img45,     TsImage::Img46,      TsImage::Img47,
        TsImage::Img48,     TsImage::Img49,     TsImage::Img50,     TsImage::Img51,      TsImage::Img52,
        TsImage::Img53,     TsImage::Img54,     TsImage::Img55,     TsImage::Img56,      TsImage::Img57,
        TsImage::Img58,     TsImage::Img59,     TsImage::Img60,     TsImage::Img61,      TsImage::Img62,
        TsImage::Img63,     TsImage::Img64,     TsImage::Img65,     TsImage::Img66,      TsImage::Img67,
        TsImage::Img67_0,   TsImage::Img67_1,   TsImage::BallRed,   TsImage::BallYellow, TsImage::BlueSky,
        TsImage::Eng,       TsImage::Eng2,      TsImage::Jap,       TsImage::Jap2,       TsImage::Story1,
        TsImage::Story1e,   TsImage::Story2,    TsImage::Story2e,   TsImage::Img80_0,
        TsImage::Img80_0e,  TsImage::Img80_1,   TsImage::Img80_1e,  TsImage::Img80_2,   TsImage::Img80_2e,
        TsImage::Img80_3,   TsImage::Img80_3e,  TsImage::Img80_4,   TsImage::Img80_4e,  TsImage::Img80_5,
        TsImage::Img80_5e,  TsImage::Img80_6,   TsImage::Img80_6e,
        TsImage::Img42_8,   TsImage::Img42_9,   TsImage::Img43_8,   TsImage::Img43_9,
    };
    // The array has static lifetime, so the reference stays valid after the call, and each call
    // gives the same array without copying its 316 keys. It is const, so callers on several
    // threads can read it together.
    return k_All;
}

}  // namespace Tessel
