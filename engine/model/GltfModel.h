#pragma once
// Reads a binary glTF 2.0 file (.glb) into a Model (Model.h).
//
// What it takes: triangle meshes (indexed or not) with float positions,
// normals (made flat when missing) and texture coordinates; each mesh
// primitive becomes a part with its material's base colour factor, times
// the mean of its vertex colours when it has COLOR_0; the node tree with
// translation, rotation and scale or a matrix; every scene's nodes (the
// default scene's first). glTF's right-handed space becomes the engine's
// left-handed one by mirroring x; each triangle's order is reversed with it,
// so glTF's counter-clockwise front faces become the engine's clockwise ones.
//
// What it refuses, as a problem text: a missing or unreadable file, one over
// kMaxModelFileBytes, a file that is not binary glTF, buffers or images
// outside the file (nothing but the one file is ever read), accessors that
// run past their buffer, indices past their vertices, primitives other than
// triangles, and more than kMaxModelTriangles triangles. Textures are not
// read: their parts draw with their colour.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/model/Model.h"

namespace engine {

inline constexpr std::size_t kMaxModelFileBytes = 64u << 20;
inline constexpr std::size_t kMaxModelTriangles = 2'000'000;

// The model in `path`, or no value with `problem` set. `file` names it in
// Model::file and in the problem text.
std::optional<Model> LoadGltfModel(const std::filesystem::path& path, const std::string& file,
                                   std::string& problem);

// The same from the bytes of a .glb file.
std::optional<Model> GltfModelFromBytes(const std::string& bytes, const std::string& file,
                                        std::string& problem);

}  // namespace engine
