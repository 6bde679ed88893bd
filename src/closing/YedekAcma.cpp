#include "closing/YedekAcma.h"

#include "closing/YedekAlma.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/io/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>

namespace Yedek {

namespace {

const QString kGeriAlinamadi = QStringLiteral("YEDEKLER GERİ ALINAMADI.");

[[noreturn]] void reddet(const QString& neden) {
  throw YedekHatasi(kGeriAlinamadi + u'\n' + neden);
}

bool adEsit(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// "<number><yyyy>BO.MDB": the institution and the year, or {0, 0}.
std::pair<int, int> kurumUyesi(const QString& ad) {
  static const QRegularExpression desen(QStringLiteral("^(\\d{1,9})(\\d{4})BO\\.MDB$"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = desen.match(ad);
  if (!m.hasMatch()) return {0, 0};
  return {m.captured(1).toInt(), m.captured(2).toInt()};
}

// The existing file of that name in the folder (letter case ignored), else the path to make.
QString hedefYolu(const QString& klasor, const QString& ad) { return mvx::io::resolveNoCase(klasor, ad); }

QString gunlukYolu(const QString& programYolu) {
  return programYolu + u'/' + kAcmaGunlukKlasoru + u'/' + kAcmaGunlugu;
}

// SQLite's files beside a database: the rollback journal, the write-ahead log and its index.
const char* const kYanDosyalar[] = {"-journal", "-wal", "-shm"};

bool sqliteYanDosyasi(const QString& ad) {
  for (const char* ek : kYanDosyalar)
    if (ad.endsWith(QLatin1String(ek), Qt::CaseInsensitive)) return true;
  return false;
}

// A target a journal may name: SABIT.MDB or RAPOR.MDB of the program folder, or a file of one of
// its institution-year folders ("<number>/<yyyy>/<name>").
bool gecerliHedef(const QString& programYolu, const QString& hedef) {
  static const QRegularExpression desen(QStringLiteral("^(SABIT\\.MDB|RAPOR\\.MDB|[0-9]{1,9}/[0-9]{4}/[^/\\\\]+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QString kok = QDir::cleanPath(programYolu) + u'/';
  const QString temiz = QDir::cleanPath(hedef);
  if (!temiz.startsWith(kok)) return false;
  const QString goreli = temiz.mid(kok.size());
  return desen.match(goreli).hasMatch() && !sqliteYanDosyasi(goreli);
}

// A member a journal may name: a bare name in TEMPYED/YDK.
bool gecerliUye(const QString& programYolu, const QString& uye) {
  const QString ydk = QDir::cleanPath(programYolu + u'/' + kAcmaKlasoru) + u'/';
  const QString temiz = QDir::cleanPath(uye);
  if (!temiz.startsWith(ydk)) return false;
  const QString ad = temiz.mid(ydk.size());
  return !ad.isEmpty() && !ad.contains(u'/') && ad.compare(kAcmaGunlugu, Qt::CaseInsensitive) != 0;
}

QByteArray gunlukMetni(const std::vector<AcmaHedefi>& hedefler) {
  QByteArray b;
  for (const AcmaHedefi& h : hedefler)
    b += (h.veritabani ? "V\t" : "D\t") + h.uye.toUtf8() + '\t' + h.hedef.toUtf8() + '\n';
  return b;
}

std::vector<AcmaHedefi> gunluguOku(const QString& yol) {
  std::vector<AcmaHedefi> hedefler;
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly)) return hedefler;
  for (const QByteArray& satir : f.readAll().split('\n')) {
    const QList<QByteArray> p = satir.split('\t');
    if (p.size() != 3) continue;
    hedefler.push_back({QString::fromUtf8(p[1]), QString::fromUtf8(p[2]), p[0] == "V"});
  }
  return hedefler;
}

// Puts one target back. A member already gone was renamed into place by an earlier attempt.
void yerineKoy(const AcmaHedefi& h) {
  if (!QFileInfo::exists(h.uye)) return;
  QDir().mkpath(QFileInfo(h.hedef).absolutePath());
  if (h.veritabani && !QFileInfo::exists(h.hedef)) {
    // A journal left beside a missing database would be rolled into the member at its first open.
    for (const char* ek : kYanDosyalar) {
      const QString yan = mvx::io::resolveNoCase(QFileInfo(h.hedef).absolutePath(),
                                                 QFileInfo(h.hedef).fileName() + QLatin1String(ek));
      if (QFileInfo::exists(yan) && !QFile::remove(yan))
        throw YedekHatasi(QStringLiteral("%1 silinemedi.").arg(YerelYol(yan)));
    }
  }
  if (h.veritabani && QFileInfo::exists(h.hedef)) {
    VeritabaniniUzerineYaz(h.uye, h.hedef);
    return;
  }
  if (!QFileInfo::exists(h.hedef)) {
    // A rename: the member becomes the target whole or not at all.
    if (::rename(QFile::encodeName(h.uye).constData(), QFile::encodeName(h.hedef).constData()) == 0) {
      mvx::io::syncFolder(QFileInfo(h.hedef).absolutePath());
      return;
    }
  }
  QString hata;
  if (!mvx::io::copyFile(h.uye, h.hedef, mvx::io::Overwrite::Yes, &hata))
    throw YedekHatasi(hata);
}

void gunlukHedefleriniKoy(const std::vector<AcmaHedefi>& hedefler, const AcmaGeriBildirimi* geri) {
  int sira = 0;
  for (const AcmaHedefi& h : hedefler) {
    for (;;) {
      try {
        yerineKoy(h);
        break;
      } catch (const YedekHatasi& e) {
        if (!geri || !geri->tekrar || !geri->tekrar(e.mesaj())) throw;
      }
    }
    ++sira;
    NoktayaGelindi("hedef-yerinde");
    if (geri && geri->ilerleme) geri->ilerleme(60 + int(40.0 * sira / double(hedefler.size())));
  }
}

void gunluguKapat(const QString& programYolu) {
  const QString ydk = programYolu + u'/' + kAcmaKlasoru;
  QFile::remove(gunlukYolu(programYolu));
  mvx::io::syncFolder(programYolu + u'/' + kAcmaGunlukKlasoru);
  mvx::io::deleteFolderContent(ydk);
}

}  // namespace

AcmaSonucu GeriYukle(const AcmaIstegi& istek, const AcmaGeriBildirimi& geri) {
  const auto ilerle = [&](int yuzde) {
    if (geri.ilerleme) geri.ilerleme(yuzde);
  };
  const auto iptalMi = [&] { return geri.iptal && geri.iptal(); };
  const QString ydk = istek.programYolu + u'/' + kAcmaKlasoru;
  const QString kurumYil = KurumYilKlasoru(istek.programYolu, istek.kurumNo, istek.calismaYili);
  if (QFileInfo::exists(gunlukYolu(istek.programYolu)))
    reddet(QStringLiteral("Yarıda kalmış bir yedek açma işlemi var; program yeniden başlatıldığında tamamlanır."));

  // 1. The archive, checked as it opens.
  mvx::archive::Reader okuyucu(ArsivSinirlari());
  mvx::archive::Error hata;
  if (!okuyucu.open(istek.arsiv, &hata)) reddet(hata.text());

  // 2. The members of the kind.
  QStringList uyeler;
  for (const QString& ad : okuyucu.names()) {
    if (sqliteYanDosyasi(ad))
      reddet(QStringLiteral("Arşivdeki %1 bir veritabanının günlük dosyası; böyle bir dosya geri yüklenemez.").arg(ad));
    if (ad.compare(kAcmaGunlugu, Qt::CaseInsensitive) == 0)
      reddet(QStringLiteral("Arşivdeki %1 dosyası bir yedek dosyası değil.").arg(ad));
    if (istek.tur == Tur::Sabit && !adEsit(ad, "SABIT.MDB")) continue;
    if (istek.tur == Tur::Form && !adEsit(ad, "RAPOR.MDB")) continue;
    uyeler << ad;
  }
  if (uyeler.isEmpty()) reddet(QStringLiteral("Arşivde açılacak dosya yok."));

  // 3. The archive of another institution or year is asked for.
  const std::optional<Aciklama> aciklama = Aciklama::oku(okuyucu.comment());
  if (aciklama && (istek.tur == Tur::Kayit || istek.tur == Tur::Tumu) &&
      (aciklama->kurum != istek.kurumNo || aciklama->yil != istek.calismaYili)) {
    const QString soru = QStringLiteral("Bu yedek %1 numaralı kurumun %2 yılı bilgilerinden alınmış.\n"
                                        "%3 numaralı kurumun %4 yılı bilgilerinin yerine açılsın mı?")
                             .arg(aciklama->kurum)
                             .arg(aciklama->yil)
                             .arg(istek.kurumNo)
                             .arg(istek.calismaYili);
    if (!geri.sor || !geri.sor(soru)) return AcmaSonucu::Vazgecildi;
  }

  // 4. Unpacked into the emptied restore folder.
  if (!QDir().mkpath(ydk)) reddet(QStringLiteral("%1 klasörü oluşturulamadı.").arg(YerelYol(ydk)));
  mvx::io::deleteFolderContent(ydk);
  const auto vazgec = [&] {
    mvx::io::deleteFolderContent(ydk);
    return AcmaSonucu::Vazgecildi;
  };
  const auto reddetVeBosalt = [&](const QString& neden) {
    mvx::io::deleteFolderContent(ydk);
    reddet(neden);
  };
  for (int i = 0; i < uyeler.size(); ++i) {
    if (iptalMi()) return vazgec();
    if (!okuyucu.extract(uyeler[i], ydk + u'/' + uyeler[i], &hata)) reddetVeBosalt(hata.text());
    ilerle(int(40.0 * (i + 1) / uyeler.size()));
  }

  // 5. Targets, each database validated.
  std::vector<AcmaHedefi> hedefler;
  for (const QString& ad : uyeler) {
    const QString uye = ydk + u'/' + ad;
    const bool mdb = ad.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive);
    QStringList tablolar;
    QString hedef;
    if (adEsit(ad, "SABIT.MDB")) {
      tablolar = {QStringLiteral("Okullar"), QStringLiteral("Kullanici")};
      hedef = hedefYolu(istek.programYolu, QStringLiteral("SABIT.MDB"));
    } else if (adEsit(ad, "RAPOR.MDB")) {
      tablolar = {QStringLiteral("TBLDIZAYN")};
      hedef = hedefYolu(istek.programYolu, QStringLiteral("RAPOR.MDB"));
    } else if (const auto [no, yil] = kurumUyesi(ad); no > 0) {
      tablolar = {QStringLiteral("Personel_Genel"), QStringLiteral("Sabit_Bilgiler")};
      hedef = hedefYolu(KurumYilKlasoru(istek.programYolu, no, yil), QStringLiteral("BORDRO.MDB"));
    } else if (istek.tur == Tur::Kurumlar) {
      continue;  // an all-institutions archive has no place for other members
    } else {
      if (adEsit(ad, "BORDRO.MDB")) tablolar = {QStringLiteral("Personel_Genel"), QStringLiteral("Sabit_Bilgiler")};
      hedef = hedefYolu(istek.tur == Tur::Sabit || istek.tur == Tur::Form ? istek.programYolu : kurumYil, ad);
    }
    if (mdb) {
      const QString neden = VeritabaniniDenetle(uye, tablolar);
      if (!neden.isEmpty()) reddetVeBosalt(QStringLiteral("Arşivdeki %1 kullanılamaz: %2").arg(ad, neden));
    }
    hedefler.push_back({uye, hedef, mdb});
  }

  // 6. A record archive's copies of the shared databases replace the live ones only when asked.
  if (istek.tur == Tur::Kayit) {
    std::vector<AcmaHedefi> kalan;
    for (const AcmaHedefi& h : hedefler) {
      const QString ad = QFileInfo(h.uye).fileName();
      if (adEsit(ad, "SABIT.MDB") || adEsit(ad, "RAPOR.MDB")) {
        const QString soru = QStringLiteral("Kayıt yedeğinde %1 dosyasının bir kopyası da var.\n"
                                            "Programın ortak %1 dosyası bu kopya ile değiştirilsin mi?")
                                 .arg(ad.toUpper());
        if (!geri.sor || !geri.sor(soru)) continue;
      }
      kalan.push_back(h);
    }
    hedefler = std::move(kalan);
  }
  if (iptalMi()) return vazgec();

  // 7. Busy targets are named before anything changes.
  for (const AcmaHedefi& h : hedefler) {
    if (!h.veritabani || !QFileInfo::exists(h.hedef)) continue;
    const QString neden = MesgulMu(h.hedef);
    if (!neden.isEmpty()) reddetVeBosalt(neden + QStringLiteral("\nHiçbir dosya değiştirilmedi."));
  }
  ilerle(60);

  // 8. The journal, then the targets.
  QString gunlukHatasi;
  if (!QDir().mkpath(istek.programYolu + u'/' + kAcmaGunlukKlasoru))
    reddetVeBosalt(QStringLiteral("%1 klasörü oluşturulamadı.").arg(YerelYol(istek.programYolu + u'/' + kAcmaGunlukKlasoru)));
  if (!mvx::io::writeFileAtomically(gunlukYolu(istek.programYolu), gunlukMetni(hedefler), &gunlukHatasi))
    reddetVeBosalt(gunlukHatasi);
  NoktayaGelindi("gunluk-yazildi");
  try {
    gunlukHedefleriniKoy(hedefler, &geri);
  } catch (const YedekHatasi& e) {
    throw YedekHatasi(kGeriAlinamadi + u'\n' + e.mesaj() +
                      QStringLiteral("\nYedek açma işlemi program yeniden başlatıldığında tamamlanacak."));
  }
  gunluguKapat(istek.programYolu);
  ilerle(100);
  return AcmaSonucu::Tamamlandi;
}

bool YarimKalanAcmayiTamamla(const QString& programYolu) {
  const QString gunluk = gunlukYolu(programYolu);
  if (!QFileInfo::exists(gunluk)) return false;
  const std::vector<AcmaHedefi> hedefler = gunluguOku(gunluk);
  for (const AcmaHedefi& h : hedefler) {
    if (gecerliUye(programYolu, h.uye) && gecerliHedef(programYolu, h.hedef)) continue;
    // Not a journal this program wrote: nothing of it is trusted.
    QFile::remove(gunluk);
    mvx::io::deleteFolderContent(programYolu + u'/' + kAcmaKlasoru);
    throw YedekHatasi(QStringLiteral("Yedek açma günlüğü program klasörü dışında bir dosyayı gösteriyor (%1); "
                                     "hiçbir dosya değiştirilmedi, günlük silindi.")
                          .arg(YerelYol(gecerliUye(programYolu, h.uye) ? h.hedef : h.uye)));
  }
  gunlukHedefleriniKoy(hedefler, nullptr);
  gunluguKapat(programYolu);
  return true;
}

}  // namespace Yedek
