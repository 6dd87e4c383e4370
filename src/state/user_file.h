#pragma once
// The learners' user files, the teacher's password and the installation's
// master password.
//
// A user file: the password line (12 random letters, the stored password,
// 12 random letters), CheckImmediately, TextSize, then for each exercise
// 0..200 Attempted and, when it is set, RecordBest and RecordMax followed by
// FullMarksUnseen (best = max) or by the wrong-question list of exactly
// max - best numbers. Windows-1252, CR LF, numbers as " 14 " and "-1 ".
#include <QByteArray>
#include <QString>

#include "state/shared_state.h"

namespace lx {

// The file of the master password in the program folder: one line holding
// a password hash.
inline constexpr const char* kMasterPasswordFile = "MasterPassword.txt";

// Writes the logged-in learner's file (UsersPath & UserName & ".txt");
// nothing while nobody is logged in. UserFileError -1 when it cannot be
// written, after "Can't write to this location"; an old file is then whole.
void SaveUserFile();

// The login's check of the file named by G.FileName with the password the
// learner typed. Cancelled 0 when accepted: UserPassword, the settings and
// the stored records come from the file (as far as it reads). Cancelled -1
// after the message when refused.
void LoadUser(const QString& typedPassword);

// The message for a user file that cannot be read; Cancelled -1.
void ReportUserNotFound();

// TeacherPassword from the first line of UsersPath & "Teacher.txt".
void ReadTeacherPassword();
// MasterPassword from the program folder's file; "" unless it holds a hash.
void ReadMasterPassword();

// The file's bytes for `s` with the given password line.
QByteArray UserFileBytes(const Shared& s, const QByteArray& passwordLine);
// The lines after the password line read into `s`: settings, then the
// records of exercises 0..200, stopping quietly at the first fault.
void ReadUserRecords(const QByteArray& rest, Shared& s);

// The stored records of `theirs` (the file as another computer saved it)
// taken into `ours`, so that a learner logged in on two computers at once
// loses no recorded attempt: an exercise attempted on either stays
// attempted, the better best stays with its wrong questions and its
// full-marks mark, and where the two counts differ, the record of the
// computer that played the exercise in this session wins (it started the
// record again for the file as it is now). The settings are left as `ours`
// has them.
void MergeStoredRecords(Shared& ours, const Shared& theirs);

}  // namespace lx
