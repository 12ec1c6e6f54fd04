/*
 * Loads a sample model from disk and checks its nodes, colours, winding, poses and bounds after
 * conversion to the engine's axes. Small .glb files assembled in memory then check the refusals,
 * where the loader returns no model and puts the reason in the caller's string. Both entry points
 * take a display name, and the message begins with that name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/math/Math.h"
#include "engine/model/GltfModel.h"

namespace engine {
namespace {

const std::string kParts = std::string(SNIPER_SOURCE_DIR) + "/tests/engine/model/Parts.glb";

// A .glb of one JSON chunk (and no binary one).
std::string Glb(std::string json) {
  while (json.size() % 4 != 0) json += ' ';
  // Twenty bytes of header come before the JSON: five 32-bit words.
  std::string out(20, '\0');
  // Both lengths are taken after padding to a multiple of 4. A 27-character JSON text becomes 28
  // bytes, and the whole file 48.
  const std::uint32_t header[5] = {0x46546C67u, 2u, static_cast<std::uint32_t>(20 + json.size()),
                                   static_cast<std::uint32_t>(json.size()), 0x4E4F534Au};
  // The words are copied in the machine's own byte order, which matches the format's little-endian
  // order only on a little-endian machine.
  std::memcpy(out.data(), header, 20);
  return out + json;
}

TEST(GltfModel, ReadsPartsColoursNodesAndTheEnginesHandedness) {
  std::string problem;
  std::optional<Model> model = LoadGltfModel(kParts, "Parts.glb", problem);
  ASSERT_TRUE(model) << problem;
  ASSERT_EQ(model->nodes.size(), 3u);
  EXPECT_EQ(model->nodes[0].name, "Body");
  // FindNode returns an index into nodes, or -1 for an unknown name, so its result must be checked
  // before it is used as an index.
  EXPECT_EQ(model->FindNode("Muzzle"), 1);
  EXPECT_EQ(model->nodes[1].parent, 0);
  EXPECT_EQ(model->FindNode("Nothing"), -1);
  EXPECT_EQ(model->TriangleCount(), 36u);

  // The blue part was made at +x: x stays right, and each part has its colour.
  const ModelMesh& body = model->meshes[static_cast<std::size_t>(model->nodes[0].mesh)];
  ASSERT_EQ(body.parts.size(), 2u);
  const ModelPart& blue = body.parts[1];
  EXPECT_EQ(model->materials[static_cast<std::size_t>(blue.material)].baseColor,
            (Color{0, 0, 1, 1}));
  EXPECT_EQ(model->materials[static_cast<std::size_t>(body.parts[0].material)].baseColor,
            (Color{1, 0, 0, 1}));
  // The small allowance absorbs float rounding at the part's left face, x = 1.5.
  for (const ModelVertex& v : blue.vertices) EXPECT_GE(v.position.x, 1.5f - 1e-5f);
  // Triangles wind clockwise seen from outside: (b - a) × (c - a) points out.
  for (std::size_t t = 0; t < blue.indices.size(); t += 3) {
    const Vec3 a = blue.vertices[blue.indices[t]].position;
    const Vec3 b = blue.vertices[blue.indices[t + 1]].position;
    const Vec3 c = blue.vertices[blue.indices[t + 2]].position;
    // (2, 0.5, 0) is the middle of the blue part, so this runs from there to the triangle's centre
    // and points outwards.
    const Vec3 out = (a + b + c) / 3.0f - Vec3{2, 0.5f, 0};
    EXPECT_GT(Dot(Cross(b - a, c - a), out), 0.0f) << "triangle " << t / 3;
    // The stored normal must agree with the winding. If the conversion mirrored one but not the
    // other, one of these two checks would fail.
    EXPECT_GT(Dot(blue.vertices[blue.indices[t]].normal, out), 0.0f);
  }

  // The muzzle was placed at (0.5, 1, 2) turned 90° about y: its forward is +x.
  Vec3 position, scale;
  Quat rotation;
  model->NodePose(model->FindNode("Muzzle"), position, rotation, scale);
  EXPECT_TRUE(Approximately(position, Vec3{0.5f, 1, 2}));
  EXPECT_TRUE(Approximately(rotation * Vec3::Forward(), Vec3::Right()));
  // The box spans both coloured parts, with the blue one setting x = 2.5. The muzzle node at z = 2
  // does not stretch it.
  EXPECT_TRUE(Approximately(model->bounds.Min(), Vec3{-0.5f, 0, -0.5f}));
  EXPECT_TRUE(Approximately(model->bounds.Max(), Vec3{2.5f, 1, 0.5f}));
}

TEST(GltfModel, RefusesWhatItCannotReadWithAReason) {
  // The fields are a label for failure output, the file's bytes, and a piece of text the reason
  // must contain.
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;
  };
  // The cut file keeps 24 of its 48 bytes, so its header claims more than is there. The plain
  // accessor case claims three VEC3 where 12 bytes hold one. In the wrapping case
  // 1537228672809129302 * 12 is 2^64 + 8, which in 64 bits becomes 8 and would seem to fit in 12.
  // The last case has data that fits, so only its mode can cause the refusal.
  const Case cases[] = {
      {"empty", "", "not a binary glTF file"},
      {"text glTF", "{\"asset\":{\"version\":\"2.0\"}}", "not a binary glTF file"},
      {"cut short", Glb("{\"asset\":{\"version\":\"2.0\"}").substr(0, 24),
       "cannot be read as glTF"},
      {"a buffer outside the file",
       Glb(R"({"asset":{"version":"2.0"},"buffers":[{"uri":"../secret.bin","byteLength":4}]})"),
       "cannot be read as glTF"},
      {"an accessor past its buffer", Glb(R"({"asset":{"version":"2.0"},
               "buffers":[{"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAA","byteLength":12}],
               "bufferViews":[{"buffer":0,"byteLength":12}],
               "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}],
               "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}]})"),
       "runs past its buffer"},
      {"a count that would wrap the size round", Glb(R"({"asset":{"version":"2.0"},
               "buffers":[{"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAA","byteLength":12}],
               "bufferViews":[{"buffer":0,"byteLength":12,"byteStride":12}],
               "accessors":[{"bufferView":0,"componentType":5126,"count":1537228672809129302,"type":"VEC3"}],
               "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}]})"),
       "runs past its buffer"},
      {"lines, not triangles", Glb(R"({"asset":{"version":"2.0"},
               "buffers":[{"uri":"data:application/octet-stream;base64,AAAAAAAAAAAAAAAA","byteLength":12}],
               "bufferViews":[{"buffer":0,"byteLength":12}],
               "accessors":[{"bufferView":0,"componentType":5126,"count":1,"type":"VEC3"}],
               "meshes":[{"primitives":[{"attributes":{"POSITION":0},"mode":1}]}]})"),
       "not of triangles"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(GltfModelFromBytes(c.bytes, "m.glb", problem)) << c.what;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    // rfind from position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(problem.rfind("m.glb: ", 0), 0u) << c.what << ": " << problem;
  }
  std::string problem;
  // The file is opened by the first path, but the message uses the second, the display name.
  EXPECT_FALSE(LoadGltfModel("/nonexistent/x.glb", "models/x.glb", problem));
  EXPECT_EQ(problem, "models/x.glb: no such model file");
}

}  // namespace
}  // namespace engine
