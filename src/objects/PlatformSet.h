// The characters that act as moving platforms (becomesBlock 1) and the
// questions asked of them: which count for a given body, which one a rider
// stands on, and how far the ridden one moved since the rider last looked.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "objects/Enemy.h"
#include "objects/World.h"

namespace vh::objects {

// Every block character of the character list, in list order, dead and
// hidden ones too (a rider still follows a platform in its defeat animation).
// The box around all of them lets a body far from every platform be passed
// over with one test.
class PlatformSet {
 public:
  void Clear();
  void Add(Enemy* platform) { all_.push_back(platform); }
  void Remove(const Enemy* platform);
  // Points at the same platforms in a copied character list: `of` gives the
  // copy of each.
  template <typename Of>
  void Repoint(Of of) {
    for (Enemy*& p : all_) p = of(p);
  }
  // Recomputes the box around all platforms; call after they moved.
  void Refresh();

  std::span<Enemy* const> All() const { return all_; }
  // False when no platform can overlap `box`.
  bool Near(const Box& box) const { return any_ && bounds_.Overlaps(box); }
  // The block character with `id`, or null.
  const Enemy* Find(int32_t id) const;

 private:
  std::vector<Enemy*> all_;
  Box bounds_;
  bool any_ = false;
};

// Whether `p` is a platform for `body`: not dead, its appearance flag on, and
// not the body itself.
bool IsPlatformFor(const Enemy& p, const Character& body, const World& world);

// The carrying step before a rider moves: vx gains and vy becomes the ridden
// platform's displacement since the carrying values were stored.
void FollowRidden(Character& c, const PlatformSet& platforms);
// Stores the platform's box as the rider's carrying values.
void StoreCarry(Character& c, const Enemy& platform);
// How far the ridden platform moved right since the carrying values were
// stored; 0 when the body rides none.
double RideDisplacementX(const Character& c, const PlatformSet& platforms);

// A platform (the ridden one with `onlyRidden`) overlaps the body's box
// extended 5 pixels below its feet.
bool StandsOnPlatform(const Character& c, const World& world, const PlatformSet& platforms,
                      bool onlyRidden);
// A platform other than the one with `exceptId` overlaps `box`.
bool OverlapsPlatform(const Character& c, const World& world, const PlatformSet& platforms,
                      const Box& box, int32_t exceptId);

}  // namespace vh::objects
