/*
 * Opens an SDL window with an OpenGL context, sorts its events, switches full screen and saves the
 * picture as a PNG. Open must succeed before there is anything to draw on; each failing step
 * undoes the earlier ones, so the window counts as closed and the destructor has nothing left to
 * release. PollEvents reports window changes, acts on the full-screen keys itself and passes on
 * the rest. SaveScreenshot reads the back buffer, turns the rows over and leaves encoding and
 * writing to WritePng.
 */
#include "engine/platform/sdl/Window.h"

#include "engine/log/Log.h"
#include "engine/render/gl/Gl.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_FALLBACK
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

Window::~Window() {
  // The context goes before the window it was made for, and the video subsystem last. After a
  // failed Open both pointers are null, so the subsystem is not quit a second time.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (window_ != nullptr || context_ != nullptr) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const WindowSettings& s) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Errorf("[Window]: no display: {}", SDL_GetError());
    return false;
  }
  // SDL applies these attributes when the window and context are created, so they must be set
  // before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (s.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             s.width, s.height, flags);
  if (window_ == nullptr) {
    Log::Errorf("[Window]: cannot create the window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    Log::Errorf("[Window]: no OpenGL 3.3 core context: {}", SDL_GetError());
    SDL_DestroyWindow(window_);
    // Makes IsOpen answer false and keeps the destructor from destroying the window again.
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // Acts on the current context, which SDL_GL_CreateContext has just made this one.
  SDL_GL_SetSwapInterval(s.vsync ? 1 : 0);
  if (s.fullscreen) SetFullscreen(true);
  Log::Infof("[Window]: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

std::vector<WindowEvent> Window::PollEvents(const std::function<void(const SDL_Event&)>& other) {
  std::vector<WindowEvent> events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        events.push_back({WindowEventKind::Close});
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            events.push_back({WindowEventKind::Hidden});
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            events.push_back({WindowEventKind::Shown});
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            events.push_back({WindowEventKind::FocusLost});
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            events.push_back({WindowEventKind::FocusGained});
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size is asked for in pixels rather than taken from the event, which counts in
            // window units: on a display scaled by two, a 1280 by 720 window can report 2560 by
            // 1440.
            events.push_back({WindowEventKind::Resized, Width(), Height()});
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        // The toggle is used up here and `other` does not see it; Return without Alt is passed on.
        if (e.key.keysym.sym == SDLK_F11 ||
            (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0)) {
          SetFullscreen(!fullscreen_);
          break;
        }
        if (other) other(e);
        break;
      default:
        if (other) other(e);
        break;
    }
  }
  return events;
}

void Window::SwapBuffers() {
  if (window_ != nullptr) SDL_GL_SwapWindow(window_);
}

void Window::SetFullscreen(bool fullscreen) {
  // A request for the present state must stop here: entering twice would save the display-sized
  // window as the size to return to.
  if (window_ == nullptr || fullscreen == fullscreen_) return;
  if (fullscreen) {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) {
      Log::Warningf("[Window]: no display size, staying in the window: {}", SDL_GetError());
      return;
    }
    // Saved before the border, position and size change below, since leaving full screen restores
    // from these values.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    // Cover the display as a plain window first: with no window manager the
    // full-screen request below changes nothing on screen (only a manager
    // acts on it), while SDL would report the display's size and the picture
    // would be drawn cropped. With a manager the request then makes it a
    // true full-screen window.
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      Log::Warningf("[Window]: no desktop full screen ({}); the window covers the display",
                    SDL_GetError());
    }
    // Set even if the request failed, because the window covers the display by now and the next
    // toggle has to restore it.
    fullscreen_ = true;
    return;
  }
  if (SDL_SetWindowFullscreen(window_, 0) != 0) {
    Log::Warningf("[Window]: cannot leave full screen: {}", SDL_GetError());
  }
  // Runs even after a failed request, so a window that merely covers the display also gets its old
  // size, place and border back.
  SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
  SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  SDL_SetWindowBordered(window_, SDL_TRUE);
  fullscreen_ = false;
}

int Window::Width() const {
  int w = 0, h = 0;
  if (window_ != nullptr) SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  if (window_ != nullptr) SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

bool Window::SaveScreenshot(const std::string& path) const {
  const int w = Width(), h = Height();
  if (w <= 0 || h <= 0) return false;
  // Widening before multiplying keeps the product out of int. A 1280 by 720 picture takes
  // 3,686,400 bytes.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // Rows are packed without padding, as the row arithmetic below expects. This setting and the
  // read buffer stay changed after the call.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom to top; PNG rows top to bottom.
  std::vector<unsigned char> flipped(pixels.size());
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    // With three rows, output row 0 takes row 2, row 1 stays in place and row 2 takes row 0.
    std::copy_n(&pixels[static_cast<std::size_t>(h - 1 - y) * row], row,
                &flipped[static_cast<std::size_t>(y) * row]);
  }
  // Every fourth byte from index 3 is alpha. Drawing can leave any value there, which would make
  // parts of the PNG see-through.
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return WritePng(path, w, h, flipped);
}

// `rgba` must hold at least width * height * 4 bytes, since the encoder reads that many and the
// vector's size is not checked.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<unsigned char>& rgba) {
  int len = 0;
  unsigned char* png = stbi_write_png_to_mem(rgba.data(), width * 4, width, height, 4, &len);
  if (png == nullptr) {
    Log::Errorf("[Screenshot]: cannot encode {}", path);
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file != nullptr && std::fwrite(png, 1, static_cast<std::size_t>(len), file) ==
                                   static_cast<std::size_t>(len);
  // fclose writes out what is still buffered, so a full disk may show only here. It stands before
  // `&& ok` so that the file is closed even after a short write.
  if (file != nullptr) ok = std::fclose(file) == 0 && ok;
  STBIW_FREE(png);
  if (!ok) Log::Errorf("[Screenshot]: cannot write {}", path);
  return ok;
}

}  // namespace engine
