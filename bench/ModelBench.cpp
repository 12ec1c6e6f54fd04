// The models' cost: reading every model of the content folder from its file
// (what check-content and the first use of each pay once), with the memory
// they take as counters: their meshes' vertices and indices (mesh_KiB), and
// the heap that all of them held at once takes (heap_KiB: meshes, nodes,
// materials and names, as the content library keeps them; glibc's count).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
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
  // Every model kept at once, outside the timed loop.
  const std::size_t before = mallinfo2().uordblks;
  std::vector<Model> kept;
  kept.reserve(files.size());
  for (const std::filesystem::path& file : files) {
    std::string problem;
    if (std::optional<Model> model = LoadGltfModel(file, file.filename().string(), problem)) {
      kept.push_back(std::move(*model));
    }
  }
  const std::size_t after = mallinfo2().uordblks;
  state.counters["heap_KiB"] = static_cast<double>(after - std::min(after, before)) / 1024.0;
  state.counters["models"] = static_cast<double>(files.size());
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["mesh_KiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_LoadEveryModel)->Unit(benchmark::kMillisecond);

}  // namespace
