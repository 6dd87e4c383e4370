#include "state/passwords.h"

#include <sodium.h>

#include <QRegularExpression>

#include "toolkit/ansi.h"

namespace lx {
namespace {

constexpr char kPrefix[] = "$argon2id$";
bool hashingFails = false;

void initSodium() {
  static const int ready = sodium_init();
  (void)ready;
}

}  // namespace

QString HashPassword(const QString& typed) {
  if (hashingFails) return {};
  initSodium();
  const QByteArray bytes = typed.toUtf8();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return {};
  return QString::fromLatin1(out);
}

void SetPasswordHashingFails(bool fails) { hashingFails = fails; }

bool LooksLikePasswordHash(const QByteArray& stored) { return stored.startsWith(kPrefix); }

bool IsPasswordHash(const QString& stored) {
  if (!stored.startsWith(QLatin1String(kPrefix)) || stored.size() >= int(crypto_pwhash_STRBYTES)) return false;
  // $argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$<salt>$<hash>
  static const QRegularExpression form(QStringLiteral(R"(^\$argon2id\$v=19\$m=(\d{1,10}),t=(\d{1,10}),p=\d{1,10}\$)"));
  const QRegularExpressionMatch m = form.match(stored);
  if (!m.hasMatch()) return false;
  const qulonglong memoryKiB = m.captured(1).toULongLong();
  const qulonglong passes = m.captured(2).toULongLong();
  if (memoryKiB > crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 || passes > crypto_pwhash_OPSLIMIT_INTERACTIVE) return false;
  initSodium();
  const QByteArray s = stored.toLatin1();
  // -1 means the string is no well-formed hash.
  return crypto_pwhash_str_needs_rehash(s.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

bool PasswordMatches(const QString& stored, const QString& typed) {
  if (stored.isEmpty() || !IsPasswordHash(stored)) return false;
  const QByteArray s = stored.toLatin1();
  const QByteArray t = typed.toUtf8();
  return crypto_pwhash_str_verify(s.constData(), t.constData(), static_cast<unsigned long long>(t.size())) == 0;
}

QByteArray ScramblePassword(const QByteArray& plain) {
  QByteArray out = plain;
  for (qsizetype i = 0; i < out.size(); ++i) out[i] = char(static_cast<unsigned char>(out[i]) + (i % 2 == 0 ? 1 : -1));
  return out;
}

QByteArray UnscramblePassword(const QByteArray& scrambled) {
  QByteArray out = scrambled;
  for (qsizetype i = 0; i < out.size(); ++i) out[i] = char(static_cast<unsigned char>(out[i]) + (i % 2 == 0 ? -1 : 1));
  return out;
}

QString StoredPasswordOf(const QByteArray& middle) {
  const QString asText = QString::fromLatin1(middle);
  if (IsPasswordHash(asText)) return asText;
  if (LooksLikePasswordHash(middle)) return {};  // a hash we refuse is no old password either
  const QByteArray plain = UnscramblePassword(middle);
  return plain.isEmpty() ? QString() : HashPassword(tk::fromAnsi(plain));
}

}  // namespace lx
