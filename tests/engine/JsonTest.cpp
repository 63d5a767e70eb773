/*
 * Checks that one list of fields per type serves each way in and out: the test types name their
 * fields to a visitor, and JSON writing, JSON reading and XML writing all go through that same
 * method. The reading tests cover defaults, tolerated input and faults, which must leave the
 * target as it was. An ordered map and resources loaded from layered folders follow, with their
 * contents compared as JSON.
 */
#include "engine/data/Json.h"

#include "engine/base/Color.h"
#include "engine/data/OrderedMap.h"
#include "engine/data/Resources.h"
#include "engine/data/Xml.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The defaults are neither 0 nor empty, so a field left alone can be told from one that was read
// as nothing.
struct Piece {
    int col = -1;
    std::string flavor = "plain";

    // The order of the calls is the order in the output. The names are the keys of the stored
    // data, so renaming one makes older data fall back to the default.
    void Fields(FieldVisitor& field) {
        field("col", col);
        field("flavor", flavor);
    }
};

struct Record {
    unsigned count = 7;
    bool on = false;
    float speed = 1;
    std::vector<std::shared_ptr<Piece>> pieces;
    // Absent and empty are different states here, though JSON shows both as an empty list.
    std::optional<std::vector<std::string>> colors;
    Color tint;

    void Fields(FieldVisitor& field) {
        field("count", count);
        field("on", on);
        field("speed", speed);
        field("pieces", pieces);
        field("colors", colors);
        field("tint", tint);
    }
};

TEST(Json, WritesEveryFieldInOrderAndReadsItBack) {
    // 4000000000 is more than a signed 32-bit integer holds. The colors and the tint are left at
    // their defaults.
    const Record record{
        4000000000, true, 0.1f, {std::make_shared<Piece>(Piece{3, "a \"ж\"\n\\"}), std::make_shared<Piece>()}};
    const std::string text = ToJson(record);
    EXPECT_EQ(text, R"({"count":4000000000,"on":true,"speed":0.1,"pieces":[{"col":3,"flavor":"a \"ж\"\n\\"},)"
                    R"({"col":-1,"flavor":"plain"}],"colors":[],"tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}})");
    Record read;
    ASSERT_TRUE(FromJson(text, read));
    // Texts are compared and not records, because colors goes out absent and comes back as an
    // empty list.
    EXPECT_EQ(ToJson(read), text);
}

TEST(Xml, WritesTheSameFieldsAsElementsAndEscapesTexts) {
    const Record record{2, false, 0.5f, {std::make_shared<Piece>(Piece{3, "<a & 'b'>"})}, std::vector<std::string>{}};
    EXPECT_EQ(ToXml("Record", record), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                       "<Record>\n"
                                       "  <count>2</count>\n"
                                       "  <on>false</on>\n"
                                       "  <speed>0.5</speed>\n"
                                       "  <pieces>\n"
                                       "    <entry>\n"
                                       "      <col>3</col>\n"
                                       "      <flavor>&lt;a &amp; &apos;b&apos;&gt;</flavor>\n"
                                       "    </entry>\n"
                                       "  </pieces>\n"
                                       "  <colors>\n"
                                       "  </colors>\n"
                                       "  <tint>\n"
                                       "    <r>1</r>\n"
                                       "    <g>1</g>\n"
                                       "    <b>1</b>\n"
                                       "    <a>1</a>\n"
                                       "  </tint>\n"
                                       "</Record>\n");
}

TEST(Json, MissingAndNullKeysKeepDefaultsAndUnknownOnesAreIgnored) {
    Record record;
    // The null entry becomes a default piece instead of vanishing, 2.0 passes as the whole number
    // 2, and the last two digits of the colour are its alpha, hexadecimal 80 or 128 of 255.
    ASSERT_TRUE(FromJson(R"({"count":null,"novel":[{}],"pieces":[null,{"col":2.0}],"tint":"#ff000080"})", record));
    EXPECT_EQ(record.count, 7u);
    EXPECT_FALSE(record.colors);
    EXPECT_EQ(ToJson(record.pieces), R"([{"col":-1,"flavor":"plain"},{"col":2,"flavor":"plain"}])");
    EXPECT_EQ(record.tint, Color::Hex(0xff0000, 128 / 255.0f));

    ASSERT_TRUE(FromJson(R"({"colors":[]})", record));
    EXPECT_TRUE(record.colors);
}

TEST(Json, AFaultIsDescribedAndChangesNothing) {
    // Makes 100,001 entries. They are numbers where pieces belong, yet the length is the fault
    // expected, so it has to be noticed before the entries are.
    std::string longList = R"({"pieces":[0)";
    for (int i = 0; i < 100'000; ++i)
        longList += ",0";
    // Several cases have a good count before the fault, which would show if values were stored as
    // they are read. 4294967296 is one more than 32 unsigned bits hold; 1e300 fits a double but
    // not a float, and 1e999 not even a double. The byte \xff never occurs in UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not valid JSON"},
        {"null", "expected an object"},
        {"[1]", "expected an object"},
        {R"({"count":1,"on":tru})", R"(after "on")"},
        {R"({"count":1,"on":"yes"})", R"("on")"},
        {R"({"count":-1})", R"("count")"},
        {R"({"count":4294967296})", R"("count")"},
        {R"({"count":1.5})", R"("count")"},
        {R"({"count":1e300})", R"("count")"},
        {R"({"speed":1e300})", R"("speed")"},
        {R"({"speed":1e999})", "overflow"},
        {R"({"count":1,"pieces":{}})", "expected a list"},
        {R"({"pieces":[{},{"flavor":5}]})", R"("pieces[1].flavor")"},
        {R"({"tint":"#12"})", "colour"},
        {"{\"colors\":[\"\xff\"]}", "not valid JSON"},
        {std::string(200'000, '['), "nested too deeply"},
        {longList + "]}", "a shorter list"},
    };
    for (const auto& [text, expected] : cases) {
        Record record;
        std::string error;
        // Cut short because some of the texts are 200,000 characters long.
        EXPECT_FALSE(FromJson(text, record, error)) << text.substr(0, 60);
        EXPECT_THAT(error, HasSubstr(expected));
        EXPECT_EQ(ToJson(record), ToJson(Record()));
    }
}

TEST(OrderedMap, KeepsTheOrderOfFirstAdditionAcrossErasing) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Assigning to a key that is there keeps its place, while a, erased and added again, goes to
    // the end.
    map["z"] = 4;
    EXPECT_TRUE(map.erase("a"));
    map["a"] = 5;
    // The erasing moved m forward, and it must still be found by its key.
    EXPECT_EQ(map.at("m"), 3);
    EXPECT_EQ(map.find("nothing"), map.end());
    EXPECT_EQ(ToJson(map), R"({"z":4,"m":3,"a":5})");
}

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, OverlaysWinAndListInNameOrder) {
    const auto write = [&](const std::string& overlay, const std::string& name, const std::string& text) {
        Files::CreateFolder(TempPath(overlay + "/Pieces"));
        Files::Write(TempPath(overlay + "/Pieces/" + name), text);
    };
    write("low", "b.json", R"({"col":1})");
    // Not valid JSON: the name is still listed, but LoadAll reports it and goes on without it.
    write("low", "c.json", "{");
    write("low", "notes.txt", "");
    write("high", "b.json", R"({"col":2})");
    write("high", "a.json", R"({"col":3})");
    Resources::AddOverlay(TempPath("low"));
    // The overlay added last wins, so b is read with col 2 and not 1.
    Resources::AddOverlay(TempPath("high"));

    ExpectProblem("cannot read Pieces/c");
    EXPECT_THAT(Resources::List("Pieces"), ElementsAre("a", "b", "c"));
    EXPECT_EQ(ToJson(Resources::LoadAll<Piece>("Pieces")),
              R"([{"col":3,"flavor":"plain"},{"col":2,"flavor":"plain"}])");
    EXPECT_FALSE(Resources::Load<Piece>("Pieces/absent"));
    // This file exists, as does the one below, but a name that climbs out of its overlay or gives
    // a full path finds nothing.
    EXPECT_FALSE(Resources::Load<Piece>("../low/Pieces/b"));
    EXPECT_FALSE(Resources::Load<Piece>(TempPath("low/Pieces/b")));

    // The overlays do not outlast the engine they were added to.
    RestartEngine();
    EXPECT_TRUE(Resources::List("Pieces").empty());
}

} // namespace
} // namespace flonk
