// Feeds arbitrary bytes to the exercise-file parser.
#include <cstddef>
#include <cstdint>

#include "state/exercise_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static lx::Shared s;
  lx::ParseExercise(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), s);
  if (s.QuestionCount < 0 || s.QuestionCount > 20) __builtin_trap();
  return 0;
}
