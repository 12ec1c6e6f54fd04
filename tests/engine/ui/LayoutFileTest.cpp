/*
 * Loads UI templates through the content library and checks what comes out under a live canvas.
 * The fixture fills a component registry, each test builds a ContentLibrary on it, and Instantiate
 * turns a template name into objects below the canvas. One test takes a good layout through
 * loading, a frame and a tap; the other feeds in a layout full of mistakes and expects a null
 * result, an unchanged world and one error per mistake.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../content/TempContent.h"
#include "UiFixture.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/content/ContentLibrary.h"
#include "engine/EngineComponents.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

class LayoutFileTest : public UiFixture {
 protected:
  // The registry must know the component types before a library uses it, since templates name
  // components by string, such as "UiRect".
  LayoutFileTest() { RegisterEngineComponents(registry); }
  bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  ComponentRegistry registry;
};

TEST_F(LayoutFileTest, TheSampleLayoutLoadsAndWorksUnderACanvas) {
  ContentLibrary library(registry, SNIPER_SOURCE_DIR "/content");
  LogCapture log;
  SceneObject* screen = library.Instantiate("ui/SampleScreen", world, &canvas->Object());
  ASSERT_NE(screen, nullptr);
  // The streamed front() runs only when the check fails, and then there is at least one line, so
  // an empty log is never read.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  Frame();

  const std::vector<std::string> texts = ui.VisibleTexts(screen);
  EXPECT_EQ(texts.front(), "SETTINGS");
  EXPECT_TRUE(Shows(texts, "OK"));
  EXPECT_TRUE(Shows(texts, "Music"));
  EXPECT_FALSE(Shows(texts, "Notifications")) << "scrolled out of the list's mask";

  // The panel is centred; the slider starts at its file value, its fill
  // stretched to it.
  UiRect* panel = screen->FindChild("Panel")->GetComponent<UiRect>();
  EXPECT_EQ(panel->CanvasRect(), (Rect{460, 160, 1000, 760}));
  auto* slider = screen->FindChild("Panel/Volume")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
  // The fill is 480 wide at value 0.8, which makes the full track 600 units.
  EXPECT_FLOAT_EQ(screen->FindChild("Panel/Volume/FillArea/Fill")->GetComponent<UiRect>()->Size().x,
                  480.0f);
  // Padding, four rows of 64 and three gaps of 8 come to 300; less the 220 high view, 80 units are
  // left to scroll.
  EXPECT_EQ(screen->FindChild("Panel/List")->GetComponent<ScrollArea>()->MaxOffset(),
            10 + 4 * 64 + 3 * 8 + 10 - 220.0f);

  // The OK button's binding retitles the panel.
  ASSERT_TRUE(ui.TapElement(*ui.FindVisibleText("OK")));
  Frame();
  EXPECT_EQ(ui.VisibleTexts(screen).front(), "SAVED");
  // The backdrop takes every touch that misses the panel.
  EXPECT_TRUE(ui.IsOverInterface({10, 10}));
}

TEST_F(LayoutFileTest, ALayoutWithErrorsIsReportedAndNothingIsMade) {
  testing::TempContent content;
  content.Write("templates/ui/Broken.json", R"({"objects": [{
    "name": "Broken",
    "components": [
      {"type": "UiRect", "fields": {"anchorMin": [0, 0, 0]}},
      {"type": "Image", "fields": {"colour": "#FF0000", "type": "Stretched"}}
    ],
    "children": [
      {"name": "Title", "components": [
        {"type": "UiRect"},
        {"type": "Text", "fields": {"fontSize": "big", "alignment": "TopMiddle"}}]},
      {"name": "List", "components": [
        {"type": "UiRect"},
        {"type": "ScrollArea", "fields": {"content": "Broken/Missing"}},
        {"type": "Label"}]},
      {"name": "Ok", "components": [
        {"type": "UiRect"},
        {"type": "Button", "fields": {"onClick": [{"target": "Broken/Title",
                                                  "operation": "SetTitle"}]}}]}
    ]}]})");
  ContentLibrary library(registry, content.Root());
  LogCapture log;
  // Counted before the load, so that half-built objects left in the world by a failed load would
  // show up as a difference.
  const std::size_t objects = world.ObjectCount();
  EXPECT_EQ(library.Instantiate("ui/Broken", world, &canvas->Object()), nullptr);
  EXPECT_EQ(world.ObjectCount(), objects);
  // Every problem, each with its file and object, and nothing else.
  const std::vector<std::string> expected = {
      "Broken: UiRect.anchorMin: expected [x, y], got a list of 3",
      "Broken: Image: unknown field 'colour'",
      "Broken: Image.type: unknown ImageType value 'Stretched' (one of Simple, Sliced, Filled)",
      "Broken/Title: Text.fontSize: expected a number, got a string",
      "Broken/Title: Text.alignment: unknown TextAlign value 'TopMiddle'",
      "Broken/List: ScrollArea.content: no object at path 'Broken/Missing'",
      "Broken/List: unknown component 'Label'",
      "Broken/Ok: Button.onClick[0]: 'Broken/Title' has no component with an operation 'SetTitle'",
  };
  for (const std::string& problem : expected) {
    EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/ui/Broken.json: " + problem)) << problem;
  }
  // The loop proves that each expected message is present; only this count shows that no further
  // errors were recorded.
  EXPECT_EQ(library.Errors().size(), expected.size());
}

}  // namespace
}  // namespace engine::ui
