#include "objects/PlatformContacts.h"

namespace vh::objects {

namespace platform {

double DepthX(const Box& a, const Box& b) {
  if (!a.Overlaps(b)) return 0;
  if (a.right >= b.left && b.left > a.left) return a.right - b.left + 1;
  return b.right - a.left + 1;
}

double DepthY(const Box& a, const Box& b) {
  if (!a.Overlaps(b)) return 0;
  if (a.bottom >= b.top && b.top > a.top) return a.bottom - b.top + 1;
  return b.bottom - a.top + 1;
}

Box TopLine(const Box& b) { return {b.left + 1, b.top, b.right - 1, b.top}; }
Box BottomLine(const Box& b) { return {b.left + 1, b.bottom, b.right - 1, b.bottom}; }
Box LeftLine(const Box& b) { return {b.left, b.top + 1, b.left, b.bottom - 1}; }
Box RightLine(const Box& b) { return {b.right, b.top + 1, b.right, b.bottom - 1}; }

Box PreviousBox(const Character& c) { return {c.prevX, c.prevY, c.prevRight, c.prevBottom}; }

Box BoxAtY(const Character& c, double y) { return {c.x, y, c.right, y + c.height - 1}; }

bool CornerSolid(const Character& c, const World& w, const Box& box) {
  for (const double px : {box.left, box.right})
    for (const double py : {box.top, box.bottom})
      if (w.BlockClassAt(w.blocks.IndexAt(px, py), c.faction) == kSolid) return true;
  return false;
}

void ApplySideTargets(Character& c, World& w, const Targets& t) {
  const auto push = [&c, &w](const Target& side) {
    if (!side.set) return;
    c.inertiaVx = 0;
    if (!c.riding || side.by->id != c.ridingId) c.platformPushed = 1;
    c.x = side.value;
    c.SettleX(w);
  };
  push(t.left);
  push(t.right);
}

}  // namespace platform

using platform::Target;

void ResolveAxis(Character& c, World& w, const PlatformSet& platforms, bool vertical) {
  const Box body = c.BodyBox();
  Target low, high;  // up and down, or left and right
  for (const Enemy* p : platforms.All()) {
    const Box pb = p->BodyBox();
    if (!IsPlatformFor(*p, c, w) || !pb.Overlaps(body)) continue;
    if (vertical) {
      if (pb.Overlaps(platform::TopLine(body))) {
        c.blockedUp = 1;
        low.TakeLargest(pb.bottom + 1, *p);
      }
      if (pb.Overlaps(platform::BottomLine(body))) {
        c.blockedDown = 1;
        high.TakeSmallest(pb.top - c.height, *p);
      }
    } else {
      if (pb.Overlaps(platform::LeftLine(body))) {
        c.blockedLeft = 1;
        low.TakeLargest(pb.right + 1, *p);
      }
      if (pb.Overlaps(platform::RightLine(body))) {
        c.blockedRight = 1;
        high.TakeSmallest(pb.left - c.width, *p);
      }
    }
  }
  for (const Target* t : {&low, &high}) {
    if (!t->set) continue;
    if (vertical) {
      c.y = t->value;
      c.SettleY(w);
    } else {
      if (!c.riding || t->by->id != c.ridingId) c.platformPushed = 1;
      c.x = t->value;
      c.SettleX(w);
    }
  }
}

}  // namespace vh::objects
