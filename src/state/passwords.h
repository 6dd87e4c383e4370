#pragma once
// Passwords are kept only as salted, slow hashes (Argon2id); a password
// stored by the old scramble is still recognised and read back.
#include <QByteArray>
#include <QString>

namespace lx {

// The stored form of a typed password: a hash string of printable ASCII;
// "" when the hash's memory cannot be had.
QString HashPassword(const QString& typed);
// For tests: stands for a machine that cannot give the hash its memory.
void SetPasswordHashingFails(bool fails);
// True when `stored` is a hash made by HashPassword, or any Argon2id hash in
// the same standard form that costs no more memory and no more passes than
// ours: a file anyone can write must not make each login take seconds or
// gigabytes.
bool IsPasswordHash(const QString& stored);
// True when `stored` has the form of an Argon2id hash, whatever it costs; a
// file holding one that IsPasswordHash refuses is a damaged file.
bool LooksLikePasswordHash(const QByteArray& stored);
// True when `typed` is the password `stored` stands for. An empty stored
// password opens nothing.
bool PasswordMatches(const QString& stored, const QString& typed);

// The old scramble, on the code page's bytes: each code moves up by one at
// the odd positions and down by one at the even ones (positions from 1).
QByteArray ScramblePassword(const QByteArray& plain);
QByteArray UnscramblePassword(const QByteArray& scrambled);

// The password that the middle of a password line stands for, in its stored
// form: a hash as it stands; an old scrambled password unscrambled and made
// into a hash; "" for no password.
QString StoredPasswordOf(const QByteArray& middle);

}  // namespace lx
