// Files that hold one described record: typed values, required fields, and
// the problems of a broken file, which leave the record untouched.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TempContent.h"
#include "TestComponents.h"
#include "engine/content/RecordFile.h"
#include "engine/reflect/ComponentType.h"

namespace engine::testing {
namespace {

// The element type of PriceList. Its cost starts at 7 rather than 0, so a test can tell a field
// that was left out from one that was zeroed.
struct Price {
  std::string id;
  std::int32_t cost = 7;
  Mood mood = Mood::Calm;
  std::vector<std::string> tags;
  std::optional<float> discount;
  static void Describe(RecordType<Price>& type) {
    // Only "id" is required. The other fields may be missing from the file and then keep their
    // member initialisers.
    type.RequiredField("id", &Price::id)
        .Field("cost", &Price::cost)
        .Field("mood", &Price::mood)
        .Field("tags", &Price::tags)
        .Field("discount", &Price::discount);
  }
};

// The record that the tests load. "prices" alone is required, so the smallest file that loads is
// {"prices": []}, and a file may leave "route" out although its element type holds references.
struct PriceList {
  std::vector<Price> prices;
  std::map<std::string, std::int32_t> limits;
  std::vector<Waypoint> route;  // holds references, which a record file cannot have
  static void Describe(RecordType<PriceList>& type) {
    type.RequiredField("prices", &PriceList::prices)
        .Field("limits", &PriceList::limits)
        .Field("route", &PriceList::route);
  }
};

// Components whose fields a template must give, also through a base type.
class Tagged : public Component {
 public:
  std::string code;
  static void Describe(ComponentType<Tagged>& type) { type.RequiredField("code", &Tagged::code); }
};
class TaggedCrate : public Tagged {
 public:
  std::int32_t weight = 0;
  static void Describe(ComponentType<TaggedCrate>& type) {
    // Brings in the fields of Tagged with their required mark, so a template that omits "code"
    // fails for TaggedCrate too.
    type.Inherit<Tagged>();
    type.Field("weight", &TaggedCrate::weight);
  }
};

// GoogleTest builds a new fixture for each test, so a type that one test registers, such as
// TaggedCrate, is not in the registry of the next.
class RecordFileTest : public ::testing::Test {
 protected:
  // Registers the Mood names among others; the tests read "Fleeing" by name and expect the full
  // list of names in the error for "Angry".
  RecordFileTest() { RegisterTestComponents(registry); }
  ComponentRegistry registry;
};

TEST_F(RecordFileTest, ReadsTheRecordKeepingDefaultsForFieldsLeftOut) {
  PriceList list;
  // An entry that the file does not have. If loading merged into the record instead of replacing
  // it, the last check would find both "old" and "daily".
  list.limits["old"] = 1;
  std::vector<ContentError> errors;
  ASSERT_TRUE(LoadRecordText(R"({
      // comments are allowed, as in every content file
      "prices": [
        {"id": "a", "cost": 12, "mood": "Fleeing", "tags": ["x", "y"], "discount": 0.5},
        {"id": "b", "discount": null}
      ],
      "limits": {"daily": 3}
    })",
                             "shop/prices.json", registry, nullptr, list, errors));
  EXPECT_TRUE(errors.empty());
  // An ASSERT, because the lines below index the list and must not run when it is shorter.
  ASSERT_EQ(list.prices.size(), 2u);
  EXPECT_EQ(list.prices[0].id, "a");
  EXPECT_EQ(list.prices[0].cost, 12);
  EXPECT_EQ(list.prices[0].mood, Mood::Fleeing);
  EXPECT_EQ(list.prices[0].tags, (std::vector<std::string>{"x", "y"}));
  // 0.5 has an exact binary form, so comparing floats for equality is sound here.
  EXPECT_EQ(list.prices[0].discount, 0.5f);
  // The second price gives neither cost nor mood, so 7 and Calm come from the initialisers in
  // Price.
  EXPECT_EQ(list.prices[1].cost, 7);
  EXPECT_EQ(list.prices[1].mood, Mood::Calm);
  // A null in the file reads as an optional without a value and is not reported as an error.
  EXPECT_FALSE(list.prices[1].discount.has_value());
  // The file's record replaces the old one whole.
  EXPECT_EQ(list.limits, (std::map<std::string, std::int32_t>{{"daily", 3}}));
}

TEST_F(RecordFileTest, EveryProblemIsReportedByFieldPathAndNothingIsFilled) {
  // One broken text with the complete list of errors expected from it, in order.
  struct Case {
    const char* text;
    std::vector<ContentError> expected;
  };
  // Fills in the file name passed to LoadRecordText below, so a case states only path and problem.
  // An empty path means the record as a whole.
  const auto at = [](std::string path, std::string problem) {
    return ContentError{"p.json", std::move(path), std::move(problem)};
  };
  // A bad value is reported at the field itself, a missing or unknown field at the object that
  // should or does hold it. In the first case the mood "Angry" is therefore at prices[1].mood, but
  // 'extra' at prices[1] and the absent 'id' at prices[0]. That case also shows that reading goes
  // on after a problem, since one text yields four errors.
  const Case cases[] = {
      {R"({"prices": [{"cost": 3}, {"id": "b", "mood": "Angry", "extra": 1}], "limits": []})",
       {at("prices[0]", "field 'id' is missing"),
        at("prices[1].mood", "unknown Mood value 'Angry' (one of Calm, Alarmed, Fleeing)"),
        at("prices[1]", "unknown field 'extra'"),
        at("limits", "expected an object, got a list of 0")}},
      {R"({"limits": {"a": "many"}})",
       {at("limits[\"a\"]", "expected a whole number, got a string"),
        at("", "field 'prices' is missing")}},
      {R"({"prices": [], "route": [{"look": "Squad/Soldier"}]})",
       {at("route[0].look", "'Squad/Soldier': a record file has no objects to refer to")}},
      {R"({"prices": [], "prices": []})", {at("", "the key 'prices' appears twice in one object")}},
      {R"({"prices": [)",
       {at("",
           "parse error at line 1, column 13: syntax error while parsing value - unexpected "
           "end of input; expected '[', '{', or a literal")}},
      {"[]", {at("", "expected an object of PriceList fields, got a list of 0")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PriceList list;
    // Marks the record before the load, so the check after it can tell an untouched record from
    // one that was reset or partly filled.
    list.limits["kept"] = 1;
    std::vector<ContentError> errors;
    EXPECT_FALSE(LoadRecordText(c.text, "p.json", registry, nullptr, list, errors));
    // Compares whole lists, so an additional error, a lost one or a change of order fails the
    // case.
    EXPECT_EQ(errors, c.expected);
    EXPECT_EQ(list.limits, (std::map<std::string, std::int32_t>{{"kept", 1}}));
  }

  // Nesting deeper than any content file may is refused before parsing.
  PriceList list;
  std::vector<ContentError> errors;
  // The brackets match, so the text is well-formed JSON and only its depth is at fault: 300 lists
  // inside one object make 301 levels, over the limit of 256.
  const std::string deep = "{\"prices\": " + std::string(300, '[') + std::string(300, ']') + "}";
  EXPECT_FALSE(LoadRecordText(deep, "p.json", registry, nullptr, list, errors));
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests the beginning of the message
  // and leaves the rest of its wording open.
  EXPECT_EQ(errors[0].problem.rfind("lists and objects nest deeper than 256 levels", 0), 0u);
}

TEST_F(RecordFileTest, ReadsAFileAndReportsOneThatCannotBeRead) {
  TempContent content;
  content.Write("shop/prices.json", R"({"prices": [{"id": "a"}]})");
  PriceList list;
  std::vector<ContentError> errors;
  // The first argument is the path on disk, the second the name that errors carry.
  EXPECT_TRUE(LoadRecordFile(content.Root() / "shop/prices.json", "shop/prices.json", registry,
                             nullptr, list, errors));
  ASSERT_EQ(list.prices.size(), 1u);
  EXPECT_EQ(list.prices[0].id, "a");

  // Uses the same list and errors as the load that worked, so the checks below also cover what a
  // failed read does to a filled record.
  EXPECT_FALSE(LoadRecordFile(content.Root() / "shop/none.json", "shop/none.json", registry,
                              nullptr, list, errors));
  // The error names the file by the short name, not by its path in the temporary folder, which
  // changes from run to run.
  EXPECT_EQ(errors, (std::vector<ContentError>{{"shop/none.json", "", "cannot be read"}}));
  // The price from the first load is still there.
  EXPECT_EQ(list.prices.size(), 1u);
}

TEST_F(RecordFileTest, AComponentFieldRequiredByItsBaseTypeMustBeGivenInATemplate) {
  // Only the derived type is registered. Tagged itself is not, and its required field must count
  // all the same.
  registry.Register<TaggedCrate>("TaggedCrate");
  std::vector<ContentError> errors;
  auto crate = ContentLoader::LoadText(
      R"({"objects": [{"name": "Crate", "components": [
          {"type": "TaggedCrate", "fields": {"weight": 3}}]}]})",
      "Crate", "templates/Crate.json", ContentKind::Template, registry, nullptr, errors);
  EXPECT_EQ(crate, nullptr);
  // The path is the name of the object, and the problem starts with the component type, here
  // TaggedCrate, although the field is declared in Tagged.
  EXPECT_EQ(errors, (std::vector<ContentError>{{"templates/Crate.json", "Crate",
                                                "TaggedCrate: field 'code' is missing"}}));

  // A component without "fields" gives none of them.
  errors.clear();
  // Expects the same error as an object of fields that lacks "code", so leaving out "fields" is no
  // way around the requirement.
  EXPECT_EQ(ContentLoader::LoadText(
                R"({"objects": [{"name": "Crate", "components": [{"type": "TaggedCrate"}]}]})",
                "Crate", "templates/Crate.json", ContentKind::Template, registry, nullptr, errors),
            nullptr);
  EXPECT_EQ(errors, (std::vector<ContentError>{{"templates/Crate.json", "Crate",
                                                "TaggedCrate: field 'code' is missing"}}));

  // The last check wants an empty list, so the error of the load before must go first.
  errors.clear();
  // Now "code" is given and "weight" is not. The template loads, because weight is not required.
  EXPECT_NE(ContentLoader::LoadText(
                R"({"objects": [{"name": "Crate", "components": [
                    {"type": "TaggedCrate", "fields": {"code": "A1"}}]}]})",
                "Crate", "templates/Crate.json", ContentKind::Template, registry, nullptr, errors),
            nullptr);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine::testing
