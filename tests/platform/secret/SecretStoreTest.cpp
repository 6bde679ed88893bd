// The keyring store against a real keyring (gnome-keyring under a private D-Bus session) and
// without any. Each case runs in a child of this program started in the wanted environment.

#include "platform/secret/SecretStore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mvx::secret;

namespace {

constexpr char kChild[] = "MVX_SECRET_CHILD";
const QString kService = QStringLiteral("Mavrolix-test");

struct ChildRun {
  int exitCode = -1;
  QString output;
};

ChildRun runChild(const QString& test, bool withKeyring) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  const QString self = QCoreApplication::applicationFilePath();
  const QString filter = QStringLiteral("--gtest_filter=") + test;
  QTemporaryDir home;
  if (withKeyring) {
    // A keyring of its own: a fresh data folder, whose login keyring the unlock makes.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("dbus-run-session"),
            {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
             QStringLiteral("printf 'mvx-test' | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec \"$0\" \"$1\""),
             self, filter});
  } else {
    // A session bus address where nothing listens: no keyring service can answer.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/mvx-no-bus"));
    p.setProcessEnvironment(env);
    p.start(self, {filter});
  }
  p.waitForFinished(-1);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

}  // namespace

TEST(SecretStore, KeyringStoresFindsAndRemoves) {
  const ChildRun r = runChild(QStringLiteral("SecretChild.InKeyring"), true);
  EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << r.output.toStdString();
}

TEST(SecretStore, WithoutKeyringEveryCallSaysSo) {
  const ChildRun r = runChild(QStringLiteral("SecretChild.NoKeyring"), false);
  EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << r.output.toStdString();
}

TEST(SecretChild, InKeyring) {
  if (!qEnvironmentVariableIsSet(kChild)) GTEST_SKIP() << "the child part of KeyringStoresFindsAndRemoves";
  const QString secret = QStringLiteral("şifre'\"1 ğ");
  EXPECT_EQ(find(kService, QStringLiteral("kurum")).answer, Answer::NotFound);
  const Reply s = store(kService, QStringLiteral("kurum"), secret);
  ASSERT_EQ(s.answer, Answer::Stored) << s.text.toStdString();
  const Reply f = find(kService, QStringLiteral("kurum"));
  EXPECT_EQ(f.answer, Answer::Found);
  EXPECT_EQ(f.secret, secret);
  EXPECT_EQ(store(kService, QStringLiteral("kurum"), QStringLiteral("yeni")).answer, Answer::Stored);
  EXPECT_EQ(find(kService, QStringLiteral("kurum")).secret, QStringLiteral("yeni"));
  EXPECT_EQ(remove(kService, QStringLiteral("kurum")).answer, Answer::Removed);
  EXPECT_EQ(find(kService, QStringLiteral("kurum")).answer, Answer::NotFound);
}

TEST(SecretChild, NoKeyring) {
  if (!qEnvironmentVariableIsSet(kChild)) GTEST_SKIP() << "the child part of WithoutKeyringEveryCallSaysSo";
  EXPECT_EQ(store(kService, QStringLiteral("kurum"), QStringLiteral("x")).answer, Answer::NoKeyring);
  EXPECT_EQ(find(kService, QStringLiteral("kurum")).answer, Answer::NoKeyring);
  EXPECT_EQ(answerName(Answer::NoKeyring), QStringLiteral("no keyring"));
  EXPECT_EQ(answerName(Answer::Stored), QStringLiteral("stored"));
  EXPECT_EQ(answerName(Answer::Found), QStringLiteral("found"));
}
