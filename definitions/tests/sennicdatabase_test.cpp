/*
 * Tests for the Sennic database file. A fixture builds a small synset area, adds inflection lists
 * through TSennicFileWriter and writes the bytes to a temporary file, which TSennicDatabase then
 * opens by path. The tests check the trailer fields, the part-of-speech limits, synset decoding
 * and the open/release counter. They also check that damaged files make LoadIndex or ReadSynset
 * raise ESennicError. The last two tests exercise TIndexDirectory on its own. After each read,
 * including failed ones, the open count is expected back at zero.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "definitions/IndexDirectory.h"
#include "definitions/SennicDatabase.h"
#include "definitions/SennicWriter.h"

using namespace scrivona::definitions;

namespace {

using Words = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// Keeps a byte image in a uniquely named file under /tmp for as long as the object lives, and the
// destructor deletes it. Failed checks are reported but do not stop construction.
class TempFile {
public:
    explicit TempFile(const Bytes& bytes) {
        // mkstemp rewrites the six X characters in place, so the name must be a writable array;
        // afterwards it holds the real path stored in path_.
        char name[] = "/tmp/scrivona-ydd-XXXXXX";
        const int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(fd);
        path_ = name;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Five lists of capitalised forms, separated by commas and framed by carriage returns; the first
// test compares what the database's morpher reads back against these exact strings.
const TInflectionLists kLists{"\rCHILD,CHILDREN\r", "\rGO,WENT,GONE,GOING,GOES\r", "\rGOOD,BETTER,BEST\r", "\rTALL\r",
                              "\rSTOP\r"};

// A noun, two verbs (one pointing to the noun) and an adverb; no adjectives.
struct Fixture {
    TSynsetAreaWriter area;
    std::size_t dog, run, walk, fast;
    Bytes file;

    Fixture() {
        // Pointers are given as relation, index of the target synset in this area, source word and
        // target word; the reader turns the index into that synset's offset, as the expected
        // pointers of walk show.
        dog = area.Add(posNoun, {"dog", "domestic dog"}, "a pet", {});
        run = area.Add(posVerb, {"run"}, "move fast", {{relSimilar, 2, 0, 0}});
        walk = area.Add(posVerb, {"walk"}, "", {{relDerived, 0, 1, 2}, {relSimilar, 1, 0, 0}});
        fast = area.Add(posAdverb, {"fast"}, "quickly", {});
        // Called after the last Add and before the area's bytes and limits are handed to the file
        // writer.
        area.Finish();
        TSennicFileWriter writer;
        writer.SetSynsetArea(area.Bytes(), area.Limits());
        writer.SetInflectionLists(kLists);
        file = writer.Assemble();
    }
};

// Little-endian read; only the top byte is widened first, because the lower shifts fit in int
// after promotion, while shifting a byte by 24 could reach the sign bit.
std::uint32_t u32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
// Writes the low byte first, the inverse of u32, so damaged fields are stored the way the reader
// expects them.
void putU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Runs f and returns the exception's what() text, or a marker string if nothing was thrown, so
// tests can compare exact messages.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

}  // namespace

TEST(SennicDatabase, WritesAndReadsAWholeFile) {
    Fixture f;
    const Bytes& file = f.file;
    // The trailer starts at t: B at t, D at t + 4 and eight 32-bit limits from t + 8 to t + 36.
    const std::size_t t = file.size() - kSennicTrailerSize;
    EXPECT_EQ(u32(file, t), f.area.Bytes().size());      // B: no index blocks
    EXPECT_EQ(u32(file, t + 4), f.area.Bytes().size());  // D
    EXPECT_EQ(std::string(file.end() - 40 - kSennicBannerSize, file.end() - 40), std::string(kSennicBanner));

    TempFile tmp(file);
    TSennicDatabase db(tmp.path());
    db.LoadIndex();
    EXPECT_TRUE(db.IndexLoaded());
    EXPECT_TRUE(db.Directory().Empty());
    EXPECT_EQ(db.Morpher().Lists(), kLists);
    // A limit is the end of its group: the noun group ends where run, the first verb, begins.
    EXPECT_EQ(db.Limit(posNoun), f.area.OffsetOf(f.run));
    EXPECT_EQ(db.Limit(posAdjective), f.area.OffsetOf(f.fast));  // empty group
    // No synsets follow the adverbs, so every later group ends at the end of the area.
    EXPECT_EQ(db.Limit(posInterjection), f.area.Bytes().size());

    const auto walk = db.ReadSynset(f.area.OffsetOf(f.walk));
    EXPECT_EQ(walk->Offset, f.area.OffsetOf(f.walk));
    EXPECT_EQ(walk->PartOfSpeech, posVerb);
    EXPECT_EQ(walk->Words, Words{"walk"});
    EXPECT_EQ(walk->Gloss, "walk");  // an empty gloss shows the words
    const std::vector<TSynsetPointer> pointers = {{relDerived, f.area.OffsetOf(f.dog), 1, 2},
                                                  {relSimilar, f.area.OffsetOf(f.run), 0, 0}};
    EXPECT_EQ(walk->Pointers, pointers);
    const auto dog = db.ReadSynset(walk->Pointers[0].Target);
    EXPECT_EQ(dog->Words, (Words{"dog", "domestic dog"}));
    EXPECT_EQ(dog->PartOfSpeech, posNoun);
    const auto fast = db.ReadSynset(f.area.OffsetOf(f.fast));  // the last record, cut short by B
    EXPECT_EQ(fast->PartOfSpeech, posAdverb);
    EXPECT_EQ(fast->Gloss, "quickly");
    // Reads open and release the file by themselves, so nothing stays open.
    EXPECT_EQ(db.OpenCount(), 0);
}

TEST(SennicDatabase, PartOfSpeechByLimits) {
    Fixture f;
    TempFile tmp(f.file);
    TSennicDatabase db(tmp.path());
    // A zero first limit means the limits are not loaded yet; the comma expression loads the index
    // and reads the limit again. Here l0 comes out as the offset of run.
    const std::uint32_t l0 = db.Limit(0) == 0 ? (db.LoadIndex(), db.Limit(0)) : db.Limit(0);
    EXPECT_EQ(db.PartOfSpeechOf(0), posNoun);
    EXPECT_EQ(db.PartOfSpeechOf(l0 - 1), posNoun);
    EXPECT_EQ(db.PartOfSpeechOf(l0), posVerb);
    EXPECT_EQ(db.PartOfSpeechOf(db.Limit(7) - 1), posAdverb);
    // Limit(7) is the end of the area, the first offset that is not a valid pointer; 0xFFFFFF lies
    // far past this small file.
    EXPECT_EQ(messageOf([&] { db.PartOfSpeechOf(db.Limit(7)); }), "Invalid database pointer");
    EXPECT_EQ(messageOf([&] { db.ReadSynset(db.Limit(7)); }), "Invalid database pointer");
    EXPECT_EQ(messageOf([&] { db.ReadSynset(0xFFFFFF); }), "Invalid database pointer");
    EXPECT_EQ(db.OpenCount(), 0);  // released also on failure
}

// Open is counted: each Open needs its own Release. While the count is above zero, the file name
// cannot change and reads do not alter the count.
TEST(SennicDatabase, OpenIsCountedAndGuardsTheFileName) {
    Fixture f;
    TempFile tmp(f.file);
    TSennicDatabase db(tmp.path());
    db.Open();
    db.Open();
    EXPECT_EQ(db.OpenCount(), 2);
    EXPECT_EQ(messageOf([&] { db.SetFileName("other.ydd"); }), "Cannot change open database file");
    db.ReadSynset(0);
    EXPECT_EQ(db.OpenCount(), 2);
    db.Release();
    db.Release();
    db.Release();  // one too many does no harm
    EXPECT_EQ(db.OpenCount(), 0);
    const auto reads = db.ReadCount();
    db.ReadSynset(0);
    EXPECT_EQ(db.ReadCount(), reads + 1);

    // Changing the name while closed drops the loaded index. A missing file then makes both reads
    // and LoadIndex raise std::system_error, with nothing left open.
    db.SetFileName(tmp.path() + ".missing");
    EXPECT_FALSE(db.IndexLoaded());
    EXPECT_THROW(db.ReadSynset(0), std::system_error);
    EXPECT_THROW(db.LoadIndex(), std::system_error);
    EXPECT_EQ(db.OpenCount(), 0);
    EXPECT_TRUE(db.DerivedForms());
    EXPECT_TRUE(db.InflectedResults());
}

// Each damage is applied to a fresh copy of the intact file. A failed LoadIndex still marks the
// index as loaded, so a second call neither retries nor throws.
TEST(SennicDatabase, DamagedFilesRaiseSennicErrors) {
    Fixture f;
    const std::size_t t = f.file.size() - kSennicTrailerSize;
    // b is the end of the synset area; the damages below treat it as the start of the directory's
    // bucket bytes and b + 256 as the field after them.
    const std::uint32_t b = u32(f.file, t);
    struct Damage {
        const char* what;
        std::function<void(Bytes&)> apply;
        bool indexFails;   // LoadIndex raises
        bool synsetsFail;  // reading the first synset raises
    };
    // Trailer damages break both operations. Directory and word-list damages break only LoadIndex.
    // Filling the area with x breaks only the first synset read.
    const Damage damages[] = {
        {"shorter than a trailer", [](Bytes& x) { x.resize(39); }, true, true},
        {"B after D", [&](Bytes& x) { putU32(x, t, b + 1); }, true, true},
        {"D inside the trailer", [&](Bytes& x) { putU32(x, t + 4, static_cast<std::uint32_t>(t + 1)); }, true, true},
        {"limits not rising", [&](Bytes& x) { putU32(x, t + 8, b); }, true, true},
        {"L7 beyond B", [&](Bytes& x) { putU32(x, t + 36, b + 1); }, true, true},
        {"directory cut short", [&](Bytes& x) { x.erase(x.begin() + b + 10, x.end() - 40); }, true, false},
        {"bucket runs past the data", [&](Bytes& x) { x[b] = 200; }, true, false},
        {"word list longer than the file", [&](Bytes& x) { putU32(x, b + 256, 0x7FFFFFFF); }, true, false},
        {"first record without its end", [&](Bytes& x) { std::fill(x.begin(), x.begin() + b, 'x'); }, false, true},
    };
    for (const auto& d : damages) {
        Bytes file = f.file;
        d.apply(file);
        TempFile tmp(file);
        TSennicDatabase db(tmp.path());
        if (d.indexFails) {
            EXPECT_THROW(db.LoadIndex(), ESennicError) << d.what;
            EXPECT_TRUE(db.IndexLoaded()) << d.what;
            EXPECT_NO_THROW(db.LoadIndex()) << d.what;  // not retried: the index stays empty
            EXPECT_TRUE(db.Morpher().Lists()[0].empty()) << d.what;
        } else {
            EXPECT_NO_THROW(db.LoadIndex()) << d.what;
        }
        if (d.synsetsFail)
            EXPECT_THROW(db.ReadSynset(0), ESennicError) << d.what;
        else
            EXPECT_NO_THROW(db.ReadSynset(0)) << d.what;
        EXPECT_EQ(db.OpenCount(), 0) << d.what;
    }
}

// Write takes block ids in rising order with their offsets, and Read infers each length from the
// next block's offset. The last length runs to the area size passed to Read: 40 - 25 gives 15 for
// 0x0300. 0x0109 and 0x0300 share offset 25, which gives 0x0109 a length of 0.
TEST(IndexDirectory, FindsBlocksAndTheirLengths) {
    // Blocks in directory order: ids 0x0005, 0x0107, 0x0109, 0x0300 (bucket 2 empty).
    const Bytes stored = TIndexDirectory::Write({{0x0005, 0}, {0x0107, 10}, {0x0109, 25}, {0x0300, 25}});
    // The stored form takes 256 bytes plus four for each block.
    ASSERT_EQ(stored.size(), 256u + 4 * 4);
    TIndexDirectory dir;
    std::size_t pos = 0;
    // Read advances pos past the directory, so a caller can go on to parse what follows.
    dir.Read(stored, pos, 40);
    EXPECT_EQ(pos, stored.size());
    EXPECT_EQ(dir.BlockCount(), 4u);
    const std::tuple<std::uint16_t, std::uint32_t, std::uint32_t> cases[] = {
        {0x0005, 0, 10}, {0x0107, 10, 15}, {0x0109, 25, 0}, {0x0300, 25, 15}};
    for (const auto& [id, offset, length] : cases) {
        const auto place = dir.Find(id);
        ASSERT_TRUE(place) << id;
        EXPECT_EQ(place->Offset, offset) << id;
        EXPECT_EQ(place->Length, length) << id;
    }
    EXPECT_FALSE(dir.Find(0x0006));
    EXPECT_FALSE(dir.Find(0x0200));
    EXPECT_FALSE(dir.Find(0xFFFF));
}

// Write refuses repeated ids, falling offsets and offsets of 2^24 or more. Read refuses an offset
// beyond the area (8 is accepted when the area is 8), entries out of order, a cut-short image and
// anything shorter than 256 bytes.
TEST(IndexDirectory, RefusesDisorderAndOffsetsOutsideTheBlockArea) {
    EXPECT_THROW(TIndexDirectory::Write({{5, 0}, {5, 1}}), ESennicError);
    EXPECT_THROW(TIndexDirectory::Write({{5, 10}, {6, 9}}), ESennicError);
    EXPECT_THROW(TIndexDirectory::Write({{5, 0x1000000}}), ESennicError);
    const Bytes good = TIndexDirectory::Write({{0x0102, 0}, {0x0103, 8}});
    auto reads = [](Bytes b, std::uint32_t area) {
        TIndexDirectory dir;
        std::size_t pos = 0;
        dir.Read(b, pos, area);
    };
    EXPECT_NO_THROW(reads(good, 8));
    EXPECT_THROW(reads(good, 7), ESennicError);  // offset 8 beyond the area
    Bytes swapped = good;
    std::swap(swapped[2], swapped[6]);  // c0 out of order
    EXPECT_THROW(reads(swapped, 8), ESennicError);
    EXPECT_THROW(reads(Bytes(good.begin(), good.end() - 1), 8), ESennicError);
    EXPECT_THROW(reads(Bytes(255, 0), 0), ESennicError);
}
