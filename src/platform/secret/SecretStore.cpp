/*
 * Turns QtKeychain's asynchronous jobs into blocking calls. store, find and remove each build a
 * job on their own stack, fill in its key and hand it to run, which spins a local event loop until
 * the job finishes and maps its error to an Answer. No state is kept between calls.
 */
#include "platform/secret/SecretStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace mvx::secret {

namespace {

// Runs the job and waits for its end; the job's error decides the answer.
template <typename Job>
Reply run(Job& job, Answer success) {
  // The job lives on the caller's stack, so it must not delete itself after finishing.
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  // Events of this thread are still dispatched here, so other slots may run before the call
  // returns.
  loop.exec();
  Reply r;
  switch (job.error()) {
    case QKeychain::NoError:
      r.answer = success;
      break;
    case QKeychain::EntryNotFound:
      // Removing an entry that is not there still leaves it gone, so that counts as success.
      r.answer = success == Answer::Removed ? Answer::Removed : Answer::NotFound;
      break;
    default:
      r.answer = Answer::NoKeyring;
      r.text = job.errorString();
      break;
  }
  return r;
}

}  // namespace

Reply store(const QString& service, const QString& key, const QString& secret) {
  QKeychain::WritePasswordJob job(service);
  job.setKey(key);
  job.setTextData(secret);
  return run(job, Answer::Stored);
}

Reply find(const QString& service, const QString& key) {
  QKeychain::ReadPasswordJob job(service);
  job.setKey(key);
  Reply r = run(job, Answer::Found);
  if (r.answer == Answer::Found) r.secret = job.textData();
  return r;
}

Reply remove(const QString& service, const QString& key) {
  QKeychain::DeletePasswordJob job(service);
  job.setKey(key);
  return run(job, Answer::Removed);
}

QString answerName(Answer a) {
  switch (a) {
    case Answer::Stored:
      return QStringLiteral("stored");
    case Answer::Found:
      return QStringLiteral("found");
    case Answer::NotFound:
      return QStringLiteral("not found");
    case Answer::Removed:
      return QStringLiteral("removed");
    case Answer::NoKeyring:
      break;
  }
  return QStringLiteral("no keyring");
}

}  // namespace mvx::secret
