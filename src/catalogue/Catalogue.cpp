// Loading the item catalogue: the content loader checks the file's form and
// decodes it into CatalogueFile; the builder then moves the entries into the
// catalogue one by one, leaving out each entry with a fault of its own.
// References between entries are resolved after all items are in, so an
// entry naming a faulty item says so instead of failing silently.

#include "catalogue/Catalogue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "catalogue/ArmorItem.h"
#include "catalogue/ItemKind.h"
#include "catalogue/WeaponItem.h"
#include "core/EngineExtensions.h"
#include "engine/content/RecordFile.h"
#include "engine/core/SafeInt.h"
#include "engine/reflect/ComponentType.h"

namespace Models {
namespace {

// One item of the file, of the kind its "kind" names.
struct ItemEntry {
  // Holds a WeaponItem or an ArmorItem once KindPrepared::Apply has run. AddItem relies on it
  // being set.
  std::unique_ptr<ItemData> item;
};

// The catalogue file as written.
struct CatalogueFile {
  std::vector<ItemEntry> items;
  std::vector<ShopItemModel::Entry> shopEntries;
  std::vector<ItemSettingsEntry> itemSettings;

  static void Describe(engine::RecordType<CatalogueFile>& type);
};

}  // namespace
}  // namespace Models

namespace engine {

// An item entry: "kind" picks the record type its other fields are read as.
template <>
struct FieldTraits<Models::ItemEntry> {
  static constexpr bool kPlain = false;

  // The second half of reading an item. Prepare has settled the kind by now, so it lives on as the
  // template argument and Apply needs neither the JSON nor the enum.
  template <typename Kind>
  class KindPrepared final : public Prepared<Models::ItemEntry> {
   public:
    explicit KindPrepared(std::unique_ptr<PreparedField> fields) : fields_(std::move(fields)) {}
    void Apply(Models::ItemEntry& target, const ApplyContext& context) const override {
      // Starts from a default Kind, so fields left out keep their defaults. The fields were
      // prepared against Kind's record and are therefore applied through a Kind pointer, before
      // the item is held as ItemData.
      auto item = std::make_unique<Kind>();
      fields_->Apply(item.get(), context);
      target.item = std::move(item);
    }

   private:
    std::unique_ptr<PreparedField> fields_;
  };

  // Checks the fields against Kind's described record. Null means that the check failed and the
  // entry cannot be applied.
  template <typename Kind>
  static std::unique_ptr<Prepared<Models::ItemEntry>> PrepareKind(const Json& fields,
                                                                  PrepareContext& context) {
    auto prepared = content_detail::PrepareRecordFields(content_detail::RecordOf<Kind>(context),
                                                        fields, context);
    if (!prepared) return nullptr;
    return std::make_unique<KindPrepared<Kind>>(std::move(prepared));
  }

  static std::unique_ptr<Prepared<Models::ItemEntry>> Prepare(const Json& value,
                                                              PrepareContext& context) {
    if (!content_detail::IsObject(value)) {
      content_detail::Expected(context, "an item object", value);
      return nullptr;
    }
    const Json* kindValue = content_detail::Member(value, "kind");
    if (kindValue == nullptr) {
      context.Error("field 'kind' is missing");
      return nullptr;
    }
    // Only a starting value for Decode to overwrite; a failed decode returns before the switch
    // reads it.
    auto kind = Enumerations::ItemKind::WeaponItem;
    context.PushPath("kind");
    const bool known = FieldTraits<Enumerations::ItemKind>::Decode(*kindValue, kind, context);
    // Popped before the early return below, so that later errors are not reported under "kind".
    context.PopPath();
    if (!known) return nullptr;
    // Works on a copy because the value is const. "kind" is removed since neither item record
    // describes it, and the loader reports unknown fields as faults.
    Json fields = value;
    fields.erase("kind");
    switch (kind) {
      case Enumerations::ItemKind::WeaponItem:
        return PrepareKind<Models::WeaponItem>(fields, context);
      case Enumerations::ItemKind::ArmorItem:
        return PrepareKind<Models::ArmorItem>(fields, context);
    }
    // Reached only by a kind without a case above. A new ItemKind needs a case here as well as a
    // name in RegisterEnums.
    return nullptr;
  }
};

}  // namespace engine

namespace Models {
namespace {

void CatalogueFile::Describe(engine::RecordType<CatalogueFile>& type) {
  type.RequiredField("items", &CatalogueFile::items);
  type.RequiredField("shopEntries", &CatalogueFile::shopEntries);
  type.RequiredField("itemSettings", &CatalogueFile::itemSettings);
}

// Wants '#' and exactly six hex digits of either case. "#1A2b3C" passes, "#12345" fails on its
// length of 6, and "#12345G" fails on the G. The search starts at 1 to step over the '#'.
bool IsColour(const std::string& text) {
  return text.size() == 7 && text[0] == '#' &&
         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

}  // namespace

void ShopItemModel::Entry::Describe(engine::RecordType<Entry>& type) {
  type.RequiredField("item", &Entry::item);
  type.Field("cost", &Entry::cost);
  type.Field("rewardAdCount", &Entry::rewardAdCount);
  type.Field("showLevelId", &Entry::showLevelId);
  type.RequiredField("category", &Entry::category);
}

void ItemSettingsEntry::Describe(engine::RecordType<ItemSettingsEntry>& type) {
  type.RequiredField("itemType", &ItemSettingsEntry::itemType);
  // These fields belong to the ItemSettings base; the entry adds the item type, which
  // AddItemSettings later uses as the map key.
  type.RequiredField("defaultWeaponId", &ItemSettings::defaultWeaponId);
  type.RequiredField("defaultArmorId", &ItemSettings::defaultArmorId);
  type.Field("rotationSpeed", &ItemSettings::rotationSpeed);
}

// The strings are the spellings the content file must use, so changing one here breaks files that
// use it. Read registers them in a fresh registry before decoding.
void Catalogue::RegisterEnums(engine::ComponentRegistry& registry) {
  registry.RegisterEnum<Enumerations::ItemKind>("ItemKind",
                                                {{"WeaponItem", Enumerations::ItemKind::WeaponItem},
                                                 {"ArmorItem", Enumerations::ItemKind::ArmorItem}});
  registry.RegisterEnum<Enumerations::Type>(
      "Type", {{"gameItem", Enumerations::Type::gameItem}, {"adItem", Enumerations::Type::adItem}});
  registry.RegisterEnum<Enumerations::Visions>(
      "Visions", {{"Default", Enumerations::Visions::Default},
                  {"NightDefaultMode", Enumerations::Visions::NightDefaultMode},
                  {"TrijiconThermal", Enumerations::Visions::TrijiconThermal},
                  {"VulcanMGNight", Enumerations::Visions::VulcanMGNight}});
  registry.RegisterEnum<Enumerations::ShopItemCategory>(
      "ShopItemCategory", {{"SniperGun", Enumerations::ShopItemCategory::SniperGun},
                           {"Armor", Enumerations::ShopItemCategory::Armor}});
  registry.RegisterEnum<Enumerations::ItemType>(
      "ItemType",
      {{"SniperGun", Enumerations::ItemType::SniperGun}, {"Armor", Enumerations::ItemType::Armor}});
}

// Moves a checked file's entries into the catalogue, with the checks that
// span entries.
class CatalogueBuilder {
 public:
  // Use one builder per file: the id sets below start empty and gather what this file's entries
  // have claimed. The catalogue is held by reference and must outlive the builder.
  CatalogueBuilder(Catalogue& catalogue, std::string_view fileName)
      : catalogue_(catalogue), fileName_(fileName) {}

  // Every fault ends up here, which is what makes Catalogue::Ok turn false. The line is logged
  // first, because the push then moves it away.
  void Error(std::string_view entry, std::string_view problem) {
    std::string line = fmt::format("{}: {}: {}", fileName_, entry, problem);
    Extensions::EngineExtensions::LogError("Catalogue", line);
    catalogue_.errors_.push_back(std::move(line));
  }

  void Read(std::string_view text, std::string_view fileName) {
    engine::ComponentRegistry registry;
    Catalogue::RegisterEnums(registry);
    CatalogueFile file;
    std::vector<engine::ContentError> errors;
    // A fault of form returns before Build, so the catalogue gains error lines but no entries.
    if (!engine::LoadRecordText(text, std::string(fileName), registry, nullptr, file, errors)) {
      return Report(errors);
    }
    Build(file);
  }

  void Load(const std::filesystem::path& path) {
    std::string text, problem;
    if (!engine::ReadContentText(path, text, problem)) return Error("file", problem);
    Read(text, path.string());
  }

 private:
  void Report(const std::vector<engine::ContentError>& errors) {
    for (const engine::ContentError& e : errors) {
      // A fault without an object path concerns the whole text, so it is listed under "file".
      Error(e.objectPath.empty() ? "file" : e.objectPath, e.problem);
    }
  }

  void Build(CatalogueFile& file) {
    // Runs first because ResolveItem reads items_ and leftOut_, and only AddItem fills them. A
    // shop entry handled earlier would be told that its item is not in the catalogue.
    for (std::size_t i = 0; i < file.items.size(); ++i) AddItem(i, std::move(file.items[i].item));
    for (std::size_t i = 0; i < file.shopEntries.size(); ++i) AddShopEntry(i, file.shopEntries[i]);
    for (std::size_t i = 0; i < file.itemSettings.size(); ++i) {
      AddItemSettings(i, std::move(file.itemSettings[i]));
    }
    // The cast gives null both when no item has the id "0" and when that item is an armour. If "0"
    // was left out for faults, its own lines already explain the absence and no second error is
    // added.
    const auto* rifle = dynamic_cast<const WeaponItem*>(catalogue_.FindItem("0"));
    if (rifle == nullptr && !leftOut_.contains("0")) {
      Error("items", "the rifle \"0\" is missing; the shop's stats panel needs it");
    }
  }

  // Problems of one entry, reported under its name when it is done.
  struct Problems {
    std::vector<std::string> lines;
    void Field(std::string_view name, std::string_view problem) {
      lines.push_back(fmt::format("field \"{}\" {}", name, problem));
    }
    // Only the lower bound is tested, as an int32 cannot pass the upper one named in the message.
    // With minimum 1, a value of 0 is a fault and 1 is accepted.
    void AtLeast(std::string_view name, std::int32_t value, std::int32_t minimum) {
      if (value < minimum) {
        Field(name,
              fmt::format("must be from {} to {}, not {}", minimum, engine::kInt32Max, value));
      }
    }
    void Colour(std::string_view name, const std::string& text) {
      if (!text.empty() && !IsColour(text)) Field(name, "must be a colour \"#RRGGBB\"");
    }
  };

  // Reports all problems of an entry together and returns true only if there were none. Callers
  // add the entry to the catalogue only after a true result.
  bool Flush(const std::string& name, const Problems& problems) {
    for (const std::string& p : problems.lines) Error(name, p);
    return problems.lines.empty();
  }

  void AddItem(std::size_t index, std::unique_ptr<ItemData> item) {
    std::string name = fmt::format("items[{}]", index);
    if (!item->id.empty()) name += fmt::format(" \"{}\"", item->id);
    Problems problems;
    // Whether a fault should record this id in leftOut_. An empty id gives references nothing to
    // name, and a repeated one was claimed earlier.
    bool takesId = true;
    if (item->id.empty()) {
      problems.Field("id", "must not be empty");
      takesId = false;
    } else if (catalogue_.FindItem(item->id) != nullptr || leftOut_.contains(item->id)) {
      // Ids of left-out items count too. If the first item "3" is dropped for gunAmmo 0, a second
      // "3" is still reported as a repeat and does not quietly take its place.
      problems.Field("id", "repeats an earlier item's id");
      takesId = false;  // the earlier item keeps the id
    }
    if (auto* rifle = dynamic_cast<WeaponItem*>(item.get())) {
      problems.AtLeast("gunDamege", rifle->gunDamege, 0);
      problems.AtLeast("gunAmmo", rifle->gunAmmo, 1);
    }
    problems.AtLeast("rewardValue", item->rewardValue, 0);
    problems.Colour("uniformColor", item->uniformColor);
    problems.Colour("gearColor", item->gearColor);
    if (!Flush(name, problems)) {
      // Lets ResolveItem tell a reference to a faulty item from a reference to an unknown one.
      if (takesId) leftOut_.insert(item->id);
      return;
    }
    catalogue_.items_.push_back(std::move(item));
  }

  void AddShopEntry(std::size_t index, const ShopItemModel::Entry& entry) {
    std::string name = fmt::format("shopEntries[{}]", index);
    if (!entry.item.empty()) name += fmt::format(" \"{}\"", entry.item);
    Problems problems;
    problems.AtLeast("cost", entry.cost, 0);
    problems.AtLeast("rewardAdCount", entry.rewardAdCount, 0);
    problems.AtLeast("showLevelId", entry.showLevelId, 0);
    ItemData* item = ResolveItem(problems, "item", entry.item);
    // The id is recorded even if this entry turns out faulty. After an entry for "2" with cost -1,
    // a correct second entry for "2" is therefore left out as well.
    if (!entryIds_.insert(entry.item).second) {
      problems.Field("item", "already has a shop entry");
      item = nullptr;
    }
    if (item != nullptr) {
      const bool isWeapon = dynamic_cast<WeaponItem*>(item) != nullptr;
      const bool wantsWeapon = entry.category == Enumerations::ShopItemCategory::SniperGun;
      // One comparison catches both mismatches: a rifle outside SniperGun and an armour inside it.
      if (isWeapon != wantsWeapon) {
        problems.Field("category",
                       isWeapon ? "must be SniperGun for a rifle" : "must be Armor for an armour");
      }
    }
    if (!Flush(name, problems) || item == nullptr) return;
    // The model receives a raw pointer to the item. Each item sits behind its own unique_ptr, so
    // its address holds even when the vector of items grows or moves.
    catalogue_.shopEntries_.emplace_back(
        entry.item,
        ShopItemModel(item, entry.cost, entry.rewardAdCount, entry.showLevelId, entry.category));
  }

  void AddItemSettings(std::size_t index, ItemSettingsEntry entry) {
    const std::string name = fmt::format("itemSettings[{}]", index);
    Problems problems;
    ItemData* weapon = ResolveItem(problems, "defaultWeaponId", entry.defaultWeaponId);
    // An unresolved id has already added its problem, so the kind is checked only for an item that
    // was found.
    if (weapon != nullptr && dynamic_cast<WeaponItem*>(weapon) == nullptr) {
      problems.Field("defaultWeaponId", "must name a rifle");
    }
    ItemData* armor = ResolveItem(problems, "defaultArmorId", entry.defaultArmorId);
    if (armor != nullptr && dynamic_cast<ArmorItem*>(armor) == nullptr) {
      problems.Field("defaultArmorId", "must name an armour");
    }
    // Only settings that were accepted claim a type, so a faulty entry does not block a later
    // correct one. Shop entries differ: there the first mention claims the id.
    if (problems.lines.empty() && catalogue_.itemSettings_.contains(entry.itemType)) {
      problems.Field("itemType", "already has settings");
    }
    if (!Flush(name, problems)) return;
    const Enumerations::ItemType type = entry.itemType;
    // The cast moves just the ItemSettings part into the map.
    catalogue_.itemSettings_.emplace(type, static_cast<ItemSettings&&>(std::move(entry)));
  }

  // The loaded item `id`, or null with a problem saying why there is none.
  ItemData* ResolveItem(Problems& problems, std::string_view field, const std::string& id) {
    // Items with an empty id are never stored, so an empty reference ends in the "not in the
    // catalogue" message.
    if (ItemData* item = catalogue_.FindItem(id)) return item;
    problems.Field(field,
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
  // The builder is a temporary that ends with this statement, so its reference to the local
  // catalogue is gone before the return.
  CatalogueBuilder(catalogue, path.string()).Load(path);
  return catalogue;
}

Catalogue Catalogue::Parse(std::string_view text, std::string_view fileName) {
  Catalogue catalogue;
  // Enters at Read, the step Load reaches after fetching the text, so both apply the same checks.
  CatalogueBuilder(catalogue, fileName).Read(text, fileName);
  return catalogue;
}

// A linear search for the exact id. AddItem keeps ids unique, so the first match is the only one.
ItemData* Catalogue::FindItem(std::string_view id) const {
  for (const auto& item : items_) {
    if (item->id == id) return item.get();
  }
  return nullptr;
}

// Keys are ordered as text, not as numbers, so "10" comes before "2". Use Items() where file order
// matters.
std::map<std::string, ItemData*, std::less<>> Catalogue::ItemsById() const {
  std::map<std::string, ItemData*, std::less<>> byId;
  for (const auto& item : items_) byId.emplace(item->id, item.get());
  return byId;
}

// The pointer leads into the vector itself, so adding or removing entries through ShopEntries()
// can invalidate it.
ShopItemModel* Catalogue::FindShopEntry(std::string_view id) {
  for (auto& [key, entry] : shopEntries_) {
    if (key == id) return &entry;
  }
  return nullptr;
}

}  // namespace Models
