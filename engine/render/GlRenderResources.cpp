/*
 * Hands out GL ids for pictures, height-field grounds and models, uploading each through the scene
 * renderer when it is first asked for and answering later requests from a map. Registering a
 * picture only stores its pixels until Texture needs them. A missing picture, ground or model
 * yields 0, nullopt or null.
 */
#include "engine/render/GlRenderResources.h"

#include "engine/log/Log.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/MeshData.h"

namespace engine {

GlRenderResources::GlRenderResources(gl::SceneRenderer& renderer) : renderer_(renderer) {}

void GlRenderResources::RegisterImage(std::string name, int width, int height,
                                      std::vector<std::uint8_t> rgba, bool repeat) {
  Image& image = images_[std::move(name)];
  image.width = width;
  image.height = height;
  image.rgba = std::move(rgba);
  image.repeat = repeat;
  // A picture already uploaded is refreshed under its old id, so ids handed out earlier stay good.
  // Only a pointer and the size are passed, so a 2 by 2 image must bring 16 bytes.
  if (image.id != 0) renderer_.UpdateTexture(image.id, width, height, image.rgba.data());
}

gl::TextureId GlRenderResources::Texture(std::string_view name) {
  if (name.empty()) return 0;
  auto it = images_.find(std::string(name));
  if (it == images_.end()) {
    // A material naming a picture nobody made: plain colour, said once.
    if (warned_.insert(std::string(name)).second) {
      Log::Warningf("[Renderer]: no picture named \"{}\"; drawing its colour only", name);
    }
    return 0;
  }
  Image& image = it->second;
  if (image.id == 0 && image.width > 0 && image.height > 0) {
    image.id = renderer_.AddTexture(image.width, image.height, image.rgba.data(), image.repeat);
  }
  return image.id;
}

std::optional<std::uint32_t> GlRenderResources::HeightFieldMesh(const MeshRenderer& r) {
  const HeightField& field = r.heightField;
  if (!field.IsValid()) return std::nullopt;
  const Handle h = r.GetHandle();
  // Index in the high half, generation in the low, so a renderer reusing an index under a new
  // generation gets its own entry.
  const std::uint64_t key = (std::uint64_t{h.index} << 32) | h.generation;
  auto it = grounds_.find(key);
  // A ground whose grid changed is made again.
  if (it != grounds_.end() && it->second.samples == field.heights.size() &&
      it->second.columns == field.columns && it->second.cellSize == field.cellSize) {
    return it->second.mesh;
  }
  const int rows = static_cast<int>(field.heights.size()) / field.columns;
  // Cells are one fewer than samples each way: 12 heights in 4 columns make 3 rows, hence 3 by 2
  // cells.
  gl::MeshData mesh =
      gl::MakeHeightField(field.columns - 1, rows - 1, field.cellSize, field.heights);
  Ground ground{renderer_.AddMesh(mesh), field.heights.size(), field.columns, field.cellSize};
  grounds_[key] = ground;
  return ground.mesh;
}

const ModelMeshes* GlRenderResources::MeshesOf(const std::shared_ptr<const Model>& model) {
  if (model == nullptr) return nullptr;
  auto it = models_.find(model.get());
  if (it != models_.end()) return &it->second.second;
  ModelMeshes meshes;
  for (const ModelMesh& mesh : model->meshes) {
    // One list per model mesh, added even when it has no parts, so positions match model->meshes.
    std::vector<std::uint32_t>& ids = meshes.parts.emplace_back();
    for (const ModelPart& part : mesh.parts) {
      gl::MeshData data;
      data.vertices.reserve(part.vertices.size());
      for (const ModelVertex& v : part.vertices) {
        data.vertices.push_back({v.position, v.normal, v.uv});
      }
      data.indices = part.indices;
      ids.push_back(renderer_.AddMesh(data));
    }
  }
  auto& entry = models_[model.get()];
  entry = {model, std::move(meshes)};
  // Map entries do not move when others are added, so this pointer outlasts later uploads.
  return &entry.second;
}

}  // namespace engine
