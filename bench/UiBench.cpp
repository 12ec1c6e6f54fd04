// The interface canvas's costs: measuring text, a layout pass, hit-testing
// and the draw list for a full shop-like screen, and painting the pictures
// made by code at start-up.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/DefaultPictures.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayout.h"

namespace {

using namespace engine;
using namespace engine::ui;

// SNIPER_SOURCE_DIR must expand to a string literal, because it is joined to the path at compile
// time.
constexpr const char* kFonts = SNIPER_SOURCE_DIR "/content/fonts";

// Times the building of one text layout. The fonts are loaded once, before the loop, so reading
// the files does not count.
void BM_MeasureSentence(benchmark::State& state) {
  FontLibrary fonts;
  fonts.LoadFolder(kFonts);
  const Font& font = *fonts.Find("DejaVuSans");
  const std::string text = "Head shots pay 100 coins and explosions 200: clear every group!";
  for (auto _ : state) {
    TextLayout layout = TextLayout::Build(font, text, 40.0f, 600.0f);
    benchmark::DoNotOptimize(layout);
  }
  // size() counts bytes; the sentence is plain ASCII, so the reported rate is also characters per
  // second.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_MeasureSentence);

// A scrolling list of `rows` shop rows, each a face, an icon, two texts and
// a button with a label: six elements a row.
struct ShopScreen {
  // Builds Canvas > View > Content > rows through the same components a real screen uses, then
  // runs one frame so the benchmarks start from a screen that has been stepped once.
  explicit ShopScreen(int rows) {
    CanvasSettings settings;
    settings.fontFolder = kFonts;
    // The world takes ownership of the system; ui only borrows it and is valid for as long as
    // world lives.
    ui = &world.AddService(std::make_unique<CanvasSystem>(world, settings));
    SceneObject* root = world.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    SceneObject* view = world.CreateObject("View", root);
    UiRect* viewRect = view->AddComponent<UiRect>();
    viewRect->Stretch(100, 100, 100, 100);
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollArea>();
    SceneObject* content = world.CreateObject("Content", view);
    UiRect* contentRect = content->AddComponent<UiRect>();
    // Both anchors lie at y = 1, so they span the view's width but no height. The size is zero
    // too: the height is left to fitHeight below.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->size = {0, 0};
    auto* layout = content->AddComponent<VerticalLayout>();
    layout->fitHeight = true;
    layout->controlChildWidth = true;
    layout->spacing = 10;
    scroll->content = contentRect;
    // Makes a child with a UiRect from a Rect given as x, y, width, height. It returns the rect,
    // and callers reach the new object through Object() to add more components.
    auto element = [&](const char* name, SceneObject* parent, Rect r) {
      UiRect* rect = world.CreateObject(name, parent)->AddComponent<UiRect>();
      rect->Place({0, 0}, {r.width, r.height}, {r.x, r.y}, {0, 0});
      return rect;
    };
    for (int i = 0; i < rows; ++i) {
      // The width of 0 is a placeholder, since controlChildWidth is on. With 160 a row and a
      // spacing of 10, 100 rows come to 100 * 160 + 99 * 10 = 16,990 units.
      UiRect* row = element("Row", content, {0, 0, 0, 160});
      Image* face = row->Object().AddComponent<Image>();
      face->picture = "panel_light";
      face->type = Image::Type::Sliced;
      element("Icon", &row->Object(), {20, 20, 120, 120})->Object().AddComponent<Image>()->picture =
          "icon_rifle";
      Text* name =
          element("Name", &row->Object(), {160, 90, 600, 50})->Object().AddComponent<Text>();
      name->text = "Rifle " + std::to_string(i);
      Text* stats =
          element("Stats", &row->Object(), {160, 30, 600, 50})->Object().AddComponent<Text>();
      stats->text = "Damage 120  Stability 80  Zoom 4x";
      stats->fontSize = 28;
      UiRect* buy = element("Buy", &row->Object(), {1300, 30, 300, 100});
      buy->Object().AddComponent<Image>()->picture = "button_green";
      buy->Object().AddComponent<Button>();
      UiRect* price = element("Price", &buy->Object(), {0, 0, 300, 100});
      price->Stretch();
      price->Object().AddComponent<Text>()->text = std::to_string(1000 + i * 250);
    }
    // Work done only in the first frame falls here, outside the timed loops.
    world.StepFrame();
  }
  World world;
  CanvasSystem* ui = nullptr;
};

// Lays out the whole screen again in each iteration, with nothing changed in between. The argument
// is the number of rows.
void BM_LayoutShopScreen(benchmark::State& state) {
  ShopScreen screen(static_cast<int>(state.range(0)));
  for (auto _ : state) screen.ui->Layout();
  // Six is the number of elements ShopScreen makes per row, so 20 rows count as 120 items. Keep it
  // in step with the constructor; the canvas, view and content objects are left out.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 6);
}
BENCHMARK(BM_LayoutShopScreen)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_HitTestShopScreen(benchmark::State& state) {
  ShopScreen screen(100);
  float y = 0;
  for (auto _ : state) {
    // Moves the point by 7 each time so that the tests do not all hit one element. y climbs to
    // 1001, the first multiple of 7 above 1000, and then starts again from 0.
    y = y > 1000 ? 0 : y + 7;
    benchmark::DoNotOptimize(screen.ui->HitTest({1500, 100 + y}));
  }
}
BENCHMARK(BM_HitTestShopScreen);

void BM_DrawListShopScreen(benchmark::State& state) {
  ShopScreen screen(100);
  screen.ui->BuildDrawList();  // rasterises the glyphs once
  std::size_t quads = 0;
  for (auto _ : state) quads = screen.ui->BuildDrawList().Size();
  // Reports the size of the last list beside the time, so a slower run can be told from one that
  // draws more.
  state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_DrawListShopScreen)->Unit(benchmark::kMicrosecond);

// Times a whole world step with the screen in it, not just the canvas calls measured above.
void BM_FrameWithShopScreen(benchmark::State& state) {
  ShopScreen screen(100);
  for (auto _ : state) screen.world.StepFrame();
}
BENCHMARK(BM_FrameWithShopScreen)->Unit(benchmark::kMicrosecond);

void BM_PaintDefaultPictures(benchmark::State& state) {
  for (auto _ : state) {
    // A new library in each iteration makes sure the pictures are painted again; its construction
    // and destruction are part of the measured time.
    PictureLibrary library;
    AddDefaultPictures(library);
    library.GenerateAll();
    benchmark::DoNotOptimize(library.Count());
  }
}
BENCHMARK(BM_PaintDefaultPictures)->Unit(benchmark::kMillisecond);

}  // namespace
