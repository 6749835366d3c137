/*
 * Builds players, enemies and items from their stage definitions. InitBody gives every object its
 * party, poses, body and sprite sizes, and InitCharacterCommon copies a character's definition and
 * derives hit points, friction and top speed. Each Init function then sets its own rectangles,
 * scale and state; characters end placed at their cell past the margins, while an item is placed
 * by a separate PlaceItem call. Territory and group values are decoded into kinds and pixel ranges
 * here, and AdvanceClone steps a definition for the next clone.
 */
#include "objects/Construction.h"

#include <algorithm>

#include "objects/Actions.h"
#include "objects/EnemySteering.h"
#include "objects/Trunc.h"
#include "stage/StageSettings.h"

namespace vh::objects {

namespace {

using stage::kChipPixels;

// Base set-up shared by every object built from a definition.
struct BodySetup {
  Party party = Party::kNone;
  int faction = 0;
  int graphic = 0;
  PoseTable poses{};
  int pose = 0;
  IntRect draw{};        // dx, dy = draw offset; width, height = draw size
  int width = 0;
  int height = 0;
  int facing = 1;
  FlightType flight = FlightType::kWalks;
};

// Every sprite cell is one chip square.
constexpr int kSpritePixels = kChipPixels;

void InitBody(GameObject& o, const BodySetup& s) {
  o.party = s.party;
  o.faction = s.faction;
  o.graphic = s.graphic;
  o.anim.table = s.poses;
  o.anim.SetPose(s.pose);
  // Current and base values are both set, since later scaling multiplies the base ones.
  o.drawOffsetX = o.baseDrawOffsetX = s.draw.dx;
  o.drawOffsetY = o.baseDrawOffsetY = s.draw.dy;
  o.drawWidth = o.baseDrawWidth = s.draw.width;
  o.drawHeight = o.baseDrawHeight = s.draw.height;
  o.width = o.baseWidth = s.width;
  o.height = o.baseHeight = s.height;
  o.vx = o.vy = o.inertiaVx = o.inertiaVy = 0;
  o.active = 0;
  o.facing = s.facing;
  ApplyFlightType(o, s.flight);
}

void SetRects(Character& c, IntRect contact, IntRect hit) {
  c.contactRect = c.baseContactRect = contact;
  c.hitRect = c.baseHitRect = hit;
}

int ScaleOf(const stage::CharDef& def) { return def.giantScale; }

void InitCharacterCommon(Character& c, const stage::CharDef& def, const Units& u) {
  c.ResetCharacterState();
  c.def = def;
  // 0 means normal size; a negative scale (damaged data) would give a body of
  // negative size, so it is normal size too.
  if (c.def.giantScale < 1) c.def.giantScale = 1;
  // hpNow starts full; with hp 255 the character is invincible and ApplyHpChange leaves it alone.
  c.hpNow = c.def.hp;
  c.alwaysTransparent = def.transparent != 0 ? 1 : 0;
  c.transparentNow = 0;
  c.friction = def.friction * 0.01 / u.n2;
  c.maxSpeed = def.maxSpeed / u.nd;
  c.contactGuard.clear();
}

// Places a character's body at a stage cell, as at the stage set-up.
void PlaceAtCell(Character& c, World& world, int col, int row) {
  // The cell's map position past the margin cells, plus the base draw offset and, on x, half a
  // pixel.
  c.x = (col + world.cameraX.marginCells) * kChipPixels + c.baseDrawOffsetX * 1.0 + 0.5;
  c.y = (row + world.cameraY.marginCells) * kChipPixels + c.baseDrawOffsetY;
  const int s = c.def.giantScale;
  // A scaled body grows left and up from there: scale 3 with base 16x30 moves x 16 left and y 60
  // up.
  c.x -= (s - 1) * (c.baseWidth >> 1);
  c.y -= (s - 1) * c.baseHeight;
  c.SettleX(world);
  c.SettleY(world);
}

// Group value g: the group bit, the group kind, and the
// view axes that need not overlap for the enemy to wake.
void DecodeGroup(Enemy& e, int g) {
  int axisCode = 0;
  e.groupMask = 0;
  e.groupKind = GroupKind::kA;
  e.ignoreViewX = e.ignoreViewY = 0;
  // Values 0-2 and 3-5 give kind A or B with no group bit; 6-65 and 66-125 give kind A or B with
  // one of 20 group bits, three values per bit; 126 and above act everywhere. E.g. g 10 gives bit
  // 1 and axis code 1, so only the X view must overlap.
  if (g <= 2) {
    axisCode = g;
  } else if (g <= 5) {
    e.groupKind = GroupKind::kB;
    axisCode = g - 3;
  } else if (g <= 65) {
    e.groupMask = 1u << ((g - 6) / 3);
    axisCode = (g - 6) % 3;
  } else if (g <= 125) {
    e.groupMask = 1u << ((g - 66) / 3);
    e.groupKind = GroupKind::kB;
    axisCode = (g - 66) % 3;
  } else {
    e.groupKind = GroupKind::kAll;
    e.ignoreViewX = e.ignoreViewY = 1;
  }
  if (axisCode == 1) e.ignoreViewY = 1;
  if (axisCode == 2) e.ignoreViewX = 1;
}

}  // namespace

Territory DecodeEnemyTerritory(int v) {
  if (v == -1) return {TerritoryKind::kWhileRidden, 0};
  if (v == -2) return {TerritoryKind::kOnceRidden, 0};
  // Each band is one kind, its range counted in chips from the band's first value: 1 and 12 give
  // 0, 23 and 33 give one chip, so v 25 is in front within 3 chips; 0 and values outside the bands
  // mean always.
  if (v >= 1 && v <= 11) return {TerritoryKind::kAround, (v - 1) * kChipPixels};
  if (v >= 12 && v <= 22) return {TerritoryKind::kAroundOnce, (v - 12) * kChipPixels};
  if (v >= 23 && v <= 32) return {TerritoryKind::kInFront, (v - 22) * kChipPixels};
  if (v >= 33 && v <= 42) return {TerritoryKind::kInFrontOnce, (v - 32) * kChipPixels};
  return {TerritoryKind::kAlways, 0};
}

Territory DecodePlayerTerritory(int v) {
  Territory t = DecodeEnemyTerritory(v);
  // The player's in-front ranges take two values per chip: 23 and 24 give 1 chip, 25 gives 2, up
  // to 5 at 32; 33 to 42 likewise.
  if (t.kind == TerritoryKind::kInFront) t.range = ((v - 21) / 2) * kChipPixels;
  if (t.kind == TerritoryKind::kInFrontOnce) t.range = ((v - 31) / 2) * kChipPixels;
  return t;
}

void ApplyFlightType(GameObject& o, FlightType flight) {
  switch (flight) {
    case FlightType::kPassesBlocks: o.flying = 1; o.blockMode = BlockMode::kPasses; break;
    case FlightType::kStoppedByBlocks: o.flying = 1; o.blockMode = BlockMode::kStopped; break;
    case FlightType::kDestroyedByBlocks: o.flying = 1; o.blockMode = BlockMode::kDestroyed; break;
    // A flight type decided by territory flies and is stopped by blocks, as kStoppedByBlocks is;
    // any other type walks.
    case FlightType::kByTerritory: o.flying = 1; o.blockMode = BlockMode::kStopped; break;
    default: o.flying = 0; o.blockMode = BlockMode::kStopped; break;
  }
}

void ApplyPlayerFlightShape(Player& p, bool scaled) {
  ApplyFlightType(p, FlightOf(p.def));
  p.width = p.baseWidth = 16;
  p.baseDrawOffsetX = p.baseDrawOffsetY = 8;
  p.baseDrawWidth = p.baseDrawHeight = kSpritePixels;
  if (p.flying) {
    p.baseHeight = 16;
    SetRects(p, {0, 2, 16, 12}, {7, 6, 2, 4});
  } else {
    p.baseHeight = 24;
    SetRects(p, {0, 0, 16, 16}, {7, 8, 2, 8});
  }
  p.height = p.baseHeight;
  p.drawOffsetX = p.drawOffsetY = 8;
  p.drawWidth = p.drawHeight = kSpritePixels;
  // Scaled, the width and horizontal rectangle offsets come from the fixed values 16 and 7 times
  // giantScale, the vertical ones from the base rectangles.
  if (!scaled) return;
  const int s = p.def.giantScale;
  p.width = 16 * s;
  p.height = p.baseHeight * s;
  p.drawOffsetX = p.drawOffsetY = 8 * s;
  p.drawWidth = p.drawHeight = kSpritePixels * s;
  const IntRect c = p.baseContactRect, h = p.baseHitRect;
  p.contactRect = {0, c.dy * s, 16 * s, c.height * s};
  p.hitRect = {7 * s, h.dy * s, 2 * s, h.height * s};
}

void InitPlayer(Player& p, World& world, int32_t id, const stage::CharDef& def, int col, int row,
                input::StepInput input) {
  const Units& u = world.units;
  InitCharacterCommon(p, def, u);
  InitBody(p, {.party = Party::kPlayer,
               .faction = def.faction,
               .graphic = def.graphic,
               .poses = PlayerPoses(),
               .draw = {8, 8, kSpritePixels, kSpritePixels},
               .width = 16,
               .height = 24,
               .facing = 1,
               .flight = FlightType::kWalks});
  p.id = id;
  // These rectangles and the walking size from InitBody are replaced at once by
  // ApplyPlayerFlightShape, which sizes the body by the definition's flight type.
  SetRects(p, {0, 2, 16, 12}, {7, 6, 2, 4});
  p.walkSpeed = def.speed / u.nd;
  ApplyPlayerFlightShape(p, false);
  // Any nonzero facing in the definition means 1, and savedFacing starts equal to it.
  p.facing = p.savedFacing = def.facing == 0 ? 0 : 1;
  p.ceilingHit = p.jumpBlocked = p.holdCount = p.moveKeysOff = p.actionKeysOff = 0;
  p.blockEffect = BlockEffect{};
  p.actionCounter = 0;
  p.actionRunning = {};
  p.walkPoseFlag = 0;
  p.jumpRearmed = 1;
  const Territory t = DecodePlayerTerritory(def.territory);
  p.viewKind = t.kind;
  p.viewRange = t.range;
  p.playerShots.clear();
  p.touchList.clear();
  for (auto& list : p.actionLists) list.clear();
  for (const stage::ActionDef& a : p.def.actions) AddAction(p, a, input, u);
  // The body takes its scaled size before it is placed, so the feet end on the cell.
  const int s = ScaleOf(p.def);
  // s is at least 1, as InitCharacterCommon raised giantScale.
  p.width = s * p.baseWidth;
  p.height = s * p.baseHeight;
  p.drawOffsetX = s * p.baseDrawOffsetX;
  p.drawOffsetY = s * p.baseDrawOffsetY;
  p.drawWidth = s * p.baseDrawWidth;
  p.drawHeight = s * p.baseDrawHeight;
  p.ScaleRects(s);
  PlaceAtCell(p, world, col, row);
}

void InitEnemy(Enemy& e, World& world, int32_t id, const stage::CharDef& def, int col, int row,
               const Item* carried) {
  const Units& u = world.units;
  InitCharacterCommon(e, def, u);
  // An enemy that becomes a block is one chip square, drawn without offset, with a hit box of the
  // whole chip; others are 16x30.
  const bool block = def.becomesBlock == 1;
  const IntRect draw =
      block ? IntRect{0, 0, kSpritePixels, kSpritePixels} : IntRect{8, 2, kSpritePixels, kSpritePixels};
  InitBody(e, {.party = Party::kEnemy,
               .faction = def.faction,
               .graphic = def.graphic,
               .poses = EnemyPoses(),
               .draw = draw,
               .width = block ? kChipPixels : 16,
               .height = block ? kChipPixels : 30,
               .facing = def.facing == 0 ? 0 : 1,
               .flight = FlightOf(def)});
  e.id = id;
  SetRects(e, {2, 8, 12, 22}, block ? IntRect{0, 0, kChipPixels, kChipPixels} : IntRect{0, 0, 16, 30});
  const int s = ScaleOf(e.def);
  // At scale 1 the base sizes set by InitBody already stand.
  if (s != 1) {
    e.width = s * e.baseWidth;
    e.height = s * e.baseHeight;
    e.drawOffsetX = s * e.baseDrawOffsetX;
    e.drawOffsetY = s * e.baseDrawOffsetY;
    e.drawWidth = s * e.baseDrawWidth;
    e.drawHeight = s * e.baseDrawHeight;
    e.ScaleRects(s);
  }
  e.enemySpeed = e.enemySubSpeed = 0;
  e.charge = {};
  e.chargeVx = e.chargeVy = 0;
  e.territoryMet = e.territoryRange = e.awake = e.jumpState = e.motionState = 0;
  e.territoryKind = TerritoryKind::kAlways;
  // The item is copied, so the enemy does not depend on the caller's item afterwards.
  e.carried = carried != nullptr ? *carried : Item{};
  // The cast wraps a negative group into 0-255, so -1 becomes 255, which acts everywhere.
  DecodeGroup(e, static_cast<uint8_t>(def.group));
  e.inViewNow = 0;
  e.appearMask = BlockMap::MaskOfFlag(def.appearFlag);
  // Pose 1 for a walking enemy, 0 for a flying one.
  e.anim.SetPose(1 - e.flying);
  PlaceAtCell(e, world, col, row);
  const Territory t = DecodeEnemyTerritory(def.territory);
  e.territoryKind = t.kind;
  e.territoryRange = t.range;
  const double limit = u.stepSpeedLimit;
  // Both speeds stay within plus or minus stepSpeedLimit, whatever the definition holds.
  e.enemySpeed = std::clamp(def.speed / u.nd, -limit, limit);
  e.enemySubSpeed = std::clamp(def.subSpeed / u.nd, -limit, limit);
  SetUpMotion(e, world);
  // The action slots are rebuilt from def.actions, replacing any left from before.
  BuildEnemyActions(e, world);
}

void InitItem(Item& item, int32_t id, const stage::ItemDef& def, std::string_view message,
              int32_t tag) {
  item = Item{};
  item.itemDef = def;
  // 0 means normal size.
  if (item.itemDef.giantScale == 0) item.itemDef.giantScale = 1;
  item.message.assign(message);
  InitBody(item, {.party = Party::kPlayer,
                  .faction = 0,
                  .graphic = def.graphic,
                  .poses = ItemPoses(),
                  .draw = {7, 8, kSpritePixels, kSpritePixels},
                  .width = 18,
                  .height = 24,
                  .facing = 0,
                  .flight = FlightType::kPassesBlocks});
  item.id = id;
  item.itemAppearMask = BlockMap::MaskOfFlag(def.appearFlag);
  item.itemTag = tag;
}

void PlaceItem(Item& item, World& world, int col, int row) {
  item.x = (col + world.cameraX.marginCells) * kChipPixels + item.drawOffsetX;
  item.ClampX(world, kClampMap);
  item.y = (row + kMarginRows) * kChipPixels + item.drawOffsetY;
  item.ClampY(world, kClampMap);
  // screenTop undoes the draw offset and the top margin: before any clamping, row r gives r chips
  // from the stage top.
  item.screenTop = Trunc(item.y) - item.drawOffsetY - kMarginPixels;
  item.screenBottom = item.screenTop + item.drawHeight;
}

void AdvanceClone(stage::CharDef& def, const Units& units) {
  // Capped at 127 so the sum fits back into int8_t: speed 120 plus cloneSpeed 20 with a limit of
  // 200 gives 127.
  const int limit = std::min(127, Trunc(units.speedLimit));
  def.speed = static_cast<int8_t>(std::clamp(def.speed + def.cloneSpeed, -limit, limit));
  // A range of -1 is left alone; others stay within 0 to 10.
  if (def.moveRange != -1)
    def.moveRange = static_cast<int8_t>(std::clamp(def.moveRange + def.cloneRange, 0, 10));
}

}  // namespace vh::objects
