/*
 * Puts hand-made events into SDL's own queue and checks what an `EventPump` turns them into:
 * pauses, redraw requests, drags, typed text and new sizes. A test pushes its events first, then
 * calls `Pump`, then reads the outcome. Application events, drags and finished edits all write to
 * one log, so their order can be checked as well as their number. The fixture empties the queue
 * and the log before the test body runs, which leaves there only what the test itself caused.
 */
#include "sdl/EventPump.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/DragDrop.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiScene.h"
#include "sdl/OffscreenWindowTest.h"

namespace rovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// Writes the application events it gets to a log.
class AppEventLog : public Component {
 public:
  explicit AppEventLog(Log& log) : log_(log) {}
  void OnApplicationFocus(bool focused) override { log_.push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { log_.push_back(paused ? "pause" : "resume"); }

 private:
  // Borrowed from the fixture, so the log has to outlive this component.
  Log& log_;
};

// A canvas with an input field along the top of the window, and a draggable piece at the world's
// origin, which the main camera shows in the window's centre.
class EventPumpTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    // A skip inside the base `SetUp` returns from that function only. Without this check the lines
    // below would go on with a null `window_`.
    if (IsSkipped()) return;
    ui_.root.AddComponent<AppEventLog>(log_);
    camera_ = &ui_.scene.CreateObject("Main Camera").AddComponent<Camera>();
    camera_->isMain = true;
    GameObject& piece = ui_.scene.CreateObject("piece");
    piece.AddComponent<BoxCollider2D>().size = {1.0f, 1.0f, 0.0f};
    auto& drag = piece.AddComponent<DragDrop>();
    drag.onDragStarted.Subscribe([this] { log_.push_back("drag started"); });
    drag.onDragUpdated.Subscribe([this] { log_.push_back("drag updated"); });
    drag.onDragEnded.Subscribe([this] { log_.push_back("drag ended"); });
    // The rectangle is in the canvas's own units, far larger than the 200 by 300 pixels of the
    // window. A test that wants to click the field asks for its `ScreenRect` instead of using
    // these numbers.
    field_ = &ui_.ImageBox("field", {0, 1600, 1280, 1920}).gameObject().AddComponent<InputField>();
    field_->onEndEdit.Subscribe([this](const std::string& text) { log_.push_back("end edit " + text); });

    pump_.emplace(*window_, ui_.runtime);
    pump_->SetResizeHandler([this](int width, int height) { resizes_.emplace_back(width, height); });
    pump_->ApplyScreenSize();
    // What SDL says about the new window is not under test.
    pump_->Pump();
    // Setting up may itself leave a redraw request, log entries and sizes behind. All three are
    // emptied so that they do not count towards a test.
    window_->TakeRedrawRequest();
    log_.clear();
    resizes_.clear();
  }

  Uint32 WindowId() const { return SDL_GetWindowID(window_->sdlWindow()); }

  void PushWindowEvent(SDL_WindowEventID id) {
    // Value-initialised, so the fields not set below are zero rather than leftovers from the
    // stack.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    event.window.windowID = WindowId();
    SDL_PushEvent(&event);
  }
  void PushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    // The fields follow SDL's order: type, timestamp, window, device, button, state, clicks,
    // padding, x, y. The state stays 0 for presses too, so only `type` tells a press from a
    // release.
    event.button = SDL_MouseButtonEvent{type, 0, WindowId(), which, button, 0, 1, 0, x, y};
    SDL_PushEvent(&event);
  }
  void PushMotion(int x, int y) {
    SDL_Event event{};
    // The device id stays 0, an ordinary mouse and not `SDL_TOUCH_MOUSEID`, so the motion is not
    // taken for a repeated touch.
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
  }
  // Finger positions are fractions of the window.
  void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
  }
  void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = WindowId();
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }
  void PushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = WindowId();
    // The event holds its text in a small fixed array. A longer string is cut to fit, possibly in
    // the middle of a UTF-8 character, so texts passed here need to be short.
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    SDL_PushEvent(&event);
  }

  // Members are destroyed in reverse order: the pump goes before the runtime it was built on, and
  // the log outlives the components that write to it.
  Log log_;
  std::vector<std::pair<int, int>> resizes_;
  UiScene ui_;
  Camera* camera_ = nullptr;
  InputField* field_ = nullptr;
  // Optional because it needs the window, which exists only once the base `SetUp` has run.
  std::optional<EventPump> pump_;
};

TEST_F(EventPumpTest, FocusMinimiseAndRestoreReachTheComponents) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  // A repeated minimise adds no second pause: the log below holds one "pause" for the two events.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  ASSERT_TRUE(pump_->Pump());
  EXPECT_TRUE(ui_.runtime.time().paused());
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  // A restore after a maximise is no return from a minimise.
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  ASSERT_TRUE(pump_->Pump());
  EXPECT_FALSE(ui_.runtime.time().paused());
  EXPECT_THAT(log_, ElementsAre("blur", "focus", "pause", "resume"));
}

TEST_F(EventPumpTest, AnUncoveredWindowIsDrawnAgain) {
  // The fixture took any request left by opening the window, so the one seen below comes from the
  // exposure.
  EXPECT_FALSE(window_->TakeRedrawRequest());
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  ASSERT_TRUE(pump_->Pump());
  EXPECT_TRUE(window_->TakeRedrawRequest());
  EXPECT_FALSE(window_->TakeRedrawRequest()) << "once";
}

TEST_F(EventPumpTest, QuitOrClosingTheWindowEndsTheRun) {
  for (const bool viaWindow : {false, true}) {
    // Each round has a pump of its own. A pump that has seen the end keeps answering false, so a
    // shared one would let the first round decide the second.
    EventPump pump(*window_, ui_.runtime);
    if (viaWindow) {
      PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    } else {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    EXPECT_FALSE(pump.Pump()) << viaWindow;
    // The queue holds no second quit event, so this answer comes from what the pump remembers.
    EXPECT_FALSE(pump.Pump()) << "stays closed";
  }
  EXPECT_FALSE(ui_.runtime.quitRequested()) << "quitting, and saving, is the app's to do";
}

TEST_F(EventPumpTest, TheMouseDragsThePieceInDrawablePixels) {
  // The world's origin, where the piece lies, as a point on the screen.
  const Vector3 centre = camera_->WorldToScreenPoint({});
  const int x = static_cast<int>(centre.x);
  const int y = static_cast<int>(centre.y);
  PushButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT);
  // SDL repeats touches as mouse events; the finger events carry those.
  PushButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  ASSERT_TRUE(pump_->Pump());
  // Neither the right button nor the mouse event made from a touch may start a drag.
  EXPECT_THAT(log_, IsEmpty());

  PushButton(SDL_MOUSEBUTTONDOWN, x, y);
  PushMotion(x + 30, y);
  PushButton(SDL_MOUSEBUTTONUP, x + 30, y);
  ASSERT_TRUE(pump_->Pump());
  EXPECT_THAT(log_, ElementsAre("drag started", "drag updated", "drag ended"));
  // The pointer ends 30 pixels right of the centre. Taking that point back through the same camera
  // gives the world x the piece must have reached.
  EXPECT_NEAR(ui_.scene.Find("piece")->position().x, camera_->ScreenToWorldPoint({centre.x + 30, centre.y, 0}).x,
              1e-3f);
}

TEST_F(EventPumpTest, OneFingerIsThePointer) {
  PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  // The second finger lands on the piece while the first one holds it. Its press, move and release
  // must all be ignored, or the log would show a second drag and the piece would jump towards 0.9
  // of the width.
  PushFinger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);
  PushFinger(SDL_FINGERMOTION, 2, 0.9f, 0.9f);
  PushFinger(SDL_FINGERUP, 2, 0.9f, 0.9f);
  PushFinger(SDL_FINGERMOTION, 1, 0.6f, 0.5f);
  PushFinger(SDL_FINGERUP, 1, 0.6f, 0.5f);
  ASSERT_TRUE(pump_->Pump());
  EXPECT_THAT(log_, ElementsAre("drag started", "drag updated", "drag ended"));
  // The first finger ends at 0.6 * 200 = 120 pixels across and 0.5 * 300 = 150 up or down, the
  // point turned into world units here.
  EXPECT_NEAR(ui_.scene.Find("piece")->position().x, camera_->ScreenToWorldPoint({0.6f * kWidth, 0.5f * kHeight, 0}).x,
              1e-3f);
}

TEST_F(EventPumpTest, TypingBackspaceAndReturnGoToTheFocusedField) {
  const Rect2D rect = field_->gameObject().GetComponent<RectTransform>()->ScreenRect();
  const int x = static_cast<int>((rect.xMin + rect.xMax) / 2);
  const int y = static_cast<int>((rect.yMin + rect.yMax) / 2);
  // The click gives the field the focus; the text and keys pushed after it carry no position and
  // go wherever the focus is.
  PushButton(SDL_MOUSEBUTTONDOWN, x, y);
  PushButton(SDL_MOUSEBUTTONUP, x, y);
  PushText("金币");
  PushText("x");
  // Takes away the "x" alone and leaves the two multi-byte characters before it whole.
  PushKey(SDLK_BACKSPACE);
  ASSERT_TRUE(pump_->Pump());
  ASSERT_TRUE(field_->isFocused());
  EXPECT_EQ(field_->text(), "金币");
  // Pushed only after the first `Pump`, because Return ends the edit and drops the focus that was
  // just checked.
  PushKey(SDLK_RETURN);
  ASSERT_TRUE(pump_->Pump());
  EXPECT_FALSE(field_->isFocused());
  EXPECT_THAT(log_, ElementsAre("end edit 金币"));
}

TEST_F(EventPumpTest, ANewSizeReachesCanvasesCameraAndTheHandler) {
  SDL_SetWindowSize(window_->sdlWindow(), 240, 320);
  ASSERT_TRUE(pump_->Pump());
  // SDL can tell of one size change in more than one event, but the handler must hear of it once.
  EXPECT_THAT(resizes_, ElementsAre(std::pair{240, 320}));
  EXPECT_EQ(ui_.canvas.screenWidth, 240);
  EXPECT_EQ(ui_.canvas.screenHeight, 320);
  EXPECT_EQ(camera_->pixelWidth, 240);
  EXPECT_EQ(camera_->pixelHeight, 320);
}

}  // namespace
}  // namespace rovane
