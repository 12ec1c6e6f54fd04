#include "WindowedRunner.h"

#include "AppName.h"
#include "Autoplay.h"
#include "BenchLevel.h"
#include "BenchScene.h"
#include "GameApp.h"
#include "InterfaceDrawing.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/log/Log.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderResources.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/FrameFloor.h"
#include "engine/render/gl/FramePipeline.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/ui/CanvasSystem.h"
#include "persistence/PlayerData.h"
#include "startup/SceneNames.h"
#include "ui/screens/settings/SettingsModel.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Frames of a --bench-level run before the counted ones (2 s of game time).
constexpr std::uint64_t kLevelWarmUpFrames = 240;

// Applies the window's events to the world: hidden or minimised pauses,
// shown resumes, focus follows, closing quits; pointer, touch and key events
// go to the input service, seen from this frame on.
bool ApplyWindowEvents(engine::Window& window, engine::World& world,
                       engine::SdlInputTranslator& translator) {
  // Translated SDL events and the FocusLost added below share this list, and reach the input
  // service together after the loop.
  std::vector<engine::InputEvent> input;
  auto toInput = [&](const SDL_Event& e) { translator.Translate(e, input); };
  bool keepRunning = true;
  for (const engine::WindowEvent& e : window.PollEvents(toInput)) {
    switch (e.kind) {
      case engine::WindowEventKind::Close:
        // Does not return at once: the remaining events are still applied and the input is still
        // pushed. The caller then leaves its loop before stepping the world.
        keepRunning = false;
        break;
      case engine::WindowEventKind::Hidden:
        world.SetAppPaused(true);
        break;
      case engine::WindowEventKind::Shown:
        world.SetAppPaused(false);
        break;
      case engine::WindowEventKind::FocusLost:
        world.SetFocus(false);
        input.push_back(engine::InputEvent::FocusLost());  // lifts touches, releases keys
        break;
      case engine::WindowEventKind::FocusGained:
        world.SetFocus(true);
        break;
      case engine::WindowEventKind::Resized:
        translator.SetWindowSize(e.width, e.height);
        break;
    }
  }
  // A world without an input service simply drops the collected input.
  if (auto* service = world.GetService<engine::Input>()) {
    for (const engine::InputEvent& e : input) service->Push(e);
  }
  return keepRunning;
}

// The start-up figures (`--trace`): the time from launch to the first frame
// drawn of each scene that becomes active (the start-up scene, then the game
// scene), measured once the frame has been presented and the GL is done.
void TraceSceneShown(const engine::World& world, Clock::time_point started,
                     std::string& shownScene) {
  const engine::Scene* active = world.ActiveScene();
  if (active == nullptr || active->Name() == shownScene) return;
  shownScene = active->Name();
  glFinish();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  engine::Log::Infof("[Startup]: first frame of scene '{}' drawn {:.0f} ms after launch",
                     shownScene, ms);
}

}  // namespace

int RunWindowed(const Options& options, const engine::DataFolder& folder) {
  const bool screenshot = !options.screenshot.empty();
  const bool bench = options.benchFrames.has_value();
  engine::WindowSettings settings;
  settings.title = std::string(kAppTitle);
  settings.width = options.width;
  settings.height = options.height;
  settings.fullscreen = options.fullscreen;
  settings.vsync = options.vsync && !bench;
  engine::Window window;
  if (!window.Open(settings)) {
    fmt::print(stderr, "sniper: cannot open a window (is there a display?); "
                       "run with --headless to play without one\n");
    return 1;
  }
  engine::gl::SceneRenderer renderer;
  if (!renderer.Ready()) {
    fmt::print(stderr, "sniper: the renderer's shaders did not build; see the log\n");
    return 1;
  }

  // Screenshots and benchmarks run on the virtual clock so that frame N is
  // the same picture every time; play runs in real time.
  const bool realTime = !screenshot && !bench;
  std::unique_ptr<engine::World> world = CreateGameWorld(options, realTime, folder);
  if (!world) return 1;
  if (options.benchScene) BuildBenchScene(*world);
  // The option overrides the stored choice for this run only.
  engine::RenderSettings::In(*world).quality = options.quality.empty()    ? Models::SettingsModel::Quality()
                                               : options.quality == "low"  ? engine::RenderQuality::Low
                                               : options.quality == "high" ? engine::RenderQuality::High
                                                                           : engine::RenderQuality::Medium;
  engine::RenderSettings::In(*world).renderScaleOverride = options.renderScale;
  if (std::optional<int> status = StoreBenchLevel(ContentDir(options), options.benchLevel))
    return *status;
  // The bot plays in the window as it does headless, at the window's pace.
  Autoplay* autoplay =
      options.autoplay ? &world->AddService(std::make_unique<Autoplay>(
                             *world, options.levels, options.seed.value_or(1), options.started))
                       : nullptr;
  if (autoplay != nullptr && options.autoplayAds) autoplay->WatchAds();
  if (autoplay != nullptr && options.autoplayShop) autoplay->EnableShopping();
  if (const auto hand = AutoplayHand::Named(options.autoplayHand); autoplay != nullptr && hand)
    autoplay->UseHand(AutoplayHand(*hand, options.seed.value_or(1)));
  engine::SdlInputTranslator translator;
  translator.SetWindowSize(window.Width(), window.Height());
  // A level's frames are counted from the player's arrival at the first
  // cover: the loading and the run there come first, uncounted.
  const std::uint64_t warmUp = bench && !options.benchLevel.empty() ? kLevelWarmUpFrames : 0;
  const std::uint64_t lastFrame = bench ? *options.benchFrames + warmUp
                                  : screenshot ? options.frames.value_or(60)
                                               : options.frames.value_or(0);

  // The floor: the same window's fastest frame, measured before the game's.
  FrameStats floor;
  if (bench) {
    engine::gl::FrameFloor floorFrame;
    std::vector<double> floorMs;
    const std::uint64_t floorFrames = std::min<std::uint64_t>(*options.benchFrames, 300);
    for (std::uint64_t i = 0; i < floorFrames && floorFrame.Ready(); ++i) {
      const auto start = Clock::now();
      if (!ApplyWindowEvents(window, *world, translator)) break;
      floorFrame.Draw(window.Width(), window.Height());
      window.SwapBuffers();
      floorMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    floor = ComputeFrameStats(std::move(floorMs));
  }

  engine::GlRenderResources resources(renderer);
  InterfaceDrawing interface(renderer);
  engine::gl::FramePipeline pipeline(renderer);
  engine::gl::RenderFrame frame;
  std::vector<double> frameMs;
  double updateMs = 0, buildMs = 0;  // totals, to say where the time goes
  frameMs.reserve(bench ? *options.benchFrames : 0);
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / world->GetTime().TargetFrameRate()));
  auto next = Clock::now();
  std::uint64_t frames = 0;
  std::string shownScene;  // the active scene of the last frame drawn
  int status = 0;
  while (true) {
    const auto start = Clock::now();
    if (!ApplyWindowEvents(window, *world, translator)) break;
    if (world->IsQuitting()) break;  // the game's own quit
    if (autoplay != nullptr && autoplay->Finished()) break;
    engine::Screen::In(*world).SetSize(window.Width(), window.Height());
    if (auto* canvas = world->GetService<engine::ui::CanvasSystem>()) {
      canvas->SetScreenSize({static_cast<float>(window.Width()), static_cast<float>(window.Height())});
    }
    world->StepFrame();
    const auto updated = Clock::now();
    if (const engine::Camera* camera = engine::Camera::Frontmost(*world)) {
      engine::BuildRenderFrame(*world, *camera, resources, frame);
    } else {
      frame.Clear();  // no camera: the sky and nothing else
      frame.time = static_cast<float>(world->GetTime().RealTime());
    }
    const auto built = Clock::now();
    pipeline.Draw(frame, window.Width(), window.Height());
    if (auto* canvas = world->GetService<engine::ui::CanvasSystem>()) {
      interface.Draw(*canvas, window.Width(), window.Height());
    }
    ++frames;
    if (screenshot && frames == lastFrame) {
      if (!window.SaveScreenshot(options.screenshot)) status = 1;
      break;
    }
    window.SwapBuffers();
    if (engine::Log::TraceEnabled()) TraceSceneShown(*world, options.started, shownScene);
    if (bench && frames <= warmUp) continue;
    if (bench) {
      using Ms = std::chrono::duration<double, std::milli>;
      frameMs.push_back(Ms(Clock::now() - start).count());
      updateMs += Ms(updated - start).count();
      buildMs += Ms(built - updated).count();
      if (frames == lastFrame) break;
      continue;
    }
    if (autoplay != nullptr) {
      // The work of each frame (update, drawing, presenting), before pacing.
      frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (lastFrame != 0 && frames == lastFrame) break;
    if (!settings.vsync) {
      next += period;
      if (next < Clock::now()) next = Clock::now();  // behind: don't try to catch up
      std::this_thread::sleep_until(next);
    }
  }
  if (autoplay != nullptr) {
    // Paced in real time: the frame time below is the figure that counts.
    autoplay->PrintSummary(world->GetTime().RealTime(), -1.0);
    const FrameStats s = ComputeFrameStats(frameMs);
    fmt::print(stderr,
               "autoplay: window frame time (work before pacing): average {:.2f} ms, p90 {:.2f} "
               "ms, p99 {:.2f} ms, worst {:.2f} ms over {} frames\n",
               s.averageMs, s.p90Ms, s.p99Ms, s.worstMs, frameMs.size());
    if (status == 0) status = autoplay->ExitStatus();
  }
  world->Quit();
  if (bench) {
    FrameStats s = ComputeFrameStats(frameMs);
    fmt::print("frames: {}{}\nframe time: average {:.2f} ms, p90 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms\n",
               frameMs.size(), warmUp > 0 ? fmt::format(" (after {} uncounted)", warmUp) : "",
               s.averageMs, s.p90Ms, s.p99Ms, s.worstMs);
    const double n = static_cast<double>(std::max<std::uint64_t>(frameMs.size(), 1));
    fmt::print("per frame: game update {:.2f} ms, building the draw list {:.2f} ms, drawing and "
               "presenting {:.2f} ms\n",
               updateMs / n, buildMs / n, s.averageMs - (updateMs + buildMs) / n);
    if (floor.averageMs > 0) {
      fmt::print("floor (one full-screen triangle, same window): average {:.2f} ms, p99 {:.2f} ms; "
                 "the frame is {:.1f}x the floor\n",
                 floor.averageMs, floor.p99Ms, s.averageMs / floor.averageMs);
    }
    fmt::print("draw calls (last frame): {} scene, {} interface; instances: {}, interface quads: {}\n",
               renderer.LastDrawCalls(), interface.LastDrawCalls(),
               frame.meshes.size() + frame.outlines.size() + frame.particles.size(),
               interface.LastQuads());
    const engine::gl::PixelSize scene = pipeline.LastSceneSize();
    fmt::print("scene picture: {} x {} ({})\n", scene.width, scene.height,
               pipeline.LastPath() == engine::gl::FramePath::Direct
                   ? "straight to the window"
                   : "off-screen, then one pass to the window");
  }
  return status;
}

}  // namespace app
