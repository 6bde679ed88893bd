#include "schema/VeriKontrolu.h"

#include "common/VeritabaniAc.h"

#include "common/SemaNesneleri.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "schema/BordroAdimYardimci.h"
#include "schema/SemaSurumu.h"
#include "schema/Yedekleme.h"
#include "common/NumaraKusagi.h"

#include "common/KlasorKilidi.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <memory>

namespace Sema {

namespace {

QString hataMetni(const std::exception& e) {
  if (const auto* db = dynamic_cast<const mvx::db::DbError*>(&e)) return db->userMessage();
  return QString::fromUtf8(e.what());
}

QString dosyaAdi(const QString& yol) { return QDir::toNativeSeparators(yol); }

// Runs the check of one open database: its steps, then (when they all ran through) its version.
VeritabaniRaporu kontrolEt(KontrolBaglami& k, VeritabaniTuru tur,
                           const std::function<void(KontrolBaglami&)>& adimlar) {
  // The steps bring the file's tables and rows to the layout: schema work on every table.
  const Numaralama::YazmaTuru sema(k.db, Numaralama::Birim::Sema);
  VeritabaniRaporu r;
  r.tur = tur;
  r.dosya = k.dosya;
  r.kurumNo = k.kurumNo;
  r.yil = k.yil;
  try {
    r.eskiSurum = KayitliSurum(k.db);
  } catch (const std::exception& e) {
    k.rapor << hataMetni(e);
  }
  if (adimlar) Adim(k, QStringLiteral("Veri kontrolü"), [&] { adimlar(k); });
  // A database a newer program has checked keeps its (higher) version.
  if (k.rapor.isEmpty() && r.eskiSurum < kSemaSurumu)
    Adim(k, QStringLiteral("Şema sürümü"), [&] { SurumKaydet(k.db, kSemaSurumu); });
  try {
    r.yeniSurum = KayitliSurum(k.db);
  } catch (const std::exception&) {
    r.yeniSurum = r.eskiSurum;
  }
  r.sorunlar = k.rapor;
  r.notlar = k.notlar;
  return r;
}

// Opens `dosya` under its own connection, checks it and closes it again.
VeritabaniRaporu dosyayiKontrolEt(const QString& dosya, VeritabaniTuru tur, int kurumNo, int yil,
                                  const VeriKontroluAyarlari& a,
                                  const std::function<void(KontrolBaglami&)>& adimlar,
                                  const std::function<void()>& yenile, const std::shared_ptr<bool>& icraYeni) {
  static const QString kBaglanti = QStringLiteral("mvx_veri_kontrolu");
  KontrolBaglami k;
  k.icraDaireleriYeni = icraYeni;
  k.dosya = dosya;
  k.yil = yil;
  k.kurumNo = kurumNo;
  k.programYolu = a.programYolu;
  k.sabitDb = a.sabitDb;
  k.soru = a.soru;
  if (yenile) k.ilerleme = [&yenile](int, const QString&) { yenile(); };
  try {
    k.db = mvx::db::Database::open(kBaglanti, dosya);
  } catch (const std::exception& e) {
    VeritabaniRaporu r;
    r.tur = tur;
    r.dosya = dosya;
    r.kurumNo = kurumNo;
    r.yil = yil;
    r.sorunlar << hataMetni(e);
    return r;
  }
  VeritabaniRaporu r = kontrolEt(k, tur, adimlar);
  mvx::db::Database::close(kBaglanti);
  return r;
}

// The lock of the data check in the program folder: taken at once when free (or left by a program
// of this computer that is gone), else waited for while the progress frame says why. A lock the
// program cannot judge (written on another computer and not held through the system's locks, or a
// record that cannot be read) is named to the officer, who may take it over; when he does not,
// the check does not run now and `sorun` says why. Something else than a lock at its name (a link,
// a FIFO, a device) is never read nor waited on: the check does not run, `sorun` names it and says
// what to do. Without a program folder, or when the lock file cannot be made at all (a read-only
// folder), the check runs without it: nothing is gained by stopping it.
std::unique_ptr<KlasorKilidi::Kilit> kilitAl(const VeriKontroluAyarlari& a, QString* sorun) {
  if (a.programYolu.isEmpty() || !QFileInfo(a.programYolu).isDir()) return nullptr;
  const QString yol = QDir(a.programYolu).filePath(QString::fromLatin1(kVeriKontroluKilidi));
  auto kilit = std::make_unique<KlasorKilidi::Kilit>(yol);
  for (;;) {
    switch (kilit->al()) {
      case KlasorKilidi::Kilit::Durum::Alindi: return kilit;
      case KlasorKilidi::Kilit::Durum::Hatali:
        if (!kilit->sahip().sorun.isEmpty()) *sorun = kilit->hata();
        return nullptr;
      case KlasorKilidi::Kilit::Durum::Belirsiz: {
        const KontrolSorusu soru{KlasorKilidi::DevralmaSorusu(QStringLiteral("Dosya yapılarının kontrolü"),
                                                              kilit->sahip(), yol),
                                 QStringLiteral("UYARI"), false};
        if (a.soru && a.soru(soru) && kilit->devral()) return kilit;
        *sorun = QStringLiteral("Dosya yapılarının kontrolü yapılmadı: program klasöründe başka bir kopyanın bıraktığı "
                                "kilit var (%1; %2). O kopyanın işi bitince ya da kilidi devralarak kontrolü yeniden "
                                "çalıştırabilirsiniz.")
                     .arg(QDir::toNativeSeparators(yol), kilit->sahip().metin());
        return nullptr;
      }
      case KlasorKilidi::Kilit::Durum::Tutuluyor:
        break;
    }
    // Told every round: the caller repaints its frame, so the program stays responsive.
    if (a.ilerleme) a.ilerleme(kBaskaKullaniciGuncelliyor, QString());
    QThread::msleep(250);
  }
}

}  // namespace

bool Adim(KontrolBaglami& k, const QString& yer, const std::function<void()>& adim) {
  try {
    adim();
    return true;
  } catch (const mvx::db::DbError& e) {
    // An older database holding a person twice where a step makes the program's key unique: the
    // rows are named, not SQLite's refusal.
    QString ayni;
    if (e.kind() == mvx::db::DbError::Kind::Constraint) {
      try {
        ayni = genelmodule::YinelenenSatirlar(k.db, e.sqliteMessage());
      } catch (const std::exception&) {
        // named as SQLite said it
      }
    }
    k.rapor << QStringLiteral("%1: %2").arg(yer, ayni.isEmpty() ? hataMetni(e) : ayni);
  } catch (const std::exception& e) {
    k.rapor << QStringLiteral("%1: %2").arg(yer, hataMetni(e));
  } catch (...) {
    k.rapor << QStringLiteral("%1: beklenmeyen hata").arg(yer);
  }
  adim::YapiHafizasi::unut();  // the step's unit of work rolled back
  return false;
}

void OrtakAdim(KontrolBaglami& k, const QString& yer, std::function<void()> adim) {
  if (k.db.isOpen() && k.db.inTransaction()) {
    k.ortakAdimlar.emplace_back(yer, std::move(adim));
    return;
  }
  Adim(k, yer, adim);
}

void OrtakAdimlariCalistir(KontrolBaglami& k) {
  const auto adimlar = std::exchange(k.ortakAdimlar, {});
  for (const auto& [yer, adim] : adimlar) Adim(k, yer, adim);
}

bool VeriKontroluSonucu::basarili() const {
  return std::all_of(veritabanlari.begin(), veritabanlari.end(),
                     [](const VeritabaniRaporu& r) { return r.basarili(); });
}

QStringList VeriKontroluSonucu::sorunlar() const {
  QStringList satirlar;
  for (const VeritabaniRaporu& r : veritabanlari)
    for (const QString& s : r.sorunlar) satirlar << dosyaAdi(r.dosya) + QStringLiteral(": ") + s;
  return satirlar;
}

QStringList VeriKontroluSonucu::notlar() const {
  QStringList satirlar;
  for (const VeritabaniRaporu& r : veritabanlari)
    for (const QString& s : r.notlar) satirlar << dosyaAdi(r.dosya) + QStringLiteral(": ") + s;
  return satirlar;
}

VeriKontroluSonucu VeriKontroluYap(const VeriKontroluAyarlari& a, const KontrolAdimlari& adimlar) {
  VeriKontroluSonucu sonuc;
  // Held until the check ends, whichever way it ends.
  QString kilitSorunu;
  const std::unique_ptr<KlasorKilidi::Kilit> kilit = kilitAl(a, &kilitSorunu);
  if (!kilitSorunu.isEmpty()) {
    VeritabaniRaporu r;
    r.tur = VeritabaniTuru::Sabit;
    r.dosya = QDir(a.programYolu).filePath(QString::fromLatin1(kVeriKontroluKilidi));
    r.sorunlar << kilitSorunu;
    sonuc.veritabanlari << r;
    return sonuc;
  }
  QString okulSatiri, yilSatiri;
  const auto goster = [&] {
    if (a.ilerleme) a.ilerleme(okulSatiri, yilSatiri);
  };
  goster();

  // The enforcement offices made new by the shared database's check reach the payroll databases.
  const auto icraYeni = std::make_shared<bool>(false);

  // The shared database, on the connection the program holds.
  {
    KontrolBaglami k;
    k.icraDaireleriYeni = icraYeni;
    k.db = a.sabitDb;
    k.sabitDb = a.sabitDb;
    k.dosya = a.sabitDb.isOpen() ? a.sabitDb.filePath() : a.programYolu + QStringLiteral("/SABIT.MDB");
    k.programYolu = a.programYolu;
    k.soru = a.soru;
    k.ilerleme = [&](int, const QString&) { goster(); };
    sonuc.veritabanlari << kontrolEt(k, VeritabaniTuru::Sabit, adimlar.sabit);
  }

  // The field catalogue of the design databases that are there.
  for (const QString& ad : {QStringLiteral("Rapor.mdb"), QStringLiteral("Rapor.mds")}) {
    const auto dosya = mvx::io::findNoCase(a.programYolu, ad);
    if (!dosya || !mvx::io::fileExists(*dosya)) continue;
    goster();
    sonuc.veritabanlari << dosyayiKontrolEt(*dosya, VeritabaniTuru::RaporKatalogu, 0, 0, a,
                                            adimlar.raporKatalogu, goster, icraYeni);
  }

  // The payroll databases of every institution, 2004 up to the working year.
  QList<std::pair<int, QString>> kurumlar;
  try {
    for (auto c = a.sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo"));
         c.next();)
      kurumlar.append({c.isNull(0) ? 0 : c.value(0).toInt(), c.value(1).toString().trimmed()});
  } catch (const std::exception& e) {
    if (!sonuc.veritabanlari.isEmpty())
      sonuc.veritabanlari.front().sorunlar
          << QStringLiteral("Kurumlar okunamadı: %1").arg(hataMetni(e));
  }
  for (const auto& [kurumNo, kurumAdi] : kurumlar) {
    okulSatiri = QStringLiteral("%1-%2").arg(kurumNo).arg(kurumAdi);
    yilSatiri.clear();
    goster();
    for (int yil = 2004; yil <= a.calismaYili; ++yil) {
      const std::optional<QString> bulunan = genelmodule::BordroDbBul(a.programYolu, kurumNo, yil);
      if (!bulunan) continue;
      const QString& dosya = *bulunan;
      yilSatiri = QString::number(yil);
      goster();
      sonuc.veritabanlari << dosyayiKontrolEt(dosya, VeritabaniTuru::Bordro, kurumNo, yil, a,
                                              adimlar.bordro, goster, icraYeni);
    }
  }
  return sonuc;
}

VeritabaniRaporu BordroDbAcilisKontrolu(const mvx::db::Database& bordroDb, int yil, int kurumNo,
                                       const QString& programYolu,
                                       const mvx::db::Database& sabitDb,
                                       const std::function<void(KontrolBaglami&)>& bordroKontrolu) {
  KontrolBaglami k = KontrolBaglami::bordro(bordroDb, yil, kurumNo, programYolu, sabitDb);
  int surum = 0;
  try {
    surum = KayitliSurum(bordroDb);
  } catch (const std::exception& e) {
    VeritabaniRaporu r;
    r.tur = VeritabaniTuru::Bordro;
    r.dosya = k.dosya;
    r.kurumNo = kurumNo;
    r.yil = yil;
    r.sorunlar << hataMetni(e);
    return r;
  }
  if (surum >= kSemaSurumu) {
    VeritabaniRaporu r;
    r.tur = VeritabaniTuru::Bordro;
    r.dosya = k.dosya;
    r.kurumNo = kurumNo;
    r.yil = yil;
    r.eskiSurum = r.yeniSurum = surum;
    return r;
  }
  return kontrolEt(k, VeritabaniTuru::Bordro, bordroKontrolu);
}

VeritabaniRaporu KopyayiGuncelle(const mvx::db::Database& db, VeritabaniTuru tur, int yil, int kurumNo,
                                 const mvx::db::Database& sabitDb, const KontrolAdimlari& adimlar,
                                 const std::function<void(int)>& ilerleme) {
  KontrolBaglami k = KontrolBaglami::bordro(db, yil, kurumNo, QString(), sabitDb);
  if (tur != VeritabaniTuru::Bordro) k.yil = k.kurumNo = 0;
  if (ilerleme) k.ilerleme = [&ilerleme](int yuzde, const QString&) { ilerleme(std::clamp(yuzde, 0, 100)); };
  int surum = 0;
  try {
    surum = KayitliSurum(db);
  } catch (const std::exception& e) {
    VeritabaniRaporu r;
    r.tur = tur;
    r.dosya = k.dosya;
    r.sorunlar << hataMetni(e);
    return r;
  }
  if (surum >= kSemaSurumu) {
    VeritabaniRaporu r;
    r.tur = tur;
    r.dosya = k.dosya;
    r.kurumNo = k.kurumNo;
    r.yil = k.yil;
    r.eskiSurum = r.yeniSurum = surum;
    return r;
  }
  switch (tur) {
    case VeritabaniTuru::Sabit: return kontrolEt(k, tur, adimlar.sabit);
    case VeritabaniTuru::RaporKatalogu: return kontrolEt(k, tur, adimlar.raporKatalogu);
    case VeritabaniTuru::Bordro: return kontrolEt(k, tur, adimlar.bordro);
  }
  return {};
}

// ---- backups ----------------------------------------------------------------------------------

bool IlkVersiyonYedegiAl(KontrolBaglami& k) {
  // The backup folder itself stays out: the archive must not hold earlier backups and itself.
  return YedekAl(k, QStringLiteral("VERSIYON_3_7_0"), /*sabitDbKopyala=*/true,
                 {QStringLiteral("VERSIYON_YEDEK")});
}

bool VersiyonYedegiAl(KontrolBaglami& k) {
  const ProgramSurumu s = CalisanSurum();
  return YedekAl(k, QStringLiteral("VERSIYON_%1_%2_%3").arg(s.major).arg(s.minor).arg(s.revision),
                 /*sabitDbKopyala=*/false, kYedekDisi);
}

// ---- versiyon.ini -----------------------------------------------------------------------------

ProgramSurumu CalisanSurum() { return {MVX_VERSION_MAJOR, MVX_VERSION_MINOR, MVX_VERSION_PATCH}; }

static QString versiyonIni(const QString& programYolu) {
  return mvx::io::resolveNoCase(programYolu, QStringLiteral("versiyon.ini"));
}

QString VersiyonIniSorunu(const QString& programYolu) {
  const QFileInfo dosya(versiyonIni(programYolu));
  if (dosya.isSymLink()) {
    const QFileInfo hedef(dosya.symLinkTarget());
    if (!hedef.exists()) return QStringLiteral("var olmayan bir dosyayı gösteren bir bağlantı");
    return QStringLiteral("başka bir yerdeki %1 öğesini gösteren bir bağlantı; program bağlantı üzerinden okuyup yazmaz")
        .arg(QDir::toNativeSeparators(hedef.absoluteFilePath()));
  }
  if (!dosya.exists()) return {};
  if (dosya.isDir()) return QStringLiteral("bir dosya değil, bir klasör");
  if (!dosya.isFile()) return QStringLiteral("bir dosya değil");
  return {};
}

bool VersiyonIniFarkli(const QString& programYolu) {
  if (!VersiyonIniSorunu(programYolu).isEmpty()) return true;
  const auto satirlar = mvx::io::readLines(versiyonIni(programYolu));
  if (!satirlar || satirlar->size() < 4) return true;
  const ProgramSurumu s = CalisanSurum();
  return satirlar->at(1) != QString::number(s.major) ||
         satirlar->at(2) != QString::number(s.minor) ||
         satirlar->at(3) != QString::number(s.revision);
}

bool VersiyonIniYaz(const QString& programYolu, const ProgramSurumu& surum) {
  if (!VersiyonIniSorunu(programYolu).isEmpty()) return false;
  mvx::io::LineFileWriter out(versiyonIni(programYolu), mvx::io::TextEncoding::Cp1254);
  out.print(u"<Data Kontrolu>");
  out.print(QString::number(surum.major));
  out.print(QString::number(surum.minor));
  out.print(QString::number(surum.revision));
  return out.save();
}

}  // namespace Sema
