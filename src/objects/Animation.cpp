/*
 * Holds the fixed pose tables of the player, enemy, shot and item classes, and steps an Animation
 * cursor through them. Each pose is a run of frames ended by a control entry: loop to frame 0,
 * switch to the pose number held in `duration`, or finished. Advance counts ticks on the current
 * frame, moves on once its duration is reached, and applies the control entry it lands on, while
 * Entry clamps pose and frame indices so a read never leaves the table.
 */
#include "objects/Animation.h"

#include <array>
#include <limits>

namespace vh::objects {

namespace {

// A duration that tick can never reach, so a standing pose stays on its one frame.
constexpr int32_t kForever = std::numeric_limits<int32_t>::max();

constexpr std::array<PoseFrame, 2> kPlayerStand{{{0, kForever, 1}, {kLoop, 0, 0}}};
constexpr std::array<PoseFrame, 3> kPlayerWalk{{{1, 16, 1}, {0, 16, 1}, {kLoop, 0, 0}}};
// Cell 2 for 14 ticks, cell 3 for 7, then the switch entry sets pose 0 (its duration) from frame
// 0.
constexpr std::array<PoseFrame, 3> kPlayerSword{{{2, 14, 0}, {3, 7, 0}, {kSwitchPose, 0, 0}}};
constexpr std::array<PoseFrame, 3> kPlayerShoot{{{2, 6, 0}, {3, 6, 0}, {kSwitchPose, 0, 0}}};
constexpr std::array<Pose, 4> kPlayerTable{Pose(kPlayerStand), Pose(kPlayerWalk),
                                           Pose(kPlayerSword), Pose(kPlayerShoot)};

constexpr std::array<PoseFrame, 2> kEnemyStand{{{0, kForever, 1}, {kLoop, 0, 0}}};
constexpr std::array<PoseFrame, 3> kEnemyWalk{{{0, 15, 1}, {1, 15, 1}, {kLoop, 0, 0}}};
constexpr std::array<PoseFrame, 3> kEnemyAttack{{{2, 30, 0}, {3, 30, 0}, {kSwitchPose, 0, 0}}};
constexpr std::array<Pose, 3> kEnemyTable{Pose(kEnemyStand), Pose(kEnemyWalk), Pose(kEnemyAttack)};

constexpr std::array<PoseFrame, 4> kShotSwing{{{0, 7, 0}, {1, 7, 0}, {2, 7, 0}, {kFinished, 0, 0}}};
constexpr std::array<PoseFrame, 3> kShotFly{{{0, 8, 0}, {1, 8, 0}, {kLoop, 0, 0}}};
constexpr std::array<Pose, 2> kShotTable{Pose(kShotSwing), Pose(kShotFly)};

constexpr std::array<PoseFrame, 3> kItemSpin{{{0, 15, 0}, {1, 15, 0}, {kLoop, 0, 0}}};
constexpr std::array<Pose, 1> kItemTable{Pose(kItemSpin)};

}  // namespace

// The tables view static constexpr arrays, so the spans stay valid for the whole run.
PoseTable PlayerPoses() { return kPlayerTable; }
PoseTable EnemyPoses() { return kEnemyTable; }
PoseTable ShotPoses() { return kShotTable; }
PoseTable ItemPoses() { return kItemTable; }

void Animation::SetPose(int32_t newPose) {
  frame = 0;
  tick = 0;
  pose = newPose;
}

// A pose number outside the table (a damaged switch entry) reads as pose 0.
const PoseFrame& Animation::Entry(int32_t index) const {
  static constexpr PoseFrame kNone{kFinished, 0, 0};
  if (table.empty()) return kNone;
  const Pose p = pose >= 0 && static_cast<std::size_t>(pose) < table.size() ? table[pose] : table[0];
  // A frame past the end reads the pose's last entry, its control entry, so SwitchesNext on the
  // last real frame still sees it.
  return index >= 0 && static_cast<std::size_t>(index) < p.size() ? p[index] : p.back();
}

int32_t Animation::Cell() const { return Entry(frame).cell; }

bool Animation::SwitchesNext() const { return Entry(frame + 1).cell == kSwitchPose; }

int32_t Animation::Advance() {
  const PoseFrame& current = Entry(frame);
  // Once the cursor rests on a control entry such as kFinished it stops ticking and keeps
  // returning that negative cell; the swing shot returns -4 after 21 ticks.
  if (current.cell < 0) return current.cell;
  tick += 1;
  if (tick < current.duration) return current.cell;
  tick = 0;
  frame += 1;
  const PoseFrame& next = Entry(frame);
  // Stepping back repeats the last real frame, replaying its full duration since tick was reset.
  if (next.cell == kHoldLast) frame -= 1;
  else if (next.cell == kLoop) frame = 0;
  else if (next.cell == kSwitchPose) SetPose(next.duration);
  return Cell();
}

}  // namespace vh::objects
