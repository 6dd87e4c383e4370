#include "shell/user_file.h"

namespace lx {

// Learners' files come with the login; until then there is nothing to read
// or write.
void ReadTeacherPassword() {}
void SaveUserFile() {}

}  // namespace lx
