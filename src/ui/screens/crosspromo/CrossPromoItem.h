#pragma once
// The cross-promotion records (content) and the file that holds them.
//
// File form (content "promotions/CrossPromotions.json"):
//   {"promotions": [{"promoName": "...", "promoAndroidUrl": "https://...",
//                    "promoIosUrl": "...", "impressionAndroidUrl": "...",
//                    "impressionIosUrl": "...", "promoImage": "picture",
//                    "oddRatio": 1, "promoTitle": "Shown Name"}, ...],
//    "promoSmallWinItems": ["promoName", ...], "promoLargeWinItems": [...],
//    "promoSmallMapItems": [...],
//    "downloadUrl": "https://..."}
// A promotion needs a name of letters, digits, '_' or '-' (it is also its
// key in the preference store), used once; an http or https store page
// (the only addresses opened); a picture; a weight of 0 or more. A faulty
// promotion, or a slot's name that no promotion has, is left out with one
// error line "file: where: problem" (also in Errors()).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Models {

struct CrossPromoItem {
  std::string promoAndroidUrl;
  std::string promoIosUrl;
  std::string impressionAndroidUrl;
  std::string impressionIosUrl;
  std::string promoImage;
  // Scratch values of each pick (see CrossPromoModel).
  std::int32_t promoOddMin = 0;
  std::int32_t promoOddMax = 0;
  std::int32_t oddRatio = 1;
  std::int32_t clickValue = 0;
  std::string promoName;
  // The name shown to the player ("promoTitle"; the promotion's name when
  // the file gives none).
  std::string promoTitle;
};

struct CrossPromotions {
  std::vector<CrossPromoItem> promoSmallWinItems;
  std::vector<CrossPromoItem> promoLargeWinItems;
  std::vector<CrossPromoItem> promoSmallMapItems;
  std::string downloadUrl;
  std::vector<std::string> errors;

  // Reads a promotions file's text; `fileName` names it in the error lines.
  static CrossPromotions Parse(std::string_view text, std::string_view fileName);
};

}  // namespace Models
