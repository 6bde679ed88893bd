/*
 * Settles where the program keeps its data and which period the login offers. The folder and a
 * handed-over period come from the arguments; the period is held in the Program object until it is
 * marked as used. Periods last worked in go to an INI file in the folder, one entry per user plus
 * a common last one. Preparing the folder also sets the privacy of new files, so it has to run
 * before anything else is created.
 */
#include "common/ProgramKlasoru.h"

#include <QUrl>

#include "common/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/io/FileSystem.h"
#include "platform/io/IniFile.h"
#include "platform/io/WorkFolder.h"

namespace mvx::common {

// A "--klasor" that comes last or has an empty value falls through to the environment, then to the
// default. A relative path is resolved against the current directory.
QString programKlasoruSec(const QStringList& argumanlar) {
  QString klasor;
  const qsizetype i = argumanlar.indexOf(QStringLiteral("--klasor"));
  if (i >= 0 && i + 1 < argumanlar.size()) klasor = argumanlar.at(i + 1);
  if (klasor.isEmpty()) klasor = qEnvironmentVariable("MAVROLIX_KLASOR");
  if (klasor.isEmpty())
    klasor = QDir::homePath() + QStringLiteral("/.local/share/Mavrolix");
  klasor = QDir::cleanPath(QFileInfo(klasor).absoluteFilePath());
  return klasor;
}

std::optional<GirisDonemi> girisDonemiSec(const QStringList& argumanlar) {
  const qsizetype i = argumanlar.indexOf(QStringLiteral("--donem"));
  if (i < 0 || i + 1 >= argumanlar.size()) return std::nullopt;
  // "2025-12" gives two parts and "2025" one, leaving the month at 0. In "-5" or "2025-" one part
  // is empty, which toInt refuses.
  const QStringList parcalar = argumanlar.at(i + 1).split(u'-');
  if (parcalar.isEmpty() || parcalar.size() > 2) return std::nullopt;
  bool tamam = false;
  GirisDonemi d;
  d.yil = parcalar.at(0).toInt(&tamam);
  if (!tamam || d.yil < 1 || d.yil > 9999) return std::nullopt;
  if (parcalar.size() == 2) {
    d.ay = parcalar.at(1).toInt(&tamam);
    if (!tamam || d.ay < 1 || d.ay > 12) return std::nullopt;
  }
  return d;
}

// Old "--donem" pairs must go, because girisDonemiSec reads the first one it finds. A month
// outside 1..12 hands over the year alone: 2025 and 13 give "--donem 2025". With a year out of
// range no period is passed on.
QStringList yenidenBaslatmaArgumanlari(const QStringList& argumanlar, int yil, int ay) {
  QStringList sonuc;
  for (qsizetype i = 0; i < argumanlar.size(); ++i) {
    if (argumanlar.at(i) == QLatin1String("--donem")) {
      ++i;  // with its value
      continue;
    }
    sonuc << argumanlar.at(i);
  }
  if (yil < 1 || yil > 9999) return sonuc;
  sonuc << QStringLiteral("--donem")
        << (ay >= 1 && ay <= 12 ? QStringLiteral("%1-%2").arg(yil, 4, 10, QLatin1Char('0')).arg(ay, 2, 10, QLatin1Char('0'))
                                : QStringLiteral("%1").arg(yil, 4, 10, QLatin1Char('0')));
  return sonuc;
}

namespace {
// Program::nesne finds objects by type, so this struct gives the period a slot of its own.
struct BirakilanGirisDonemi {
  std::optional<GirisDonemi> donem;
};
}  // namespace

void girisDonemiBirak(std::optional<GirisDonemi> donem) { program().nesne<BirakilanGirisDonemi>().donem = donem; }

std::optional<GirisDonemi> girisDonemi() { return program().nesne<BirakilanGirisDonemi>().donem; }

void girisDonemiKullanildi() { program().nesne<BirakilanGirisDonemi>().donem.reset(); }

namespace {

QString kullaniciDonemleriDosyasi(const QString& klasor) { return klasor + QStringLiteral("/KULLANICI_DONEMLERI.INI"); }

// A user name as a key of the file, whatever characters it holds: percent-encoded, then written as
// the files of earlier versions have it (their settings writer escaped the '%' and '~' once more).
QString kullaniciAnahtari(const QString& kullanici) {
  QString anahtar;
  // The encoding leaves '~' as it is and turns a blank into "%20", which ends up as "%2520".
  // Changing either step would orphan the entries already stored.
  for (const char c : QUrl::toPercentEncoding(kullanici.trimmed())) {
    if (c == '%') anahtar += QStringLiteral("%25");
    else if (c == '~') anahtar += QStringLiteral("%7E");
    else anahtar += QLatin1Char(c);
  }
  return anahtar;
}

const QString kKullanicilar = QStringLiteral("Kullanicilar");
const QString kSon = QStringLiteral("Son");
const QString kDonem = QStringLiteral("Donem");

// Unlike "--donem", a stored period needs both year and month; an empty value splits into one part
// and gives nullopt.
std::optional<GirisDonemi> donemOku(const mvx::io::IniFile& ini, const QString& bolum, const QString& anahtar) {
  const QStringList p = ini.value(bolum, anahtar).split(u'-');
  if (p.size() != 2) return std::nullopt;
  bool yilTamam = false, ayTamam = false;
  GirisDonemi d{p.at(0).toInt(&yilTamam), p.at(1).toInt(&ayTamam)};
  if (!yilTamam || !ayTamam || d.yil < 1 || d.yil > 9999 || d.ay < 1 || d.ay > 12) return std::nullopt;
  return d;
}

}  // namespace

// Values out of range write nothing and return an empty text, just as success does. The user's
// entry and the common one are written by the same save.
QString kullaniciDonemiKaydet(const QString& klasor, const QString& kullanici, int yil, int ay) {
  if (klasor.isEmpty() || kullanici.trimmed().isEmpty() || yil < 1 || yil > 9999 || ay < 1 || ay > 12) return {};
  const QString deger = QStringLiteral("%1-%2").arg(yil, 4, 10, QLatin1Char('0')).arg(ay, 2, 10, QLatin1Char('0'));
  mvx::io::IniFile ini(kullaniciDonemleriDosyasi(klasor));
  ini.setValue(kKullanicilar, kullaniciAnahtari(kullanici), deger);
  ini.setValue(kSon, kDonem, deger);
  return ini.save() ? QString() : ini.errorString();
}

std::optional<GirisDonemi> kullaniciDonemi(const QString& klasor, const QString& kullanici) {
  if (klasor.isEmpty() || kullanici.trimmed().isEmpty()) return std::nullopt;
  return donemOku(mvx::io::IniFile(kullaniciDonemleriDosyasi(klasor)), kKullanicilar, kullaniciAnahtari(kullanici));
}

std::optional<GirisDonemi> sonCalisilanDonem(const QString& klasor) {
  if (klasor.isEmpty()) return std::nullopt;
  return donemOku(mvx::io::IniFile(kullaniciDonemleriDosyasi(klasor)), kSon, kDonem);
}

std::optional<QString> programKlasoruHazirla(const QString& klasor) {
  // The one rule of what the program makes: the program folder and everything the process makes
  // from here on (databases, folders, settings, bank files, work folders) are its user's only.
  mvx::io::keepNewFilesPrivate();
  if (!QDir().mkpath(klasor))
    return QStringLiteral("Program klasörü oluşturulamadı: %1").arg(QDir::toNativeSeparators(klasor));
  // mkpath also succeeds for an existing folder that is read-only, so only creating a file proves
  // write access. The X's become a unique name, and the file is deleted when `deneme` goes out of
  // scope.
  QTemporaryFile deneme(klasor + QStringLiteral("/yazma_denemesi_XXXXXX.Tmp"));
  if (!deneme.open())
    return QStringLiteral("Program klasörüne yazılamıyor: %1\nKlasörün yazma izinlerini kontrol ediniz.")
        .arg(QDir::toNativeSeparators(klasor));
  return std::nullopt;
}

QStringList yarimKalanlariTemizle(const QString& klasor, const QDateTime& simdi, const QString& calismaKlasorleriYeri) {
  QStringList silinen = mvx::io::removeStaleWorkFolders(calismaKlasorleriYeri);
  // The limit is 3600 seconds back: at 12:00, files changed since 11:00 stay.
  if (!klasor.isEmpty()) silinen += mvx::io::removeSaveLeftovers(klasor, simdi.addSecs(-3600));
  return silinen;
}

}  // namespace mvx::common
