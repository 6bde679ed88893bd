/*
 * Cuts a finished archive into numbered pieces, carries them one by one to a folder that stands
 * for the removable medium, and later gathers them from there into one archive again. Both
 * directions pass through a temporary folder: writing makes every piece there before the first
 * medium is asked for, and reading collects copies there before joining them. The piece names
 * alone link the two directions, since they carry the number and the count and no separate index
 * is written. Prompts and progress go through the caller's DisketEtkilesimi, whose answers steer
 * the retry loops.
 */
#include "closing/YedekDisket.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"

#include "platform/archive/ArchiveWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Yedek {

namespace {

using Soru = DisketEtkilesimi::Soru;

// The pieces and the joined archive in TEMPYED are work files: a crash loses nothing they alone
// hold, so they are not forced to the disk. Pieces on the medium are.
constexpr auto kIsDosyasi = mvx::archive::Durability::Unsynced;

QString okumaHatasiMetni() {
  return QStringLiteral("Disket Okuma Hatası Oluştu !\nDisket Takılı Değil veya Arızalı Olabilir.");
}

}  // namespace

QString YazmaEtiketi(int no, int sayi) {
  // The parameters come number first but the text names the count first, so sayi fills %1 and no
  // fills %2.
  return QStringLiteral(" %1 DİSKETTEN  %2 NOLU DİSKETİN").arg(sayi).arg(no);
}

QString OkumaEtiketi(int no, int sayi) {
  return QStringLiteral(" %1 Disketten  %2. Disketin").arg(sayi).arg(no);
}

// Deletes as it goes and does not stop at the first foreign entry, so the old pieces are gone even
// when the result is BosDegil. A protected piece is kept and also counts as an entry that remains.
Bosaltma DisketiBosalt(const QString& ortam, const QStringList& korunanlar) {
  const QFileInfo kok(ortam);
  if (!kok.isDir()) return Bosaltma::Yok;
  bool kalan = false;
  // Hidden and system entries are listed too; without them a medium holding only such files would
  // pass as empty.
  const QFileInfoList girdiler =
      QDir(ortam).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QFileInfo& fi : girdiler) {
    const QString ad = fi.fileName();
    const bool parca = fi.isFile() && !fi.isSymLink() && YedekParcasiMi(ad) &&
                       !korunanlar.contains(ad, Qt::CaseInsensitive);
    // A piece that cannot be deleted, for example on a write-protected medium, counts as remaining
    // just like a foreign file.
    if (!parca || !QFile::remove(fi.filePath())) kalan = true;
  }
  return kalan ? Bosaltma::BosDegil : Bosaltma::Bos;
}

// Makes all the pieces first, then loops over them, staying on one piece until it is written or
// the user cancels. A cancel returns false and leaves the pieces already written on their media.
bool CopyToDiskettes(const QString& arsiv, const QString& gecici, const QString& ortam,
                     DisketEtkilesimi& etkilesim) {
  const QString yedekAdi = QFileInfo(arsiv).fileName();
  const qint64 boyut = QFileInfo(arsiv).size();
  const int sayi = ParcaSayisi(boyut);
  const QString hazirlanamadi = QStringLiteral("Yedeğin disketler için hazırlanmasında hata oluşmuştur.\n\n"
                                               "Bir süre sonra tekrar deneyiniz...");
  if (sayi > kEnFazlaParca) {
    etkilesim.sor(Soru::Hazirlanamadi,
                  QStringLiteral("Yedek %1 disket gerektiriyor; en çok %2 diskete yazılabilir.")
                      .arg(sayi)
                      .arg(kEnFazlaParca));
    return false;
  }
  if (QString sorun; !mvx::io::prepareWorkingFolder(QFileInfo(gecici).absolutePath(), gecici, &sorun)) {
    etkilesim.sor(Soru::Hazirlanamadi, hazirlanamadi + QStringLiteral("\n") + sorun);
    return false;
  }
  QStringList parcalar;
  mvx::archive::Error hata;
  if (sayi == 1) {
    const QString hedef = gecici + u'/' + DiskettePartName(yedekAdi, 1, 1);
    if (mvx::archive::copyInBlocks(arsiv, hedef, &hata, {}, {}, nullptr, kIsDosyasi)) parcalar << hedef;
  } else {
    parcalar = mvx::archive::splitFile(
        arsiv, kParcaBoyutu, [&](int k) { return gecici + u'/' + DiskettePartName(yedekAdi, k, sayi); }, &hata, {},
        kIsDosyasi);
  }
  // Catches both branches: a failed single copy leaves the list empty, so 0 differs from 1.
  if (parcalar.size() != sayi) {
    etkilesim.sor(Soru::Hazirlanamadi, hazirlanamadi + QStringLiteral("\n") + hata.text());
    return false;
  }

  // Passed to DisketiBosalt so that piece 2 cannot wipe piece 1 when the user leaves the first
  // medium in: piece 1 survives, the medium reports BosDegil and another one is asked for.
  QStringList yazilanlar;  // the pieces of this run on the medium
  for (int k = 1; k <= sayi; ++k) {
    const QString parca = parcalar[k - 1];
    const QString ad = QFileInfo(parca).fileName();
    bool yenidenYaz = false;  // after a write error: the medium in hand, without a new prompt
    for (;;) {
      etkilesim.etiket(YazmaEtiketi(k, sayi));
      etkilesim.ilerleme(0, QFileInfo(parca).size());
      if (!yenidenYaz &&
          !etkilesim.sor(Soru::DisketTak, QStringLiteral("Lütfen %1 nolu disketi takıp Enter tuşuna basınız.").arg(k)))
        return false;
      // Cleared before the medium is looked at: if it was taken out after a write error, the next
      // pass must prompt again instead of spinning without a question.
      yenidenYaz = false;
      // Runs on a retry as well, where it clears what the failed write left under this piece's
      // name, as that name is not yet in yazilanlar.
      const Bosaltma b = DisketiBosalt(ortam, yazilanlar);
      if (b == Bosaltma::Yok) continue;  // no medium: asked for again
      if (b == Bosaltma::BosDegil) {
        if (!etkilesim.sor(Soru::BosDegil, QStringLiteral("Disket Boş Değil\nLütfen formatlanmış bir disket takınız")))
          return false;
        continue;
      }
      // Receives the position the copy reached, which the error message shows if the write fails.
      std::int64_t konum = 0;
      const qint64 parcaBoyutu = QFileInfo(parca).size();
      if (mvx::archive::copyInBlocks(parca, ortam + u'/' + ad, &hata, {},
                                     [&](std::int64_t n) { etkilesim.ilerleme(n, parcaBoyutu); }, &konum)) {
        QFile::remove(parca);
        yazilanlar << ad;
        break;
      }
      if (!etkilesim.sor(Soru::YazmaHatasi,
                         QStringLiteral("%1 Nolu Yedek Disketini Yazarken Hata Oluştu !\n\n"
                                        "Lütfen başka bir disket takınız...\nKayıt Numarası : %2")
                             .arg(k)
                             .arg(konum)))
        return false;
      yenidenYaz = true;
    }
  }
  return true;
}

// Takes the first match in name order. The archive's name is compared without regard to case, and
// files whose last two characters do not both give a positive value are passed over.
std::optional<DisketParcasi> CheckDiskette(const QString& ortam, const QString& yedekAdi) {
  const qsizetype nokta = yedekAdi.indexOf(u'.');
  const QString bas = nokta >= 0 ? yedekAdi.left(nokta) : yedekAdi;
  const QFileInfoList dosyalar = QDir(ortam).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& fi : dosyalar) {
    const QString ad = fi.fileName();
    if (!ad.startsWith(bas + u'.', Qt::CaseInsensitive) || !ad.startsWith(QLatin1String("78"))) continue;
    // Requires the dot and at least two characters after it: with a 10-character base the name
    // needs 13, so neither character read below can be the dot.
    if (ad.size() < bas.size() + 3) continue;
    const int sayi = ParcaDegeri(ad.at(ad.size() - 1));
    const int no = ParcaDegeri(ad.at(ad.size() - 2));
    if (sayi <= 0 || no <= 0) continue;
    return DisketParcasi{no, sayi, ad};
  }
  return std::nullopt;
}

// Whichever piece is in at the start tells the count; the pieces are then read strictly from 1 to
// that count. The medium in hand is examined before any prompt, so the user is asked only when it
// is missing or holds another piece.
std::optional<QString> CopyFromDiskettes(const QString& ortam, const QString& yedekAdi, const QString& gecici,
                                         DisketEtkilesimi& etkilesim) {
  std::optional<DisketParcasi> p = CheckDiskette(ortam, yedekAdi);
  if (!p) {
    etkilesim.sor(Soru::OkumaHatasi, okumaHatasiMetni());
    return std::nullopt;
  }
  if (QString sorun; !mvx::io::prepareWorkingFolder(QFileInfo(gecici).absolutePath(), gecici, &sorun)) {
    etkilesim.sor(Soru::OkumaHatasi, sorun);
    return std::nullopt;
  }
  const int sayi = p->sayi;
  const QString ilkAd = DiskettePartName(yedekAdi, 1, sayi);
  QStringList isDosyalari;
  // Removes the copies gathered so far and yields nullopt, so a failing path can clean up and
  // return in one statement. It also serves as plain cleanup after a successful join.
  const auto birak = [&] {
    for (const QString& f : isDosyalari) QFile::remove(f);
    return std::nullopt;
  };
  for (int no = 1; no <= sayi; ++no) {
    for (;;) {
      etkilesim.etiket(OkumaEtiketi(no, sayi));
      p = CheckDiskette(ortam, yedekAdi);
      if (!p) {
        if (!etkilesim.sor(Soru::OkumaHatasiSor, okumaHatasiMetni())) return birak();
        continue;
      }
      const QString beklenen = DiskettePartName(yedekAdi, no, sayi);
      if (p->no != no) {
        if (!etkilesim.sor(Soru::BaskaDisket, QStringLiteral("Lütfen %1 nolu disketi veya,\n%2 isimli dosyanın "
                                                             "bulunduğu  \ndisketi takıp Enter tuşuna basınız.")
                                                  .arg(no)
                                                  .arg(beklenen)))
          return birak();
        continue;
      }
      // The name is built from the count learned at the start, so a piece with the right number
      // from a set of another count is not found here, and the restore ends without a retry.
      const QString kaynak = ortam + u'/' + beklenen;
      if (!QFileInfo(kaynak).isFile()) {
        etkilesim.sor(Soru::OkumaHatasi, okumaHatasiMetni());
        return birak();
      }
      // The number is appended to the first piece's name, giving each copy its own file (".1",
      // ".2" and so on); a repeated read targets the same name.
      const QString isDosyasi = gecici + u'/' + ilkAd + u'.' + QString::number(no);
      mvx::archive::Error hata;
      const qint64 boyut = QFileInfo(kaynak).size();
      etkilesim.ilerleme(0, boyut);
      if (mvx::archive::copyInBlocks(kaynak, isDosyasi, &hata, {},
                                     [&](std::int64_t n) { etkilesim.ilerleme(n, boyut); }, nullptr, kIsDosyasi)) {
        // Added only after a complete copy and in ascending number, which is the order joinFiles
        // receives them in.
        isDosyalari << isDosyasi;
        break;
      }
      if (!etkilesim.sor(Soru::OkurkenHata, QStringLiteral("%1 Nolu Yedek Disketinden Okurken Hata Oluştu !\n\n"
                                                           "Tekrar denemek ister misiniz?")
                                                .arg(no)))
        return birak();
    }
  }
  const QString arsiv = gecici + u'/' + yedekAdi;
  if (sayi == 1) {
    // One rename over the name in the work folder: never a copy through what lies there.
    if (!mvx::io::renameOver(isDosyalari.front(), arsiv)) {
      etkilesim.sor(Soru::OkumaHatasi, okumaHatasiMetni());
      return birak();
    }
    return arsiv;
  }
  mvx::archive::Error hata;
  if (!mvx::archive::joinFiles(isDosyalari, arsiv, &hata, {}, kIsDosyasi)) {
    etkilesim.sor(Soru::Birlestirilemedi,
                  QStringLiteral("Yüklenen Disketlerde Hata Var !\nGeri Yüklenen Veriler Birleştirilemedi."));
    return birak();
  }
  // Only the piece copies are in the list, so the joined archive stays.
  birak();
  return arsiv;
}

}  // namespace Yedek
