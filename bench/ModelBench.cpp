// The models' cost: reading every model of the content folder from its file
// (what check-content and the first use of each pay once), with the memory
// their meshes take as counters.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/model/GltfModel.h"

namespace {

using namespace engine;

std::vector<std::filesystem::path> ModelFiles() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path root = std::filesystem::path(SNIPER_SOURCE_DIR) / "content/models";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".glb")
      files.push_back(entry.path());
  }
  return files;
}

void BM_LoadEveryModel(benchmark::State& state) {
  const std::vector<std::filesystem::path> files = ModelFiles();
  std::size_t triangles = 0, bytes = 0;
  for (auto _ : state) {
    triangles = bytes = 0;
    for (const std::filesystem::path& file : files) {
      std::string problem;
      std::optional<Model> model = LoadGltfModel(file, file.filename().string(), problem);
      if (!model) {
        state.SkipWithError(problem.c_str());
        return;
      }
      triangles += model->TriangleCount();
      for (const ModelMesh& mesh : model->meshes) {
        for (const ModelPart& part : mesh.parts) {
          bytes += part.vertices.size() * sizeof(ModelVertex) +
                   part.indices.size() * sizeof(std::uint32_t);
        }
      }
      benchmark::DoNotOptimize(model);
    }
  }
  state.counters["models"] = static_cast<double>(files.size());
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["mesh_KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_LoadEveryModel)->Unit(benchmark::kMillisecond);

}  // namespace
