// When the console says what is new: once the lesson waits for the learner, never while it draws,
// and only what is new; the device's events in words (a wrong key, a refused key), a held pause's
// words last and again at each of its waits, the end-lesson question with its keys, and the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted/scripted_device.h"
#include "support/test_keys.h"
#include "support/test_program.h"
#include "toolkit/lesson.h"
#include "toolkit/speech/speech_view.h"

namespace zewp::toolkit {
namespace {

using scripted::RunScript;
using scripted::ScriptedDevice;
using scripted::Stop;
using testing::operator""_key;

SharedState PacedOnce() {
  SharedState state;
  state.PacingFactor = 1;
  return state;
}

std::vector<std::string> Said(const ScriptedDevice& device) {
  std::vector<std::string> said;
  for (const scripted::AnnouncementRecord& record : device.announcements()) said.push_back(record.words);
  return said;
}

TEST(Announcing, SaysTheSettledScreenOnceAndNothingWhileItIsDrawn) {
  ScriptedDevice device;
  device.After(1, 'a'_key).After(1, 'b'_key);
  Lesson lesson(device, PacedOnce(), testing::kEndingLesson);
  std::vector<std::size_t> said_before_each_wait;
  const Stop stop = RunScript(lesson, [&](Lesson& l) {
    l.Locate(3, 5);
    l.PrintLine("The Document Directory has appeared.");
    EXPECT_FALSE(l.console().PollKey());  // a look at the keyboard in the middle of drawing
    said_before_each_wait.push_back(device.announcements().size());
    l.Locate(5, 5);
    l.PrintLine("Press any key to continue.");
    l.WaitAnyKey();
    l.WaitAnyKey();  // the same screen: nothing new
    l.Locate(7, 5);
    l.PrintLine("Wait a second.");
    l.TimedPause(3);  // said at its first wait, not at each of its seconds
    l.Locate(9, 5);
    l.PrintLine("Gone at once.");
    l.TimedPause(0);           // only a look at the keyboard: the screen is not settled
    l.console().EndProgram();  // the end alone, not what was drawn since
  });
  EXPECT_EQ(stop, Stop::kEnded);
  EXPECT_EQ(said_before_each_wait, std::vector<std::size_t>{0});
  EXPECT_EQ(Said(device), (std::vector<std::string>{
                              "The Document Directory has appeared.\nPress any key to continue.",
                              "Wait a second.",
                              std::string(speech::kEndWords),
                          }));
  EXPECT_EQ(device.announcements().back().keys_read, 2u);
}

TEST(Announcing, SaysEachWrongKeyAndRefusedKeyAndNotTheTyping) {
  ScriptedDevice device;
  device.Type("xcyd*");
  Lesson lesson(device, SharedState{}, testing::kEndingLesson);
  RunScript(lesson, [](Lesson& l) {
    l.Locate(21, 1);
    l.Print("Type cd: ");
    l.TypeAlong("cd\\B");  // x and y are wrong keys: each sounds the tone and is said
    const Key star = l.console().WaitKey();
    if (star == '*'_key) l.console().Beep();  // a character a name refuses
    l.console().WaitKey();
  });
  EXPECT_EQ(Said(device),
            (std::vector<std::string>{"Type cd:", std::string(speech::kWrongKeyWords),
                                      std::string(speech::kWrongKeyWords), std::string(speech::kRefusedKeyWords)}));
  EXPECT_EQ(device.tones().size(), 2u);
  // What the typing wrote is not said; a device that writes the speech as text shows it.
  std::vector<std::string> echoes;
  for (const scripted::AnnouncementRecord& record : device.typing_echoes()) echoes.push_back(record.words);
  EXPECT_EQ(echoes, (std::vector<std::string>{"c", "d"}));
}

// Escape in a held pause asks to end the lesson; a wrong answer is refused with the keys again;
// No goes back to the pause, whose words are said again, as after a key that does not end it.
TEST(Announcing, SaysAHeldPauseLastAtEachOfItsWaitsAndTheEndLessonQuestionWithItsKeys) {
  ScriptedDevice device;
  device.set_pauses_hold(true);
  device.Press(keys::kEscape).Type("x").Press(keys::kEscape).Type("q").Press(keys::kSpace);
  Lesson lesson(device, PacedOnce(), testing::kEndingLesson);
  const Stop stop = RunScript(lesson, [](Lesson& l) {
    l.Locate(12, 13);
    l.PrintLine("The Title Line shows the time.");
    l.TimedPause(3);
  });
  EXPECT_EQ(stop, Stop::kReturned);
  const std::string held(speech::kHeldPauseWords);
  EXPECT_EQ(Said(device), (std::vector<std::string>{
                              "The Title Line shows the time.\n" + held,
                              "Do you want to end this lesson? Return or Execute for Yes, Escape for No",
                              std::string(speech::kRefusedKeyWords) + "\nReturn or Execute for Yes, Escape for No",
                              held,
                              held,
                          }));
}

TEST(Announcing, SaysNoHeldPauseWordsWhereThePauseIsTimed) {
  ScriptedDevice device;
  device.Press(keys::kSpace);
  Lesson lesson(device, PacedOnce(), testing::kEndingLesson);
  RunScript(lesson, [](Lesson& l) {
    l.PrintLine("Read this.");
    l.TimedPause(3);
  });
  EXPECT_EQ(Said(device), std::vector<std::string>{"Read this."});
}

}  // namespace
}  // namespace zewp::toolkit
