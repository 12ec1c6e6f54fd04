#pragma once
// A model's life token: delayed actions a model starts (on the interface
// manager's object) hold its weak side and do nothing once the model is
// gone, so a screen replaced or destroyed mid-delay is never touched.

#include <memory>

namespace Models {

class ModelLife {
 public:
  std::weak_ptr<const bool> Token() const { return token_; }

 private:
  std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
};

}  // namespace Models
