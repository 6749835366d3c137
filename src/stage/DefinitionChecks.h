// Range checks of the definition values that later code uses as an index:
// into a sprite sheet, a handler or formation table, the sound list, the
// palette, the faction lists, the territory table or the 32 stage flags. The
// stage and palette readers refuse a file holding a value outside these
// ranges; the older-file conversion bounds them instead. DefinitionChecks.cpp
// lists every field with its range and use.
#pragma once

#include <string>

#include "stage/Definitions.h"

namespace vh::stage {

class StageMap;
struct Palette;

// Each returns what is wrong ("moveType 40 is outside 0..11"), or an empty
// text. A character or item record that is all zero holds nothing and passes;
// any other record must be a whole definition, its 12 action slots included.
std::string BlockFault(const BlockDef& block);
std::string CharFault(const CharDef& chara);
std::string ItemFault(const ItemDef& item);
std::string ActionFault(const ActionDef& action);

// The first fault of a palette's entries 1..64 ("palette entry 5 character:
// ..."). Entry 0 is the eraser: it is never placed, summoned or dropped.
std::string PaletteFault(const Palette& palette);
// The first fault of a map's blocks, characters and items ("character at
// 5,5: ...").
std::string MapFault(const StageMap& map);

// What the older-file conversion does instead of refusing: every checked
// value outside its range is clamped to the nearer end, and a character or
// item without a picture (graphic 0) is emptied, so the result passes the
// checks above.
void BoundDefinitions(Palette& palette);
void BoundDefinitions(StageMap& map);

}  // namespace vh::stage
