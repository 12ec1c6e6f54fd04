#pragma once
// The flat list of quads a renderer draws for one frame of the interface, in
// order (see DrawCommand). Built by CanvasSystem::BuildDrawList; a value the
// renderer reads and need not keep.

#include <vector>

#include "engine/ui/DrawCommand.h"

namespace engine::ui {

class DrawList {
 public:
  void Clear() { commands_.clear(); }
  // Appends a command, giving it the next order.
  void Add(DrawCommand command) {
    command.order = static_cast<int>(commands_.size());
    commands_.push_back(command);
  }
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  std::size_t Size() const { return commands_.size(); }
  bool Empty() const { return commands_.empty(); }

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace engine::ui
