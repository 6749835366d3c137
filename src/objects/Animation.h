// The animation cursor and the fixed pose tables of each object class.
#pragma once

#include <cstdint>
#include <span>

namespace vh::objects {

// One frame of a pose: sprite cell, duration in ticks, and a flag that the
// standing and walking poses carry. A negative cell is a control entry.
struct PoseFrame {
  int32_t cell;
  int32_t duration;
  int32_t flag;
};

inline constexpr int32_t kHoldLast = -1;
inline constexpr int32_t kLoop = -2;
inline constexpr int32_t kSwitchPose = -3;  // the pose number stands in `duration`
inline constexpr int32_t kFinished = -4;

using Pose = std::span<const PoseFrame>;
using PoseTable = std::span<const Pose>;

PoseTable PlayerPoses();
PoseTable EnemyPoses();
PoseTable ShotPoses();
PoseTable ItemPoses();

struct Animation {
  int32_t frame = 0;
  int32_t tick = 0;
  PoseTable table;
  int32_t pose = 0;

  void SetPose(int32_t newPose);
  // One tick; returns the cell now current.
  int32_t Advance();
  int32_t Cell() const;
  // Whether the entry after the current one switches pose (-3).
  bool SwitchesNext() const;
  // The cell sequence and the timing; the table reference is not state.
  friend bool operator==(const Animation& a, const Animation& b) {
    return a.frame == b.frame && a.tick == b.tick && a.pose == b.pose;
  }

 private:
  const PoseFrame& Entry(int32_t index) const;
};

}  // namespace vh::objects
