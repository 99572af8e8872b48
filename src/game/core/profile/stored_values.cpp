/*
 * Converts flags and integer lists to and from the integers and strings of the preference store.
 * setList packs a type byte and the elements into bytes and encodes them. getList goes the other
 * way, checking text, length and type byte before it reads an element. The two must change
 * together, or lists already stored no longer load.
 */
#include "game/core/profile/stored_values.h"

#include <cstdint>
#include <optional>

#include "engine/log/log.h"
#include "engine/storage/prefs.h"

namespace umber::stored {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kIntegerTypeCode = 1;

// `pending` gathers bits and `bits` counts those not yet written. The single byte 1 gives "AQ==":
// its top six bits are 0 (A), the last two are padded to 16 (Q), and two signs fill the group.
std::string toBase64(const Bytes& bytes) {
    std::string text;
    std::uint32_t pending = 0;
    int bits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += kAlphabet[pending >> (bits - 6) & 63];
    }
    if (bits > 0) text += kAlphabet[pending << (6 - bits) & 63];
    // The outer remainder turns a padding of 4 into 0 when the last group is already full.
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<Bytes> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // A third '=' is left in the text and fails the alphabet lookup.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    Bytes bytes;
    std::uint32_t pending = 0;
    int bits = 0;
    for (const char letter : text) {
        const std::size_t digit = kAlphabet.find(letter);
        if (digit == kAlphabet.npos) return std::nullopt;
        pending = pending << 6 | std::uint32_t(digit);
        for (bits += 6; bits >= 8; bits -= 8) bytes.push_back(std::uint8_t(pending >> (bits - 8)));
    }
    return bytes;
}

}  // namespace

bool getBool(std::string_view key, bool fallback) {
    return prefs::getInt(key, fallback) == 1;
}
void setBool(std::string_view key, bool value) {
    prefs::setInt(key, value);
}

std::vector<int> getList(std::string_view key, std::vector<int> fallback) {
    if (!prefs::has(key)) return fallback;
    const std::optional<Bytes> bytes = fromBase64(prefs::getString(key));
    // One type byte and four bytes an element leave a remainder of 1. This also turns away an
    // empty value, so front() below has a byte to read.
    if (!bytes || bytes->size() % 4 != 1) {
        log::error("Corrupt preference file for {}", key);
        return {};
    }
    if (bytes->front() != kIntegerTypeCode) {
        log::error("{} is not a Int32 array", key);
        return {};
    }
    std::vector<int> list(bytes->size() / 4);
    // `i` counts payload bytes: i / 4 picks the element, i % 4 * 8 the shift. Bytes 44, 1, 0, 0
    // give 44 + 256 = 300.
    for (std::size_t i = 0; i < list.size() * 4; ++i) list[i / 4] |= int(std::uint32_t((*bytes)[1 + i]) << i % 4 * 8);
    return list;
}

// An empty list still stores its type byte, so it reads back as empty and not as the fallback.
void setList(std::string_view key, std::span<const int> list) {
    Bytes bytes{kIntegerTypeCode};
    for (const int element : list)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(element >> shift));
    prefs::setString(key, toBase64(bytes));
}

}  // namespace umber::stored
