// The MD5 digest. It detects changes; nothing relies on it against an attacker.
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "system/TevServices.h"

// Computes an MD5 digest in three steps: Init, Update as often as needed, then Final. The context
// carries the state, the number of bytes so far and a partly filled block between the calls.
// Update digests a block as soon as it is full, and Final sends its padding through Update as
// well.
static_assert(std::endian::native == std::endian::little, "words are copied to and from bytes as they lie");

namespace {

constexpr int kMd5 = 2;
constexpr std::size_t kBlockSize = sizeof(VRQSysHashContext::block);
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

const auto kSines = [] {
    std::array<std::uint32_t, 64> sines{};
    for (int i = 0; i < 64; ++i) sines[i] = static_cast<std::uint32_t>(std::ldexp(std::fabs(std::sin(i + 1)), 32));
    return sines;
}();

void DigestBlock(VRQSysHashContext& context) {
    std::uint32_t words[16];
    std::memcpy(words, context.block, kBlockSize);
    auto [a, b, c, d] = context.state;
#pragma GCC unroll 64
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        // Each round reads the sixteen words in an order of its own. For i = 17, in the second
        // round, 5 * 17 + 1 = 86, and 86 % 16 picks word 6.
        const int picks[] = {i, 5 * i + 1, 3 * i + 5, 7 * i};
        const std::uint32_t sum = a + mixes[round] + kSines[i] + words[picks[round] % 16];
        // Shifts the old values along, so that a takes d, d takes c and c takes b. The sum must be
        // formed before, as it needs the old a.
        a = std::exchange(d, std::exchange(c, b));
        b += std::rotl(sum, kRotations[round][i % 4]);
    }
    context.state[0] += a;
    context.state[1] += b;
    context.state[2] += c;
    context.state[3] += d;
}

}  // namespace

HRESULT VRQSysHash_Init(int algorithm, VRQSysHashContext& context) {
    context = {{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, 0, {}};
    return algorithm == kMd5 ? S_OK : E_INVALIDARG;
}

void VRQSysHash_Update(VRQSysHashContext& context, const char* bytes, std::size_t count) {
    while (count > 0) {
        // With 70 bytes so far, 6 lie in the block. Of 100 more, 58 complete it and the other 42
        // start the next.
        const std::size_t filled = context.length % kBlockSize;
        const std::size_t taken = std::min(count, kBlockSize - filled);
        std::memcpy(context.block + filled, bytes, taken);
        context.length += taken;
        bytes += taken;
        count -= taken;
        if (filled + taken == kBlockSize) DigestBlock(context);
    }
}

void VRQSysHash_Final(VRQSysHashContext& context, std::vector<unsigned char>& digest) {
    // Taken before the padding, which raises the length too.
    const auto bitCount = std::bit_cast<std::array<char, 8>>(context.length * 8);
    VRQSysHash_Update(context, "\x80", 1);
    while (context.length % kBlockSize != kBlockSize - bitCount.size()) VRQSysHash_Update(context, "", 1);
    // Eight bytes were left free, so this fills the block exactly and Update digests it.
    VRQSysHash_Update(context, bitCount.data(), bitCount.size());
    digest.resize(sizeof context.state);
    std::memcpy(digest.data(), context.state, sizeof context.state);
}
