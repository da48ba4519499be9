// The speech's rules for words, as tables: the symbols a learner must type said as words and the
// sentence's punctuation left alone; dates and times; rulers, runs and spaced titles; key labels;
// what counts as an instruction; what is only the echo of typing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "toolkit/speech/characters.h"
#include "toolkit/speech/instruction.h"
#include "toolkit/speech/key_labels.h"
#include "toolkit/speech/piece_text.h"
#include "toolkit/speech/symbol_words.h"
#include "toolkit/speech/typing_echo.h"

namespace zewp::toolkit::speech {
namespace {

struct WordsCase {
  std::string_view shown;  // UTF-8
  std::string_view says;
};

template <typename Rule>
void ExpectEach(std::initializer_list<WordsCase> cases, Rule rule) {
  for (const WordsCase& c : cases) EXPECT_EQ(Utf8(rule(Unicode(c.shown))), c.says) << c.shown;
}

TEST(SymbolWords, SaysTheSymbolsToTypeAndLeavesTheSentencesPunctuation) {
  ExpectEach(
      {
          {"3. At the C>, type cd\\zewp", "3. At the C greater-than, type cd backslash zewp"},
          {"C>", "C greater-than"},
          {"the DOS prompt, A> or C> before", "the DOS prompt, A greater-than or C greater-than before"},
          {"2% FULL", "2 percent FULL"},
          {"Any characters except * and ? will do", "Any characters except asterisk and question mark will do"},
          {"Line 1 / 53", "Line 1 slash 53"},
          {"a\\\\b", "a backslash backslash b"},
          {"(C>)", "(C greater-than)"},
          // Punctuation of the sentence: a question's mark, a hyphen inside a word.
          {"Are you using a color monitor?", "Are you using a color monitor?"},
          {"Return to DOS? 2. Press", "Return to DOS? 2. Press"},
          {"This is a two-step process:", "This is a two-step process:"},
          {"a - b", "a dash b"},
          {"?", "question mark"},
      },
      SymbolsAsWords);
}

TEST(SymbolWords, SaysDatesAsDatesAndTimesOfDayAsWords) {
  ExpectEach(
      {
          {"10-3-86", "October 3, 1986"},
          {"Version 1.3a (9/30/86)", "Version 1.3a (September 30, 1986)"},
          {"10-1-86   3:00p", "October 1, 1986   3 pm"},
          {"12/25/1999", "December 25, 1999"},
          {"1-1-05", "January 1, 2005"},  // a two-digit year before 80 is of this century
          {"3:00pm", "3 pm"},
          {"3:31pm", "3 31 pm"},
          {"10:03a", "10 03 am"},
          // Not a date or a time: the symbols are said.
          {"13-1-86", "13 dash 1 dash 86"},
          {"10-3/86", "10 dash 3 slash 86"},
          {"1-2-345", "1 dash 2 dash 345"},
          {"3:75pm", "3:75pm"},
          {"x10-3-86", "x10 dash 3 dash 86"},
      },
      SymbolsAsWords);
}

TEST(SpokenText, LeavesOutRulersAndRunsAndSaysSpacedTitlesAsWords) {
  ExpectEach(
      {
          {"L·····························R", ""},
          {"--------------------", ""},
          {"  Document Name  ", "Document Name"},
          {"Name: ______ here", "Name: here"},
          {"C L O S I N G", "CLOSING"},
          {"Z E W P", "ZEWP"},
          {"a -- b", "a -- b"},  // two of a symbol are no run
          {"T U T O R I A L  x", "T U T O R I A L x"},
      },
      SpokenText);
}

TEST(KeyLabels, SayTheKeysNameAndWhatItsCapAdds) {
  ExpectEach(
      {
          {"2. Press the RETURN (◄─┘) key.", "2. Press the Return key."},
          {"Press the RIGHT ARROW (→) key to move", "Press the Right Arrow key to move"},
          {"press RETURN (◄─┘) or EXECUTE (+).", "press Return or Execute, the plus key."},
          {"the EXECUTE (+) key on the right", "the Execute key, the plus key, on the right"},
          {"Press the Escape (Esc) key", "Press the Escape key"},
          {"ESCAPE (Esc)", "Escape"},
          // Not a label: an unknown cap, a word that is not a name, a cap with a blank in it.
          {"Version 1.3a (9/30/86)", "Version 1.3a (9/30/86)"},
          {"the key (+) here", "the key (+) here"},
          {"RETURN (a b)", "RETURN (a b)"},
      },
      SayKeyLabels);
}

TEST(Instruction, IsWhatAsksOrTellsWhatToPressOrType) {
  struct Case {
    std::string_view text;
    bool instruction;
  };
  const Case cases[] = {
      {"Press any key to continue.", true},      {"1. Type cd backslash zewp", true},
      {"If yes, type y. If no, type n.", true},  {"When the name is complete, press the Return key.", true},
      {"Are you using a color monitor?", true},  {"Pressure builds.", false},
      {"If it rains. Then, press on", false},    {"3. At the C greater-than, type cd backslash zewp", false},
      {"The Title Line shows the time.", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsInstruction(Unicode(c.text)), c.instruction) << c.text;
  EXPECT_EQ(Utf8(SpokenHint(U"Return or Execute = Yes, Escape = No")), "Return or Execute for Yes, Escape for No");
}

TEST(TypingEcho, IsTheTypingWrittenOverBlanksOrRubbedOutOrTheCountMovingOn) {
  struct Case {
    std::string_view before;
    std::string_view after;
    Typed typed;
    bool echo;
  };
  const Case cases[] = {
      {"C>cd", "C>cd\\", {U"\\"}, true},
      {"Name: dem", "Name: demo", {U"o"}, true},
      {"An■   ", "Ann■  ", {U"n"}, true},
      {"Position 3", "Position 4", {U"n"}, true},
      {"Name: demo", "Name: dem ", {U"", true}, true},
      {"C>", "C>x", {}, false},                           // nothing typed: news
      {"C>", "C>x", {U"y"}, false},                       // not what was typed
      {"Press a key.", "Press no key.", {U"no"}, false},  // written over text, not blanks
      {"Name: demo", "Name: dem ", {U"x"}, false},        // rubbed out with no Backspace
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTypingEcho(Unicode(c.before), Unicode(c.after), c.typed), c.echo) << c.before << " -> " << c.after;
  }
}

}  // namespace
}  // namespace zewp::toolkit::speech
