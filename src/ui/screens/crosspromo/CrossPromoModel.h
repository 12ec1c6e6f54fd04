#pragma once
// The cross-promotion popup's model: the promotion picked for each of the
// three slots and the close action its opener gives it.
//
// A pick (Initialize, for the small-map, small-win and large-win slots in
// that order) takes the slot's promotions that the player has not followed
// and that were not shown before (stored value 0 under the promotion's
// name), gives each a range of draw values by its weight (the first one
// value 0, each later one starting at s covers s * oddRatio + 1 values),
// draws one uniformly and shows the winner's picture. A slot shows only
// when it picked one and the level reached allows it: small-map from level
// 2, small-win on odd levels from 3, large-win on multiples of 10.
//
// Following a promotion (a slot's tap) stores 1 under its name, opens its
// store page through the URL opener (http and https only), picks all slots
// again and hides the tapped slot. Showing one (the popup opening with it
// in a visible slot) stores 2, so each promotion is offered once.

#include <cstdint>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "ui/screens/crosspromo/CrossPromoItem.h"

namespace ViewModels {
class CrossPromoViewModel;
}  // namespace ViewModels

namespace Models {

class CrossPromoModel {
 public:
  // Stored values under a promotion's name.
  static constexpr std::int32_t kNeverShown = 0;
  static constexpr std::int32_t kFollowed = 1;
  static constexpr std::int32_t kShown = 2;

  std::optional<CrossPromoItem> currentSmallWinPromo;
  std::optional<CrossPromoItem> currentLargeWinPromo;
  std::optional<CrossPromoItem> currentSmallMapPromo;
  engine::Ref<ViewModels::CrossPromoViewModel> _viewModel;
  engine::Callback<> CloseAction;

  void Initialize();
  void SmallMapPromoClickAction();
  void SmallWinPromoClickAction();
  void LargeWinPromoClickAction();
};

}  // namespace Models
