#pragma once

#include <array>

#include "framework/ts_image.h"

/// The picture tables the drawing indexes into, fixed for the life of the game. `Game` derives
/// from this, so the tables read as its own fields.
struct GameImageTables {
    using I = Tessel::TsImage;

    /// Plates by colour (yellow, green, red, blue), then the same darkened from index 8.
    std::array<Tessel::TsImage, 12> Img2{I::Img2_0, I::Img2_1, I::Img2_2, I::Img2_3, I::Img2_4,  I::Img2_5,
                                         I::Img2_6, I::Img2_7, I::Img2_8, I::Img2_9, I::Img2_10, I::Img2_11};
    /// Sushi by kind; 8 is the closed box.
    std::array<Tessel::TsImage, 9> Img3{I::Img3_0, I::Img3_1, I::Img3_2, I::Img3_3, I::Img3_4,
                                        I::Img3_5, I::Img3_6, I::Img3_7, I::Img3_8};
    /// The same, dark.
    std::array<Tessel::TsImage, 9> Img4{I::Img4_0, I::Img4_1, I::Img4_2, I::Img4_3, I::Img4_4,
                                        I::Img4_5, I::Img4_6, I::Img4_7, I::Img4_8};
    /// The same, light.
    std::array<Tessel::TsImage, 9> Img5{I::Img5_0, I::Img5_1, I::Img5_2, I::Img5_3, I::Img5_4,
                                        I::Img5_5, I::Img5_6, I::Img5_7, I::Img5_8};
    std::array<Tessel::TsImage, 9> Img10{I::Img10_0, I::Img10_1, I::Img10_2, I::Img10_3, I::Img10_4,
                                         I::Img10_5, I::Img10_6, I::Img10_7, I::Img10_8};
    /// The largest digits 0-9 and the colon.
    std::array<Tessel::TsImage, 11> LargestNum{I::Img11_0, I::Img11_1, I::Img11_2, I::Img11_3,
                                               I::Img11_4, I::Img11_5, I::Img11_6, I::Img11_7,
                                               I::Img11_8, I::Img11_9, I::Img11_10};
    /// The same in white.
    std::array<Tessel::TsImage, 11> LargestNumW{I::Img11_20, I::Img11_21, I::Img11_22, I::Img11_23,
                                                I::Img11_24, I::Img11_25, I::Img11_26, I::Img11_27,
                                                I::Img11_28, I::Img11_29, I::Img11_30};
    std::array<Tessel::TsImage, 10> BigNum{I::Img11_40, I::Img11_41, I::Img11_42, I::Img11_43, I::Img11_44,
                                           I::Img11_45, I::Img11_46, I::Img11_47, I::Img11_48, I::Img11_49};
    std::array<Tessel::TsImage, 10> MediumNum{I::Img11_50, I::Img11_51, I::Img11_52, I::Img11_53,
                                              I::Img11_54, I::Img11_55, I::Img11_56, I::Img11_57,
                                              I::Img11_58, I::Img11_59};
    std::array<Tessel::TsImage, 10> MediumNumW{I::Img11_60, I::Img11_61, I::Img11_62, I::Img11_63,
                                               I::Img11_64, I::Img11_65, I::Img11_66, I::Img11_67,
                                               I::Img11_68, I::Img11_69};
    std::array<Tessel::TsImage, 10> MediumNumR{I::Img11_70, I::Img11_71, I::Img11_72, I::Img11_73,
                                               I::Img11_74, I::Img11_75, I::Img11_76, I::Img11_77,
                                               I::Img11_78, I::Img11_79};
    std::array<Tessel::TsImage, 10> SmallNum{I::Img11_80, I::Img11_81, I::Img11_82, I::Img11_83, I::Img11_84,
                                             I::Img11_85, I::Img11_86, I::Img11_87, I::Img11_88, I::Img11_89};
    /// Eating frames: 0-3 the normal kinds, 4-7 ikura and sea urchin, 8-11 fatty tuna.
    std::array<Tessel::TsImage, 12> Img12{I::Img12_0, I::Img12_1, I::Img12_2,  I::Img12_3,
                                          I::Img12_4, I::Img12_5, I::Img12_6,  I::Img12_7,
                                          I::Img12_8, I::Img12_9, I::Img12_10, I::Img12_11};
    std::array<Tessel::TsImage, 2> ClearImage{I::Img18, I::Img19};
    std::array<Tessel::TsImage, 2> ClearImageE{I::Img18e, I::Img19e};
    /// The character crushed.
    std::array<Tessel::TsImage, 3> Gusha{I::Img29, I::Img30, I::Img31};
    /// The character spinning.
    std::array<Tessel::TsImage, 4> Kurukuru{I::Img33, I::Img34, I::Img35, I::Img36};
    /// The guide character; element n - 46 is picture number n.
    std::array<Tessel::TsImage, 21> Anime{I::Img46, I::Img47, I::Img48, I::Img49, I::Img50, I::Img51,
                                          I::Img52, I::Img53, I::Img54, I::Img55, I::Img56, I::Img57,
                                          I::Img58, I::Img59, I::Img60, I::Img61, I::Img62, I::Img63,
                                          I::Img64, I::Img65, I::Img66};
};
