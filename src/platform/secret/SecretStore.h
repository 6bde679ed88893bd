#pragma once
// Secrets (passwords) in the user's keyring through QtKeychain, never in a file of ours. Each call
// waits for the keyring's answer; the keyring's own fallback to a clear-text file stays off.

#include <QString>

namespace mvx::secret {

enum class Answer {
  Stored,     // "stored": the keyring holds the secret now
  Found,      // "found": the secret was read
  NotFound,   // the keyring answered but holds nothing under that key
  Removed,    // the entry is gone (or was not there)
  NoKeyring,  // "no keyring": no keyring service is reachable, or it refused
};

struct Reply {
  Answer answer = Answer::NoKeyring;
  QString secret;  // Found only
  QString text;    // the keyring's explanation when it refused
};

Reply store(const QString& service, const QString& key, const QString& secret);
Reply find(const QString& service, const QString& key);
Reply remove(const QString& service, const QString& key);

// "stored", "found", "not found", "removed", "no keyring".
QString answerName(Answer a);

}  // namespace mvx::secret
