#pragma once
// What a login starts: the session's values, and the rules for the names
// learners type.
#include <QString>

namespace lx {

// A name that may become part of a file name in the users folder: no path
// separator, no NUL or other control character, and not "." or "..".
bool IsSafeUserName(const QString& name);

// The character a name box puts in for `ascii` typed at the end of `text`:
// a small letter becomes a capital when the box is empty or its text ends
// with a blank.
int CapitalisedKey(const QString& text, int ascii);

// A fresh session for the learner now in `UserName`: the values kept since
// login (0..220), the browsed files and the report flags cleared.
void StartSession();

// Every stored record (0..220) cleared, the wrong questions too.
void ClearStoredRecords();

// Nobody logged in any more: the name and the password go. The session's
// values and the report flags stay until the next login.
void LogOutUser();

}  // namespace lx
