// Loading the item catalogue: the file is parsed whole, then each array is
// read entry by entry. Every fault becomes one error line and leaves its entry
// out; references between entries are checked after all items are read, so
// an entry naming a faulty item says so instead of failing silently.

#include "catalogue/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/EngineExtensions.h"
#include "engine/core/SafeInt.h"
#include "catalogue/ArmorItem.h"
#include "catalogue/WeaponItem.h"

namespace Models {
namespace {

using Json = nlohmann::json;

// Content files are small; anything this large is not a catalogue.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

bool IsText(const Json& object, std::string_view name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string();
}

template <typename E>
struct EnumName {
  std::string_view name;
  E value;
};

constexpr EnumName<Enumerations::Type> kTypeNames[] = {{"gameItem", Enumerations::Type::gameItem},
                                                       {"adItem", Enumerations::Type::adItem}};
constexpr EnumName<Enumerations::Visions> kVisionNames[] = {
    {"Default", Enumerations::Visions::Default},
    {"NightDefaultMode", Enumerations::Visions::NightDefaultMode},
    {"TrijiconThermal", Enumerations::Visions::TrijiconThermal},
    {"VulcanMGNight", Enumerations::Visions::VulcanMGNight}};
constexpr EnumName<Enumerations::ShopItemCategory> kCategoryNames[] = {
    {"SniperGun", Enumerations::ShopItemCategory::SniperGun},
    {"Armor", Enumerations::ShopItemCategory::Armor}};
constexpr EnumName<Enumerations::ItemType> kItemTypeNames[] = {
    {"SniperGun", Enumerations::ItemType::SniperGun}, {"Armor", Enumerations::ItemType::Armor}};

template <typename E, std::size_t N>
std::string NameList(const EnumName<E> (&names)[N]) {
  std::string list;
  for (const auto& n : names) {
    if (!list.empty()) list += ", ";
    list += n.name;
  }
  return list;
}

// Reads the fields of one JSON object, recording a problem per bad field and
// every member no read asked for.
class EntryReader {
 public:
  EntryReader(const Json& object, std::vector<std::string>& problems)
      : object_(object), problems_(problems) {}

  bool Has(std::string_view name) const { return object_.contains(name); }

  void String(std::string_view name, std::string& out, bool required = false) {
    const Json* v = Find(name, required);
    if (v == nullptr) return;
    if (!v->is_string()) return Problem(name, "must be a text");
    out = v->get<std::string>();
  }

  // A "#RRGGBB" text.
  void Colour(std::string_view name, std::string& out) {
    std::string text;
    String(name, text);
    if (text.empty()) return;
    const bool ok = text.size() == 7 && text[0] == '#' &&
                    text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) return Problem(name, "must be a colour \"#RRGGBB\"");
    out = text;
  }

  void Bool(std::string_view name, bool& out) {
    const Json* v = Find(name, false);
    if (v == nullptr) return;
    if (!v->is_boolean()) return Problem(name, "must be true or false");
    out = v->get<bool>();
  }

  void Int(std::string_view name, std::int32_t& out, std::int32_t minimum, bool required = false) {
    const Json* v = Find(name, required);
    if (v == nullptr) return;
    if (!v->is_number_integer()) return Problem(name, "must be a whole number");
    std::int64_t value = v->is_number_unsigned()
                             ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                   v->get<std::uint64_t>(), std::uint64_t{engine::kInt32Max} + 1))
                             : v->get<std::int64_t>();
    if (value < minimum || value > engine::kInt32Max) {
      return Problem(name, fmt::format("must be from {} to {}, not {}", minimum, engine::kInt32Max,
                                       v->dump()));
    }
    out = static_cast<std::int32_t>(value);
  }

  void Float(std::string_view name, float& out, bool required = false) {
    const Json* v = Find(name, required);
    if (v == nullptr) return;
    if (!v->is_number()) return Problem(name, "must be a number");
    double value = v->get<double>();
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
      return Problem(name, "is out of range");
    }
    out = static_cast<float>(value);
  }

  template <typename E, std::size_t N>
  void Enum(std::string_view name, E& out, const EnumName<E> (&names)[N], bool required = false) {
    const Json* v = Find(name, required);
    if (v == nullptr) return;
    if (v->is_string()) {
      const std::string& text = v->get_ref<const std::string&>();
      for (const auto& n : names) {
        if (n.name == text) {
          out = n.value;
          return;
        }
      }
    }
    Problem(name, fmt::format("must be one of {}, not {}", NameList(names), v->dump()));
  }

  // Marks fields as known without reading them.
  void Ignore(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) asked_.emplace(name);
  }

  // Reports every member that no read asked for (a misspelt field).
  void CheckUnknownFields() {
    for (const auto& [key, value] : object_.items()) {
      if (!asked_.contains(key)) {
        problems_.push_back(fmt::format("unknown field \"{}\"", key));
      }
    }
  }

  void Problem(std::string_view name, std::string_view problem) {
    problems_.push_back(fmt::format("field \"{}\" {}", name, problem));
  }

 private:
  const Json* Find(std::string_view name, bool required) {
    asked_.emplace(name);
    auto it = object_.find(name);
    if (it == object_.end()) {
      if (required) problems_.push_back(fmt::format("field \"{}\" is missing", name));
      return nullptr;
    }
    return &*it;
  }

  const Json& object_;
  std::vector<std::string>& problems_;
  std::set<std::string, std::less<>> asked_;
};

}  // namespace

class CatalogueReader {
 public:
  CatalogueReader(Catalogue& catalogue, std::string_view fileName)
      : catalogue_(catalogue), fileName_(fileName) {}

  void Read(std::string_view text) {
    Json root;
    try {
      root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
      // The parser's message names the line and column.
      return Error("file", fmt::format("is not valid JSON: {}", e.what()));
    }
    if (!root.is_object()) return Error("file", "must be a JSON object");
    for (const auto& [key, value] : root.items()) {
      if (key != "items" && key != "shopEntries" && key != "itemSettings") {
        Error("file", fmt::format("unknown member \"{}\"", key));
      }
    }
    const Json* items = Array(root, "items");
    const Json* entries = Array(root, "shopEntries");
    const Json* settings = Array(root, "itemSettings");
    if (items != nullptr) ReadItems(*items);
    if (entries != nullptr) ReadShopEntries(*entries);
    if (settings != nullptr) ReadItemSettings(*settings);

    const auto* rifle = dynamic_cast<const WeaponItem*>(catalogue_.FindItem("0"));
    if (rifle == nullptr && !leftOut_.contains("0")) {
      Error("items", "the rifle \"0\" is missing; the shop's stats panel needs it");
    }
  }

  void Error(std::string_view entry, std::string_view problem) {
    std::string line = fmt::format("{}: {}: {}", fileName_, entry, problem);
    Extensions::EngineExtensions::LogError("Catalogue", line);
    catalogue_.errors_.push_back(std::move(line));
  }

 private:
  const Json* Array(const Json& root, std::string_view name) {
    auto it = root.find(name);
    if (it == root.end()) {
      Error("file", fmt::format("member \"{}\" is missing", name));
      return nullptr;
    }
    if (!it->is_array()) {
      Error("file", fmt::format("member \"{}\" must be an array", name));
      return nullptr;
    }
    return &*it;
  }

  void ReadItems(const Json& array) {
    for (std::size_t i = 0; i < array.size(); ++i) {
      const Json& entry = array[i];
      std::string name = fmt::format("items[{}]", i);
      if (!entry.is_object()) {
        Error(name, "must be a JSON object");
        continue;
      }
      std::vector<std::string> problems;
      EntryReader reader(entry, problems);
      std::string id;
      reader.String("id", id, true);
      if (!id.empty()) name += fmt::format(" \"{}\"", id);
      if (IsText(entry, "id") && id.empty()) reader.Problem("id", "must not be empty");
      if (!id.empty() && (catalogue_.FindItem(id) != nullptr || leftOut_.contains(id))) {
        reader.Problem("id", "repeats an earlier item's id");
        id.clear();  // the earlier item keeps the id
      }

      std::string kind;
      reader.String("kind", kind, true);
      std::unique_ptr<ItemData> item;
      if (kind == "WeaponItem") {
        auto weapon = std::make_unique<WeaponItem>();
        reader.Enum("levelVision", weapon->levelVision, kVisionNames);
        reader.Float("gunStability", weapon->gunStability, true);
        reader.Int("gunDamege", weapon->gunDamege, 0, true);
        reader.Int("gunAmmo", weapon->gunAmmo, 1, true);
        reader.String("weaponScope", weapon->weaponScope);
        item = std::move(weapon);
      } else {
        if (kind != "ArmorItem") {
          if (IsText(entry, "kind")) reader.Problem("kind", "must be WeaponItem or ArmorItem");
          // Unknown kind: the rifle's fields are not reported as unknown too.
          reader.Ignore({"levelVision", "gunStability", "gunDamege", "gunAmmo", "weaponScope"});
        }
        // The common fields are read in any case, so their faults show as well.
        item = std::make_unique<ArmorItem>();
      }
      item->id = id;
      reader.Enum("itemType", item->itemType, kTypeNames);
      reader.String("itemName", item->itemName);
      reader.String("texture", item->texture);
      reader.Bool("consumable", item->consumable);
      reader.Int("rewardValue", item->rewardValue, 0);
      reader.String("thumbnail", item->thumbnail);
      reader.String("model", item->model);
      reader.Colour("uniformColor", item->uniformColor);
      reader.Colour("gearColor", item->gearColor);
      reader.Bool("helmet", item->helmet);
      reader.CheckUnknownFields();

      if (!problems.empty()) {
        for (const std::string& p : problems) Error(name, p);
        if (!id.empty()) leftOut_.insert(id);
        continue;
      }
      catalogue_.items_.push_back(std::move(item));
    }
  }

  void ReadShopEntries(const Json& array) {
    for (std::size_t i = 0; i < array.size(); ++i) {
      const Json& entry = array[i];
      std::string name = fmt::format("shopEntries[{}]", i);
      if (!entry.is_object()) {
        Error(name, "must be a JSON object");
        continue;
      }
      std::vector<std::string> problems;
      EntryReader reader(entry, problems);
      std::string id;
      reader.String("item", id, true);
      if (!id.empty()) name += fmt::format(" \"{}\"", id);
      std::int32_t cost = 0, rewardAdCount = 0, showLevelId = 0;
      auto category = Enumerations::ShopItemCategory::SniperGun;
      reader.Int("cost", cost, 0);
      reader.Int("rewardAdCount", rewardAdCount, 0);
      reader.Int("showLevelId", showLevelId, 0);
      reader.Enum("category", category, kCategoryNames, true);
      reader.CheckUnknownFields();

      ItemData* item = nullptr;
      if (!id.empty()) {
        item = ResolveItem(reader, "item", id);
        if (!entryIds_.insert(id).second) {
          reader.Problem("item", "already has a shop entry");
          item = nullptr;
        }
      }
      if (item != nullptr && reader.Has("category")) {
        bool isWeapon = dynamic_cast<WeaponItem*>(item) != nullptr;
        bool wantsWeapon = category == Enumerations::ShopItemCategory::SniperGun;
        if (isWeapon != wantsWeapon) {
          reader.Problem("category", isWeapon ? "must be SniperGun for a rifle"
                                              : "must be Armor for an armour");
        }
      }
      if (!problems.empty() || item == nullptr) {
        for (const std::string& p : problems) Error(name, p);
        continue;
      }
      catalogue_.shopEntries_.emplace_back(
          id, ShopItemModel(item, cost, rewardAdCount, showLevelId, category));
    }
  }

  void ReadItemSettings(const Json& array) {
    for (std::size_t i = 0; i < array.size(); ++i) {
      const Json& entry = array[i];
      std::string name = fmt::format("itemSettings[{}]", i);
      if (!entry.is_object()) {
        Error(name, "must be a JSON object");
        continue;
      }
      std::vector<std::string> problems;
      EntryReader reader(entry, problems);
      auto type = Enumerations::ItemType::SniperGun;
      ItemSettings settings;
      reader.Enum("itemType", type, kItemTypeNames, true);
      reader.String("defaultWeaponId", settings.defaultWeaponId, true);
      reader.String("defaultArmorId", settings.defaultArmorId, true);
      reader.Float("rotationSpeed", settings.rotationSpeed);
      reader.CheckUnknownFields();

      if (IsText(entry, "defaultWeaponId")) {
        ItemData* weapon = ResolveItem(reader, "defaultWeaponId", settings.defaultWeaponId);
        if (weapon != nullptr && dynamic_cast<WeaponItem*>(weapon) == nullptr) {
          reader.Problem("defaultWeaponId", "must name a rifle");
        }
      }
      if (IsText(entry, "defaultArmorId")) {
        ItemData* armor = ResolveItem(reader, "defaultArmorId", settings.defaultArmorId);
        if (armor != nullptr && dynamic_cast<ArmorItem*>(armor) == nullptr) {
          reader.Problem("defaultArmorId", "must name an armour");
        }
      }
      if (problems.empty() && catalogue_.itemSettings_.contains(type)) {
        reader.Problem("itemType", "already has settings");
      }
      if (!problems.empty()) {
        for (const std::string& p : problems) Error(name, p);
        continue;
      }
      catalogue_.itemSettings_.emplace(type, std::move(settings));
    }
  }

  // The loaded item `id`, or null with a problem saying why there is none.
  ItemData* ResolveItem(EntryReader& reader, std::string_view field, const std::string& id) {
    if (ItemData* item = catalogue_.FindItem(id)) return item;
    reader.Problem(field,
                   leftOut_.contains(id)
                       ? fmt::format("names the item \"{}\", left out for its faults", id)
                       : fmt::format("names the item \"{}\", which is not in the catalogue", id));
    return nullptr;
  }

  Catalogue& catalogue_;
  std::string fileName_;
  std::set<std::string, std::less<>> leftOut_;   // ids of items with faults
  std::set<std::string, std::less<>> entryIds_;  // ids seen in shop entries
};

Catalogue Catalogue::Load(const std::filesystem::path& path) {
  Catalogue catalogue;
  CatalogueReader reader(catalogue, path.string());
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  std::ifstream file(path, std::ios::binary);
  if (ec || !file) {
    reader.Error("file", "cannot be read");
    return catalogue;
  }
  if (size > kMaxFileBytes) {
    reader.Error("file", fmt::format("is {} bytes, more than a catalogue can be", size));
    return catalogue;
  }
  std::ostringstream text;
  text << file.rdbuf();
  reader.Read(text.str());
  return catalogue;
}

Catalogue Catalogue::Parse(std::string_view text, std::string_view fileName) {
  Catalogue catalogue;
  CatalogueReader(catalogue, fileName).Read(text);
  return catalogue;
}

ItemData* Catalogue::FindItem(std::string_view id) const {
  for (const auto& item : items_) {
    if (item->id == id) return item.get();
  }
  return nullptr;
}

std::map<std::string, ItemData*, std::less<>> Catalogue::ItemsById() const {
  std::map<std::string, ItemData*, std::less<>> byId;
  for (const auto& item : items_) byId.emplace(item->id, item.get());
  return byId;
}

ShopItemModel* Catalogue::FindShopEntry(std::string_view id) {
  for (auto& [key, entry] : shopEntries_) {
    if (key == id) return &entry;
  }
  return nullptr;
}

}  // namespace Models
