#pragma once
// The learners' user files and the teacher's password.

namespace lx {

void ReadTeacherPassword();
// Writes the logged-in learner's file; nothing while nobody is logged in.
void SaveUserFile();

}  // namespace lx
