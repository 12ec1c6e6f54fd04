/*
 * Turns the bytes of one .glb file into a Model, or into a problem text that starts with the
 * file's name. LoadGltfModel reads the file and hands its bytes to GltfModelFromBytes, which lets
 * tinygltf parse them and passes the result to Convert. Convert builds the meshes first, through
 * ReadPart, and then the node tree, since a node's mesh index is checked against the finished mesh
 * list. Reader stands between the raw buffers and the rest: it checks an accessor's place in its
 * buffer before a byte is read. A failure anywhere drops the whole model, so callers don't get a
 * half-built one.
 */
#include "engine/model/GltfModel.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>

namespace engine {
namespace {

// Nothing but the file itself is read: external buffers and images fail.
bool NoFileExists(const std::string&, void*) {
  return false;
}
std::string SameFilePath(const std::string& path, void*) {
  return path;
}
// The text goes into the loader's error string, which GltfModelFromBytes copies into its problem
// text, so the user sees which outside path was asked for.
bool NoFileRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
  if (err != nullptr) *err += fmt::format("refers to a file outside it ('{}')", path);
  return false;
}
bool NoFileWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
  return false;
}
// Textures are not drawn yet: images are skipped, not decoded.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
               const unsigned char*, int, void*) {
  // True tells tinygltf the image was handled; false would make a model fail for a texture that is
  // not used anyway.
  return true;
}

// Bounds-checked access to the accessors of one parsed file. It keeps references to the parsed
// model and to the caller's problem string, so both must outlive it.
class Reader {
 public:
  Reader(const tinygltf::Model& gltf, std::string& problem) : gltf_(gltf), problem_(problem) {}

  // Keeps the first problem only, so a later and vaguer one cannot replace the cause. The string
  // must therefore be empty when a Reader starts on it. Returning false lets callers fail in one
  // statement.
  bool Fail(std::string text) {
    if (problem_.empty()) problem_ = std::move(text);
    return false;
  }

  // The accessor's elements as floats (`width` a element), normalised
  // integers converted to 0..1.
  bool Floats(int index, int width, std::vector<float>& out) {
    const tinygltf::Accessor* a = nullptr;
    const unsigned char* data = nullptr;
    std::size_t stride = 0;
    if (!Locate(index, a, data, stride)) return false;
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a->type));
    // An accessor may be wider than asked: a four-component COLOR_0 read with width 3 loses its
    // alpha. A narrower one is refused, because the loop below would read into the next element.
    if (components < width || components > 4) {
      return Fail(
          fmt::format("accessor {} has {} components, expected {}", index, components, width));
    }
    // Locate has limited the count to the buffer's size in bytes, so a damaged count cannot ask
    // for a huge allocation here.
    out.resize(a->count * static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < a->count; ++i) {
      const unsigned char* e = data + i * stride;
      for (int c = 0; c < width; ++c) {
        float v = 0;
        switch (a->componentType) {
          case TINYGLTF_COMPONENT_TYPE_FLOAT:
            // Copied rather than read through a float pointer, since the file's offsets and
            // strides may leave the value unaligned.
            std::memcpy(&v, e + c * 4, 4);
            break;
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            // Maps the full integer range onto 0..1: 255 becomes 1.0 and 51 becomes 0.2. The
            // 16-bit case does the same with 65535.
            v = static_cast<float>(e[c]) / 255.0f;
            break;
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t s = 0;
            std::memcpy(&s, e + c * 2, 2);
            v = static_cast<float>(s) / 65535.0f;
            break;
          }
          default:
            return Fail(fmt::format("accessor {} has an unsupported component type", index));
        }
        // A NaN or infinity would spread from one vertex into normals, mean colours and bounds, so
        // the file is refused here.
        if (!std::isfinite(v)) return Fail(fmt::format("accessor {} holds a non-number", index));
        out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = v;
      }
    }
    return true;
  }

  // Widens 8-bit and 16-bit indices to 32 bits and keeps their values as they are, unlike Floats.
  // Whether they point at existing vertices is not known here; ReadPart checks that.
  bool Indices(int index, std::vector<std::uint32_t>& out) {
    const tinygltf::Accessor* a = nullptr;
    const unsigned char* data = nullptr;
    std::size_t stride = 0;
    if (!Locate(index, a, data, stride)) return false;
    out.resize(a->count);
    for (std::size_t i = 0; i < a->count; ++i) {
      const unsigned char* e = data + i * stride;
      switch (a->componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          out[i] = e[0];
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t s = 0;
          std::memcpy(&s, e, 2);
          out[i] = s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
          std::memcpy(&out[i], e, 4);
          break;
        default:
          return Fail(fmt::format("index accessor {} is not of unsigned integers", index));
      }
    }
    return true;
  }

  std::size_t Count(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < gltf_.accessors.size()
               ? gltf_.accessors[static_cast<std::size_t>(index)].count
               : 0;
  }

 private:
  // The accessor's first element and the distance between elements, after
  // checking that every element lies inside its buffer.
  bool Locate(int index, const tinygltf::Accessor*& a, const unsigned char*& data,
              std::size_t& stride) {
    if (index < 0 || static_cast<std::size_t>(index) >= gltf_.accessors.size()) {
      return Fail(fmt::format("no accessor {}", index));
    }
    a = &gltf_.accessors[static_cast<std::size_t>(index)];
    // Sparse accessors keep some values in a separate list of replacements, which this reader does
    // not apply, so reading the plain buffer would give wrong data.
    if (a->sparse.isSparse) return Fail(fmt::format("accessor {} is sparse", index));
    if (a->bufferView < 0 || static_cast<std::size_t>(a->bufferView) >= gltf_.bufferViews.size()) {
      return Fail(fmt::format("accessor {} has no buffer view", index));
    }
    const tinygltf::BufferView& view = gltf_.bufferViews[static_cast<std::size_t>(a->bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= gltf_.buffers.size()) {
      return Fail(fmt::format("buffer view {} has no buffer", a->bufferView));
    }
    const std::vector<unsigned char>& buffer =
        gltf_.buffers[static_cast<std::size_t>(view.buffer)].data;
    const int componentBytes =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a->componentType));
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a->type));
    // Must come before the casts to size_t below: a negative size for an unknown type would turn
    // into a huge one.
    if (componentBytes <= 0 || components <= 0) {
      return Fail(fmt::format("accessor {} has an unknown element type", index));
    }
    const std::size_t element = static_cast<std::size_t>(componentBytes * components);
    // In glTF a stride of zero means tightly packed, so three floats are then 12 bytes apart.
    stride = view.byteStride != 0 ? view.byteStride : element;
    // Every sum and product below is checked against the buffer's size before
    // it is formed, so a damaged file cannot wrap one round.
    const std::size_t size = buffer.size();
    // The order matters: byteOffset is known to be at most size before it is subtracted, and
    // likewise for the accessor's offset within the view, so neither unsigned subtraction can
    // wrap.
    bool inside = stride >= element && stride <= size && view.byteOffset <= size &&
                  view.byteLength <= size - view.byteOffset && a->byteOffset <= view.byteLength &&
                  a->count <= size;
    if (inside && a->count > 0) {
      // The last element needs only its own bytes, not a full stride. With 12-byte elements,
      // stride 16 and 44 bytes of room, (44 - 12) / 16 = 2, so three elements fit although 3 × 16
      // is 48. An empty accessor skips this test, as count - 1 would wrap.
      const std::size_t room = view.byteLength - a->byteOffset;
      inside = element <= room && (a->count - 1) <= (room - element) / stride;
    }
    if (!inside) return Fail(fmt::format("accessor {} runs past its buffer", index));
    data = buffer.data() + view.byteOffset + a->byteOffset;
    return true;
  }

  const tinygltf::Model& gltf_;
  std::string& problem_;
};

// White is the neutral answer when there is no usable material: ReadPart multiplies by the mean
// vertex colour, which then passes through unchanged.
Color BaseColor(const tinygltf::Model& gltf, int material) {
  if (material < 0 || static_cast<std::size_t>(material) >= gltf.materials.size()) {
    return Color::White();
  }
  const std::vector<double>& f =
      gltf.materials[static_cast<std::size_t>(material)].pbrMetallicRoughness.baseColorFactor;
  if (f.size() != 4) return Color::White();
  return {static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
          static_cast<float>(f[3])};
}

// glTF's right-handed space to the engine's left-handed one: x mirrored.
Vec3 Mirror(Vec3 v) {
  return {-v.x, v.y, v.z};
}
// The rotation that matches mirrored points. Turns about x look the same in a mirror across x,
// while turns about y and z reverse, so only those two components change sign.
Quat Mirror(Quat q) {
  return {q.x, -q.y, -q.z, q.w};
}

// Gives each triangle three vertices of its own, because a shared corner can hold only one normal.
// A quad of 4 vertices and 6 indices becomes 6 vertices with indices 0 to 5. Indices must already
// be range-checked and in their swapped order, and positions mirrored, or the normals would point
// inward.
void FlatNormals(ModelPart& part) {
  std::vector<ModelVertex> flat;
  flat.reserve(part.indices.size());
  for (std::size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    ModelVertex a = part.vertices[part.indices[t]];
    ModelVertex b = part.vertices[part.indices[t + 1]];
    ModelVertex c = part.vertices[part.indices[t + 2]];
    // Clockwise seen from outside in a left-handed space: (b-a)×(c-a) points out.
    const Vec3 n = Normalized(Cross(b.position - a.position, c.position - a.position));
    a.normal = b.normal = c.normal = n;
    flat.push_back(a);
    flat.push_back(b);
    flat.push_back(c);
  }
  // Replaced only after the loop, which still reads corners through the old indices.
  part.vertices = std::move(flat);
  part.indices.resize(part.vertices.size());
  for (std::size_t i = 0; i < part.indices.size(); ++i) {
    part.indices[i] = static_cast<std::uint32_t>(i);
  }
}

// Reads one primitive into `part` and appends its material to `model`. The steps depend on each
// other: indices are checked before anything follows them, and winding and positions are both
// converted before flat normals are made. `triangles` runs on across calls, so the limit holds for
// the whole file.
bool ReadPart(Reader& reader, const tinygltf::Model& gltf, const tinygltf::Primitive& p,
              Model& model, ModelPart& part, std::size_t& triangles) {
  if (p.mode != TINYGLTF_MODE_TRIANGLES) return reader.Fail("a primitive is not of triangles");
  auto attribute = [&](const char* name) {
    auto it = p.attributes.find(name);
    return it != p.attributes.end() ? it->second : -1;
  };
  const int positionAccessor = attribute("POSITION");
  if (positionAccessor < 0) return reader.Fail("a primitive has no positions");
  std::vector<float> positions, normals, uvs, colors;
  if (!reader.Floats(positionAccessor, 3, positions)) return false;
  const std::size_t count = positions.size() / 3;
  const int normalAccessor = attribute("NORMAL");
  const int uvAccessor = attribute("TEXCOORD_0");
  const int colorAccessor = attribute("COLOR_0");
  if (normalAccessor >= 0 && !reader.Floats(normalAccessor, 3, normals)) return false;
  if (uvAccessor >= 0 && !reader.Floats(uvAccessor, 2, uvs)) return false;
  if (colorAccessor >= 0 && !reader.Floats(colorAccessor, 3, colors)) return false;
  // Every attribute present must have one entry per position, since the vertex loop reads them all
  // with the same i. For 4 positions that means 12 normal floats and 8 uv floats. An accessor with
  // no elements counts as absent.
  if ((!normals.empty() && normals.size() != count * 3) ||
      (!uvs.empty() && uvs.size() != count * 2) ||
      (!colors.empty() && colors.size() != count * 3)) {
    return reader.Fail("a primitive's attributes differ in length");
  }
  if (p.indices >= 0) {
    if (!reader.Indices(p.indices, part.indices)) return false;
  } else {
    // Without an index accessor, vertices form triangles in the order they are stored: 0 1 2, then
    // 3 4 5.
    part.indices.resize(count);
    for (std::size_t i = 0; i < count; ++i) part.indices[i] = static_cast<std::uint32_t>(i);
  }
  if (part.indices.size() % 3 != 0)
    return reader.Fail("a primitive's indices are not whole triangles");
  for (std::uint32_t i : part.indices) {
    // FlatNormals looks vertices up by these indices without a check of its own. With 4 vertices
    // the valid range is 0 to 3.
    if (i >= count) return reader.Fail("a primitive's index points past its vertices");
  }
  // Mirroring x turns glTF's outward (counter-clockwise) order inward:
  // each triangle's last two corners swap to face out again.
  for (std::size_t t = 0; t + 2 < part.indices.size(); t += 3) {
    std::swap(part.indices[t + 1], part.indices[t + 2]);
  }
  triangles += part.indices.size() / 3;
  // Counts a primitive once, however many nodes use its mesh, and stops before this part's
  // vertices are allocated.
  if (triangles > kMaxModelTriangles) {
    return reader.Fail(fmt::format("more than {} triangles", kMaxModelTriangles));
  }
  part.vertices.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    ModelVertex& v = part.vertices[i];
    v.position = Mirror(Vec3{positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]});
    if (!normals.empty()) {
      v.normal = Mirror(Vec3{normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]});
    }
    if (!uvs.empty()) v.uv = {uvs[i * 2], uvs[i * 2 + 1]};
  }
  if (normals.empty()) FlatNormals(part);

  // One material per part: the glTF material's colour times the mean vertex
  // colour (the renderer colours a part as a whole).
  Color color = BaseColor(gltf, p.material);
  // Uses the position count and not part.vertices.size(), which FlatNormals may have changed while
  // `colors` kept its length. A base red of 0.8 with vertex reds 1.0 and 0.5 gives 0.8 × 0.75 =
  // 0.6. Alpha stays the material's own.
  if (!colors.empty() && count > 0) {
    double r = 0, g = 0, b = 0;
    for (std::size_t i = 0; i < count; ++i) {
      r += colors[i * 3];
      g += colors[i * 3 + 1];
      b += colors[i * 3 + 2];
    }
    color.r *= static_cast<float>(r / static_cast<double>(count));
    color.g *= static_cast<float>(g / static_cast<double>(count));
    color.b *= static_cast<float>(b / static_cast<double>(count));
  }
  ModelMaterial material;
  if (p.material >= 0 && static_cast<std::size_t>(p.material) < gltf.materials.size()) {
    material.name = gltf.materials[static_cast<std::size_t>(p.material)].name;
  }
  material.baseColor = color;
  // The index is the slot the next line fills. Parts sharing a glTF material still get separate
  // entries, since their mean vertex colours may differ.
  part.material = static_cast<int>(model.materials.size());
  model.materials.push_back(std::move(material));
  return true;
}

// Fills position, rotation and scale from the node's matrix if it has one, otherwise from the
// separate fields. A field that is missing leaves what `node` already holds.
void ReadNodeTransform(const tinygltf::Node& n, ModelNode& node) {
  if (n.matrix.size() == 16) {
    Mat4 m;
    // Copied element by element, which counts on Mat4 storing its values column by column as glTF
    // does.
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(n.matrix[static_cast<std::size_t>(i)]);
    // Mirrored on both sides: S * M * S with S = diag(-1, 1, 1).
    for (int r = 0; r < 3; ++r) {
      // At r = 0 both lines hit the same element, so it is negated twice and keeps its sign, just
      // as S * M * S leaves it. The rest of the first row and first column change sign once.
      m.At(r, 0) = -m.At(r, 0);
      m.At(0, r) = -m.At(0, r);
    }
    m.At(0, 3) = -m.At(0, 3);
    // The columns are where the node's axes end up, so their lengths are the scale and their
    // directions the rotation.
    const Vec3 x{m.At(0, 0), m.At(1, 0), m.At(2, 0)};
    const Vec3 y{m.At(0, 1), m.At(1, 1), m.At(2, 1)};
    const Vec3 z{m.At(0, 2), m.At(1, 2), m.At(2, 2)};
    node.position = {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
    node.scale = {Length(x), Length(y), Length(z)};
    // A flattened y or z axis has no direction and would divide by zero; the rotation then stays
    // as it was.
    if (node.scale.y > 0 && node.scale.z > 0) {
      node.rotation = Quat::LookRotation(z / node.scale.z, y / node.scale.y);
    }
    return;
  }
  if (n.translation.size() == 3) {
    node.position =
        Mirror(Vec3{static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                    static_cast<float>(n.translation[2])});
  }
  if (n.rotation.size() == 4) {
    node.rotation =
        Mirror(Quat{static_cast<float>(n.rotation[0]), static_cast<float>(n.rotation[1]),
                    static_cast<float>(n.rotation[2]), static_cast<float>(n.rotation[3])});
  }
  // Needs no mirroring: scaling along the axes is unaffected by flipping x before and after it.
  if (n.scale.size() == 3) {
    node.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]),
                  static_cast<float>(n.scale[2])};
  }
}

// Builds the Model in two passes, meshes and then nodes. `problem` must come in empty, because
// Reader keeps whatever text is there first.
std::optional<Model> Convert(const tinygltf::Model& gltf, const std::string& file,
                             std::string& problem) {
  Reader reader(gltf, problem);
  Model model;
  model.file = file;
  std::size_t triangles = 0;
  for (const tinygltf::Mesh& m : gltf.meshes) {
    ModelMesh mesh;
    mesh.name = m.name;
    for (const tinygltf::Primitive& p : m.primitives) {
      ModelPart part;
      if (!ReadPart(reader, gltf, p, model, part, triangles)) return std::nullopt;
      mesh.parts.push_back(std::move(part));
    }
    // One mesh is pushed per glTF mesh, in file order, so a node's mesh index can be taken over
    // unchanged below.
    model.meshes.push_back(std::move(mesh));
  }

  // The node tree, parents first: walk down from the scenes' roots.
  std::vector<int> order;
  std::vector<int> parentOf(gltf.nodes.size(), -1);
  std::vector<bool> seen(gltf.nodes.size(), false);
  std::vector<int> roots;
  const int first = gltf.defaultScene >= 0 ? gltf.defaultScene : 0;
  for (std::size_t s = 0; s < gltf.scenes.size(); ++s) {
    // Starts at the default scene and wraps round: with three scenes and default 2 the order is 2,
    // 0, 1.
    const std::size_t scene = (static_cast<std::size_t>(first) + s) % gltf.scenes.size();
    for (int n : gltf.scenes[scene].nodes) roots.push_back(n);
  }
  // Pushed in reverse, as the children are below, so that popping from the back visits nodes in
  // the file's order.
  std::vector<int> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    const int n = stack.back();
    stack.pop_back();
    if (n < 0 || static_cast<std::size_t>(n) >= gltf.nodes.size()) {
      reader.Fail(fmt::format("no node {}", n));
      return std::nullopt;
    }
    if (seen[static_cast<std::size_t>(n)]) continue;  // a node shared by two scenes
    seen[static_cast<std::size_t>(n)] = true;
    order.push_back(n);
    const std::vector<int>& children = gltf.nodes[static_cast<std::size_t>(n)].children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      // A node's ancestors are all marked as seen by now, so a tree that loops back on itself is
      // refused here instead of being walked for ever.
      if (*it < 0 || static_cast<std::size_t>(*it) >= gltf.nodes.size() ||
          seen[static_cast<std::size_t>(*it)]) {
        reader.Fail(fmt::format("node {} has a bad child", n));
        return std::nullopt;
      }
      parentOf[static_cast<std::size_t>(*it)] = n;
      stack.push_back(*it);
    }
  }
  // Maps a glTF node index to its place in model.nodes. The two differ because nodes are stored in
  // walking order and unreachable ones are left out: root 2 with child 0 gives indexOf[2] = 0 and
  // indexOf[0] = 1.
  std::vector<int> indexOf(gltf.nodes.size(), -1);
  for (int n : order) {
    const tinygltf::Node& g = gltf.nodes[static_cast<std::size_t>(n)];
    ModelNode node;
    node.name = g.name;
    if (g.mesh >= 0) {
      if (static_cast<std::size_t>(g.mesh) >= model.meshes.size()) {
        reader.Fail(fmt::format("node '{}' names no mesh", g.name));
        return std::nullopt;
      }
      node.mesh = g.mesh;
    }
    ReadNodeTransform(g, node);
    const int parent = parentOf[static_cast<std::size_t>(n)];
    // The parent's entry is already set, because a parent comes before its children in `order`.
    node.parent = parent >= 0 ? indexOf[static_cast<std::size_t>(parent)] : -1;
    // Taken before the push_back below, while the size is still the index this node will get; the
    // parent's child list relies on the same.
    indexOf[static_cast<std::size_t>(n)] = static_cast<int>(model.nodes.size());
    if (node.parent >= 0) {
      model.nodes[static_cast<std::size_t>(node.parent)].children.push_back(
          static_cast<int>(model.nodes.size()));
    }
    model.nodes.push_back(std::move(node));
  }
  // Last, because the bounds come from both the placed nodes and their meshes.
  model.bounds = model.ComputeBounds();
  return model;
}

}  // namespace

std::optional<Model> GltfModelFromBytes(const std::string& bytes, const std::string& file,
                                        std::string& problem) {
  problem.clear();
  if (bytes.size() > kMaxModelFileBytes) {
    problem = fmt::format("{}: larger than {} bytes", file, kMaxModelFileBytes);
    return std::nullopt;
  }
  // A .glb header is 12 bytes long and begins with these four letters, so anything shorter or
  // different is turned away before parsing.
  if (bytes.size() < 12 || bytes.compare(0, 4, "glTF") != 0) {
    problem = fmt::format("{}: not a binary glTF file", file);
    return std::nullopt;
  }
  tinygltf::TinyGLTF loader;
  // Both hooks must be set before the load call, which uses them while parsing.
  loader.SetFsCallbacks({&NoFileExists, &SameFilePath, &NoFileRead, &NoFileWrite, nullptr});
  loader.SetImageLoader(&SkipImage, nullptr);
  tinygltf::Model gltf;
  std::string err, warn;
  // The size fits an unsigned int because of the limit checked above.
  const bool ok = loader.LoadBinaryFromMemory(&gltf, &err, &warn,
                                              reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<unsigned int>(bytes.size()), "");
  if (!ok) {
    while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
    problem = fmt::format("{}: cannot be read as glTF: {}", file, err.empty() ? "bad file" : err);
    return std::nullopt;
  }
  std::string why;
  std::optional<Model> model = Convert(gltf, file, why);
  if (!model) problem = fmt::format("{}: {}", file, why);
  return model;
}

std::optional<Model> LoadGltfModel(const std::filesystem::path& path, const std::string& file,
                                   std::string& problem) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The error_code overloads report a missing path or a directory through this branch instead of
  // throwing.
  if (ec || !std::filesystem::is_regular_file(path, ec)) {
    problem = fmt::format("{}: no such model file", file);
    return std::nullopt;
  }
  // Checked before the buffer below is allocated at the file's size.
  if (size > kMaxModelFileBytes) {
    problem = fmt::format("{}: larger than {} bytes", file, kMaxModelFileBytes);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // Also fails when the file did not open or gives fewer bytes than its size promised.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    problem = fmt::format("{}: cannot be read", file);
    return std::nullopt;
  }
  return GltfModelFromBytes(bytes, file, problem);
}

}  // namespace engine
