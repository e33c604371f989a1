/*
 * Picks the language for a storage warning and builds its text in English or Japanese. The two
 * steps are separate: `gameSpeaksEnglish` decides from the stored values and the device language,
 * and its answer can be passed to `storeLossNotice`, which itself reads no settings.
 */
#include "platform/web/store_loss_notice.h"

#include <cmath>

namespace platform {

bool gameSpeaksEnglish(const StoreValues& values, Language device) {
    // The same choice as the game's when it loads its records.
    const auto stored = values.find("eng");
    // A stored choice wins over the device: 0 means Japanese and other finite numbers mean
    // English. A missing, infinite or NaN value falls through to the device language.
    if (stored != values.end() && std::isfinite(stored->second)) return stored->second != 0.0f;
    // Devices set to a language other than Japanese get English.
    return device != Language::Japanese;
}

namespace {

std::string noticeText(StoreLoss loss, bool english) {
    switch (loss) {
        case StoreLoss::StorageRefused:
            return english
                       ? "This browser does not let the game store anything: you can play, but your records "
                         "are lost when the page closes."
                       : "このブラウザではゲームのデータを保存できません。遊ぶことはできますが、"
                         "ページを閉じると記録は消えます。";
        // Differs from `DamagedKeptAside` in its consequence: without a copy of the damaged
        // records nothing is saved, whereas with one the game goes on with what it could read.
        case StoreLoss::DamagedNotKeptAside:
            return english
                       ? "The game's stored records are damaged, and the browser has no room to keep a copy "
                         "of them: nothing you play now is saved. Free some of this site's storage in the "
                         "browser's settings, then reload the page."
                       : "保存されている記録が壊れていて、ブラウザにその写しを残す空きがないため、"
                         "今回のプレイは保存されません。ブラウザの設定でこのサイトのデータを減らしてから、"
                         "ページを読み込み直してください。";
        case StoreLoss::DamagedKeptAside:
            return english ? "Some of the game's stored records were damaged and could not be read: the game "
                             "goes on with the rest. A copy of the damaged records is kept in this browser."
                           : "保存されている記録の一部が壊れていて読み込めませんでした。読み込めた記録で"
                             "ゲームを続けます。壊れた記録の写しはこのブラウザに残してあります。";
        case StoreLoss::StorageFull:
            return english
                       ? "The browser's storage for this game is full: your records are not being saved. "
                         "Free some of this site's storage in the browser's settings, then reload the page."
                       : "このゲームのためのブラウザの保存領域がいっぱいで、記録が保存されていません。"
                         "ブラウザの設定でこのサイトのデータを減らしてから、ページを読み込み直してください。";
        // Leaves the switch for the general text below, which also answers for a value that
        // matches no case.
        case StoreLoss::SaveRefused:
            break;
    }
    return english ? "The browser refused to store the game's records: they are not being saved."
                   : "ブラウザが記録の保存を受け付けないため、記録が保存されていません。";
}

}  // namespace

// The closing hint follows the language of the notice. The English one begins with a space, while
// the Japanese one relies on its full-width brackets.
std::string storeLossNotice(StoreLoss loss, bool english) {
    // The game plays on under the notice, which the page closes at a tap.
    return noticeText(loss, english) +
           (english ? " (Tap this message to close it.)" : "（このメッセージはタップで閉じます）");
}

}  // namespace platform
