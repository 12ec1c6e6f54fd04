/*
 * Turns a RenderFrame into GL calls. The constructor compiles the shader variants and uploads the
 * built-in meshes and textures; Draw then runs a frame in a fixed order: shadow map, clear, opaque
 * meshes, outlines, sky, transparent meshes, lines, particles. The passes that send instances or
 * line vertices pack them into the shared scratch_ and refill it from the start, so nothing in it
 * outlives a pass. Draw sets grade_ and viewportPixels_, and DrawShadowMap sets shadowActive_,
 * before the passes that read them. The outline, sky, line and particle passes put back the
 * culling they change, because the next pass counts on it.
 */
#include "engine/render/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/gl/SurfaceNoise.h"

namespace engine::gl {
namespace {

// --- Shaders -------------------------------------------------------------------
// Written once for GL 3.3 core and GLES 3.0 (ShaderProgram prepends #version).

// Per-instance attributes shared by the mesh and outline programs: the model
// matrix in 3..6, colour in 7, (heat, unlit, uvOffset) in 8, (uvScale, -, -)
// in 9.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
layout(location = 9) in vec4 aParams2;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec2 vParams;
out vec3 vShadow;
// Surface grain: its texture coordinate, how much of the ground's look, how
// much rock (steep slopes) and the shade of hollows. Per vertex: each face is
// flat, so the face's axis and slope do not change across it.
out vec4 vGrain;
out float vHollow;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vShadow = (uShadowMatrix * world).xyz;
  vNormal = mat3(model) * aNormal;
  vUv = aUv * aParams2.xy + aParams.zw;
  vColor = aColor;
  vParams = aParams.xy;
  vec3 n = normalize(vNormal);
  vec3 an = abs(n);
  float ground = step(0.5, aParams2.z) * (1.0 - aParams.y);
  vec2 faceUv = an.y > max(an.x, an.z) ? world.xz : (an.x > an.z ? world.zy : world.xy);
  vGrain = vec4(mix(faceUv * 0.31, world.xz * 0.11, ground), ground, smoothstep(0.10, 0.30, 1.0 - n.y));
  vHollow = mix(0.86, 1.0, smoothstep(-0.3, 1.2, world.y));
  gl_Position = uViewProjection * world;
}
)";

// The picture's colour grade (ColorGrade.h: GradeTerms), applied as each
// pixel is written; the vignette from the pixel's place in the viewport.
// GRADED is compiled in: the low quality's flat variants leave it out, as
// for their few operations a pixel the grade's would weigh most.
constexpr const char* kGrade = R"(
#if GRADED == 1
uniform mat3 uGradeMatrix;
uniform vec3 uGradeOffset;
uniform vec3 uGradeCurve;
uniform float uVignette;
uniform vec4 uViewportPixels;
vec3 Graded(vec3 c) {
  c = uGradeMatrix * c + uGradeOffset;
  c += uGradeCurve * c * (1.0 - c);
  vec2 d = (gl_FragCoord.xy - uViewportPixels.xy) / uViewportPixels.zw - 0.5;
  return c * min(1.0, 1.0 - uVignette * (dot(d, d) * 2.6 - 0.3));
}
#else
vec3 Graded(vec3 c) { return c; }
#endif
)";

// The looks shared by every scene shader: thermal palette, night vision, fog.
// EFFECT is compiled in (0 none, 1 thermal, 2 night vision): a software
// rasteriser runs every side of a run-time branch, so each pixel would pay
// for the palette and the grain.
constexpr const char* kLooks = R"(
uniform float uNightGain;
uniform float uNightGrain;
uniform float uTime;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform highp vec3 uCameraPosition;
GRADE
#if EFFECT == 1
// The palette as a strip of colours from heat 0 to 1 (one lookup a pixel:
// adding up the stops in the shader costs a software rasteriser several
// times more); (contrast, grain).
uniform sampler2D uPalette;
uniform vec2 uThermal;
vec3 ThermalPalette(float h) {
  return texture(uPalette, vec2(clamp(h, 0.0, 1.0) * PALETTE_SCALE + PALETTE_OFFSET, 0.5)).rgb;
}
#endif
#if EFFECT != 0
// Sensor grain, 0..1, moving each frame: interleaved gradient noise, a few
// multiplies where a sine hash would cost a software rasteriser dozens.
float Grain(vec2 p) {
  p += fract(uTime * vec2(47.0, 17.0)) * vec2(61.0, 37.0);
  return fract(52.9829189 * fract(dot(p, vec2(0.06711056, 0.00583715))));
}
#endif
float FogAmount(vec3 world) {
  return clamp((length(world - uCameraPosition) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) * float(uFog);
}
// `relief`: 0.5 for a surface as it is, below for one in shade, above for
// one in light (the thermal view keeps the scenery's shape with it).
vec3 ApplyLooks(vec3 color, float heat, vec3 world, float relief) {
#if EFFECT == 1
  // Cool scenery shifts with its relief and grain; bodies and engines keep
  // their heat; the distance cools everything toward the sky.
  float cool = 1.0 - smoothstep(0.45, 0.7, heat);
  float h = mix(heat, heat * 0.55 + (relief - 0.5) * 0.4, cool) + (Grain(gl_FragCoord.xy) - 0.5) * 2.0 * uThermal.y;
  h = mix(h, 0.06, FogAmount(world) * 0.75 * cool);
  return ThermalPalette(h);
#else
  color = mix(color, uFogColor, FogAmount(world));
#if EFFECT == 2
  float v = dot(color, vec3(0.299, 0.587, 0.114)) * uNightGain;
  float g = Grain(gl_FragCoord.xy) - 0.5;
  // Bright lights burn toward white, as an amplifier tube blooms.
  vec3 green = mix(vec3(0.12, 1.0, 0.22) * v, vec3(0.82, 1.0, 0.82), smoothstep(0.9, 1.8, v));
  return clamp(green + g * uNightGrain, 0.0, 1.0);
#else
  return Graded(color);
#endif
#endif
}
)";

// Built in variants: DETAIL 0 (flat), 1 (surface grain from one lookup) or
// 2 (two lookups), SHADOW_TAPS 0, 1 or 4, POINT_LIGHTS 0 or kMaxPointLights.
// Branches are compile-time: a software rasteriser runs both sides of a
// run-time branch.
constexpr const char* kLitFragment = R"(
precision mediump float;
in vec3 vNormal;
in highp vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec2 vParams;
in vec3 vShadow;
in vec4 vGrain;
in float vHollow;
uniform sampler2D uTexture;
uniform sampler2D uSurface;
uniform highp sampler2DShadow uShadowMap;
uniform int uHasTexture;
uniform float uShadowBias;
uniform vec2 uShadowTexel;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 outColor;
LOOKS
// 1 in the sun, 0 in shadow; each lookup compares 2x2 texels and blends
// them; four lookups soften the edges further.
float SunShadow(float facing) {
#if SHADOW_TAPS == 0
  return 1.0;
#else
  vec3 p = vShadow;
  vec2 edge = min(p.xy, 1.0 - p.xy);
  p.z -= uShadowBias * (1.0 + 3.0 * (1.0 - clamp(facing, 0.0, 1.0)));
#if SHADOW_TAPS == 1
  float lit = texture(uShadowMap, p);
#else
  vec2 o = uShadowTexel * 0.75;
  float lit = 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z)) +
                      texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z)) +
                      texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z)) +
                      texture(uShadowMap, vec3(p.xy + vec2(o.x, o.y), p.z)));
#endif
  // Outside the covered area: lit, fading in toward its edges.
  float inside = smoothstep(0.0, 0.06, min(edge.x, edge.y)) * step(p.z, 1.0);
  return mix(1.0, lit, inside);
#endif
}
#if POINT_LIGHTS > 0
// Lamps and fires, nearest first: (position, 1 / range²) and colour ×
// intensity; unused slots are black. The falloff is (1 - d² / range²)² (no
// square root), the facing half wrapped so a lamp's pool also lights faces
// turned a little away.
uniform highp vec4 uPointLights[POINT_LIGHTS];
uniform vec3 uPointColors[POINT_LIGHTS];
vec3 PointLight(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    highp vec3 d = uPointLights[i].xyz - vWorld;
    float dd = max(dot(d, d), 1e-4);
    float fall = max(1.0 - dd * uPointLights[i].w, 0.0);
    float facing = max(dot(n, d) * inversesqrt(dd) * 0.6 + 0.4, 0.0);
    sum += uPointColors[i] * (fall * fall * facing);
  }
  return sum;
}
#endif
void main() {
  vec4 albedo = vColor;
  if (uHasTexture == 1) albedo *= texture(uTexture, vUv);
  vec3 n = normalize(vNormal);
  float grain = 0.5;
#if DETAIL >= 1
  // Grain in world space: on the ground broad patches and fine grain, rock
  // where the slope is steep, darker hollows and the grain's relief in the
  // normal; on objects the grain projected along the face's main axis.
  float ground = vGrain.z;
  vec4 fine = texture(uSurface, vGrain.xy);
#if DETAIL == 2
  float broad = texture(uSurface, vWorld.xz * 0.012).r;
#else
  float broad = fine.r;  // the same lookup's broader channel: one lookup a pixel
#endif
  vec3 object = albedo.rgb * (0.80 + 0.22 * fine.g + 0.16 * broad);
  vec3 soil = albedo.rgb * (0.78 + 0.44 * broad) * (0.88 + 0.22 * fine.g);
  vec3 rock = vec3(0.44, 0.41, 0.38) * (0.75 + 0.5 * fine.g);
  soil = mix(soil, rock, vGrain.w) * vHollow;
  albedo.rgb = mix(object, soil, ground);
  n = normalize(n + vec3(fine.b - 0.5, 0.0, fine.a - 0.5) * (0.5 * ground));
  grain = fine.g * 0.6 + broad * 0.4;
#endif
  float facing = dot(n, -uLightDirection);
  float diffuse = max(facing, 0.0) * SunShadow(facing);
  float heat = vParams.x;
#if EFFECT == 1
  // The thermal view: the scenery's shape from how it faces the light and
  // the sky and from its grain, not from how bright the light is; a warm
  // body glows most where it faces the camera and cools toward its edges.
  float relief = 0.35 * diffuse + 0.15 * n.y + 0.7 * (grain - 0.5) +
                 0.1 * dot(albedo.rgb, vec3(0.3, 0.59, 0.11)) + 0.2;
  float toEye = clamp(dot(n, normalize(uCameraPosition - vWorld)), 0.0, 1.0);
  heat *= mix(1.0, mix(0.8, 1.16, toEye), smoothstep(0.45, 0.7, heat));
  outColor = vec4(ApplyLooks(albedo.rgb, heat, vWorld, vParams.y > 0.5 ? 0.5 : relief), albedo.a);
#else
  // Sky light from above, a dimmer bounce from the ground below.
  vec3 light = uAmbient * mix(0.55, 1.15, n.y * 0.5 + 0.5) + uLightColor * diffuse;
#if POINT_LIGHTS > 0
  light += PointLight(n);
#endif
  vec3 lit = vParams.y > 0.5 ? albedo.rgb : albedo.rgb * light;
  outColor = vec4(ApplyLooks(lit, heat, vWorld, 0.5), albedo.a);
#endif
}
)";

// Pushes each vertex out along its world-space normal by aParams.x, which DrawOutlines fills with
// the width. The normal is normalised after the model matrix, so the width stays in world units
// however the model is scaled. The attribute locations are those of kLitVertex, which lets both
// programs share BindInstanceAttributes.
constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aParams;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  world.xyz += normalize(mat3(model) * aNormal) * aParams.x;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Shared by the outline and line programs. It has neither LOOKS nor GRADE, so fog, grading and the
// thermal and night-vision looks leave these colours as given.
constexpr const char* kFlatFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

// The shadow framebuffer has no colour buffer, so this output goes nowhere; only the depth that
// rasterising writes is kept.
constexpr const char* kDepthFragment = R"(
precision mediump float;
out vec4 outColor;
void main() { outColor = vec4(1.0); }
)";

// Particles: camera-facing quads; per instance (position, size), colour,
// (heat, -, -, -).
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aCentre;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aParams;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec4 vColor;
out vec3 vWorld;
out float vHeat;
out vec2 vUv;
void main() {
  vUv = aUv;
  vec3 world = aCentre.xyz + (uCameraRight * aPosition.x + uCameraUp * aPosition.y) * aCentre.w;
  vColor = aColor;
  vWorld = world;
  vHeat = aParams.x;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The puff is solid to 0.15 from the quad's centre and gone at 0.5, with half the alpha at 0.325.
// The quad's corners lie about 0.71 out, so they are discarded before the costlier looks are
// worked out. Relief is passed as 0.5, the neutral value, since a puff has no surface shape.
constexpr const char* kParticleFragment = R"(
precision mediump float;
in vec4 vColor;
in highp vec3 vWorld;
in float vHeat;
in vec2 vUv;
// Smoke and dust take the scene's light (dark at night); flames and
// flashes, drawn additive, are given white.
uniform vec3 uParticleLight;
out vec4 outColor;
LOOKS
void main() {
  // A soft round puff rather than a square.
  float fall = 1.0 - smoothstep(0.15, 0.5, length(vUv - vec2(0.5)));
  if (fall <= 0.0) discard;
  outColor = vec4(ApplyLooks(vColor.rgb * uParticleLight, vHeat, vWorld, 0.5), vColor.a * fall);
}
)";

// Writing w into z makes the depth exactly 1 after the divide. The sky therefore passes GL_LEQUAL
// only where the depth buffer still holds its cleared value of 1. The direction is the dome's own
// position, as the matrix carries no translation.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewRotationProjection;
uniform vec2 uSkyOffset;
out vec2 vUv;
out vec3 vDirection;
void main() {
  vDirection = aPosition;
  // A narrow band of the strip round the horizon; the offset picks the band.
  vUv = vec2(uSkyOffset.x + aUv.x * 0.04, aUv.y + uSkyOffset.y);
  vec4 p = uViewRotationProjection * vec4(aPosition, 1.0);
  gl_Position = p.xyww;  // on the far plane
}
)";

// Starts from the strip's colour, adds the day or night details chosen by SKY, then blends in the
// haze and finally applies the look. The cloud plane divides by d.y + 0.15: the dome reaches only
// 0.1 radians below the horizon, where d.y is about -0.1, so the divisor stays above zero. In the
// thermal view the last step replaces the colour altogether, from 1.15 times the cold colour at
// the horizon to 0.70 overhead.
constexpr const char* kSkyFragment = R"(
precision mediump float;
in vec2 vUv;
in vec3 vDirection;
uniform sampler2D uTexture;
uniform sampler2D uSurface;
uniform vec4 uTint;
uniform float uNightGain;
uniform float uTime;
uniform vec3 uToSun;
uniform vec3 uHaze;
uniform vec3 uColdSky;
out vec4 outColor;
GRADE
void main() {
  vec3 c = texture(uTexture, vUv).rgb * uTint.rgb;
  vec3 d = normalize(vDirection);
  float up = max(d.y, 0.0);
  float toSun = max(dot(d, uToSun), 0.0);
#if EFFECT == 1
  // Thermal: only the cold (below), nothing of the day or night sky.
#elif SKY == 1
  // The sun's disc and glow, clouds drifting on a plane overhead.
  c += vec3(1.0, 0.92, 0.75) * (smoothstep(0.9990, 0.9994, toSun) * 2.0 + pow(toSun, 10.0) * 0.22);
  vec2 cloudUv = d.xz / (d.y + 0.15) * 0.16 + vec2(uTime * 0.0015, 0.0);
  vec4 noise = texture(uSurface, cloudUv);
  float cloud = noise.r * 0.7 + noise.g * 0.3;
  float cover = smoothstep(0.50, 0.78, cloud) * smoothstep(0.0, 0.12, d.y);
  c = mix(c, vec3(1.0, 0.98, 0.96) * (0.82 + 0.2 * toSun), cover * 0.85);
#elif SKY == 2
  // The moon where the night's light comes from, and stars.
  c += vec3(0.82, 0.86, 0.95) * smoothstep(0.9995, 0.9997, toSun) + vec3(0.10, 0.12, 0.18) * pow(toSun, 60.0);
  vec3 cell = floor(d * 260.0);
  float r = fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
  c += vec3(0.85) * step(0.9975, r) * smoothstep(0.04, 0.3, d.y) * (0.6 + 0.4 * fract(r * 91.0));
#endif
  // Haze: the sky meets the fog's colour at the horizon.
  c = mix(c, uHaze, (1.0 - smoothstep(0.0, 0.22, up)) * 0.85);
#if EFFECT == 1
  // The coldest thing in view, darkest overhead.
  c = uColdSky * (1.15 - 0.45 * up);
#elif EFFECT == 2
  c = vec3(0.12, 1.0, 0.22) * dot(c, vec3(0.299, 0.587, 0.114)) * uNightGain;
#else
  c = Graded(c);
#endif
  outColor = vec4(c, 1.0);
}
)";

// Lines: triangles built on the CPU, position and colour per vertex.
constexpr const char* kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The shared looks and the grade put in for their placeholders.
std::string WithLooks(const char* source) {
  // LOOKS has to be replaced first, because the text put in for it brings the GRADE placeholder
  // with it; the sky shader has GRADE alone. Just the first match of each word is replaced, so the
  // same capitals earlier in a shader, even in a comment, would be hit instead.
  std::string s(source);
  auto at = s.find("LOOKS");
  if (at != std::string::npos) s.replace(at, 5, kLooks);
  at = s.find("GRADE");
  if (at != std::string::npos) s.replace(at, 5, kGrade);
  return s;
}

// 16 floats of model matrix, 4 of colour and two groups of 4 parameters: 28 floats or 112 bytes,
// read as the seven vec4 attributes 3 to 9. The packing in DrawMeshes and DrawOutlines and the
// loop in BindInstanceAttributes have to change together with it.
constexpr std::size_t kInstanceFloats = 28;

// The enum's order has to match the EFFECT numbers in the shaders (0 none, 1 thermal, 2 night
// vision), as the result picks the program from skies_, lit_ and particle_. The clamp holds a
// stray enum value to 0..2.
int EffectIndex(const RenderFrame& f) {
  return std::clamp(static_cast<int>(f.effect), 0, 2);
}

}  // namespace

// --- Set-up --------------------------------------------------------------------

std::vector<std::uint8_t> MakeSkyStrip(int& width, int& height) {
  // The size is handed back through the references, so the caller need not know it before the
  // upload. Rows go bottom first, as glTexImage2D expects, four bytes a pixel.
  width = 64;
  height = 32;
  std::vector<std::uint8_t> image(static_cast<std::size_t>(width * height * 4));
  const Color dayHorizon{0.78f, 0.86f, 0.93f, 1}, dayZenith{0.28f, 0.52f, 0.86f, 1};
  const Color nightHorizon{0.10f, 0.12f, 0.22f, 1}, nightZenith{0.01f, 0.02f, 0.07f, 1};
  for (int y = 0; y < height; ++y) {
    // Rows run from the horizon (v = 0) up to the zenith (v = 1).
    float t = static_cast<float>(y) / static_cast<float>(height - 1);
    for (int x = 0; x < width; ++x) {
      float u = static_cast<float>(x) / static_cast<float>(width);
      // With 64 columns the night band is columns 18 to 39: 18 / 64 is 0.281 and 39 / 64 is 0.609,
      // while column 40 at 0.625 is day again. DrawSky tests the same two limits to choose between
      // the sun and the moon, so they have to be changed in both places.
      bool night = u >= 0.28f && u < 0.62f;
      Color c = night ? Lerp(nightHorizon, nightZenith, t) : Lerp(dayHorizon, dayZenith, t);
      std::uint8_t* p = &image[static_cast<std::size_t>((y * width + x) * 4)];
      // The cast cuts the fraction off: the day horizon's red, 0.78 × 255 = 198.9, is stored as
      // 198.
      p[0] = static_cast<std::uint8_t>(c.r * 255);
      p[1] = static_cast<std::uint8_t>(c.g * 255);
      p[2] = static_cast<std::uint8_t>(c.b * 255);
      p[3] = 255;
    }
  }
  return image;
}

// Needs a current GL context, since everything here creates GL objects. A failed shader build does
// not stop it: ready_ stays false, the meshes and textures are still made, and Draw returns early.
SceneRenderer::SceneRenderer() {
  BuildShaders();
  // AddMesh files a mesh under the next custom id; this moves the record to the fixed built-in id.
  // The custom entry is erased so that the GL names sit under one key and the destructor meets
  // them once. The ids used up this way are not handed out again.
  auto add = [this](BuiltinMesh id, const MeshData& data) {
    std::uint32_t custom = AddMesh(data);
    meshes_[static_cast<std::uint32_t>(id)] = meshes_[custom];
    meshes_.erase(custom);
  };
  add(BuiltinMesh::Box, MakeBox());
  // Coarse enough for a software rasteriser with hundreds of them on screen,
  // round enough at scope zoom.
  add(BuiltinMesh::Sphere, MakeSphere(12, 8));
  add(BuiltinMesh::Capsule, MakeCapsule(10, 3));
  add(BuiltinMesh::Cylinder, MakeCylinder(12));
  add(BuiltinMesh::Plane, MakePlane());
  {
    // A unit square in the x-y plane, clockwise seen from -z. DrawParticles scales its ±0.5
    // corners by the particle's size, so that size is the full side of the puff, and the soft edge
    // in the fragment shader relies on these 0..1 texture coordinates.
    MeshData quad;
    const Vec3 n{0, 0, -1};
    quad.vertices = {{{-0.5f, -0.5f, 0}, n, {0, 0}},
                     {{-0.5f, 0.5f, 0}, n, {0, 1}},
                     {{0.5f, 0.5f, 0}, n, {1, 1}},
                     {{0.5f, -0.5f, 0}, n, {1, 0}}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    add(BuiltinMesh::Quad, quad);
  }
  // The dome keeps an ordinary custom id, so DrawSky looks it up and the destructor frees it like
  // other meshes.
  skyMesh_ = AddMesh(MakeSkyDome());
  int w = 0, h = 0;
  std::vector<std::uint8_t> sky = MakeSkyStrip(w, h);
  // Repeating matters: the default skyOffset has y = 1, which puts v between 1 and 2, and wrapping
  // brings that back to the strip's 0..1.
  skyTexture_ = AddTexture(w, h, sky.data(), /*repeat=*/true, /*smooth=*/true);

  // Only the names are made here. The instance buffer gets its storage in UploadInstances, the
  // particle and line buffers when they are drawn.
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleBuffer_);
  glGenVertexArrays(1, &lineVao_);
  glGenBuffers(1, &lineBuffer_);
  {
    constexpr int kSurfaceSize = 256;
    // AddTexture reads four bytes a texel, so 256 × 256 × 4 = 262144 bytes have to come back.
    std::vector<std::uint8_t> noise = MakeSurfaceNoise(kSurfaceSize);
    const TextureId id = AddTexture(kSurfaceSize, kSurfaceSize, noise.data(), /*repeat=*/true,
                                    /*smooth=*/true);
    // Keeps the GL name for direct binding in DrawMeshes and DrawSky. The textures_ entry still
    // owns it and the destructor deletes it from there.
    surfaceTexture_ = textures_[id].id;
    glBindTexture(GL_TEXTURE_2D, surfaceTexture_);
    // AddTexture chose plain linear filtering. The mipmap filter needs the complete chain of
    // smaller levels, which glGenerateMipmap builds from the level 0 just uploaded, so it can't
    // come before the upload.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  // A depth map is always bound to the shadow sampler, even before the
  // first shadowed frame.
  EnsureShadowMap(16);
}

SceneRenderer::~SceneRenderer() {
  // The sky dome and the built-in meshes are in this map as well, and the sky strip and surface
  // grain are in textures_, so none of them needs its own delete. The context has to be current
  // still.
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &particleVao_);
  glDeleteBuffers(1, &particleBuffer_);
  glDeleteVertexArrays(1, &lineVao_);
  glDeleteBuffers(1, &lineBuffer_);
  // Made only by the first thermal frame, so it may never have existed.
  if (paletteTexture_ != 0) glDeleteTextures(1, &paletteTexture_);
  ReleaseShadowMap();
}

// Puts the names and the size back to 0, so a second call does nothing and the size test in
// EnsureShadowMap can't match a map that is gone.
void SceneRenderer::ReleaseShadowMap() {
  if (shadowFramebuffer_ != 0) glDeleteFramebuffers(1, &shadowFramebuffer_);
  if (shadowTexture_ != 0) glDeleteTextures(1, &shadowTexture_);
  shadowFramebuffer_ = shadowTexture_ = 0;
  shadowSize_ = 0;
}

bool SceneRenderer::EnsureShadowMap(int size) {
  // The common case in a running game: the frame asks for the size it had before, and the map is
  // kept.
  if (size == shadowSize_ && shadowFramebuffer_ != 0) return true;
  ReleaseShadowMap();
  glGenTextures(1, &shadowTexture_);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  // A null pointer reserves the storage without filling it; DrawShadowMap clears the map before
  // drawing into it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The shader reads the map through a sampler2DShadow, which needs compare mode. A lookup gives 1
  // where the pixel's depth is at most the stored one, which means lit. With linear filtering the
  // results of neighbouring texels are blended rather than their depths.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
  // There is no colour attachment. Desktop GL 3.3 counts a framebuffer whose draw or read buffer
  // names a missing attachment as incomplete, so both are set to none. The setting belongs to this
  // framebuffer and does not affect others.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  // Asked while the shadow framebuffer is still bound, as the check is about the bound one.
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Log::Warning("renderer: the shadow map's framebuffer is incomplete; drawing without shadows");
    ReleaseShadowMap();
    return false;
  }
  shadowSize_ = size;
  return true;
}

// Compiles the programs in a chain of &&, so the first failure skips the rest and leaves ready_
// false. For each effect there are three skies, one particle program and four lit variants, each
// lit variant once without and once with point lights.
void SceneRenderer::BuildShaders() {
  ready_ = outline_.Build("outline", kOutlineVertex, kFlatFragment) &&
           depth_.Build("shadow depth", kLitVertex, kDepthFragment) &&
           line_.Build("line", kLineVertex, kFlatFragment);
  for (int e = 0; e < kEffects && ready_; ++e) {
    // The strip's texel centres: heat 0 at the first, 1 at the last.
    const float texels = static_cast<float>(kPaletteTexels);
    // The scale and offset take heat to texel centres: on a strip of 4 texels heat 0 would read at
    // 0.125 and heat 1 at 0.875, so the ends are not blended with anything beyond them.
    // std::to_string writes a decimal point, which makes these float constants in GLSL.
    const std::string effect =
        "#define EFFECT " + std::to_string(e) + "\n#define PALETTE_SCALE " +
        std::to_string((texels - 1.0f) / texels) + "\n#define PALETTE_OFFSET " +
        std::to_string(0.5f / texels) + "\n";
    // The defines come before the source, because its #if lines test them. Grading is compiled in
    // from detail 1 on, which matches Draw: there the frame's grade is used from quality 1 on, and
    // quality 0 picks the flat variant.
    auto lit = [&effect](int detail, int taps, std::size_t points) {
      return effect + "#define GRADED " + (detail > 0 ? "1" : "0") + "\n#define DETAIL " +
             std::to_string(detail) + "\n#define SHADOW_TAPS " + std::to_string(taps) +
             "\n#define POINT_LIGHTS " + std::to_string(points) + "\n" +
             WithLooks(kLitFragment);
    };
    // Kind 0 is the plain, ungraded sky, 1 the day and 2 the night, in the order in which DrawSky
    // indexes skies_.
    auto sky = [&effect](int kind) {
      return effect + "#define GRADED " + (kind > 0 ? "1" : "0") + "\n#define SKY " +
             std::to_string(kind) + "\n" + WithLooks(kSkyFragment);
    };
    ShaderProgram* k = skies_[e];
    // Index 0 has no point-light code at all, for frames without lights; index 1 has the variant's
    // full number. DrawMeshes picks between them with the same 0 or 1.
    for (std::size_t p = 0; p < 2 && ready_; ++p) {
      auto at = [this, e, p](int variant) -> ShaderProgram& { return lit_[e][variant][p]; };
      auto points = [p](int variant) { return p == 0 ? 0 : PointLightsOf(variant); };
      ready_ = at(kLitPlain).Build("lit", kLitVertex, lit(0, 0, points(kLitPlain))) &&
               at(kLitDetail).Build("lit detail", kLitVertex, lit(1, 0, points(kLitDetail))) &&
               at(kLitShadow).Build("lit shadow", kLitVertex, lit(1, 1, points(kLitShadow))) &&
               at(kLitSoftShadow)
                   .Build("lit soft shadow", kLitVertex, lit(2, 4, points(kLitSoftShadow)));
    }
    // Testing ready_ first keeps a failure in the loop above from being overwritten by a sky that
    // builds.
    ready_ = ready_ && k[0].Build("sky", kSkyVertex, sky(0)) &&
             k[1].Build("sky day", kSkyVertex, sky(1)) &&
             k[2].Build("sky night", kSkyVertex, sky(2)) &&
             particle_[e].Build("particle", kParticleVertex,
                                effect + "#define GRADED 1\n" + WithLooks(kParticleFragment));
  }
}

// Uploads the vertices and indices once and returns the id under which DrawMeshes finds them.
// Attributes 0 to 2 are set here; the per-instance ones from 3 on are pointed at their buffer
// again before each instanced draw.
std::uint32_t SceneRenderer::AddMesh(const MeshData& data) {
  Mesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Positions, normals and texture coordinates are interleaved, so the stride is one whole
  // MeshVertex and offsetof gives each start. The locations 0, 1 and 2 are fixed by the layout
  // lines in the shaders.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // The vertex array remembers its index buffer, so it has to be bound at this point, and must not
  // be unbound until the vertex array is.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  // DrawMeshes and the other passes draw with GL_UNSIGNED_INT, in keeping with the 32-bit indices
  // uploaded above.
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  std::uint32_t id = nextMesh_++;
  meshes_[id] = m;
  return id;
}

// Expects width × height × 4 bytes, bottom row first. GL copies them during the call, so the
// caller may free the memory afterwards. The new texture stays bound on the active unit, which the
// constructor's set-up of the grain does not rely on: it binds again.
TextureId SceneRenderer::AddTexture(int width, int height, const std::uint8_t* rgba, bool repeat,
                                    bool smooth) {
  Texture t;
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  TextureId id = nextTexture_++;
  textures_[id] = t;
  return id;
}

// Replaces the whole image, which may have another size than before. The wrapping and filtering
// chosen in AddTexture belong to the texture and stay as they were. An unknown id is ignored.
void SceneRenderer::UpdateTexture(TextureId id, int width, int height, const std::uint8_t* rgba) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  glBindTexture(GL_TEXTURE_2D, it->second.id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// --- Drawing -------------------------------------------------------------------

void SceneRenderer::SetCommonUniforms(ShaderProgram& p, const RenderFrame& f) {
  // The program has to be in use first, as glUniform calls go to the current one. SetGradeUniforms
  // below and SetThermalUniforms, which the callers run next, depend on it too.
  p.Use();
  p.Set("uViewProjection", f.projection * f.view);
  p.Set("uNightGain", f.nightGain);
  p.Set("uNightGrain", f.nightGrain);
  p.Set("uTime", f.time);
  p.Set("uFog", f.fog ? 1 : 0);
  p.Set("uFogColor", Vec3{f.fogColor.r, f.fogColor.g, f.fogColor.b});
  // The shader divides by end minus start, so the end is kept at least 1 past the start: a fog
  // from 60 to 40 becomes 60 to 61.
  p.Set("uFogRange", Vec2{f.fogStart, std::max(f.fogEnd, f.fogStart + 1)});
  p.Set("uCameraPosition", f.cameraPosition);
  SetGradeUniforms(p);
}

// Reads grade_ and viewportPixels_, which Draw has to set first, and expects the program to be in
// use.
void SceneRenderer::SetGradeUniforms(ShaderProgram& p) {
  // GL_FALSE because the terms are already stored column by column, as GLSL wants them.
  glUniformMatrix3fv(p.Location("uGradeMatrix"), 1, GL_FALSE, grade_.matrix);
  p.Set("uGradeOffset", grade_.offset);
  p.Set("uGradeCurve", grade_.curve);
  p.Set("uVignette", grade_.vignette);
  p.Set("uViewportPixels", viewportPixels_);
}

// Point lights a lit variant adds up per pixel: one flat (low), two with
// surface grain (medium: at full screen a light costs a software rasteriser
// about a tenth of the frame), all of the frame's with the sun's shadow
// (high).
std::size_t SceneRenderer::PointLightsOf(int variant) {
  // BuildShaders sizes the shader's light array with this and DrawMeshes uploads the same number,
  // so the two stay in step as long as both ask here. No answer may exceed kMaxPointLights, the
  // size of the local arrays in DrawMeshes.
  switch (variant) {
    case kLitPlain:
      return 1;
    case kLitDetail:
      return 2;
    default:
      return kMaxPointLights;
  }
}

// Bakes the palette stops and the contrast into a one-row texture that the shader reads by heat.
// It runs for each lit mesh pass and each particle batch, so the upload is skipped when the strip
// has not changed. The program must already be in use.
void SceneRenderer::SetThermalUniforms(ShaderProgram& p, const RenderFrame& f) {
  if (f.effect != ImageEffect::Thermal) return;
  // Stops past the palette's last repeat it; no palette: grey from black to
  // white.
  Vec3 colors[kHeatStops];
  float heats[kHeatStops];
  for (std::size_t i = 0; i < kHeatStops; ++i) {
    if (f.thermalPalette.empty()) {
      // Without a palette the stops are even steps of grey: stop 3 of 0..6 is 0.5 in heat and in
      // colour.
      const float h = static_cast<float>(i) / static_cast<float>(kHeatStops - 1);
      colors[i] = {h, h, h};
      heats[i] = h;
      continue;
    }
    // With three stops given, indices 3 to 6 all read the third.
    const HeatStop& stop = f.thermalPalette[std::min(i, f.thermalPalette.size() - 1)];
    colors[i] = {stop.color.r, stop.color.g, stop.color.b};
    heats[i] = stop.heat;
  }
  // Each texel: the stops mixed in turn, stop i by clamp((h' - heat[i-1]) /
  // span) with h' = (h - 0.5) × contrast + 0.5; a repeated (or misordered)
  // stop counts whole from its heat on.
  const float contrast = f.thermalContrast;
  std::vector<std::uint8_t> strip(kPaletteTexels * 4);
  for (std::size_t t = 0; t < kPaletteTexels; ++t) {
    const float h = static_cast<float>(t) / static_cast<float>(kPaletteTexels - 1);
    // Contrast spreads heat about the middle: at contrast 2, heat 0.75 becomes 1.0 and 0.25
    // becomes 0, while 0.5 stays.
    const float shifted = (h - 0.5f) * contrast + 0.5f;
    Vec3 c = colors[0];
    // Each stop pulls the colour on from the one before. With greys 0, 0.2 and 1 at heats 0, 0.5
    // and 1, contrast 1 and h = 0.75, the first step has share 1 and gives 0.2, the second has
    // share 0.5 and gives 0.6. The repeated stops have no span and share 0 below heat 1.
    for (std::size_t i = 1; i < kHeatStops; ++i) {
      const float span = heats[i] - heats[i - 1];
      // The test against 1e-4 keeps equal heats from dividing by zero and falling ones from giving
      // a negative share.
      const float share = span > 1e-4f ? Clamp01((shifted - heats[i - 1]) / span)
                                       : (shifted >= heats[i - 1] ? 1.0f : 0.0f);
      c = c + (colors[i] - c) * share;
    }
    std::uint8_t* texel = &strip[t * 4];
    // Clamped, then rounded to the nearest step: 1.0 becomes 255.5 and is cut to 255, so the cast
    // can't leave the byte's range.
    texel[0] = static_cast<std::uint8_t>(Clamp01(c.x) * 255.0f + 0.5f);
    texel[1] = static_cast<std::uint8_t>(Clamp01(c.y) * 255.0f + 0.5f);
    texel[2] = static_cast<std::uint8_t>(Clamp01(c.z) * 255.0f + 0.5f);
    texel[3] = 255;
  }
  if (paletteTexture_ == 0) {
    glGenTextures(1, &paletteTexture_);
    glBindTexture(GL_TEXTURE_2D, paletteTexture_);
    // Set once, when the texture is made. The linear filter blends between texels, and it also
    // replaces the default that expects mipmaps, which this strip does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // Unit 3 is kept for the palette. The texture has to be bound before the upload, because
  // glTexImage2D works on whatever the active unit holds.
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, paletteTexture_);
  if (strip != paletteStrip_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(kPaletteTexels), 1, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, strip.data());
    // Remembered only after the upload, so paletteStrip_ always mirrors what the texture holds.
    // The local strip is not used past this point.
    paletteStrip_ = std::move(strip);
  }
  // Back to unit 0, where the mesh passes bind each batch's own texture.
  glActiveTexture(GL_TEXTURE0);
  p.Set("uPalette", 3);
  p.Set("uThermal", Vec2{contrast, f.thermalNoise});
}

namespace {

// The thermal view's coldest colour, for the sky and the clear.
Vec3 ColdSky(const RenderFrame& f) {
  // Takes the first stop, so the palette has to run from cold to hot. Black for an empty one
  // agrees with the grey ramp that SetThermalUniforms builds in that case.
  if (f.thermalPalette.empty()) return {0, 0, 0};
  const Color c = f.thermalPalette.front().color;
  return {c.r, c.g, c.b};
}

}  // namespace

// Draws the shadow casters' depth as the light sees them. It sets shadowActive_, by which
// DrawMeshes chooses between shadowed and unshadowed variants, so it has to run before the lit
// pass.
void SceneRenderer::DrawShadowMap(const RenderFrame& f,
                                  const std::vector<const MeshInstance*>& opaque) {
  // Cleared first, so a frame without shadows, or one whose map can't be made, does not go on with
  // the previous frame's map.
  shadowActive_ = false;
  if (!f.shadow.enabled || !EnsureShadowMap(std::clamp(f.shadow.mapSize, 16, 4096))) return;
  std::vector<const MeshInstance*> casters;
  casters.reserve(opaque.size());
  for (const MeshInstance* m : opaque) {
    // The casters keep the order Draw sorted them into, so equal meshes still stand together and
    // DrawMeshes can join them into one call.
    if (m->castsShadow) casters.push_back(m);
  }
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  // glClear obeys the scissor rectangle and the depth mask, so both have to be open here or parts
  // of the old map would stay.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces: thin one-sided parts still cast; the offset keeps lit faces
  // from shadowing themselves.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  DrawMeshes(f, casters, Pass::ShadowDepth);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  // Set even when nothing casts a shadow: the map then holds the clear depth, by default 1, and
  // everything within its area compares as lit.
  shadowActive_ = true;
}

// Draws one frame into the framebuffer bound by the caller, within the frame's normalised
// viewport. The order of the passes matters: opaque things write the depth that the later ones are
// tested against, and the blended ones come last because they mix with what is already there.
void SceneRenderer::Draw(const RenderFrame& f, int width, int height) {
  // Reset before the early return, so the count is 0 when the shaders failed and nothing is drawn.
  drawCalls_ = 0;
  if (!ready_) return;
  std::vector<const MeshInstance*> opaque, transparent;
  opaque.reserve(f.meshes.size());
  // These point into f.meshes, so the frame must not change until Draw returns.
  for (const MeshInstance& m : f.meshes) (m.transparent ? transparent : opaque).push_back(&m);
  // The ground after everything standing on it, and the far ground (under
  // the height field) last: the depth test then skips its covered pixels
  // before they are shaded, and the ground is most of the screen.
  auto layer = [](const MeshInstance* m) { return !m->ground ? 0 : m->order == -1 ? 2 : 1; };
  std::sort(opaque.begin(), opaque.end(), [&layer](const MeshInstance* a, const MeshInstance* b) {
    if (layer(a) != layer(b)) return layer(a) < layer(b);
    // Within a layer, equal meshes and then equal textures are brought together, since DrawMeshes
    // joins only neighbours into an instanced call.
    return a->mesh != b->mesh ? a->mesh < b->mesh : a->texture < b->texture;
  });
  // Runs before the viewport and the face culling are set up, as it changes both for its own use.
  DrawShadowMap(f, opaque);
  // The fractions are cut off: half of a width of 1281 gives 640 pixels.
  const int vx = static_cast<int>(f.viewport.x * static_cast<float>(width));
  const int vy = static_cast<int>(f.viewport.y * static_cast<float>(height));
  const int vw = static_cast<int>(f.viewport.width * static_cast<float>(width));
  const int vh = static_cast<int>(f.viewport.height * static_cast<float>(height));
  glViewport(vx, vy, vw, vh);
  // glClear ignores the viewport but obeys the scissor, so this keeps the clear from wiping pixels
  // outside the frame's viewport.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  // The thermal and night-vision looks keep their own palettes ungraded.
  // So do the low quality's flat surfaces and plain sky (GRADED).
  grade_ = GradeTermsOf(f.effect == ImageEffect::None && f.quality >= 1 ? f.grade : ColorGrade{});
  // The vignette divides by the width and height, so they are held to at least 1 for an empty
  // viewport.
  viewportPixels_ = Vec4{static_cast<float>(vx), static_cast<float>(vy),
                         static_cast<float>(std::max(vw, 1)), static_cast<float>(std::max(vh, 1))};
  const Vec3 cold = ColdSky(f);
  Color clear = f.effect == ImageEffect::Thermal ? Color{cold.x, cold.y, cold.z, 1} : f.clearColor;
  // No shader touches the cleared pixels, so the grade is worked out on the CPU, under the same
  // condition that chose grade_ above; otherwise the background would not match the graded scene.
  if (f.effect == ImageEffect::None && f.quality >= 1) {
    const Vec3 graded = Graded(grade_, {clear.r, clear.g, clear.b});
    clear = {graded.x, graded.y, graded.z, 1};
  }
  glClearColor(clear.r, clear.g, clear.b, 1);
  // A closed depth mask would make glClear leave the depth buffer as it was.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal rather than less, because the sky is drawn at depth 1, the very value the buffer
  // is cleared to.
  glDepthFunc(GL_LEQUAL);
  // Meshes wind clockwise seen from outside, and the left-handed view keeps
  // that winding on screen.
  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);

  DrawMeshes(f, opaque, Pass::Lit);
  DrawOutlines(f);
  // The sky after the opaque scene: it fills only the pixels nothing covers
  // (it lies on the far plane), so the ground is not drawn over it.
  if (f.sky) DrawSky(f);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended things are still tested against the opaque depth but write none, so one puff or pane
  // does not cut away another behind it.
  glDepthMask(GL_FALSE);
  // Stable, so instances with the same order keep their place in the frame's list. Distance to the
  // camera plays no part; the order field alone decides.
  std::stable_sort(
      transparent.begin(), transparent.end(),
      [](const MeshInstance* a, const MeshInstance* b) { return a->order < b->order; });
  DrawMeshes(f, transparent, Pass::Lit);
  DrawLines(f);
  DrawParticles(f);
  // Opened again along with the other states, so what is drawn after the scene does not inherit
  // the blended passes' settings.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// Draws the dome around the camera, behind whatever the depth buffer already holds. Draw calls it
// between the opaque and the blended passes, and it hands back culling and depth writes switched
// on.
void SceneRenderer::DrawSky(const RenderFrame& f) {
  auto it = meshes_.find(skyMesh_);
  if (it == meshes_.end()) return;
  // Elements 12 to 14 are the translation column. With them at zero the camera sits in the dome's
  // centre wherever it moves, so a dome of radius 1 is enough.
  Mat4 rotation = f.view;
  rotation.m[12] = rotation.m[13] = rotation.m[14] = 0;
  // The strip's night band (MakeSkyStrip).
  const float band = f.skyOffset.x - std::floor(f.skyOffset.x);
  // The whole part was taken off because the texture repeats: offsets 0.3, 1.3 and -0.7 all land
  // at 0.3 and count as night, while the default 0.1 is day.
  const bool night = band >= 0.28f && band < 0.62f;
  // Quality 0 always takes the plain sky; otherwise the band decides between sun and clouds and
  // moon and stars.
  ShaderProgram& sky = skies_[EffectIndex(f)][f.quality == 0 ? 0 : night ? 2 : 1];
  sky.Use();
  sky.Set("uViewRotationProjection", f.projection * rotation);
  sky.Set("uSkyOffset", f.skyOffset);
  sky.Set("uTint", f.skyTint);
  sky.Set("uNightGain", f.nightGain);
  sky.Set("uColdSky", ColdSky(f));
  sky.Set("uTexture", 0);
  sky.Set("uSurface", 2);
  sky.Set("uTime", f.time);
  // Negated because lightDirection is the way the light travels, while the shader compares the
  // view direction with the way towards the sun or moon.
  sky.Set("uToSun", -Normalized(f.lightDirection));
  SetGradeUniforms(sky);
  // The haze takes the fog's colour, so distant fogged ground runs into the horizon; without fog
  // it takes the ungraded clear colour, and the shader's own grade follows after.
  sky.Set("uHaze", f.fog ? Vec3{f.fogColor.r, f.fogColor.g, f.fogColor.b}
                         : Vec3{f.clearColor.r, f.clearColor.g, f.clearColor.b});
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, surfaceTexture_);
  glActiveTexture(GL_TEXTURE0);
  // 0 stands for the strip made in the constructor. An id that is not in the map binds texture 0
  // instead of failing.
  auto tex = textures_.find(f.skyTexture != 0 ? f.skyTexture : skyTexture_);
  glBindTexture(GL_TEXTURE_2D, tex != textures_.end() ? tex->second.id : 0);
  // The sky writes no depth, and culling is off, so the dome shows whichever way its triangles
  // wind.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LEQUAL);
  glBindVertexArray(it->second.vao);
  glDrawElements(GL_TRIANGLES, it->second.indexCount, GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

// Sends scratch_ to the instance buffer. The caller has to have filled it with `count` ×
// kInstanceFloats values; the capacity is counted in instances, the upload in floats.
void SceneRenderer::UploadInstances(std::size_t count) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  if (count > instanceCapacity_) {
    // At least doubled, so slowly growing frames do not reallocate each time: from 100, a need of
    // 130 gives 200 and a need of 500 gives 500. The buffer never shrinks.
    instanceCapacity_ = std::max(count, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(instanceCapacity_ * kInstanceFloats * sizeof(float)),
                 nullptr, GL_DYNAMIC_DRAW);
  }
  // Only the used front part is replaced; what lies beyond belongs to earlier uploads and is not
  // drawn.
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)),
                  scratch_.data());
}

void SceneRenderer::BindInstanceAttributes(GLuint vao, std::size_t firstInstance) {
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const GLsizei stride = kInstanceFloats * sizeof(float);
  // For firstInstance 3 this is 3 × 112 = 336 bytes, and attribute 8, the sixth group, then starts
  // at 336 + 80 = 416.
  const std::size_t base = firstInstance * kInstanceFloats * sizeof(float);
  for (GLuint i = 0; i < 7; ++i) {
    glEnableVertexAttribArray(3 + i);
    glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
    // A divisor of 1 moves on once per instance; with 0 the values would change from vertex to
    // vertex.
    glVertexAttribDivisor(3 + i, 1);
  }
}

// Packs the instances, sets up one program for the whole pass and then draws runs of equal mesh
// and texture. It serves the shadow map, the opaque and the transparent meshes. The caller decides
// the order and sets depth, culling and blending.
void SceneRenderer::DrawMeshes(const RenderFrame& f, const std::vector<const MeshInstance*>& items,
                               Pass pass) {
  if (items.empty()) return;
  scratch_.resize(items.size() * kInstanceFloats);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MeshInstance& m = *items[i];
    float* d = &scratch_[i * kInstanceFloats];
    // The shader rebuilds the matrix from four column vectors, so the 16 floats are copied in the
    // order Mat4 holds them.
    std::copy(m.model.m, m.model.m + 16, d);
    d[16] = m.color.r;
    d[17] = m.color.g;
    d[18] = m.color.b;
    d[19] = m.color.a;
    d[20] = m.heat;
    // Slots 20 to 23 arrive as aParams and 24 to 27 as aParams2; the shader takes ground from
    // aParams2.z and ignores the last slot.
    d[21] = m.unlit ? 1.0f : 0.0f;
    d[22] = m.uvOffset.x;
    d[23] = m.uvOffset.y;
    d[24] = m.uvScale.x;
    d[25] = m.uvScale.y;
    d[26] = m.ground ? 1.0f : 0.0f;
    d[27] = 0;
  }
  UploadInstances(items.size());

  const bool depth = pass == Pass::ShadowDepth;
  ShaderProgram* current = &depth_;
  if (depth) {
    depth_.Use();
    // The shadow pass uses the lit vertex shader with the light's matrix in place of the camera's,
    // so the casters' shapes match the lit ones.
    depth_.Set("uViewProjection", f.shadow.lightViewProjection);
  } else {
    // The first condition that holds wins: quality 0 stays flat even with a shadow map, then a
    // frame without a map gets grain only, and a filtered map gets four lookups in place of one.
    const int variant = f.quality == 0      ? kLitPlain
                        : !shadowActive_    ? kLitDetail
                        : f.shadow.filtered ? kLitSoftShadow
                                            : kLitShadow;
    // The thermal shader does not read the point lights, as its picture does not depend on how
    // bright the light is, so it takes the variant without them.
    const bool points = !f.pointLights.empty() && f.effect != ImageEffect::Thermal;
    current = &lit_[EffectIndex(f)][variant][points ? 1 : 0];
    ShaderProgram& program = *current;
    SetCommonUniforms(program, f);
    SetThermalUniforms(program, f);
    if (points) {
      const std::size_t count = PointLightsOf(variant);
      Vec4 where[kMaxPointLights];
      Vec3 colour[kMaxPointLights];
      for (std::size_t i = 0; i < count; ++i) {
        if (i < f.pointLights.size()) {
          const PointLight& light = f.pointLights[i];
          // The lower limit avoids dividing by zero. A range of 10 gives 0.01; at distance 5 the
          // shader gets 1 - 25 × 0.01 = 0.75 and squares it to 0.5625.
          const float range = std::max(light.range, 0.01f);
          where[i] = {light.position.x, light.position.y, light.position.z, 1.0f / (range * range)};
          colour[i] = {light.color.r, light.color.g, light.color.b};
        } else {
          where[i] = {0, 0, 0, 1};
          // The shader loops over its full array, so spare slots are filled with black: they add
          // nothing, whereas unset ones would keep the values of an earlier frame.
          colour[i] = {0, 0, 0};
        }
      }
      program.Set("uPointLights", where, static_cast<int>(count));
      program.Set("uPointColors", colour, static_cast<int>(count));
    }
    program.Set("uLightDirection", Normalized(f.lightDirection));
    program.Set("uLightColor",
                Vec3{f.lightColor.r, f.lightColor.g, f.lightColor.b} * f.lightIntensity);
    program.Set("uAmbient", Vec3{f.ambient.r, f.ambient.g, f.ambient.b});
    program.Set("uTexture", 0);
    program.Set("uShadowMap", 1);
    // Clip space -1..1 to the map's 0..1.
    const Mat4 toMap = Mat4::Translate({0.5f, 0.5f, 0.5f}) * Mat4::Scale({0.5f, 0.5f, 0.5f});
    // Scaled first and then moved: -1 becomes -0.5 and then 0, and 1 becomes 0.5 and then 1. Depth
    // goes through the same step, as the map stores it as 0..1.
    program.Set("uShadowMatrix", toMap * f.shadow.lightViewProjection);
    program.Set("uShadowBias", f.shadow.bias);
    // shadowSize_ is 0 when no map could be made, hence the lower limit of 1.
    const float texel = 1.0f / static_cast<float>(std::max(shadowSize_, 1));
    program.Set("uShadowTexel", Vec2{texel, texel});
    program.Set("uSurface", 2);
    // The shadow map stays on unit 1 and the grain on unit 2, matching the sampler numbers set
    // above, also for variants that read neither.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, surfaceTexture_);
  }
  // The loop below binds each run's texture, and that has to land on unit 0, which uTexture reads.
  glActiveTexture(GL_TEXTURE0);

  std::size_t start = 0;
  while (start < items.size()) {
    std::size_t end = start + 1;
    // A run lasts while mesh and texture stay the same. Only neighbours are joined: A A B A makes
    // three draws. The opaque list is sorted for this; the transparent one must keep its order and
    // may break into more.
    while (end < items.size() && items[end]->mesh == items[start]->mesh &&
           items[end]->texture == items[start]->texture) {
      ++end;
    }
    auto mesh = meshes_.find(items[start]->mesh);
    // An instance whose mesh id is not known is passed over, and the rest of the list is still
    // drawn.
    if (mesh != meshes_.end()) {
      auto tex = textures_.find(items[start]->texture);
      bool hasTexture = tex != textures_.end();
      if (!depth) {
        // Texture 0 and unknown ids both fall back to the plain instance colour.
        current->Set("uHasTexture", hasTexture ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, hasTexture ? tex->second.id : 0);
      }
      BindInstanceAttributes(mesh->second.vao, start);
      glDrawElementsInstanced(GL_TRIANGLES, mesh->second.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(end - start));
      ++drawCalls_;
    }
    start = end;
  }
}

// Draws each outlined mesh again, swollen by its width, showing only the faces turned away from
// the camera. The model, already in the depth buffer, hides all but the rim. It runs before the
// sky and writes depth, so the sky does not paint over the rim.
void SceneRenderer::DrawOutlines(const RenderFrame& f) {
  if (f.outlines.empty()) return;
  std::vector<const OutlineInstance*> items;
  items.reserve(f.outlines.size());
  for (const OutlineInstance& o : f.outlines) items.push_back(&o);
  std::sort(items.begin(), items.end(),
            [](const OutlineInstance* a, const OutlineInstance* b) { return a->mesh < b->mesh; });
  // Filled with zeros, since only 21 of the 28 floats are set below and scratch_ still holds the
  // last pass's values.
  scratch_.assign(items.size() * kInstanceFloats, 0.0f);
  for (std::size_t i = 0; i < items.size(); ++i) {
    float* d = &scratch_[i * kInstanceFloats];
    std::copy(items[i]->model.m, items[i]->model.m + 16, d);
    d[16] = items[i]->color.r;
    d[17] = items[i]->color.g;
    d[18] = items[i]->color.b;
    // Fixed at 1: blending is off in this pass, so the outline's own alpha would not count.
    d[19] = 1;
    // The place where kOutlineVertex reads aParams.x; for lit meshes the same slot holds the heat.
    d[20] = items[i]->width;
  }
  UploadInstances(items.size());
  outline_.Use();
  outline_.Set("uViewProjection", f.projection * f.view);
  // The hull behind the model: draw its back faces only.
  glCullFace(GL_FRONT);
  std::size_t start = 0;
  while (start < items.size()) {
    std::size_t end = start + 1;
    while (end < items.size() && items[end]->mesh == items[start]->mesh) ++end;
    auto mesh = meshes_.find(items[start]->mesh);
    if (mesh != meshes_.end()) {
      BindInstanceAttributes(mesh->second.vao, start);
      glDrawElementsInstanced(GL_TRIANGLES, mesh->second.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(end - start));
      ++drawCalls_;
    }
    start = end;
  }
  // The transparent meshes that follow count on back faces being the culled ones.
  glCullFace(GL_BACK);
}

// Draws camera-facing quads, one instanced call per blend mode. Blending has to be on and depth
// writes off already, as Draw arranges. Within a batch the puffs are drawn in the frame's order.
void SceneRenderer::DrawParticles(const RenderFrame& f) {
  if (f.particles.empty()) return;
  auto quad = meshes_.find(static_cast<std::uint32_t>(BuiltinMesh::Quad));
  if (quad == meshes_.end()) return;
  // Two batches: alpha-blended, then additive.
  for (int additive = 0; additive < 2; ++additive) {
    scratch_.clear();
    for (const ParticleInstance& p : f.particles) {
      if (p.additive != (additive == 1)) continue;
      // 12 floats a particle, in three groups: position and size, colour, then heat with three
      // unused values that fill up the vec4.
      scratch_.insert(scratch_.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r,
                                       p.color.g, p.color.b, p.color.a, p.heat, 0, 0, 0});
    }
    if (scratch_.empty()) continue;
    GLsizei count = static_cast<GLsizei>(scratch_.size() / 12);
    glBindVertexArray(quad->second.vao);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    // New storage for each batch, so the second upload need not wait for GL to finish drawing from
    // the first.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)),
                 scratch_.data(), GL_STREAM_DRAW);
    // Reuses the quad's own vertex array, so attributes 3 to 5 change from pieces of a model
    // matrix to particle data with a 48-byte stride.
    for (GLuint i = 0; i < 3; ++i) {
      glEnableVertexAttribArray(3 + i);
      glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, 12 * sizeof(float),
                            reinterpret_cast<void*>(i * 4 * sizeof(float)));
      glVertexAttribDivisor(3 + i, 1);
    }
    // Mesh passes may have left 6 to 9 switched on in this vertex array. The particle shader does
    // not read them, and they would still point into the instance buffer.
    for (GLuint i = 6; i < 10; ++i) glDisableVertexAttribArray(i);
    ShaderProgram& particle = particle_[EffectIndex(f)];
    SetCommonUniforms(particle, f);
    SetThermalUniforms(particle, f);
    // Camera axes from the view matrix's rows (world to view).
    particle.Set("uCameraRight", Vec3{f.view.m[0], f.view.m[4], f.view.m[8]});
    // Elements 1, 5 and 9 are the view matrix's second row, which is the camera's up axis in world
    // space while the view holds no scaling.
    particle.Set("uCameraUp", Vec3{f.view.m[1], f.view.m[5], f.view.m[9]});
    // Lit like a surface facing the sun, half of it.
    const Vec3 light =
        Vec3{f.ambient.r, f.ambient.g, f.ambient.b} +
        Vec3{f.lightColor.r, f.lightColor.g, f.lightColor.b} * (f.lightIntensity * 0.6f);
    // Held to 1 a channel, so strong sunlight can't push smoke past its own colour. Flames get
    // plain white and keep their brightness at night.
    particle.Set("uParticleLight", additive ? Vec3{1, 1, 1}
                                            : Vec3{std::min(light.x, 1.0f), std::min(light.y, 1.0f),
                                                   std::min(light.z, 1.0f)});
    // Additive puffs add their colour times alpha to what is there; the others also dim it by 1 -
    // alpha.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDrawElementsInstanced(GL_TRIANGLES, quad->second.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++drawCalls_;
    glEnable(GL_CULL_FACE);
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The particle pass changed the quad's attribute layout; mesh passes rebind
  // theirs every batch.
}

// Turns each segment of each strip into a flat ribbon facing the camera and draws all of them with
// one call. The vertices are already in world space, so the program needs no model matrix.
void SceneRenderer::DrawLines(const RenderFrame& f) {
  if (f.lines.empty()) return;
  scratch_.clear();
  for (const LineStrip& line : f.lines) {
    // Written as i + 1 < size because the size is unsigned: size - 1 would wrap round for an empty
    // strip. A strip of one point gives nothing.
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
      Vec3 a = line.points[i], b = line.points[i + 1];
      Vec3 dir = b - a;
      Vec3 toCamera = f.cameraPosition - a;
      // Perpendicular to both the segment and the way to the camera, so the ribbon shows its full
      // width. Half the width goes to either side: 0.05 gives 0.025 each way.
      Vec3 side = Normalized(Cross(dir, toCamera)) * (line.width * 0.5f);
      // Two triangles sharing the diagonal from a - side to b + side. Each segment stands alone,
      // with no joint to the next.
      const Vec3 corners[6] = {a - side, a + side, b + side, a - side, b + side, b - side};
      for (const Vec3& c : corners) {
        scratch_.insert(scratch_.end(),
                        {c.x, c.y, c.z, line.color.r, line.color.g, line.color.b, line.color.a});
      }
    }
  }
  // Reached when no strip has two points, so that GL is not asked to draw nothing.
  if (scratch_.empty()) return;
  glBindVertexArray(lineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)),
               scratch_.data(), GL_STREAM_DRAW);
  glEnableVertexAttribArray(0);
  // 7 floats a vertex, 28 bytes: the position in the first 12, the colour from byte 12 on. A
  // segment takes 6 × 7 = 42 floats.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  line_.Use();
  line_.Set("uViewProjection", f.projection * f.view);
  // The corners' winding on screen depends on which way the segment runs, so back-face culling
  // could drop ribbons.
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scratch_.size() / 7));
  ++drawCalls_;
  glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
