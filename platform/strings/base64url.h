#pragma once

namespace platform {

/// The base64url alphabet (RFC 4648, section 5) that the game's links are written in: safe in an
/// address's fragment as it stands.
inline constexpr char k_Base64UrlAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

/// The six bits `c` stands for in base64url, or -1 for a character outside the alphabet.
constexpr int base64UrlValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

}  // namespace platform
