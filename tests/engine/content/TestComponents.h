/*
 * Gives the content tests a set of components and records to load, and one function that registers
 * them. Each described type lists its fields by name in a static Describe, which ties a key in the
 * content to a member. Members left out of Describe, such as counters and logs, are written by the
 * components' own methods, so a test can read from them what was called and when. Waypoint is a
 * plain record and is used inside the fields of other types. A test calls RegisterTestComponents
 * on its registry before it loads content that names these types.
 */
#pragma once
// Small component and record types that use every field kind, for the
// content tests.

#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <vector>

namespace engine::testing {

enum class Mood { Calm, Alarmed, Fleeing };

// A record, not a component, so it is described through RecordType and not registered by name. It
// appears as a list element in Patrol, and its "look" reference makes it unfit for a record file
// that sets that field.
struct Waypoint {
  Vec3 position;
  float wait = 0.0f;
  Ref<SceneObject> look;
  CallbackList<> events;
  static void Describe(RecordType<Waypoint>& type) {
    type.Field("position", &Waypoint::position)
        .Field("wait", &Waypoint::wait)
        .Field("look", &Waypoint::look)
        .Field("events", &Waypoint::events);
  }
};

class Health : public Component {
 public:
  float maxHp = 100.0f;
  std::int32_t lives = 3;
  bool armoured = false;
  std::string label = "none";
  double precise = 0.0;

  // Not in Describe, so content cannot set these two; only OnHit and Stop change them.
  int hits = 0;
  int stops = 0;
  std::vector<std::string> heard;  // every operation called, with its argument

  void OnHit() { ++hits; }
  void Stop() { ++stops; }
  void Heal(std::int32_t amount) { heard.push_back("Heal " + std::to_string(amount)); }
  // std::to_string writes a float with six decimals, so Scale(1.5f) is stored as "Scale 1.500000",
  // and expected texts must match that.
  void Scale(float factor) { heard.push_back("Scale " + std::to_string(factor)); }
  void Say(const std::string& text) { heard.push_back("Say " + text); }
  // The one operation here that returns a value.
  bool Toggle(bool on) {
    heard.push_back(on ? "Toggle on" : "Toggle off");
    return on;
  }

  static void Describe(ComponentType<Health>& type) {
    type.Field("maxHp", &Health::maxHp)
        .Field("lives", &Health::lives)
        .Field("armoured", &Health::armoured)
        .Field("label", &Health::label)
        .Field("precise", &Health::precise);
    // Operations are listed apart from fields. Between them they take no argument, a whole number,
    // a float, a string and a bool.
    type.Operation("OnHit", &Health::OnHit)
        .Operation("Stop", &Health::Stop)
        .Operation("Heal", &Health::Heal)
        .Operation("Scale", &Health::Scale)
        .Operation("Say", &Health::Say)
        .Operation("Toggle", &Health::Toggle);
  }
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  static void Describe(ComponentType<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
  }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  static void Describe(ComponentType<SphereCollider>& type) {
    // Without this, "isTrigger" would not be among the described fields of SphereCollider, though
    // the C++ member is inherited.
    type.Inherit<Collider>();
    type.Field("radius", &SphereCollider::radius);
  }
};

// Collects the field kinds that the smaller types lack: references to components and objects,
// templates, an enum, vectors, a colour, a rotation, maps, and lists of records and of callbacks.
class Patrol : public Component {
 public:
  std::vector<Waypoint> points;
  Ref<Health> target;
  Ref<Collider> collider;
  Ref<SceneObject> home;
  TemplateRef spawn;
  Mood mood = Mood::Calm;
  Color tint = Color::White();
  Quat facing = Quat::Identity();
  Vec2 size2;
  Vec4 extra;
  std::map<std::string, float> weights;
  std::vector<std::string> names;
  std::map<std::string, Ref<SceneObject>> marks;
  CallbackList<> onArrive;
  std::vector<CallbackList<>> eventLists;  // one list per waypoint
  std::vector<TemplateRef> effects;

  // What OnCreated saw: fields and references are set before it runs.
  bool targetSetAtCreation = false;
  // Counts the runs of OnCreated, so a test can notice a second run as well as a missing one.
  int created = 0;

  static void Describe(ComponentType<Patrol>& type) {
    type.Field("points", &Patrol::points)
        .Field("target", &Patrol::target)
        .Field("collider", &Patrol::collider)
        .Field("home", &Patrol::home)
        .Field("spawn", &Patrol::spawn)
        .Field("mood", &Patrol::mood)
        .Field("tint", &Patrol::tint)
        .Field("facing", &Patrol::facing)
        .Field("size2", &Patrol::size2)
        .Field("extra", &Patrol::extra)
        .Field("weights", &Patrol::weights)
        .Field("names", &Patrol::names)
        .Field("marks", &Patrol::marks)
        .Field("onArrive", &Patrol::onArrive)
        .Field("eventLists", &Patrol::eventLists)
        .Field("effects", &Patrol::effects);
  }

 protected:
  void OnCreated() override {
    ++created;
    // Records whether the target was set at this moment. Looking at it after loading could not
    // show whether it was set before or after OnCreated.
    targetSetAtCreation = static_cast<bool>(target);
  }
};

// A component without designer-set fields or a Describe.
class Marker : public Component {};

inline void RegisterTestComponents(ComponentRegistry& registry) {
  // The error text expected in RecordFileTest lists the names in this same order, Calm, Alarmed,
  // Fleeing, so a new or renamed value changes that test too.
  registry.RegisterEnum<Mood>(
      "Mood", {{"Calm", Mood::Calm}, {"Alarmed", Mood::Alarmed}, {"Fleeing", Mood::Fleeing}});
  registry.Register<Health>("Health");
  registry.Register<Collider>("Collider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<Patrol>("Patrol");
  registry.Register<Marker>("Marker");
}

}  // namespace engine::testing
