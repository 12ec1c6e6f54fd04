#include "engine/render/RenderFrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec4.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/model/Model.h"
#include "engine/render/NightVisionEffect.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ThermalEffect.h"

// Sections: camera and scene-wide values; mesh instances and outlines;
// particles and lines.

namespace engine {
namespace {

// Visibility at the end of the linear fog that stands in for exponential fog.
constexpr float kFogEndVisibility = 0.05f;

void FillShadow(const Camera& camera, const Light& sun, RenderQuality quality,
                gl::RenderFrame& frame);
void FillPointLights(World& world, const Camera& camera, gl::RenderFrame& frame);

void FillCamera(World& world, const Camera& camera, RenderResources& resources,
                gl::RenderFrame& frame) {
  frame.quality = static_cast<int>(RenderSettings::In(world).quality);
  frame.view = camera.WorldToCameraMatrix();
  frame.projection = camera.ProjectionMatrix();
  frame.cameraPosition = camera.GetTransform().Position();
  frame.viewport = camera.rect;
  frame.clearColor = camera.backgroundColor;
  frame.time = static_cast<float>(world.GetTime().RealTime());

  const RenderSettings& settings = RenderSettings::In(world);
  frame.renderScale = settings.RenderScale();
  frame.grade = settings.grade;
  frame.sky = camera.clearWithSky && settings.skybox != nullptr;
  if (frame.sky) {
    frame.skyTexture = resources.Texture(settings.skybox->MainTexture());
    frame.skyOffset = settings.skybox->GetTextureOffset(kMainTexture);
    frame.skyTint = settings.skybox->color;
  }
  const Color a = settings.ambientLight * std::max(0.0f, settings.ambientIntensity);
  frame.ambient = {a.r, a.g, a.b, 1.0f};

  const Fog& fog = settings.fog;
  frame.fog = fog.enabled;
  frame.fogColor = fog.color;
  const float density = std::max(fog.density, 1e-6f);
  switch (fog.mode) {
    case FogMode::Linear:
      frame.fogStart = fog.start;
      frame.fogEnd = fog.end;
      break;
    case FogMode::Exponential:
      frame.fogStart = 0.0f;
      frame.fogEnd = -std::log(kFogEndVisibility) / density;
      break;
    case FogMode::ExponentialSquared:
      frame.fogStart = 0.0f;
      frame.fogEnd = std::sqrt(-std::log(kFogEndVisibility)) / density;
      break;
  }

  const Light* sun = nullptr;
  for (const Light* light : Light::AllLights(world)) {
    if (light->type != LightType::Directional) continue;
    if (sun == nullptr || light->intensity > sun->intensity) sun = light;
  }
  frame.lightIntensity = sun != nullptr ? std::max(0.0f, sun->intensity) : 0.0f;
  if (sun != nullptr) {
    frame.lightDirection = sun->Direction();
    frame.lightColor = sun->color;
    FillShadow(camera, *sun, settings.quality, frame);
  } else {
    frame.shadow.enabled = false;
  }

  FillPointLights(world, camera, frame);

  const auto* thermal = camera.GetComponent<ThermalEffect>();
  const auto* night = camera.GetComponent<NightVisionEffect>();
  frame.effect = gl::ImageEffect::None;
  frame.thermalPalette.clear();
  if (thermal != nullptr && thermal->IsActiveAndEnabled()) {
    frame.effect = gl::ImageEffect::Thermal;
    for (const HeatColor& stop : thermal->palette) {
      if (frame.thermalPalette.size() == gl::kHeatStops) break;
      frame.thermalPalette.push_back({stop.heat, stop.color});
    }
    frame.thermalContrast = thermal->contrast;
    frame.thermalNoise = thermal->noise;
  } else if (night != nullptr && night->IsActiveAndEnabled()) {
    frame.effect = gl::ImageEffect::NightVision;
    frame.nightGain = night->gain;
    frame.nightGrain = night->grain;
  }
}

// The point lights of the view, and the halo of each as a soft glow.
void FillPointLights(World& world, const Camera& camera, gl::RenderFrame& frame) {
  frame.pointLights.clear();
  std::vector<gl::PointLight> all;
  std::vector<const Light*> sources;
  for (const Light* light : Light::AllLights(world)) {
    if (light->type != LightType::Point) continue;
    all.push_back({light->GetTransform().Position(), light->range,
                   light->color * std::max(0.0f, light->intensity)});
    sources.push_back(light);
  }
  if (all.empty()) return;
  const float fov =
      camera.orthographic
          ? 180.0f
          : Clamp(std::isfinite(camera.fieldOfView) ? camera.fieldOfView : 60.0f, 1.0f, 179.0f);
  const float tanHalf = std::tan(fov * 0.5f * kDeg2Rad);
  const float aspect = camera.Aspect();
  const float halfAngle = std::atan(tanHalf * std::sqrt(1.0f + aspect * aspect)) * kRad2Deg;
  frame.pointLights =
      NearestPointLights(all, camera.GetTransform().Position(), camera.GetTransform().Forward(),
                         halfAngle, gl::kMaxPointLights);
  // Halos for every lit lamp in view, not only the chosen few: a far street
  // still shows its row of lamps.
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const Light& light = *sources[i];
    if (light.halo <= 0.0f || light.intensity <= 0.0f) continue;
    Color c = light.color * Clamp01(light.intensity * 0.5f);
    c.a = 0.55f;
    frame.particles.push_back(
        {all[i].position, light.halo, c, /*additive=*/true, heat_level::kEngine});
  }
}

// The shadow map's view: the ground point the camera looks at (its forward
// ray meets the ground plane, held to 8..60 m), and round it the part of
// the view there — so the scope's narrow view gets the map's texels on the
// few metres it shows. Snapped to whole texels so edges do not crawl as the
// view turns.
void FillShadow(const Camera& camera, const Light& sun, RenderQuality quality,
                gl::RenderFrame& frame) {
  constexpr float kShadowReach = 60.0f;  // metres: the farthest soldiers stand within it
  // Only the high quality draws it: on a software rasteriser the map's
  // lookups double the frame.
  frame.shadow.enabled = sun.castShadows && sun.intensity > 0.0f && quality == RenderQuality::High &&
                         !camera.orthographic;
  if (!frame.shadow.enabled) return;
  frame.shadow.mapSize = 2048;
  frame.shadow.filtered = true;
  const Vec3 eye = camera.GetTransform().Position();
  const Vec3 forward = camera.GetTransform().Forward();
  const float reach = forward.y < -0.01f ? eye.y / -forward.y : kShadowReach;
  const float distance = Clamp(reach, 8.0f, kShadowReach);
  const float fov = Clamp(std::isfinite(camera.fieldOfView) ? camera.fieldOfView : 60.0f, 1.0f, 120.0f);
  const float halfWidth = distance * std::tan(fov * kDeg2Rad * 0.5f) * camera.Aspect();
  // A near-level scope's ray meets the ground far beyond what it looks at:
  // the map also reaches along the ray, nearly half the distance each way.
  const float radius = Clamp(std::max(halfWidth * 1.4f + 3.0f, distance * 0.45f), 6.0f, 70.0f);
  // A wide view keeps its near ground (the cover, the player) in the map.
  const float along = fov > 20.0f ? std::max(distance * 0.5f, distance - radius * 0.6f) : distance;
  const Vec3 centre = eye + forward * along;

  const Vec3 direction = Normalized(sun.Direction());
  const Vec3 up = std::fabs(direction.y) > 0.99f ? Vec3{0, 0, 1} : Vec3::Up();
  const Mat4 view = Mat4::LookAt({0, 0, 0}, direction, up);
  Vec3 c = MultiplyPoint3x4(view, centre);
  const float texel = 2.0f * radius / static_cast<float>(frame.shadow.mapSize);
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  constexpr float kDepthReach = 150.0f;  // metres before and behind the centre along the light
  const Mat4 projection = Mat4::Orthographic(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                             c.z - kDepthReach, c.z + kDepthReach);
  frame.shadow.lightViewProjection = projection * view;
  // About two texels of slope at the map's depth scale.
  frame.shadow.bias = 1.5f * texel / (2.0f * kDepthReach);
}

// World units one pixel covers at `depth` in front of the camera.
float MetresPerPixel(const Camera& camera, float depth) {
  const float pixels = camera.PixelRect().height;
  // orthographicSize is half the view height and depth plays no part: size 5 on 1080 pixels gives
  // 10 / 1080, about 0.0093.
  if (camera.orthographic) return 2.0f * std::max(camera.orthographicSize, 0.001f) / pixels;
  const float fov =
      Clamp(std::isfinite(camera.fieldOfView) ? camera.fieldOfView : 60.0f, 0.01f, 179.0f);
  // Depth is held at or beyond the near plane, so an item at or behind the camera still gets a
  // positive width. With a 60 degree view, depth 10 and 1080 pixels the result is 2 * 10 * 0.577 /
  // 1080, about 0.0107.
  const float d = std::max(depth, std::max(camera.nearClipPlane, 0.01f));
  return 2.0f * d * std::tan(fov * kDeg2Rad * 0.5f) / pixels;
}

// The renderer's mesh for the shape and the scale from that unit mesh to
// `size` (see gl/MeshData.h for the unit meshes).
std::optional<std::uint32_t> MeshFor(const MeshRenderer& r, RenderResources& resources,
                                     Mat4& local) {
  const Vec3 s = r.size;
  auto builtin = [](gl::BuiltinMesh m) { return static_cast<std::uint32_t>(m); };
  switch (r.shape) {
    case PrimitiveShape::Box:
      local = Mat4::Translate(r.center) * Mat4::Scale(s);
      return builtin(gl::BuiltinMesh::Box);
    case PrimitiveShape::Sphere:
      local = Mat4::Translate(r.center) * Mat4::Scale(s);
      return builtin(gl::BuiltinMesh::Sphere);
    case PrimitiveShape::Capsule:  // unit: diameter 1, height 2
      // The unit mesh is already 2 high, so y is halved: a size.y of 1.8 becomes a scale of 0.9.
      local = Mat4::Translate(r.center) * Mat4::Scale({s.x, s.y * 0.5f, s.z});
      return builtin(gl::BuiltinMesh::Capsule);
    case PrimitiveShape::Cylinder:
      local = Mat4::Translate(r.center) * Mat4::Scale({s.x, s.y * 0.5f, s.z});
      return builtin(gl::BuiltinMesh::Cylinder);
    case PrimitiveShape::Plane:  // unit: 10 × 10
      // A size of 50 becomes a scale of 5. size.y is ignored and y stays at 1, because a zero
      // there would flatten the matrix.
      local = Mat4::Translate(r.center) * Mat4::Scale({s.x * 0.1f, 1.0f, s.z * 0.1f});
      return builtin(gl::BuiltinMesh::Plane);
    // center and size are not applied to a height field. A field 100 wide and 60 deep is shifted
    // by (50, 0, 30).
    case PrimitiveShape::HeightField:
      // The GL mesh is centred on x-z; the height field starts at the origin.
      local = Mat4::Translate({r.heightField.Width() * 0.5f, 0.0f, r.heightField.Depth() * 0.5f});
      return r.heightField.IsValid() ? resources.HeightFieldMesh(r) : std::nullopt;
  }
  return std::nullopt;
}

// The ground beyond a height field's edges, out to the far plane: a plane of
// the field's look a little below its lowest level ground, under the
// camera, so no view (the scope's least of all) ends in the sky's colour.
// Once a frame, for the first height field drawn.
void AddFarGround(const gl::MeshInstance& field, const MeshRenderer& r, const Camera& camera,
                  gl::RenderFrame& frame) {
  for (const gl::MeshInstance& m : frame.meshes) {
    if (m.mesh == static_cast<std::uint32_t>(gl::BuiltinMesh::Plane) && m.ground && !m.castsShadow &&
        m.order == -1) {
      return;
    }
  }
  constexpr float kBelow = 0.4f;  // metres under the field's base: no fighting in the distance
  const Vec3 eye = camera.GetTransform().Position();
  const float reach = std::max(camera.farClipPlane, 10.0f);
  gl::MeshInstance far = field;
  far.mesh = static_cast<std::uint32_t>(gl::BuiltinMesh::Plane);
  far.model = Mat4::Translate({eye.x, r.GetTransform().Position().y - kBelow, eye.z}) *
              Mat4::Scale({reach * 0.2f, 1.0f, reach * 0.2f});
  far.order = -1;  // marks the one far ground of the frame
  frame.meshes.push_back(far);
}

// Whether any of `box` can show through `viewProjection`: false only when
// its eight corners all lie beyond one side of the clip volume (a
// conservative test: a box off a corner of the view may still pass).
bool BoxInView(const Bounds& box, const Mat4& viewProjection) {
  int beyond[6] = {};
  const Vec3 lo = box.Min(), hi = box.Max();
  for (int i = 0; i < 8; ++i) {
    const Vec3 p{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    const Vec4 c = viewProjection * Vec4{p.x, p.y, p.z, 1};
    beyond[0] += c.x < -c.w;
    beyond[1] += c.x > c.w;
    beyond[2] += c.y < -c.w;
    beyond[3] += c.y > c.w;
    beyond[4] += c.z < -c.w;
    beyond[5] += c.z > c.w;
  }
  for (const int n : beyond) {
    if (n == 8) return false;
  }
  return true;
}

// Frustum culling: a renderer is drawn when its box (with a margin for
// parts posed away from their rest) is in the camera's view, or, with the
// sun's map on, in the map's view when it casts — a caster off screen can
// still shadow what is on it. The scope's narrow view leaves out most of
// the level.
bool InFrame(const Renderer& r, bool castsShadow, const gl::RenderFrame& frame) {
  Bounds box = r.WorldBounds();
  box.extents = box.extents * 1.1f + Vec3{0.5f, 0.5f, 0.5f};
  if (BoxInView(box, frame.projection * frame.view)) return true;
  return castsShadow && frame.shadow.enabled && BoxInView(box, frame.shadow.lightViewProjection);
}

void AddMesh(const MeshRenderer& r, const DrawItem& item, int order, const Camera& camera,
             RenderResources& resources, gl::RenderFrame& frame) {
  const bool ground = r.shape == PrimitiveShape::HeightField || r.shape == PrimitiveShape::Plane;
  // The ground is always drawn: a height field brings the far ground with it.
  if (!ground && !InFrame(r, /*castsShadow=*/true, frame)) return;
  Mat4 local;
  const std::optional<std::uint32_t> mesh = MeshFor(r, resources, local);
  if (!mesh) return;
  gl::MeshInstance m;
  m.mesh = *mesh;
  m.model = r.GetTransform().LocalToWorld() * local;
  m.heat = r.Heat();
  m.order = order;
  m.transparent = item.queue > render_queue::kLastOpaque;
  // The ground receives shadows; casting it would only fill the map.
  m.ground = r.shape == PrimitiveShape::HeightField || r.shape == PrimitiveShape::Plane;
  m.castsShadow = !m.ground;
  if (const Material* material = r.GetMaterial()) {
    m.texture = resources.Texture(material->MainTexture());
    m.color = material->color;
    m.uvOffset = material->GetTextureOffset(kMainTexture);
    m.uvScale = material->GetTextureScale(kMainTexture);
    m.unlit = material->shading == MaterialShading::Unlit ||
              material->shading == MaterialShading::Additive;
  }
  frame.meshes.push_back(m);
  if (r.shape == PrimitiveShape::HeightField && !m.transparent) AddFarGround(m, r, camera, frame);
  if (item.outline != nullptr) {
    gl::OutlineInstance o;
    o.mesh = m.mesh;
    o.model = m.model;
    o.color = item.outline->color;
    o.width = Clamp(item.outline->width, 0.0f, 10.0f) * MetresPerPixel(camera, item.depth);
    frame.outlines.push_back(o);
  }
}

// One instance a part of every node that has a mesh, each part in its own
// colour tinted by the renderer's first material.
void AddModel(const ModelRenderer& r, const DrawItem& item, int order, const Camera& camera,
              RenderResources& resources, gl::RenderFrame& frame) {
  const Model* model = r.model.model.get();
  if (model == nullptr) return;
  // Distance culling: the box's nearest point beyond the far plane or the
  // renderer's own distance.
  float reach = camera.farClipPlane;
  if (r.cullDistance > 0.0f) reach = std::min(reach, r.cullDistance);
  if (r.WorldBounds().SqrDistance(camera.GetTransform().Position()) > reach * reach) return;
  if (!InFrame(r, /*castsShadow=*/true, frame)) return;
  const ModelMeshes* meshes = resources.MeshesOf(r.model.model);
  if (meshes == nullptr) return;
  gl::MeshInstance base;
  base.heat = r.Heat();
  base.order = order;
  base.transparent = item.queue > render_queue::kLastOpaque;
  Color tint = Color::White();
  if (const Material* material = r.GetMaterial()) {
    base.texture = resources.Texture(material->MainTexture());
    tint = material->color;
    base.uvOffset = material->GetTextureOffset(kMainTexture);
    base.uvScale = material->GetTextureScale(kMainTexture);
    base.unlit = material->shading == MaterialShading::Unlit ||
                 material->shading == MaterialShading::Additive;
  }
  const Mat4& toWorld = r.GetTransform().LocalToWorld();
  const float outlineWidth =
      item.outline != nullptr
          ? Clamp(item.outline->width, 0.0f, 10.0f) * MetresPerPixel(camera, item.depth)
          : 0.0f;
  const int collision = model->FindNode(kModelCollisionNode);
  for (std::size_t n = 0; n < model->nodes.size(); ++n) {
    const int mesh = model->nodes[n].mesh;
    if (mesh < 0 || static_cast<std::size_t>(mesh) >= meshes->parts.size()) continue;
    if (collision >= 0 && model->IsUnder(static_cast<int>(n), collision)) continue;
    const Mat4 world = toWorld * model->NodeToModel(static_cast<int>(n));
    const std::vector<ModelPart>& parts = model->meshes[static_cast<std::size_t>(mesh)].parts;
    const std::vector<std::uint32_t>& ids = meshes->parts[static_cast<std::size_t>(mesh)];
    for (std::size_t p = 0; p < parts.size() && p < ids.size(); ++p) {
      gl::MeshInstance m = base;
      m.mesh = ids[p];
      m.model = world;
      const int material = parts[p].material;
      const Color c = material >= 0 && static_cast<std::size_t>(material) < model->materials.size()
                          ? model->materials[static_cast<std::size_t>(material)].baseColor
                          : Color::White();
      m.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
      frame.meshes.push_back(m);
      if (item.outline != nullptr) {
        gl::OutlineInstance o;
        o.mesh = m.mesh;
        o.model = m.model;
        o.color = item.outline->color;
        o.width = outlineWidth;
        frame.outlines.push_back(o);
      }
    }
  }
}

void AddParticles(const ParticleEffect& effect, gl::RenderFrame& frame) {
  // Read once, as the whole effect shares one heat.
  const float heat = effect.Heat();
  for (const Particle& p : effect.Particles()) {
    frame.particles.push_back(
        {effect.WorldPosition(p), p.size, p.color, effect.settings.additive, heat});
  }
}

void AddLine(const LineRenderer& line, gl::RenderFrame& frame) {
  // A single point makes no segment; leaving here also guarantees that front() below has a point
  // to return.
  if (line.positions.size() < 2) return;
  gl::LineStrip strip;
  for (std::size_t i = 0; i < line.positions.size(); ++i) {
    strip.points.push_back(line.WorldPosition(i));
  }
  // Repeating the first point closes the strip: a loop of 4 positions gives 5 points.
  if (line.loop) strip.points.push_back(strip.points.front());
  strip.width = line.WidthAt(0.5f);
  strip.color = line.ColorAt(0.5f);
  frame.lines.push_back(std::move(strip));
}

// A soft contact shadow under each figure, when no shadow map draws one:
// two dark discs on the ground, the inner one darker, so a person stands on
// the ground rather than floating over it.
void AddContactShadows(World& world, const Camera& camera, gl::RenderFrame& frame) {
  if (frame.shadow.enabled || frame.quality < 1) return;
  constexpr float kReach = 160.0f;  // metres: beyond it a disc is under a pixel
  const Vec3 eye = camera.GetTransform().Position();
  for (const CharacterFigure* figure : world.FindObjectsOfType<CharacterFigure>()) {
    if (!figure->IsActiveAndEnabled()) continue;
    // Under the body: a figure lying dead lies beside its feet.
    Vec3 feet = figure->GetTransform().Position();
    if (const SceneObject* torso = figure->Part("Torso")) {
      const Vec3 body = torso->GetTransform().Position();
      feet = {body.x, feet.y, body.z};
    }
    if (Distance(feet, eye) > kReach) continue;
    for (const float radius : {0.5f, 0.3f}) {
      gl::MeshInstance disc;
      disc.mesh = static_cast<std::uint32_t>(gl::BuiltinMesh::Cylinder);
      disc.model = Mat4::Translate(feet + Vec3{0, 0.03f, 0}) * Mat4::Scale({radius * 2, 0.004f, radius * 2});
      disc.color = {0, 0, 0, 0.28f};
      disc.unlit = true;
      disc.transparent = true;
      disc.castsShadow = false;
      frame.meshes.push_back(disc);
    }
  }
}

}  // namespace

std::vector<gl::PointLight> NearestPointLights(const std::vector<gl::PointLight>& lights, Vec3 eye,
                                               Vec3 forward, float halfAngle, std::size_t max) {
  struct Candidate {
    float reach;  // distance less range: below 0 the eye is inside
    float brightness;
    const gl::PointLight* light;
  };
  std::vector<Candidate> candidates;
  const Vec3 ahead = Normalized(forward);
  const float cone = Clamp(halfAngle, 0.0f, 180.0f) * kDeg2Rad;
  for (const gl::PointLight& light : lights) {
    const float brightness = std::max({light.color.r, light.color.g, light.color.b});
    if (!(light.range > 0.0f) || !(brightness > 0.0f)) continue;
    const Vec3 to = light.position - eye;
    const float distance = Length(to);
    if (distance > light.range) {
      // Outside its sphere: the sphere must reach into the view's cone.
      const float angle = std::acos(Clamp(Dot(to, ahead) / distance, -1.0f, 1.0f));
      const float spread = std::asin(Clamp01(light.range / distance));
      if (angle - spread > cone) continue;
    }
    candidates.push_back({distance - light.range, brightness, &light});
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.reach != b.reach) return a.reach < b.reach;
    return a.brightness > b.brightness;
  });
  std::vector<gl::PointLight> chosen;
  for (const Candidate& c : candidates) {
    if (chosen.size() == max) break;
    chosen.push_back(*c.light);
  }
  return chosen;
}

void BuildRenderFrame(World& world, const Camera& camera, RenderResources& resources,
                      gl::RenderFrame& frame) {
  frame.Clear();
  FillCamera(world, camera, resources, frame);
  int order = 0;
  for (const DrawItem& item : BuildDrawList(world, camera)) {
    ++order;
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(item.renderer)) {
      AddMesh(*mesh, item, order, camera, resources, frame);
    } else if (const auto* model = dynamic_cast<const ModelRenderer*>(item.renderer)) {
      AddModel(*model, item, order, camera, resources, frame);
    } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(item.renderer)) {
      AddParticles(*effect, frame);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(item.renderer)) {
      AddLine(*line, frame);
    }
  }
  AddContactShadows(world, camera, frame);
}

}  // namespace engine
