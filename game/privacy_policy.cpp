/*
 * Picks one of two build-time addresses by the language flag.
 */
#include "game/privacy_policy.h"

std::string privacyPolicyAddress(bool english) {
    return english ? PLATEWISE_PRIVACY_URL_EN : PLATEWISE_PRIVACY_URL_JA;
}
