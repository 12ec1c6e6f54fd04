/*
 * Turns a pair of GLSL sources into a linked GL program and feeds its uniforms. Build compiles
 * both stages through CompileStage, links them, and swaps the new program in only after the link
 * succeeds, so a failed rebuild keeps the earlier one. The setters find their target through
 * Location, which asks GL once per name and keeps the answer until the next successful Build. The
 * glUniform calls write to the program currently in use, so Use must come before Set.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/log/Log.h"

#include <vector>

namespace engine::gl {
namespace {

// Desktop GL 3.3 core; an ES 3.0 build would use "#version 300 es" and a
// default precision line.
constexpr std::string_view kHeader = "#version 330 core\n";

GLuint CompileStage(GLenum stage, std::string_view source, const std::string& name) {
  std::string full(kHeader);
  full += source;
  GLuint shader = glCreateShader(stage);
  const char* text = full.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and may be 0 when there is no log; one zeroed
    // char still gives Errorf a valid empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Log::Errorf("[Renderer]: {} {} shader: {}", name,
                stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource) {
  name_ = name;
  GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, name_);
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, name_);
  // Tested only after both stages were compiled, so a single Build logs the errors of both.
  if (vs == 0 || fs == 0) {
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Still attached, the shaders are only marked for deletion here; GL frees them along with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    Log::Errorf("[Renderer]: {} link: {}", name_, log);
    glDeleteProgram(program);
    return false;
  }
  if (program_ != 0) glDeleteProgram(program_);
  program_ = program;
  // Cached locations belong to the replaced program and may differ in the new one.
  locations_.clear();
  return true;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

GLint ShaderProgram::Location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  // A -1 is cached too: glUniform ignores that location, so a name the linker dropped costs one
  // query.
  GLint loc = program_ != 0 ? glGetUniformLocation(program_, uniform) : -1;
  locations_.emplace(uniform, loc);
  return loc;
}

void ShaderProgram::Set(const char* u, float v) { glUniform1f(Location(u), v); }
void ShaderProgram::Set(const char* u, int v) { glUniform1i(Location(u), v); }
void ShaderProgram::Set(const char* u, Vec2 v) { glUniform2f(Location(u), v.x, v.y); }
void ShaderProgram::Set(const char* u, Vec3 v) { glUniform3f(Location(u), v.x, v.y, v.z); }
void ShaderProgram::Set(const char* u, Vec4 v) { glUniform4f(Location(u), v.x, v.y, v.z, v.w); }
void ShaderProgram::Set(const char* u, const Vec3* v, int count) {
  glUniform3fv(Location(u), count, &v->x);
}
void ShaderProgram::Set(const char* u, const Vec4* v, int count) {
  glUniform4fv(Location(u), count, &v->x);
}
void ShaderProgram::Set(const char* u, Color c) { glUniform4f(Location(u), c.r, c.g, c.b, c.a); }
void ShaderProgram::Set(const char* u, const Mat4& m) {
  glUniformMatrix4fv(Location(u), 1, GL_FALSE, m.m);
}

}  // namespace engine::gl
