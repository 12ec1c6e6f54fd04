#pragma once
// A linked GLSL program with cached uniform locations.
//
// Sources are written without a #version line; Compile prepends the desktop
// or ES header so one source serves both. Failures are logged with the
// compiler's message and leave the program invalid (drawing with it draws
// nothing) rather than ending the game.

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/render/gl/Gl.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Compiles and links; `name` labels log lines.
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  bool Valid() const { return program_ != 0; }
  void Use() const;

  GLint Location(const char* uniform);
  void Set(const char* uniform, float v);
  void Set(const char* uniform, int v);
  void Set(const char* uniform, Vec2 v);
  void Set(const char* uniform, Vec3 v);
  void Set(const char* uniform, Vec4 v);
  void Set(const char* uniform, Color c);
  void Set(const char* uniform, const Mat4& m);
  // A uniform array of `count` elements ("name[0]" or "name").
  void Set(const char* uniform, const Vec3* values, int count);
  void Set(const char* uniform, const Vec4* values, int count);

 private:
  GLuint program_ = 0;
  std::string name_;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
