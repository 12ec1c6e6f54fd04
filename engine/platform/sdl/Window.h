#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context.
//
// PollEvents turns SDL's events into WindowEvents (close, minimise and
// restore, focus, resize) and hands pointer, touch and key events to the
// caller's input sink. Fails soft: Open returns false with a logged reason
// (no display, no GL 3.3), and the caller falls back or exits cleanly.

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct WindowSettings {
  std::string title;  // the application's name, from the application
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = false;
  bool hidden = false;  // screenshots and benchmarks need no visible window
};

enum class WindowEventKind { Close, Hidden, Shown, FocusLost, FocusGained, Resized };

struct WindowEvent {
  WindowEventKind kind;
  int width = 0, height = 0;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Open(const WindowSettings& settings);
  bool IsOpen() const { return window_ != nullptr; }

  // Handles pending events: window events are returned; every other SDL
  // event (mouse, touch, keys) goes to `other`. F11 and Alt+Enter toggle
  // full screen here.
  std::vector<WindowEvent> PollEvents(const std::function<void(const SDL_Event&)>& other);

  void SwapBuffers();
  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const { return fullscreen_; }
  // Drawable size in pixels.
  int Width() const;
  int Height() const;
  // Reads the back buffer (call before SwapBuffers) as RGBA8, rows top to
  // bottom, and writes it as a PNG. False (logged) on failure.
  bool SaveScreenshot(const std::string& path) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool fullscreen_ = false;
};

// Writes RGBA8 pixels (rows top to bottom) as a PNG.
bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace engine
