#pragma once

#include <string>

/// The address of the privacy-policy page in the language asked for. Both are settings of the
/// build (PLATEWISE_PRIVACY_URL_EN and PLATEWISE_PRIVACY_URL_JA); by default they lead to the two
/// pages that ship with the game.
std::string privacyPolicyAddress(bool english);
