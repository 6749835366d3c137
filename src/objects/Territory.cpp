#include "objects/Territory.h"

namespace vh::objects {

namespace {

enum TerritoryKind : int32_t {
  kAlways = 0,
  kWhileRidden = 1,
  kOnceRidden = 2,
  kAround = 3,
  kAroundOnce = 4,
  kInFront = 5,
  kInFrontOnce = 6,
};

bool SpanMeetsPlayer(const Enemy& e, const Player& p, int32_t range, int32_t kind) {
  const int32_t h = e.drawWidth >> 1, c = e.screenLeft + h;
  int32_t a = range, b = range;
  if (kind == kInFront || kind == kInFrontOnce) {
    a = e.facing == 1 ? 0 : range;
    b = e.facing == 1 ? range : 0;
  }
  int32_t left = a > 0 ? c - h - a : c;
  int32_t right = b > 0 ? c + h + b : c;
  if ((kind == kAround || kind == kAroundOnce) && range == 0) {
    left = c - h;
    right = c + h;
  }
  const int32_t playerLeft = p.screenLeft + p.drawOffsetX;
  const int32_t playerRight = p.screenRight - p.drawOffsetX;
  return left <= playerRight && playerLeft <= right;
}

}  // namespace

bool TerritoryMet(const Enemy& e, const Player& p, int32_t range, int32_t kind,
                  int32_t& remembered) {
  if (remembered) return true;
  const bool ridden = p.riding && p.ridingId == e.id;
  switch (kind) {
    case kAlways:
      remembered = 1;
      return true;
    case kWhileRidden:
      return ridden;
    case kOnceRidden:
      if (ridden) remembered = 1;
      return ridden;
    case kAround:
    case kInFront:
      return SpanMeetsPlayer(e, p, range, kind);
    case kAroundOnce:
    case kInFrontOnce:
      if (SpanMeetsPlayer(e, p, range, kind)) remembered = 1;
      return remembered != 0;
    default:
      return false;
  }
}

}  // namespace vh::objects
