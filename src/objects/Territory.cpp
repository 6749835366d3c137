/*
 * Decides whether an enemy's territory condition holds against the player. The ridden kinds check
 * whether the player rides this enemy. The span kinds compare the horizontal screen spans of both.
 * A lasting success is stored in `remembered`.
 */
#include "objects/Territory.h"

namespace vh::objects {

namespace {

bool SpanMeetsPlayer(const Enemy& e, const Player& p, int32_t range, TerritoryKind kind) {
  const int32_t h = e.drawWidth >> 1, c = e.screenLeft + h;
  // For the in-front kinds the range extends only toward the facing side: facing 1 extends right,
  // any other facing left.
  int32_t a = range, b = range;
  if (kind == TerritoryKind::kInFront || kind == TerritoryKind::kInFrontOnce) {
    a = e.facing == 1 ? 0 : range;
    b = e.facing == 1 ? range : 0;
  }
  // A side with no extension collapses to the centre. In front, facing right, with range 64,
  // centre 100 and half-width 16, the span is 100..180.
  int32_t left = a > 0 ? c - h - a : c;
  int32_t right = b > 0 ? c + h + b : c;
  // Around with range 0 is the enemy's own drawn width.
  if ((kind == TerritoryKind::kAround || kind == TerritoryKind::kAroundOnce) && range == 0) {
    left = c - h;
    right = c + h;
  }
  const int32_t playerLeft = p.screenLeft + p.drawOffsetX;
  const int32_t playerRight = p.screenRight - p.drawOffsetX;
  // The player's span is inset by its draw offset; touching edges count as meeting.
  return left <= playerRight && playerLeft <= right;
}

}  // namespace

bool TerritoryMet(const Enemy& e, const Player& p, int32_t range, TerritoryKind kind,
                  int32_t& remembered) {
  if (remembered) return true;
  const bool ridden = p.riding && p.ridingId == e.id;
  switch (kind) {
    case TerritoryKind::kAlways:
      remembered = 1;
      return true;
    case TerritoryKind::kWhileRidden:
      return ridden;
    case TerritoryKind::kOnceRidden:
      if (ridden) remembered = 1;
      return ridden;
    case TerritoryKind::kAround:
    case TerritoryKind::kInFront:
      return SpanMeetsPlayer(e, p, range, kind);
    case TerritoryKind::kAroundOnce:
    case TerritoryKind::kInFrontOnce:
      if (SpanMeetsPlayer(e, p, range, kind)) remembered = 1;
      return remembered != 0;
    default:
      return false;
  }
}

}  // namespace vh::objects
