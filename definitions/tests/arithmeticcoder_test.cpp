/*
 * Tests the arithmetic coder, its frequency tables, the key normaliser and the key codes. Each
 * coder test uses a family of context models. EncodeString codes a symbol string starting from the
 * family's start context, and decodeAll replays it with a TArithmeticDecoder, feeding each decoded
 * symbol back as the next context. Other tests check the shape of the tables, the encoder's output
 * length after Flush, the rejection of symbols outside a model, decoding of random bytes, and that
 * SennicKeyCode orders codes against key order and decodes back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "definitions/ArithmeticCoder.h"
#include "definitions/SennicKey.h"
#include "definitions/SennicModels.h"

using namespace scrivona::definitions;

namespace {

// One model family under test: a name for failure messages, the function giving the model for a
// context, how many contexts to check, and the context the first symbol is coded in.
struct Family {
    const char* name;
    TFrequencyModel (*model)(int context);
    int contexts;
    int start;
};

// Order-zero families ignore the context, so they are listed with one context and start 0.
TFrequencyModel orderZeroW(int) { return ModelW(); }
TFrequencyModel orderZeroC(int) { return ModelC(); }

const Family kFamilies[] = {
    {"P", ModelP, kPointerTypeSymbols, kPointerEnd},
    {"W", orderZeroW, 1, 0},
    {"C", orderZeroC, 1, 0},
    {"K", ModelK, kKeyContexts, kKeyEnd},
};

// The caller gives count, and the loop stops after exactly that many symbols whatever bytes
// remain, so trailing data is never read as symbols.
std::vector<int> decodeAll(std::span<const std::uint8_t> bytes, const Family& f, std::size_t count) {
    TArithmeticDecoder decoder(bytes);
    std::vector<int> out;
    int context = f.start;
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(decoder.Decode(f.model(context)));
        // The decoded symbol becomes the next context, as in EncodeString; P and K start from
        // their end symbol, and W and C ignore it.
        context = out.back();
    }
    return out;
}

}  // namespace

// Every context must keep Total within 65535 and give each symbol a nonzero frequency, since a
// zero-width symbol could not be coded or decoded.
TEST(Models, EveryTableIsAValidModelWithoutEmptySymbols) {
    for (const auto& f : kFamilies)
        for (int c = 0; c < f.contexts; ++c) {
            const TFrequencyModel m = f.model(c);
            EXPECT_LE(m.Total(), 65535u) << f.name << c;
            // Cumulative counts run downward, so the entry past the last symbol is zero.
            EXPECT_EQ(m.cum[m.symbols], 0) << f.name << c;
            for (int k = 0; k < m.symbols; ++k) EXPECT_GT(m.Frequency(k), 0u) << f.name << " " << c << " " << k;
        }
}

// Pins chosen entries of the key table so any change to it shows. Contexts 11 to 17 and 44 share
// one fixed ramp that is checked entry by entry.
TEST(Models, KeyModelKeepsTheFixedCounts) {
    const std::uint16_t* c0 = kKeyModel[0];
    EXPECT_EQ(std::vector<int>(c0, c0 + 5), (std::vector<int>{65304, 65303, 65302, 65280, 65265}));
    EXPECT_EQ(std::vector<int>(c0 + 41, c0 + 45), (std::vector<int>{452, 384, 159, 0}));
    const std::uint16_t* a = kKeyModel[18];
    EXPECT_EQ(std::vector<int>(a, a + 3), (std::vector<int>{65314, 60412, 60411}));
    EXPECT_EQ(std::vector<int>(a + 42, a + 45), (std::vector<int>{1029, 222, 0}));
    for (int context : {11, 12, 13, 14, 15, 16, 17, 44}) {
        for (int k = 0; k < 44; ++k) EXPECT_EQ(kKeyModel[context][k], 45 - k) << context;
        EXPECT_EQ(kKeyModel[context][44], 0);
    }
}

// For each family this runs three fixed strings (symbol 0, the start context's last symbol, twenty
// zeros) and 300 random strings of 1 to 60 symbols drawn below context 0's symbol count.
TEST(ArithmeticCoder, RoundTripsSymbolStringsWhateverFollowsTheFlush) {
    // A fixed seed keeps the random cases the same on every run.
    std::mt19937 rng(7);
    for (const auto& f : kFamilies) {
        const std::vector<std::vector<int>> fixed = {
            {0},
            {f.model(f.start).symbols - 1},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        };
        std::vector<std::vector<int>> cases = fixed;
        for (int n = 0; n < 300; ++n) {
            std::vector<int> s(1 + rng() % 60);
            for (int& k : s) k = static_cast<int>(rng() % f.model(0).symbols);
            cases.push_back(s);
        }
        for (const auto& s : cases) {
            auto bytes = EncodeString(std::span<const int>(s), f.model, f.start);
            EXPECT_EQ(decodeAll(bytes, f, s.size()), s) << f.name;
            // A coded head is followed by other data in a record: the decoder
            // must not depend on the bits after the flush.
            for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(rng()));
            EXPECT_EQ(decodeAll(bytes, f, s.size()), s) << f.name;
        }
    }
}

// OutputLength is BitsWritten / 8 + 1, which is the byte holding the next free bit. 16 bits
// written gives 3, and 17 also gives 3. On a byte boundary that last byte is empty, yet it is
// still counted and returned.
TEST(ArithmeticCoder, OutputLengthCountsTheByteOfTheNextFreeBit) {
    // Search pointer-type strings until the flush ends on a byte boundary and
    // one where it does not.
    std::mt19937 rng(1);
    bool sawBoundary = false, sawPartial = false;
    // The search stops once both cases have been seen, and it is bounded by 5000 attempts.
    for (int attempt = 0; attempt < 5000 && !(sawBoundary && sawPartial); ++attempt) {
        TArithmeticEncoder e;
        int context = kPointerEnd;
        // Zero to eleven pointer types, each chained as the next context.
        const int n = static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            const int t = static_cast<int>(rng() % 12);
            e.Encode(ModelP(context), t);
            context = t;
        }
        // Each string closes with kPointerEnd before Flush.
        e.Encode(ModelP(context), kPointerEnd);
        e.Flush();
        const auto bytes = e.Bytes();
        EXPECT_EQ(e.OutputLength(), e.BitsWritten() / 8 + 1);
        EXPECT_EQ(bytes.size(), e.OutputLength());
        if (e.BitsWritten() % 8 == 0) {
            sawBoundary = true;
            EXPECT_EQ(bytes.back(), 0);  // the empty byte still counts
        } else {
            sawPartial = true;
        }
    }
    EXPECT_TRUE(sawBoundary);
    EXPECT_TRUE(sawPartial);
}

// An empty string cannot be encoded, and Encode rejects a symbol equal to the symbol count or
// below zero.
TEST(ArithmeticCoder, RefusesEmptyInputAndSymbolsOutsideTheModel) {
    EXPECT_THROW(EncodeString(std::span<const int>(), ModelK, kKeyEnd), ECompressError);
    try {
        EncodeString(std::span<const int>(), ModelK, kKeyEnd);
    } catch (const ECompressError& e) {
        EXPECT_STREQ(e.what(), "");
    }
    TArithmeticEncoder e;
    EXPECT_THROW(e.Encode(ModelW(), kWordNumberSymbols), ECompressError);
    EXPECT_THROW(e.Encode(ModelW(), -1), ECompressError);
}

// Zero to seven random bytes, decoded a hundred times past their end, must still give symbols in
// [0, kEntryCountSymbols) each time.
TEST(ArithmeticCoder, DecodesArbitraryBytesWithoutFault) {
    std::mt19937 rng(3);
    for (int n = 0; n < 200; ++n) {
        std::vector<std::uint8_t> bytes(rng() % 8);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
        TArithmeticDecoder d(bytes);
        for (int i = 0; i < 100; ++i) {
            const int k = d.Decode(ModelC());
            ASSERT_GE(k, 0);
            ASSERT_LT(k, kEntryCountSymbols);
        }
    }
}

// Letters are capitalised and digits kept. Blanks, hyphens, apostrophes, dots, other punctuation
// and bytes above ASCII are dropped, so punctuation alone gives an empty key.
TEST(SennicKey, KeepsDigitsAndCapitalsOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"ice cream", "ICECREAM"},
        {"ice-cream", "ICECREAM"},
        {"Icecream", "ICECREAM"},
        {"o'clock", "OCLOCK"},
        {"St. Louis", "STLOUIS"},
        {"9-11", "911"},
        {"caf\xE9", "CAF"},
        {"...", ""},
        {"{|}~", ""},
    };
    for (const auto& [word, key] : cases) EXPECT_EQ(SennicKey(word), key) << word;
}

// Fixed keys plus 2000 random ones are sorted and deduplicated. Each code must be nonempty, decode
// back with a 64-character limit, and compare below the previous key's code, so codes run in
// reverse key order.
TEST(SennicKey, CodesRunInReverseKeyOrderAndDecodeBack) {
    std::mt19937 rng(11);
    std::vector<std::string> keys = {"",  "A",  "AA", "AAA", "AB", "ABA", "B",      "Z",        "ZZZZZZ",
                                     "0", "09", "9",  "A0",  "A9", "AZ",  "CHURCH", "CHURCHES", "ZYGOTE"};
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int n = 0; n < 2000; ++n) {
        std::string k(rng() % 12, ' ');
        // Every third key draws only from "012", giving many keys with shared prefixes.
        for (char& ch : k) ch = alphabet[rng() % (n % 3 == 0 ? 3 : alphabet.size())];
        keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<std::uint8_t> previous;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto code = SennicKeyCode(keys[i]);
        ASSERT_FALSE(code.empty());
        EXPECT_EQ(DecodeSennicKey(code, 64), keys[i]);
        if (i > 0)
            EXPECT_TRUE(std::lexicographical_compare(code.begin(), code.end(), previous.begin(), previous.end()))
                << keys[i - 1] << " < " << keys[i];
        previous = code;
    }
    // An eight-character key decoded with a limit of 4 gives a false result.
    EXPECT_FALSE(DecodeSennicKey(SennicKeyCode("ABCDEFGH"), 4));
}
