// Something that takes over a scene's frames until it is done, such as a
// file dialog: while it is open the scene runs it instead of its own state.
#pragma once

namespace vh::scene {

class Modal {
 public:
  virtual ~Modal() = default;
  // One frame: reads the frame's input and draws. False when it has finished.
  virtual bool Update() = 0;
};

}  // namespace vh::scene
