#include "closing/YedekAlma.h"
#include "common/KurumKimligi.h"

#include "common/VeritabaniAc.h"
#include "platform/archive/ArchiveWriter.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>
#include <unistd.h>

namespace Yedek {

namespace {

// A file that goes into the archive: opened through the door of the shared folders when the
// files are gathered, and read from that opening (as a database's snapshot or as it is), whatever
// is put at its name afterwards.
struct Kaynak {
  QString ad;                 // the member name
  mvx::io::OpenedFile dosya;  // the file, opened
  bool veritabani = false;
};

// Journal, lock and temporary files of the databases and of the program's own saves never go into
// an archive.
bool geciciDosyaMi(const QString& ad) {
  static const QRegularExpression anaGunluk(QStringLiteral("-mj[0-9A-F]+$"), QRegularExpression::CaseInsensitiveOption);
  const QString k = ad.toLower();
  return k.endsWith(QLatin1String("-journal")) || k.endsWith(QLatin1String("-wal")) ||
         k.endsWith(QLatin1String("-shm")) || anaGunluk.match(ad).hasMatch() || k.endsWith(QLatin1String(".yeni")) ||
         k.endsWith(QLatin1String(".ldb")) || mvx::io::isSaveLeftover(ad);
}

bool mdbMi(const QString& ad) { return ad.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive); }

bool paylasilanMi(const QString& ad) {
  return ad.compare(QLatin1String("SABIT.MDB"), Qt::CaseInsensitive) == 0 ||
         ad.compare(QLatin1String("RAPOR.MDB"), Qt::CaseInsensitive) == 0;
}

bool bordroMu(const QString& ad) { return ad.compare(genelmodule::kBordroDbAdi, Qt::CaseInsensitive) == 0; }

// What lies at the top of a folder, sorted by name: files, folders and whatever another user may
// have put in a file's place (links, FIFOs, devices), without journal and temporary files.
QFileInfoList girdiler(const QString& klasor) {
  QFileInfoList sonuc;
  const QFileInfoList hepsi = QDir(klasor).entryInfoList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo& fi : hepsi)
    if (!geciciDosyaMi(fi.fileName())) sonuc << fi;
  return sonuc;
}

// A folder inside the institution's folder: a backup holds the files of its folder only.
QString klasorDisarida(const QString& yol) {
  return QStringLiteral("\"%1\" bir klasör; yedek, klasördeki dosyaları alır.").arg(YerelYol(yol));
}

// Opens an entry for the archive through the door: a plain file of at most a member's size.
// Nothing at the name (gone since the listing) gives an empty file object; what cannot be taken
// gives why, naming it.
mvx::io::OpenedFile ac(const QString& yol, QString* neden) {
  mvx::io::OpenedFile dosya;
  if (mvx::io::OpenedFile::open(yol, EnBuyukUye(), &dosya, neden) == mvx::io::SharedRead::Missing) neden->clear();
  return dosya;
}

// Why the backup stops when a file of the kind's list cannot be taken (a payroll database, a
// shared database): a backup without it would be no backup of what it names.
QString olmadanAlinmaz(const QString& neden) {
  return neden + QStringLiteral("\nBu dosya olmadan yedek alınmaz; o düzeltildikten sonra yedeği yeniden alınız.");
}

// Adds a shared database of the program folder; why the backup cannot go on, or empty.
QString paylasilaniEkle(std::vector<Kaynak>& kaynaklar, const QString& programYolu, const QString& ad, bool zorunlu) {
  const std::optional<QString> yol = mvx::io::findNoCase(programYolu, ad);
  QString neden;
  const mvx::io::OpenedFile dosya = yol ? ac(*yol, &neden) : mvx::io::OpenedFile();
  if (!neden.isEmpty()) return olmadanAlinmaz(neden);
  if (!dosya.isOpen())
    return zorunlu ? QStringLiteral("%1 bulunamadı.").arg(YerelYol(programYolu + u'/' + ad)) : QString();
  kaynaklar.push_back({QFileInfo(*yol).fileName(), dosya, true});
  return {};
}

// Makes the working folder when missing and empties it; why it cannot be used (a link or a file
// on its way, put there by another copy), or empty.
QString klasoruBosalt(const QString& programYolu, const QString& klasor) {
  QString sorun;
  if (!mvx::io::prepareWorkingFolder(programYolu, klasor, &sorun)) return sorun;
  const auto hatalar = mvx::io::clearWorkingFolder(programYolu, klasor);
  return hatalar.empty() ? QString() : hatalar.front().path + QStringLiteral(": ") + hatalar.front().reason;
}

}  // namespace

QString KurumYilKlasoru(const QString& programYolu, int kurumNo, int yil) {
  return genelmodule::BordroKlasoru(programYolu, kurumNo, yil);
}

KurumTanimi KurumTanimiOku(const QString& programYolu, int kurumNo) {
  const std::optional<QString> sabit = mvx::io::findNoCase(programYolu, genelmodule::kSabitDbAdi);
  if (!sabit || !VeritabaniDosyasiMi(*sabit)) return {};
  mvx::db::ScopedDatabase db(QStringLiteral("mvx_yedek_kurum_tanimi"), *sabit, mvx::db::OpenMode::ReadWrite);
  KurumTanimi t;
  t.kimlik = Numaralama::KurumKimligiOku(db.db(), kurumNo);
  t.ad = db.db().lookup(QStringLiteral("SELECT OkulAdi FROM Okullar WHERE OkulNo = ?"), {kurumNo}).toString().simplified();
  return t;
}

QString KurumUyeAdi(int kurumNo, int yil) {
  return QStringLiteral("%1%2BO.MDB").arg(kurumNo, 2, 10, QLatin1Char('0')).arg(yil, 4, 10, QLatin1Char('0'));
}

QStringList GeciciDosyalariTemizle(const QString& programYolu) {
  QStringList sorunlar;
  const auto sorunVarMi = [&](const QString& klasor) {
    const QString sorun = mvx::io::workingFolderProblem(programYolu, klasor);
    if (!sorun.isEmpty() && !sorunlar.contains(sorun)) sorunlar << sorun;
    return !sorun.isEmpty();
  };
  const QString yedek = programYolu + u'/' + kYedekKlasoru;
  if (!sorunVarMi(yedek))
    mvx::io::removeWorkingFiles(programYolu, yedek, [](const QString& ad) { return ad.startsWith(QLatin1String(".78")); });
  const QString gecici = programYolu + u'/' + kGeciciKlasor;
  if (!sorunVarMi(gecici)) mvx::io::removeWorkingFiles(programYolu, gecici, [](const QString&) { return true; });
  const QString anlik = gecici + QStringLiteral("/ANLIK");
  if (!sorunVarMi(anlik)) mvx::io::clearWorkingFolder(programYolu, anlik);
  const QString kurumlar = programYolu + u'/' + kKurumlarKlasoru;
  if (!sorunVarMi(kurumlar)) mvx::io::clearWorkingFolder(programYolu, kurumlar);
  return sorunlar;
}

YedekSonucu YedekAl(const YedekIstegi& istek, const YedekGeriBildirimi& geri) {
  const QString ad = BuildBackupName(istek.tur, istek.kurumNo, istek.slot, istek.calismaAyi, istek.calismaYili);
  if (ad.isEmpty()) throw YedekHatasi(QStringLiteral("Yedek alınamadı: geçersiz yedek yeri."));
  const QString yedekKlasoru = istek.programYolu + u'/' + kYedekKlasoru;
  const QString arsiv = yedekKlasoru + u'/' + ad + QStringLiteral(".ZIP");
  const QString gecici = yedekKlasoru + QStringLiteral("/.") + ad + QStringLiteral(".ZIP.yeni");
  const QString anlikKlasoru = istek.tur == Tur::Kurumlar
                                   ? istek.programYolu + u'/' + kKurumlarKlasoru
                                   : istek.programYolu + u'/' + kGeciciKlasor + QStringLiteral("/ANLIK");
  const QString geciciAdi = QFileInfo(gecici).fileName();
  // The snapshots; their checks run beside the copies that follow and the archive's writing.
  AnlikKopyalar anliklar;
  const auto temizle = [&] {
    anliklar.Durdur();  // no check reads a snapshot while they are deleted
    mvx::io::removeWorkingFiles(istek.programYolu, yedekKlasoru, [&](const QString& a) { return a == geciciAdi; });
    mvx::io::clearWorkingFolder(istek.programYolu, anlikKlasoru);
  };
  const auto basarisiz = [&](const QString& neden) {
    temizle();
    throw YedekHatasi(QStringLiteral("Yedek alınamadı: %1\n%2")
                          .arg(neden, QFileInfo::exists(arsiv)
                                          ? QStringLiteral("Bu yedek yerindeki önceki yedek korundu.")
                                          : QString()).trimmed());
  };
  const auto ilerle = [&](int yuzde) {
    if (geri.ilerleme) geri.ilerleme(yuzde);
  };
  const auto iptalMi = [&] { return geri.iptal && geri.iptal(); };

  try {
    // The working folders are the program folder's, shared with other copies: a link or a file
    // put in their place stops the backup by name, and nothing is written or deleted through it.
    if (QString sorun; !mvx::io::prepareWorkingFolder(istek.programYolu, yedekKlasoru, &sorun)) basarisiz(sorun);
    if (const QString sorun = klasoruBosalt(istek.programYolu, anlikKlasoru); !sorun.isEmpty()) basarisiz(sorun);
    temizle();  // a leftover of a killed backup

    // 1. What goes in, each file opened once through the door. In an institution's folder what is
    // not a plain file (a link, a FIFO, a device put in a file's place) is left out and named; in
    // place of the payroll database it stops the backup.
    std::vector<Kaynak> kaynaklar;
    QStringList disarida;
    const auto klasordenEkle = [&](const QString& klasor, bool yalnizVeritabanlari) {
      for (const QFileInfo& fi : girdiler(klasor)) {
        const QString ad = fi.fileName();
        if (yalnizVeritabanlari && (!mdbMi(ad) || paylasilanMi(ad))) continue;
        QString neden;
        if (fi.isDir() && !fi.isSymLink() && !bordroMu(ad)) {
          disarida << klasorDisarida(fi.filePath());
          continue;
        }
        const mvx::io::OpenedFile dosya = ac(fi.filePath(), &neden);
        if (!neden.isEmpty()) {
          if (bordroMu(ad)) basarisiz(olmadanAlinmaz(neden));
          disarida << neden;
          continue;
        }
        if (!dosya.isOpen()) continue;  // gone since the listing
        kaynaklar.push_back({ad, dosya, mdbMi(ad) && VeritabaniDosyasiMi(dosya)});
      }
    };
    const auto paylas = [&](const QString& ad, bool zorunlu) {
      if (const QString neden = paylasilaniEkle(kaynaklar, istek.programYolu, ad, zorunlu); !neden.isEmpty())
        basarisiz(neden);
    };
    const QString kurumYil = KurumYilKlasoru(istek.programYolu, istek.kurumNo, istek.calismaYili);
    switch (istek.tur) {
      case Tur::Kayit:
        if (!QFileInfo(kurumYil).isDir())
          basarisiz(QStringLiteral("%1 klasörü yok.").arg(YerelYol(kurumYil)));
        klasordenEkle(kurumYil, false);
        break;
      case Tur::Sabit: paylas(QStringLiteral("SABIT.MDB"), true); break;
      case Tur::Form: paylas(QStringLiteral("RAPOR.MDB"), true); break;
      case Tur::Tumu:
        if (!QFileInfo(kurumYil).isDir())
          basarisiz(QStringLiteral("%1 klasörü yok.").arg(YerelYol(kurumYil)));
        // Copies of the shared databases an older backup left here give way to the live ones.
        klasordenEkle(kurumYil, true);
        paylas(QStringLiteral("SABIT.MDB"), false);
        paylas(QStringLiteral("RAPOR.MDB"), false);
        break;
      case Tur::Kurumlar: {
        paylas(QStringLiteral("SABIT.MDB"), true);
        paylas(QStringLiteral("RAPOR.MDB"), false);
        break;
      }
    }
    NoktayaGelindi("listelendi");

    // 2. Snapshots of the databases, staged; the institutions of an all-institutions backup are
    // read from the shared database's snapshot. Each snapshot's check runs on while the next one
    // is copied and the archive is written; all have passed before anything is asked or put in
    // place (bekle).
    std::vector<mvx::archive::Member> uyeler;
    const auto anlikAl = [&](const Kaynak& k) {
      const QString hedef = anlikKlasoru + u'/' + k.ad;
      try {
        return mvx::archive::Member{k.ad, hedef, anliklar.Al(k.dosya, hedef)};
      } catch (const YedekHatasi& e) {
        basarisiz(e.mesaj());
      }
      return mvx::archive::Member{};
    };
    const auto bekle = [&] {
      try {
        anliklar.Bekle();
      } catch (const YedekHatasi& e) {
        basarisiz(e.mesaj());
      }
    };
    for (const Kaynak& k : kaynaklar) {
      if (iptalMi()) basarisiz(QStringLiteral("İşlem iptal edildi."));
      uyeler.push_back(k.veritabani ? anlikAl(k) : mvx::archive::Member{k.ad, k.dosya.path(), k.dosya});
    }
    if (istek.tur == Tur::Kurumlar) {
      for (const int no : KurumNumaralari(uyeler.front().source)) {
        if (iptalMi()) basarisiz(QStringLiteral("İşlem iptal edildi."));
        const std::optional<QString> bordro = genelmodule::BordroDbBul(istek.programYolu, no, istek.calismaYili);
        if (!bordro) continue;  // no payroll database this year
        QString neden;
        const mvx::io::OpenedFile dosya = ac(*bordro, &neden);
        if (!neden.isEmpty()) basarisiz(olmadanAlinmaz(neden));
        if (!dosya.isOpen()) continue;
        uyeler.push_back(anlikAl({KurumUyeAdi(no, istek.calismaYili), dosya, true}));
      }
    }
    ilerle(10);

    // 3. Replacing another institution's archive of the slot is asked.
    Aciklama aciklama{TurKodu(istek.tur, istek.kurumNo), istek.kurumNo, istek.calismaYili, istek.simdi};
    const bool kurumun = istek.tur == Tur::Kayit || istek.tur == Tur::Tumu;
    if (kurumun) {
      // Whose the archive is: the institution's identity, with its name then.
      KurumTanimi t{istek.kurumKimligi, istek.kurumAdi};
      if (t.kimlik.isEmpty()) t = KurumTanimiOku(istek.programYolu, istek.kurumNo);
      aciklama.kimlik = t.kimlik.toUpper();
      aciklama.kurumAdi = t.ad;
    }
    if (kurumun && QFileInfo::exists(arsiv)) {
      mvx::archive::Reader eski(ArsivSinirlari());
      if (eski.open(arsiv)) {
        const std::optional<Aciklama> onceki = Aciklama::oku(eski.comment());
        // Another institution's: by identity where both have one, else by the number recorded.
        const bool baskasi = onceki && (!onceki->kimlik.isEmpty() && !aciklama.kimlik.isEmpty()
                                            ? onceki->kimlik != aciklama.kimlik
                                            : onceki->kurum != istek.kurumNo);
        if (baskasi) {
          bekle();  // a damaged database stops the backup before the user is asked anything
          const QString soru =
              QStringLiteral("%1 yedek yerinde %2 yedeği (%3) bulunuyor.\n"
                             "Bu yedeğin üzerine %4 yedeği yazılsın mı?")
                  .arg(ad + QStringLiteral(".ZIP"))
                  .arg(onceki->kimlik.isEmpty() || onceki->kurumAdi.isEmpty()
                           ? QStringLiteral("%1 numaralı kurumun").arg(onceki->kurum)
                           : QStringLiteral("%1 kurumunun (yedek alındığında %2 numaralı)")
                                 .arg(onceki->kurumAdi)
                                 .arg(onceki->kurum))
                  .arg(onceki->tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                  .arg(aciklama.kurumAdi.isEmpty() ? QStringLiteral("%1 numaralı kurumun").arg(istek.kurumNo)
                                                   : QStringLiteral("%1 (%2) kurumunun")
                                                         .arg(aciklama.kurumAdi)
                                                         .arg(istek.kurumNo));
          if (!geri.sor || !geri.sor(soru)) {
            temizle();
            return {false, arsiv, {}};
          }
        }
      }
    }

    // 4. The archive under its temporary name, verified, synced, renamed over the slot's.
    mvx::archive::Error hata;
    QStringList adlar;
    for (const auto& u : uyeler) adlar << u.name;
    if (!mvx::archive::writeArchive(
            gecici, uyeler, aciklama.yaz(), &hata,
            [&](double oran) { ilerle(10 + int(oran * 80)); }, iptalMi))
      basarisiz(hata.kind == mvx::archive::ErrorKind::Cancelled ? QStringLiteral("İşlem iptal edildi.") : hata.text());
    NoktayaGelindi("arsiv-yazildi");
    if (iptalMi()) basarisiz(QStringLiteral("İşlem iptal edildi."));
    bekle();
    // The archive written is opened once: it is verified and synced through that opening, and put
    // in the slot only while its temporary name still holds it.
    mvx::io::OpenedFile yazilan;
    if (QString neden; mvx::io::OpenedFile::open(gecici, -1, &yazilan, &neden) != mvx::io::SharedRead::Read)
      basarisiz(neden.isEmpty() ? QStringLiteral("%1 bulunamadı.").arg(YerelYol(gecici)) : neden);
    if (!mvx::archive::verifyArchive(yazilan, adlar, &hata, ArsivSinirlari()))
      basarisiz(QStringLiteral("yazılan arşiv denetimden geçmedi: %1").arg(hata.text()));
    ilerle(95);
    if (::fsync(yazilan.descriptor()) != 0) basarisiz(QStringLiteral("%1 diske yazılamadı.").arg(YerelYol(gecici)));
    if (iptalMi()) basarisiz(QStringLiteral("İşlem iptal edildi."));
    if (const QString sorun = mvx::io::workingFolderProblem(istek.programYolu, yedekKlasoru); !sorun.isEmpty())
      basarisiz(sorun);
    if (!yazilan.isAt(gecici))
      basarisiz(QStringLiteral("%1 yazıldıktan sonra yerine başka bir şey kondu.").arg(YerelYol(gecici)));
    if (QString neden; !mvx::io::renameOver(gecici, arsiv, &neden))
      basarisiz(QStringLiteral("%1 yerine konamadı: %2").arg(YerelYol(arsiv), neden));
    mvx::io::syncFolder(yedekKlasoru);
    NoktayaGelindi("arsiv-yerinde");
    temizle();
    ilerle(100);
    return {true, arsiv, adlar, disarida};
  } catch (const YedekHatasi&) {
    throw;
  } catch (const std::exception& e) {
    basarisiz(QString::fromLocal8Bit(e.what()));
  }
  return {};
}

QString YedekAlindiMetni(const YedekSonucu& sonuc) {
  if (!sonuc.alindi) return {};
  QString metin = QStringLiteral("Yedek alındı: %1 (%2 dosya).").arg(YerelYol(sonuc.arsiv)).arg(sonuc.uyeler.size());
  if (!sonuc.disaridaKalanlar.isEmpty())
    metin += QStringLiteral("\nYedeğe alınmayanlar:\n") + sonuc.disaridaKalanlar.join(u'\n');
  return metin;
}

}  // namespace Yedek
