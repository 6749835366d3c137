// Characters and items summoned by actions from palette entries, placed by
// the formation of the action. A summoned character is finished as a placed
// one is; what would start outside the map or inside a block is not kept.
#include <algorithm>

#include "game/Spawner.h"
#include "game/TakeId.h"
#include "objects/BlockCollision.h"
#include "objects/Construction.h"
#include "objects/EnemySteering.h"
#include "stage/StageSettings.h"

namespace vh::game {

using objects::Placement;

namespace {

constexpr int kCharacterSize = stage::kChipPixels;
constexpr int kItemSize = stage::kChipPixels;
constexpr int kFirstSummonedCharacter = 2;   // entry 1 is the player
constexpr int kLastEntry = stage::kPaletteEntryCount - 1;

// Movement types that move vertically first: a right-facing copy runs them
// the other way round.
bool MovesVertically(int moveType) { return moveType >= 5 && moveType <= 7; }

int8_t Negated(int8_t v) { return static_cast<int8_t>(std::clamp(-int{v}, -127, 127)); }

// The summoned definition faces as the action's direction says: left and
// right by themselves, any other direction as the owner faces.
stage::CharDef FacedCopy(const stage::CharDef& entry, int direction, int ownerFacing) {
  stage::CharDef def = entry;
  int facing = ownerFacing;
  if (direction == objects::kSpawnLeft) facing = 0;
  if (direction == objects::kSpawnRight) facing = 1;
  def.facing = static_cast<int8_t>(facing);
  if (facing == 1 && MovesVertically(def.moveType)) {
    def.speed = Negated(def.speed);
    def.subSpeed = Negated(def.subSpeed);
  }
  return def;
}

}  // namespace

// InitEnemy builds a summoned enemy as it builds a placed one (body, motion,
// action slots), at a cell; once moved to where it was summoned, the set-up
// that depends on the position runs again.
void Spawner::FinishSummoned(objects::Enemy& e) {
  e.SettleX(t_.world);
  e.SettleY(t_.world);
  objects::SetUpMotion(e, t_.world);
  e.contactGuard.clear();
  e.ComputeScreenRect(t_.world);
}

// The clones of one summoned character, each finished and listed unless it
// starts outside the map or in a block. False once the list is full.
bool Spawner::SummonCharacter(const Placement& at, const stage::CharDef& entry) {
  stage::CharDef def = entry;
  const int copies = std::max<int>(def.cloneCount, 0) + 1;
  for (int copy = 0; copy < copies; ++copy) {
    if (t_.population.Full()) return false;
    objects::Enemy& e = t_.population.Append();
    objects::InitEnemy(e, t_.world, TakeId(t_.nextCharacterId), def, 0, 0, nullptr);
    objects::AdvanceClone(def, t_.world.units);
    e.x = at.x + e.drawOffsetX;
    e.y = at.y + e.drawOffsetY;
    if (!objects::InsideMap(e, t_.world, true)) {
      t_.population.DropLast();
      continue;
    }
    FinishSummoned(e);
    if (SpawnBlocked(e)) {
      EraseCharacter(t_.population, t_.platforms, t_.population.Last());
      continue;
    }
    t_.population.JoinSide(e, t_.world.fallbacks);
  }
  return true;
}

bool Spawner::SummonItem(const Placement& at, int entry) {
  if (t_.items.size() >= kListCap) return false;
  objects::Item item;
  objects::InitItem(item, TakeId(t_.nextItemId), t_.palette->entries[entry].item, t_.palette->messages[entry], 0);
  item.x = at.x + item.drawOffsetX;
  item.y = at.y + item.drawOffsetY;
  if (!objects::InsideMap(item, t_.world, true)) return true;
  item.ClampX(t_.world, objects::kClampMap);
  item.ClampY(t_.world, objects::kClampMap);
  item.ComputeScreenRect(t_.world);
  t_.items.push_back(std::move(item));
  return true;
}

void Spawner::SummonCharacters(objects::Character& owner, const objects::ActionSlot& slot) {
  const int entry = slot.def.graphic;
  if (t_.palette == nullptr || entry < kFirstSummonedCharacter || entry > kLastEntry) return;
  const stage::CharDef& chara = t_.palette->entries[entry].chara;
  if (chara.graphic == 0) return;
  const objects::SpawnOrigin origin = OriginOf(owner);
  const int size = kCharacterSize * std::max<int>(1, chara.giantScale);
  const objects::SpawnShape shape{size, size, objects::SpawnDirectionOf(slot.def.direction, owner.facing)};
  const stage::CharDef def = FacedCopy(chara, slot.def.direction, owner.facing);
  const objects::SpawnRule rule{slot.def.formation, slot.def.count, slot.def.formationValue, slot.def.speed};
  objects::RunFormation(rule, origin, shape, [&](const Placement& at) { return SummonCharacter(at, def); });
}

void Spawner::SummonItems(objects::Character& owner, const objects::ActionSlot& slot) {
  const int entry = slot.def.graphic;
  if (t_.palette == nullptr || entry < 1 || entry > kLastEntry) return;
  if (t_.palette->entries[entry].item.graphic == 0) return;
  const objects::SpawnOrigin origin = OriginOf(owner);
  const objects::SpawnShape shape{kItemSize, kItemSize, objects::SpawnDirectionOf(slot.def.direction, owner.facing)};
  const objects::SpawnRule rule{slot.def.formation, slot.def.count, slot.def.formationValue, slot.def.speed};
  objects::RunFormation(rule, origin, shape, [&](const Placement& at) { return SummonItem(at, entry); });
}

}  // namespace vh::game
