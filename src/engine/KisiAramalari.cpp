/*
 * Looks up title-allowance rates of one person and moves that person's photo to a new number. Both
 * rate functions go through kisininTazminati, which takes title and grade from the month's
 * personnel row and then searches the allowance row; they differ in the item number and in the
 * form of the result. The photo functions rely on file names that begin with the eight-digit
 * number, and ResimDegisimiMesaji turns the outcome of a rename into text for the user.
 */
#include "engine/KisiAramalari.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <optional>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "engine/Gostergeler.h"
#include "platform/io/SharedFile.h"
#include "platform/io/FileSystem.h"

namespace genelmodule {

namespace {

// The person's title-allowance row of item `sira` in month `ay`; std::nullopt when the person or
// the row is missing.
std::optional<MGenel::UnvanTazminati> kisininTazminati(const Donem& donem, qint32 kisiNo, int ay, int sira) {
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Gorev, Per_Derece FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"),
      {kisiNo, ay});
  if (!c.next()) return std::nullopt;
  // Trimmed before the cut, so leading blanks do not use up the 20 characters, and again after it,
  // because the cut may fall right behind a space.
  const QString unvan = MGenel::NullToTrimmedString(c.value(0)).left(20).trimmed();
  const int derece = int(MGenel::NullToCurrency(c.value(1)).toLongBankers());
  return MGenel::UnvanTazminatiBul(donem.BordroDb, ay, unvan, sira, derece);
}

// Pads with zeros on the left: 123 becomes 00000123.
QString sekizHane(qint32 no) { return QStringLiteral("%1").arg(no, 8, 10, QLatin1Char('0')); }

}  // namespace

QString EgitimTazminatOrani(const Donem& donem, qint32 kisiNo, int ay) {
  try {
    const auto satir = kisininTazminati(donem, kisiNo, ay, 3);
    if (!satir) return {};
    return mvx::common::degerMetni(MGenel::NullToCurrency(satir->Sb_Oran).toDouble());
  } catch (const std::exception& e) {
    // The text and code of the original error are kept; only the routine name is put in its place.
    throw IsHatasi(HataMetni(e), QStringLiteral("General:EgitimTazminatOrani"), HataKodu(e));
  }
}

float OzelHizmetPuani(const Donem& donem, qint32 kisiNo, int ay) {
  try {
    const auto satir = kisininTazminati(donem, kisiNo, ay, 4);
    return satir ? float(satir->Sb_Oran) : 0.0f;
  } catch (const std::exception& e) {
    throw IsHatasi(HataMetni(e), QStringLiteral("General:OzelHizmetPuani"), HataKodu(e));
  }
}

QString ResimKlasoru(const Donem& donem) {
  const QString kurumYili =
      QFileInfo(genelmodule::BordroDbYolu(donem.ProgramYolu, donem.KurumNo, donem.yil())).absolutePath();
  // On a case-sensitive file system a folder written "RESIM" is found as well.
  return mvx::io::resolveNoCase(kurumYili, QStringLiteral("Resim"));
}

ResimDegisimi ResimDosyasiAdiDegistir(const Donem& donem, qint32 eskiNo, qint32 yeniNo) {
  const QDir klasor(ResimKlasoru(donem));
  if (!klasor.exists()) return ResimDegisimi::ResimYok;
  // Sorted by name so that the choice is repeatable: of 00000123.bmp and 00000123.jpg the first is
  // renamed and the other keeps the old number.
  const QStringList eskiler = klasor.entryList({sekizHane(eskiNo) + QStringLiteral(".*")}, QDir::Files, QDir::Name);
  if (eskiler.isEmpty()) return ResimDegisimi::ResimYok;
  const QString eski = eskiler.first();
  // Dropping the eight digits keeps the dot and the extension: 00000123.jpg becomes 00000456.jpg.
  const QString yeni = sekizHane(yeniNo) + eski.mid(8);
  // Must precede the check below, where an unchanged number would find the person's own photo and
  // report HedefVar.
  if (eski == yeni) return ResimDegisimi::Degisti;
  // Any photo of the new number, whatever its extension, would be shown for the person.
  if (!klasor.entryList({sekizHane(yeniNo) + QStringLiteral(".*")}, QDir::Files).isEmpty())
    return ResimDegisimi::HedefVar;
  // One rename that never replaces what lies at the new name (a link to nothing included).
  return mvx::io::moveToFreeName(klasor.filePath(eski), klasor.filePath(yeni)) == mvx::io::Placed::Done
             ? ResimDegisimi::Degisti
             : ResimDegisimi::Hata;
}

QString ResimDegisimiMesaji(ResimDegisimi sonuc, qint32 eskiNo, qint32 yeniNo) {
  switch (sonuc) {
    case ResimDegisimi::HedefVar:
      return QStringLiteral("%1 numaralı personelin resmi %2 numarasına aktarılamadı: %2 numaralı bir resim zaten var.")
          .arg(eskiNo)
          .arg(yeniNo);
    case ResimDegisimi::Hata:
      return QStringLiteral("%1 numaralı personelin resim dosyasının adı değiştirilemedi.").arg(eskiNo);
    // ResimYok and Degisti need no message, and the empty text tells the caller so.
    default:
      return {};
  }
}

}  // namespace genelmodule
