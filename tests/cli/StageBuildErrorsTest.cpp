// Input stage build refuses, with the message that names where the fault is.
#include <gtest/gtest.h>

#include "BuildTestSupport.h"

namespace vh::cli {
namespace {

// One refused input: a test name, the JSON text, and the exact message the build must return.
struct BadInput {
  // The lambda in INSTANTIATE_TEST_SUITE_P uses this as the test name, so it must be unique and
  // made only of letters, digits or underscores.
  const char* name;
  const char* json;
  const char* message;
};

// A valid compact stage with one thing changed per case keeps the cases short.
const BadInput kBadInputs[] = {
    {"TrailingComma", R"({"legend": {"P": {"player": true}}, "map": ["P",]})",
     "line 1, column 49: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
    {"SyntaxOnLaterLine", "{\n  \"legend\": {},\n  \"map\": [\"P\"\n    \"x\"]\n}",
     "line 4, column 7: syntax error while parsing array - unexpected string literal; expected ']'"},
    {"NumberTooLarge", R"({"legend": {"P": {"player": {"hp": 1e999}}}, "map": ["P"]})",
     "number overflow parsing '1e999'"},
    {"NeitherForm", R"({"settings": {"timeLimit": 100}})",
     "neither a stage dump (\"version\", \"palette\", ...) nor a compact stage (\"legend\", \"map\")"},
    {"NotAnObject", "[1, 2]", "expected an object, found array"},
    {"KeyTwice", R"({"legend": {"P": {"player": true}, "P": {"block": 1}}, "map": ["P"]})", "legend.P: given twice"},
    {"UnknownTopKey", R"({"legend": {"P": {"player": true}}, "map": ["P"], "mpa": 1})", "mpa: unknown key"},
    {"UnknownCellKey", R"({"legend": {"P": {"player": true, "blok": 1}}, "map": ["P"]})", "legend.P.blok: unknown key"},
    {"UnknownParameter", R"({"legend": {"P": {"player": {"jump": 3}}}, "map": ["P"]})",
     "legend.P.player.jump: unknown key"},
    {"UnknownLegendCharacter", R"({"legend": {"P": {"player": true}}, "map": ["P.", ".x"]})",
     "map[1]: column 2: \"x\" is not in the legend"},
    {"RowsOfDifferentLengths", R"({"legend": {"P": {"player": true}}, "map": ["P.", "..."]})",
     "map[1]: has 3 chips; map[0] has 2"},
    {"RowTooLong", R"({"legend": {"P": {"player": true}}, "map": ["P"], "settings": {"widthChips": 600}})",
     "settings.widthChips: 600 is outside 32..512"},
    {"EmptyMap", R"({"legend": {}, "map": []})", "map: expected 1..512 rows, found 0"},
    {"RowNotText", R"({"legend": {}, "map": [7]})", "map[0]: expected a string, found number"},
    {"NoPlayer", R"({"legend": {"#": {"block": 1}}, "map": ["#"]})",
     "map: no player start; give one cell a legend entry with \"player\": true"},
    {"TwoPlayers", R"({"legend": {"P": {"player": true}}, "map": ["P.", ".P"]})",
     "map: 2 player starts (column,row: 0,13, 1,14); a stage has exactly one"},
    {"PlayerAndCharacter", R"({"legend": {"P": {"player": true, "character": 2}}, "map": ["P"]})",
     "legend.P: a cell holds one character: \"character\" or \"player\""},
    {"EmptyCell", R"({"legend": {"P": {"player": true}, "n": {}}, "map": ["P"]})",
     "legend.n: names none of \"block\", \"character\", \"player\", \"item\""},
    {"DotRedefined", R"({"legend": {".": {"block": 1}}, "map": ["."]})",
     "legend[\".\"]: \".\" and \" \" always mark an empty cell"},
    {"LongLegendKey", R"({"legend": {"ab": {"block": 1}}, "map": ["a"]})", "legend.ab: a legend key is one character"},
    {"EntryOutOfRange", R"({"legend": {"P": {"player": true}, "#": {"block": 65}}, "map": ["P#"]})",
     "legend[\"#\"].block: 65 is outside 1..64"},
    {"EntryMissing", R"({"legend": {"P": {"player": true}, "#": {"block": {"hitType": 1}}}, "map": ["P#"]})",
     "legend[\"#\"].block.entry: missing"},
    {"ValueOutOfRange", R"({"legend": {"P": {"player": true}, "e": {"character": {"entry": 2, "moveType": 2, "speed": 30}}}, "map": ["Pe"]})",
     "legend.e.character.speed: 30 is outside -20..20"},
    {"ValueNotApplicable", R"({"legend": {"P": {"player": true}, "e": {"character": {"entry": 2, "speed": 3}}}, "map": ["Pe"]})",
     "legend.e.character.speed: does not apply with this moveType; leave it out"},
    {"PlayerOnlyParameter", R"({"legend": {"P": {"player": {"appearFlag": 3}}}, "map": ["P"]})",
     "legend.P.player.appearFlag: does not apply with a player character; leave it out"},
    {"EnemyActionType", R"({"legend": {"P": {"player": true}, "e": {"character": {"entry": 2, "actions": {"0": {"actionType": 11}}}}}, "map": ["Pe"]})",
     "legend.e.character.actions.0.actionType: 11 is outside 0..10"},
    {"ActionSlotOutOfRange", R"({"legend": {"P": {"player": {"actions": {"12": {"actionType": 1}}}}}, "map": ["P"]})",
     "legend.P.player.actions.12: unknown key"},
    {"ByteOverflow", R"({"legend": {"P": {"player": {"hp": 256}}}, "map": ["P"]})",
     "legend.P.player.hp: 256 is outside 0..255"},
    {"FractionalValue", R"({"legend": {"P": {"player": {"hp": 2.5}}}, "map": ["P"]})",
     "legend.P.player.hp: expected a whole number, found 2.5"},
    {"MessageNotShiftJis", R"({"legend": {"P": {"player": true, "item": {"entry": 3, "message": "☃"}}}, "map": ["P"]})",
     "legend.P.item.message: \"☃\" cannot be written in Shift-JIS"},
    {"TimeNotInSteps", R"({"settings": {"timeLimit": 305}, "legend": {"P": {"player": true}}, "map": ["P"]})",
     "settings.timeLimit: 305 is not 10..600 in steps of 10, or 601 (no limit)"},
    {"DerivedSetting", R"({"settings": {"subSteps": 5}, "legend": {"P": {"player": true}}, "map": ["P"]})",
     "settings.subSteps: follows from the other settings; leave it out"},
    {"GravityNotInSteps", R"({"settings": {"gravity": 0.45}, "legend": {"P": {"player": true}}, "map": ["P"]})",
     "settings.gravity: 0.45 is not 0.1..0.8 in steps of 0.1"},
    {"ScrollBeyondWidth", R"({"settings": {"scrollMaxX": 13}, "legend": {"P": {"player": true}}, "map": ["P"]})",
     "settings.scrollMaxX: 13 is outside -1..12"},
    {"WidthNotAllowed", R"({"settings": {"widthChips": 48}, "legend": {"P": {"player": true}}, "map": ["P"]})",
     "settings.widthChips: 48 is not 32, 64, 128, 256 or 512"},
    {"HeightBelowMap", R"({"settings": {"heightChips": 15}, "legend": {"P": {"player": true}}, "map": ["P",".",".",".",".",".",".",".",".",".",".",".",".",".",".","."]})",
     "settings.heightChips: heightChips 15 is less than the map's 16"},
    {"UnknownSetting", R"({"settings": {"time": 5}, "legend": {"P": {"player": true}}, "map": ["P"]})",
     "settings.time: unknown key"},
    {"PaletteEntryZero", R"({"palette": {"entries": {"0": {"block": {"hitType": 1}}}}, "legend": {"P": {"player": true}}, "map": ["P"]})",
     "palette.entries.0: unknown key"},
    {"PaletteFileWithoutLoader", R"({"palette": {"file": "x.plt3p"}, "legend": {"P": {"player": true}}, "map": ["P"]})",
     "palette.file: no palette files can be read here"},
};

class StageBuildRefuses : public ::testing::TestWithParam<BadInput> {};

// BuildError gives the error text of a build that failed, and the whole string must match.
TEST_P(StageBuildRefuses, NamingWhere) { EXPECT_EQ(test::BuildError(GetParam().json), GetParam().message); }

// Creates one test per entry of kBadInputs, each named after its entry.
INSTANTIATE_TEST_SUITE_P(BadInputs, StageBuildRefuses, ::testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// The dump form is read as completely as it is printed.
class DumpFormRefuses : public ::testing::Test {
 protected:
  // Builds a fresh default stage and dumps it to JSON. Tests call SetUp again between cases so
  // that each edit is checked on an untouched dump.
  void SetUp() override {
    auto loaded = std::make_unique<stage::LoadedStage>();
    stage::BuildDefaultPalette(loaded->palette);
    stage::NewStage(loaded->stage, loaded->palette);
    // Set before the dump is taken, so the dump carries this version.
    loaded->fileVersion = 432;
    dump_ = LoadedStageJson(*loaded);
  }
  // Turns the edited dump back into text and builds it, returning the refusal message.
  std::string Refusal() { return test::BuildError(dump_.dump()); }

  Json dump_;
};

TEST_F(DumpFormRefuses, MissingAndUnknownKeys) {
  // Removing a required key must name that key as missing.
  dump_["settings"].erase("gravity");
  EXPECT_EQ(Refusal(), "settings.gravity: missing");
  // This discards the previous edit. Without it, the first fault would still be the one reported.
  SetUp();
  // The dump form names array elements with brackets, as in entries[4], where the compact form
  // uses entries.0.
  dump_["palette"]["entries"][4]["character"]["colour"] = 1;
  EXPECT_EQ(Refusal(), "palette.entries[4].character.colour: unknown key");
}

TEST_F(DumpFormRefuses, WhatTheStageReaderRefuses) {
  // Here the reader reports the fault against settings as a whole, not against one key.
  dump_["settings"]["widthShift"] = 6;
  EXPECT_EQ(Refusal(), "settings: width shift 6 does not match the width 32");
  SetUp();
  dump_["settings"]["hitTestLevel"] = 0;
  EXPECT_EQ(Refusal(), "settings: hit-test level 0 is outside 1..19");
}

TEST_F(DumpFormRefuses, DerivedSettingsThatDoNotFollow) {
  // The message also gives the value that follows from the default stage's other settings, which
  // is 10.
  dump_["settings"]["subSteps"] = 7;
  EXPECT_EQ(Refusal(), "settings.subSteps: 7 does not follow from the other settings, which give 10");
}

TEST_F(DumpFormRefuses, ValuesTheReaderRefusesNamedByTheirRecord) {
  // A fault found in a record is named by that record's path.
  dump_["characters"][0]["moveType"] = 40;
  EXPECT_EQ(Refusal(), "characters[0]: moveType 40 is outside 0..11");
  SetUp();
  dump_["palette"]["entries"][6]["item"]["effectSound"] = 17;
  EXPECT_EQ(Refusal(), "palette.entries[6].item: effectSound 17 is outside 0..16");
}

TEST_F(DumpFormRefuses, PlacementsOutsideOrTwiceOnACell) {
  // The default stage is 32 chips wide, so 32 is one past the last column.
  dump_["characters"][0]["x"] = 32;
  EXPECT_EQ(Refusal(), "characters[0].x: 32 is outside 0..31");
  SetUp();
  // This appends a copy of blocks[0], which lands at index 60, so the default dump holds 60
  // blocks. The copy repeats the cell of blocks[0], which is 0,0.
  dump_["blocks"].push_back(dump_["blocks"][0]);
  EXPECT_EQ(Refusal(), "blocks[60]: a second block on cell 0,0");
  SetUp();
  dump_["characters"][0]["graphic"] = 0;
  EXPECT_EQ(Refusal(), "characters[0].graphic: 0 places no character");
}

TEST_F(DumpFormRefuses, InconsistentCountsAndSlots) {
  // messageLength must equal the message's byte count with its terminating NUL.
  dump_["palette"]["entries"][3]["item"]["messageLength"] = 2;
  EXPECT_EQ(Refusal(), "palette.entries[3].item.messageLength: 2 does not match the message's 0 bytes (NUL included)");
  SetUp();
  // The replay count must equal the number of records in inputLog.
  dump_["replay"] = 2;
  dump_["inputLog"] = {1};
  EXPECT_EQ(Refusal(), "inputLog: holds 1 records; replay says 2");
  SetUp();
  // The value put in slot 3 comes from a palette entry's actions, and it has no territory key.
  dump_["characters"][0]["actions"]["3"] = dump_["palette"]["entries"][1]["character"]["actions"];
  EXPECT_EQ(Refusal(), "characters[0].actions.3.territory: missing");
  SetUp();
  // This ASCII text is 39 bytes in Shift-JIS too, above the limit of 31.
  dump_["palette"]["names"]["items"][2] = "a name far longer than thirty-one bytes";
  EXPECT_EQ(Refusal(), "palette.names.items[2]: is 39 bytes in Shift-JIS; at most 31 fit");
  SetUp();
  // "00" holds 2 hex digits where 144 are expected.
  dump_["settings"]["reservedBytes"] = "00";
  EXPECT_EQ(Refusal(), "settings.reservedBytes: expected 144 hex digits");
}

}  // namespace
}  // namespace vh::cli
