#include "state/help_pages.h"

namespace lx::help {
namespace {

// Lines stay within 70 characters, and within the page box in its font.
const char* const kPage0[] = {
    "How to use the exercises:",
    "",
    "Click \"Options\" on the menu to choose when your answers",
    "are checked: as you go, by Tobbin, or only after you have",
    "finished the whole exercise.",
    "",
    "Choose an exercise from the menu. You now have three options:",
    "1  Read a note explaining the grammar practised in the exercise.",
    "2  Read and hear the correct sentences.",
    "3  Try the exercise.",
    "",
    "The computer remembers whether you read the note and/or",
    "the sentences before you tried the exercise.",
};

const char* const kPage1[] = {
    "After an exercise you are given a score. If Tobbin checked",
    "your answers as you went, the score counts only the",
    "answers that were right without his help.",
    "",
    "If your answers were not all correct, there are three things you",
    "can do before you go back to the exercise:",
    "1  Read the note explaining the grammar practised in the exercise.",
    "2  Read and hear all of the sentences.",
    "3  Read and hear only the sentences that were not correct.",
    "",
    "After the third of these, or if Tobbin checked your",
    "answers, you start the exercise again. Otherwise you can",
    "go back to the exercise and correct your answers.",
};

const char* const kPage2[] = {
    "For each exercise the computer remembers three things: your",
    "first score, how many times you have tried the exercise, and",
    "the best score you have got in it.",
    "",
    "At the end of each session you can print a report of the",
    "exercises you have tried and your results.",
    "",
    "To see every exercise you have ever tried, click \"User\"",
    "and choose \"User information\". There you will also find",
    "suggestions of what to do next.",
    "",
    "You may read and hear the sentences before you try an",
    "exercise for the first time, but aim to get full marks",
    "without seeing them first.",
};

const char* const kPage3[] = {
    "To make a new exercise, choose 'New' from the 'File'",
    "menu. Save it where your students can reach it, in a new",
    "folder for each exercise: the exercise's note, pictures",
    "and sounds are saved in the same folder, so each exercise",
    "needs a folder of its own.",
    "",
    "Students reach the exercise from the main menu through",
    "'Browse'. A worksheet and an answer sheet can be printed",
    "from the 'File' menu.",
    "",
    "The Editor interface offers seven question types:",
};

const char* const kPage4[] = {
    "Types of question:",
    "",
    "1  Gap-fill, with or without multiple-choice answers",
    "2  Substitution, with or without multiple-choice answers",
    "3  Rearanging words in a sentence or sentences in a text",
    "4  Changing sentences by correction (e.g. punctuation) or re-",
    "    writing",
    "5  Multiple-choice questions about sentences, e.g. their meaning",
    "6  Selecting a word or words, e.g. \"Find the verb\"",
    "7  Matching two words, two halves of a sentence, etc.",
    "",
    "Foreign characters and symbols:",
};

const char* const kPage5[] = {
    "Letters and symbols that are not on your keyboard are",
    "offered by 'Foreign Characters' and 'Symbols' in the",
    "'View' menu: click one to put it into your text.",
    "",
    "You can insert new questions anywhere, and change their",
    "order with 'Move Question' from the 'Edit' menu.",
    "",
    "To join two files into one, open the first file, then",
    "choose 'Insert File' from the 'Edit' menu to load the second.",
    "",
    "Pictures, sound and notes:",
};

const char* const kPage6[] = {
    "Pictures, sound and notes (optional):",
    "",
    "You can paste a picture into the picture box or load one",
    "from your computer. Pictures are saved in the same",
    "place as the question file.",
    "",
    "Sounds for the sentences must be wave files in the same",
    "folder as the question file, named Filename 1.wav,",
    "Filename 2.wav and so on, where Filename is the name of",
    "the question file and the number that of the question.",
    "",
    "A note is a text-only file with the same name as the",
    "question file (Filename.txt), saved in the same place.",
};

const char* const kPage7[] = {
    "  Lexavo Version 1.5",
    "",
    "  Lexavo helps learners of English practise grammar and",
    "  vocabulary, with 150 exercises at three levels and on",
    "  life in the UK. Tobbin cheers you on, and teachers can",
    "  write exercises of their own with the editor.",
    "",
    "  Each exercise keeps its note, pictures and sounds in a",
    "  folder of its own beside the program.",
    "",
    "  To read more about Lexavo, open its README file:",
};

const char* const kPage8[] = {
    "",
    "To print a worksheet, open the question file and choose",
    "'Print a Worksheet' from the 'File' menu, or press Ctrl-P.",
    "",
    "The instructions were written for the exercise on screen.",
    "Before the worksheet is printed they are shown to you, so",
    "that you can change them to suit paper.",
    "",
    "You can print an answer sheet in the same way.",
};

template <std::size_t N>
QStringList linesOf(const char* const (&page)[N]) {
  QStringList l;
  for (const char* line : page) l.append(QString::fromUtf8(line));
  return l;
}

}  // namespace

QStringList PageLines(int page) {
  switch (page) {
    case 0: return linesOf(kPage0);
    case 1: return linesOf(kPage1);
    case 2: return linesOf(kPage2);
    case 3: return linesOf(kPage3);
    case 4: return linesOf(kPage4);
    case 5: return linesOf(kPage5);
    case 6: return linesOf(kPage6);
    case 7: return linesOf(kPage7);
    case 8: return linesOf(kPage8);
    default: return {};
  }
}

Buttons ButtonsOf(int page) {
  switch (page) {
    case 0:
    case 3: return {false, true};
    case 1:
    case 2:
    case 4:
    case 5: return {true, true};
    case 6: return {true, false};
    default: return {false, false};  // 7, 8 stand alone
  }
}

int NextPage(int page) { return page == 2 ? kAboutPage : page + 1; }
int BackPage(int page) { return page - 1; }

QString DocumentFileName() { return QStringLiteral("README.md"); }

QUrl LinkAddress(const QString& appPath) { return QUrl::fromLocalFile(appPath + DocumentFileName()); }

}  // namespace lx::help
