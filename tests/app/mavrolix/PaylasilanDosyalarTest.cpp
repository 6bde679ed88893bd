// The files the program reads and writes at fixed names in its program folder and the institution
// folders are input from the other users of the folder. Another user puts, in place of each, a link
// to a file of the officer's outside the folder, a FIFO, or a link to a zero device; the action of the
// program that reads or writes that file refuses it and names it, the officer's file keeps its
// content, nothing waits for ever and nothing is read without bound.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "closing/YedekAcma.h"
#include "closing/YedekAlma.h"
#include "exchange/WebBordroHazirlik.h"
#include "exchange/WebEkDersTurleri.h"
#include "exchange/WebVeriSetleri.h"
#include "platform/report/Export.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/KlasorKilidi.h"
#include "common/NumaraKusagi.h"
#include "common/durum/ProgramDonemi.h"
#include "common/ProgramKlasoru.h"
#include "declarations/SgkAyarDosyasi.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/HesapAyarlari.h"
#include "exchange/EpostaAyarlari.h"
#include "exchange/EpostaIsBankasi.h"
#include "extralessons/EkDersGirisi.h"
#include "extralessons/EkDersSecenekleri.h"
#include "payments/Tazminat.h"
#include "personnel/HizmetCetveli.h"
#include "platform/grid/Sheet.h"
#include "schema/VeriKontrolu.h"
#include "shell/giris/KurumListesi.h"
#include "support/FileTestSupport.h"
#include "support/SablonluProgram.h"

namespace paylasilan_dosyalar_testleri {

using mvx::ui::Answer;

enum class Konan { DisaridakiDosyayaBag, Fifo, SifirAygitinaBag, KendiAygiti, BesGbSeyrekDosya, Klasor };

const char* adi(Konan k) {
  switch (k) {
    case Konan::DisaridakiDosyayaBag: return "a link to the officer's file outside";
    case Konan::Fifo: return "a FIFO";
    case Konan::SifirAygitinaBag: return "a link to a zero device";
    case Konan::KendiAygiti: return "a device node made in the test's own folder";
    case Konan::BesGbSeyrekDosya: return "a sparse file of 5 GB";
    case Konan::Klasor: return "a folder";
  }
  return "";
}

constexpr qint64 kBesGb = 5LL * 1024 * 1024 * 1024;

// Every kind of entry another user can put in a file's place: each name of the tables gets each.
constexpr Konan kHepsi[] = {Konan::DisaridakiDosyayaBag, Konan::Fifo,
                            Konan::SifirAygitinaBag,     Konan::KendiAygiti,
                            Konan::BesGbSeyrekDosya,     Konan::Klasor};

// What the action said: whether it did its work, and its message (empty for an action that has no
// word of its own: it must then only keep away from what was put there).
struct Sonuc {
  bool yapti = false;
  QString mesaj;
  bool sessiz = false;
};

struct Eylem {
  const char* dosya;  // relative to the program folder
  const char* ne;     // the action of the program that reads or writes it
  std::function<Sonuc()> yap;
};

class PaylasilanDosyalar : public mvx::test::SablonluProgram {
 protected:
  QString disarisi() const { return disariKlasoru_.filePath(QStringLiteral("memurun_dosyasi.txt")); }

  void koy(Konan k, const QString& yer) {
    kaldir(yer);
    QDir().mkpath(QFileInfo(yer).absolutePath());
    const QByteArray ad = QFile::encodeName(yer);
    switch (k) {
      case Konan::DisaridakiDosyayaBag: ASSERT_TRUE(QFile::link(disarisi(), yer)) << yer.toStdString(); break;
      case Konan::Fifo: ASSERT_EQ(::mkfifo(ad.constData(), 0600), 0) << yer.toStdString(); break;
      case Konan::SifirAygitinaBag: ASSERT_TRUE(QFile::link(mvx::test::zeroDevice(aygitKlasoru_.path()), yer)); break;
      // A zero device of the test's own, at the name itself (the program folder is the test's
      // temporary folder).
      case Konan::KendiAygiti: ASSERT_EQ(::mknod(ad.constData(), S_IFCHR | 0600, makedev(1, 5)), 0) << yer.toStdString(); break;
      case Konan::BesGbSeyrekDosya: {
        QFile f(yer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kBesGb)) << yer.toStdString();
        break;
      }
      case Konan::Klasor: ASSERT_TRUE(QDir().mkdir(yer)) << yer.toStdString(); break;
    }
  }
  static bool hala(Konan k, const QString& yer) {
    struct stat st {};
    if (::lstat(QFile::encodeName(yer).constData(), &st) != 0) return false;
    switch (k) {
      case Konan::Fifo: return S_ISFIFO(st.st_mode);
      case Konan::KendiAygiti: return S_ISCHR(st.st_mode);
      case Konan::BesGbSeyrekDosya: return S_ISREG(st.st_mode) && st.st_size == kBesGb;
      case Konan::Klasor: return S_ISDIR(st.st_mode);
      default: return S_ISLNK(st.st_mode);
    }
  }
  // Takes away whatever lies at the name (a folder with what it holds).
  static void kaldir(const QString& yer) {
    const QFileInfo fi(yer);
    if (fi.isDir() && !fi.isSymLink())
      QDir(yer).removeRecursively();
    else
      QFile::remove(yer);
  }

  // Takes a lock of the folder's kind at `yol`, as the design window and the cancellation do.
  static Sonuc klasorKilidiAl(const QString& yol) {
    KlasorKilidi::Kilit kilit(yol, {QStringLiteral("nuvex")});
    const bool aldi = kilit.al() == KlasorKilidi::Kilit::Durum::Alindi;
    return Sonuc{aldi, kilit.hata()};
  }
  // "Yedek Aç" → "Evet": the restore's lock of the program folder `p`.
  static Sonuc acmaKilidiAl(const QString& p) {
    Yedek::AcmaKilidi kilit(p, QStringLiteral("nuvex"));
    const QString m = kilit.al({});
    return Sonuc{m.isEmpty(), m};
  }

  static Sonuc hatasiyla(const std::function<void()>& is) {
    try {
      is();
      return {true, {}};
    } catch (const std::exception& e) {
      return {false, HataMetni(e)};
    }
  }

  QTemporaryDir disariKlasoru_, aygitKlasoru_;
};

TEST_F(PaylasilanDosyalar, WhatIsPutInPlaceOfAFileIsRefusedAndNamedByEveryActionThatUsesIt) {
  const QByteArray kDisaridaki = "memurun kendi dosyası: değişmemeli\n";
  mvx::test::writeBytes(disarisi(), kDisaridaki);
  const QString p = klasor();
  const std::vector<Eylem> eylemler = {
      {"KULLANICI_DONEMLERI.INI", "the period a user worked in, noted at his login",
       [&] {
         const QString m = mvx::common::kullaniciDonemiKaydet(p, QStringLiteral("nuvex"), 2026, 12);
         EXPECT_EQ(mvx::common::kullaniciDonemi(p, QStringLiteral("nuvex")), std::nullopt);
         EXPECT_EQ(mvx::common::sonCalisilanDonem(p), std::nullopt);
         return Sonuc{m.isEmpty(), m};
       }},
      {"wr.txt", "\"Kurum Seçimi\" → \"Tamam\"",
       [&] {
         answers().answer(Answer::Ok);
         const bool secti = KurumListesi::KurumuSec(1, {QStringLiteral("BİRİNCİ OKUL")}, {});
         const auto& m = answers().messages();
         const QString mesaj = m.empty() ? QString() : m.back().request.text;
         EXPECT_FALSE(mesaj.contains(QStringLiteral("Beklenmeyen"))) << mesaj.toStdString();
         return Sonuc{secti, mesaj};
       }},
      {"yedek_acma.lock.not", "\"Yedek Aç\" → \"Evet\": the restore's lock",
       [&] { return acmaKilidiAl(p); }},
      {"Rapor.lock.not", "the design window's lock",
       [&] { return klasorKilidiAl(p + QStringLiteral("/Rapor.lock")); }},
      {"Rapor.lock", "the design window's lock",
       [&] { return klasorKilidiAl(p + QStringLiteral("/Rapor.lock")); }},
      {"yedek_acma.lock", "\"Yedek Aç\" → \"Evet\": the restore's lock",
       [&] { return acmaKilidiAl(p); }},
      {"kurum.lock", "the start finishing an interrupted institution cancellation",
       [&] {
         mvx::test::writeBytes(p + QStringLiteral("/kurum_iptal.gunluk"), "{}");
         const KurumListesi::GunlukSonucu s = KurumListesi::YarimKalanIptaliTamamla(sabit(), p);
         QFile::remove(p + QStringLiteral("/kurum_iptal.gunluk"));
         return Sonuc{s.durum != KurumListesi::GunlukSonucu::Hatali, s.neden};
       }},
      {"kurum.lock.not", "the institution cancellation's lock",
       [&] { return klasorKilidiAl(p + QStringLiteral("/kurum.lock")); }},
      {"kurum_iptal.gunluk", "the start finishing an interrupted institution cancellation",
       [&] {
         const KurumListesi::GunlukSonucu s = KurumListesi::YarimKalanIptaliTamamla(sabit(), p);
         return Sonuc{s.durum != KurumListesi::GunlukSonucu::Hatali, s.neden};
       }},
      {"emailsmtp.ini", "the mail account read for a mail",
       [&] {
         const Eposta::Ayarlar a = Eposta::AyarlariOku(Eposta::ayarDosyasi(p));
         EXPECT_TRUE(a.Smtp.isEmpty());
         return Sonuc{false, {}, true};
       }},
      {"BankaEMail.INI", "\"Mail Gönderilecek Banka Bilgileri\" saved",
       [&] {
         (void)Eposta::IsBankasiKutulariOku(p);
         QString m;
         Eposta::IsBankasiKutulari k;
         k.eposta = QStringLiteral("maas@banka.example");
         const bool yazdi = Eposta::IsBankasiKutulariYaz(p, k, true, &m);
         return Sonuc{yazdi, m};
       }},
      {"SGK_XML_BILGILERI_1.INI", "the SGK declaration settings saved",
       [&] {
         const QString yol = SgkAyarDosyasi::DosyaYolu(p, 1);
         (void)SgkAyarDosyasi::Oku(yol, p, SgkAyarDosyasi::Varsayilanlar(p));
         return hatasiyla([&] { SgkAyarDosyasi::Yaz(yol, SgkAyarDosyasi::Varsayilanlar(p)); });
       }},
      {Module_Ortak::kEkdersSecenekDosyasi, "the extra-lesson options saved",
       [&] {
         return hatasiyla([&] { Module_EkDers::EkdersSecenekleriniYaz(p, Module_Ortak::EkdersSecenekleri{}); });
       }},
      {"EKDERS_EKSIKGUN.INI", "the extra-lesson missing-day reason remembered",
       [&] {
         EXPECT_EQ(Module_EkDers::EksikGunNedeniOku(p), 5);
         Module_EkDers::EksikGunNedeniYaz(p, 2);
         return Sonuc{false, {}, true};
       }},
      {"TazmOran.ini", "the compensation rate saved",
       [&] {
         EXPECT_EQ(Odeme::TazminatOraniOku(p), QString());  // no old default: the box starts from the month's rate
         QString m;
         const bool yazdi = Odeme::TazminatOraniYaz(p, QStringLiteral("7"), &m);
         return Sonuc{yazdi, m};
       }},
      {"1/2026/Maas.SS3", "\"Hesapla\": the items of the salary run saved",
       [&] {
         mvx::grid::Sheet izgara;
         Hesaplama::KalemIzgarasiniYukle(durum().donem, Hesaplama::HesapTuru::Normal, 1, izgara);
         QString m;
         const bool yazdi = Hesaplama::KalemIzgarasiniKaydet(durum().donem, Hesaplama::HesapTuru::Normal, izgara, &m);
         return Sonuc{yazdi, m};
       }},
      {"ONAY.TXT", "the service record's signatures read",
       [&] {
         (void)Personel::Hizmet::OnayDosyasiOku(p);
         return Sonuc{false, {}, true};
       }},
      // Last: the payroll database in place of which something is put is not there any more after.
      {"1/2026/BORDRO.MDB", "\"Kurum Seçimi\" → \"Tamam\": the institution's payroll database",
       [&] {
         answers().answer(Answer::Ok);
         const bool secti = KurumListesi::KurumuSec(1, {QStringLiteral("BİRİNCİ OKUL")}, {});
         const auto& m = answers().messages();
         const QString mesaj = m.empty() ? QString() : m.back().request.text;
         EXPECT_FALSE(mesaj.contains(QStringLiteral("Format Hatası"))) << mesaj.toStdString();
         EXPECT_FALSE(mesaj.contains(QStringLiteral("yedek"), Qt::CaseInsensitive)) << mesaj.toStdString();
         return Sonuc{secti, mesaj};
       }},
  };

  const long once = mvx::test::peakMemoryKb();
  for (const Eylem& e : eylemler) {
    for (Konan k : {Konan::DisaridakiDosyayaBag, Konan::Fifo, Konan::SifirAygitinaBag}) {
      const std::string durumu = std::string(e.dosya) + " (" + e.ne + ") with " + adi(k);
      SCOPED_TRACE(durumu);
      // Each case starts from the officer's own content, so a case that changed it is the one named.
      mvx::test::writeBytes(disarisi(), kDisaridaki);
      const QString yer = yol(QString::fromUtf8(e.dosya));
      koy(k, yer);
      Sonuc s;
      {
        const mvx::test::HangAlarm alarm(durumu);
        s = e.yap();
      }
      if (!s.sessiz) {
        EXPECT_FALSE(s.yapti);
        EXPECT_TRUE(s.mesaj.contains(QDir::toNativeSeparators(yer))) << s.mesaj.toStdString();
      }
      EXPECT_TRUE(hala(k, yer)) << "what was put there stays, as the officer's trace";
      EXPECT_EQ(mvx::test::readBytes(disarisi()), kDisaridaki);
      QFile::remove(yer);
    }
  }
  EXPECT_LT(mvx::test::peakMemoryKb() - once, 64 * 1024) << "kilobytes more at the peak";
}

// The lock files of the program folder and the institution folders, each given, in place of a lock,
// a link to the officer's file outside, a FIFO, a device of the test's own, a sparse file of 5 GB
// or a folder: the action that takes or looks at the lock refuses it, names it and says what to do
// (never "an institution cancellation is going on", never waiting for ever), the officer's file
// keeps its content, what was put there stays, and memory stays bounded.
TEST_F(PaylasilanDosyalar, WhatIsPutInPlaceOfALockIsRefusedAndNamedNeverWaitedOnNorReadWhole) {
  const QByteArray kDisaridaki = "memurun kendi dosyası: değişmemeli\n";
  const QString p = klasor();
  const auto donemAcilisi = [&] {
    return hatasiyla([&] { Numaralama::ProgramKullanimiAl(durum().donem, QStringLiteral("nuvex")); });
  };
  const std::vector<Eylem> eylemler = {
      {"veri_kontrolu.lock", "the data check at the login",
       [&] {
         Sema::VeriKontroluAyarlari a;
         a.programYolu = p;
         a.sabitDb = sabit();
         a.calismaYili = 2026;
         bool calisti = false;
         Sema::KontrolAdimlari adimlar;
         adimlar.sabit = [&](Sema::KontrolBaglami&) { calisti = true; };
         const Sema::VeriKontroluSonucu sonuc = Sema::VeriKontroluYap(a, adimlar);
         EXPECT_FALSE(calisti) << "the check does not run past what lies at its lock's name";
         return Sonuc{sonuc.basarili(), sonuc.sorunlar().join(u'\n')};
       }},
      {"kurum.lock", "the institution opened (an institution cancellation under way?)", donemAcilisi},
      {"1/2026/yilsonu.lock", "the institution opened (a year-end building its year?)", donemAcilisi},
      {"1/2026/yilsonu.lock", "\"Yıl Sonu İşlemi\": the year-end's hold on the year",
       [&] {
         return hatasiyla([&] { Numaralama::YilDevriKilidi kilit(p, 1, p + QStringLiteral("/1/2026"), 2026); });
       }},
      {"Rapor.lock", "the design window's lock",
       [&] { return klasorKilidiAl(p + QStringLiteral("/Rapor.lock")); }},
      {"yedek_acma.lock", "\"Yedek Aç\" → \"Evet\": the restore's lock",
       [&] { return acmaKilidiAl(p); }},
  };
  Numaralama::ProgramKullanimiBirak();
  const long once = mvx::test::peakMemoryKb();
  for (const Eylem& e : eylemler) {
    for (Konan k : kHepsi) {
      const std::string durumu = std::string(e.dosya) + " (" + e.ne + ") with " + adi(k);
      SCOPED_TRACE(durumu);
      mvx::test::writeBytes(disarisi(), kDisaridaki);
      const QString yer = yol(QString::fromUtf8(e.dosya));
      koy(k, yer);
      Sonuc s;
      {
        const mvx::test::HangAlarm alarm(durumu);
        s = e.yap();
      }
      EXPECT_FALSE(s.yapti);
      EXPECT_TRUE(s.mesaj.contains(QDir::toNativeSeparators(yer))) << s.mesaj.toStdString();
      EXPECT_TRUE(s.mesaj.contains(QStringLiteral("kaldırıp yeniden deneyiniz"))) << s.mesaj.toStdString();
      EXPECT_FALSE(s.mesaj.contains(QStringLiteral("iptal"))) << s.mesaj.toStdString();
      EXPECT_TRUE(hala(k, yer)) << "what was put there stays, as the officer's trace";
      EXPECT_EQ(mvx::test::readBytes(disarisi()), kDisaridaki);
      kaldir(yer);
    }
  }
  EXPECT_LT(mvx::test::peakMemoryKb() - once, 64 * 1024) << "kilobytes more at the peak";
}

// What the officer is told when the file of the period he last worked in cannot be written: a
// warning that names it, once for each reason in a run.
TEST_F(PaylasilanDosyalar, ARefusedNoteOfThePeriodWorkedInIsToldOnce) {
  durum().AktifKullanici = QStringLiteral("nuvex");
  const QString yer = yol(QStringLiteral("KULLANICI_DONEMLERI.INI"));
  QFile::remove(yer);
  ASSERT_EQ(::mkfifo(QFile::encodeName(yer).constData(), 0600), 0);
  answers().answer(Answer::Ok);
  {
    const mvx::test::HangAlarm alarm("the period noted with a FIFO at its file");
    ProgramDonemi::KullaniciDoneminiSakla();
    ProgramDonemi::KullaniciDoneminiSakla();
  }
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString mesaj = answers().messages().front().request.text;
  EXPECT_EQ(answers().messages().front().request.icon, mvx::ui::Icon::Warning);
  EXPECT_TRUE(mesaj.contains(QDir::toNativeSeparators(yer))) << mesaj.toStdString();
  EXPECT_TRUE(mesaj.contains(QStringLiteral("kaldırıp yeniden deneyiniz"))) << mesaj.toStdString();
  QFile::remove(yer);
}

// The files the web import reads from the program folder, the files a backup takes and the files an
// export writes, each given every kind of entry another user can put at its name (a link to the
// officer's file outside, a FIFO, a device node, a sparse file of 5 GB, a folder): the action
// refuses it, or a backup leaves it out, and names it; the officer's file keeps its content, nothing
// waits for ever and nothing is read without bound. A plain file at an export's name, whatever its
// size, is the one the user chose to replace: the export takes its place.
TEST_F(PaylasilanDosyalar, WebDataSetsBackupsAndExportsRefuseAndNameWhatIsPutInAFilesPlace) {
  const QByteArray kDisaridaki = "memurun kendi dosyası: değişmemeli\n";
  mvx::test::writeBytes(disarisi(), kDisaridaki);
  const QString p = klasor();
  // The payroll database, kept aside: a row puts entries at its name, and it is put back after.
  const QByteArray bordro = mvx::test::readBytes(bordroYolu());
  mvx::test::writeBytes(yol(QStringLiteral("1/2026/notlar.txt")), "notlar\n");
  rpt::Document belge;
  belge.addBlank(rpt::PageSettings{});
  const auto kayitYedegi = [&](const QString& uye) {
    Yedek::YedekIstegi i;
    i.programYolu = p;
    i.kurumNo = 1;
    i.calismaYili = 2026;
    i.calismaAyi = 12;
    i.tur = Yedek::Tur::Kayit;
    try {
      const Yedek::YedekSonucu s = Yedek::YedekAl(i);
      return Sonuc{s.uyeler.contains(uye), Yedek::YedekAlindiMetni(s)};
    } catch (const Yedek::YedekHatasi& e) {
      return Sonuc{false, e.mesaj()};
    }
  };
  const auto aktarim = [&](const char* bicim, const QString& ad) {
    return [&, bicim, ad] {
      for (const rpt::ExportFormat& f : rpt::exportFormats())
        if (f.id == QLatin1String(bicim)) {
          QString m;
          const bool yazdi = f.write(belge, yol(ad), &m);
          return Sonuc{yazdi, m};
        }
      ADD_FAILURE() << "no export format " << bicim;
      return Sonuc{};
    };
  };
  struct Satir {
    Eylem eylem;
    bool duzDosyaYazilir = false;  // a plain file at the name is replaced, as the user asked
  };
  const std::vector<Satir> satirlar = {
      {{"TolvekNet/Xml/EkDersTurleri.Xml", "the web extra-lesson import's kinds read",
        [&] {
          const WebBordro::TurListesi l = WebBordro::ReadEkDersTurleriFromXML(WebBordro::XmlKlasoru(p));
          EXPECT_TRUE(l.turler.isEmpty());
          return Sonuc{l.hata.isEmpty(), l.hata};
        }}},
      {{"TolvekNet/Xml/Personeller.Xml", "the web payroll import's persons read",
        [&] {
          int kisi = 0;
          const WebBordro::OkumaSonucu s = WebBordro::PersonellerXmlOku(
              yol(QStringLiteral("TolvekNet/Xml/Personeller.Xml")), [&](const WebBordro::clsPersonel&) { return ++kisi > 0; });
          EXPECT_EQ(kisi, 0);
          return Sonuc{!s.bozuk, s.mesaj(QStringLiteral("Personeller.Xml"))};
        }}},
      {{"1/2026/notlar.txt", "\"Kayıtların Yedeği\": a file of the institution's folder",
        [&] { return kayitYedegi(QStringLiteral("notlar.txt")); }}},
      {{"1/2026/BORDRO.MDB", "\"Kayıtların Yedeği\": the payroll database",
        [&] { return kayitYedegi(QStringLiteral("BORDRO.MDB")); }}},
      {{"Banka Listesi.pdf", "the PDF export", aktarim("pdf", QStringLiteral("Banka Listesi.pdf"))}, true},
      {{"Banka Listesi.xlsx", "the spreadsheet export", aktarim("xlsx", QStringLiteral("Banka Listesi.xlsx"))}, true},
      {{"Banka Listesi.rtf", "the word-processor export", aktarim("rtf", QStringLiteral("Banka Listesi.rtf"))}, true},
  };

  const long once = mvx::test::peakMemoryKb();
  for (const Satir& satir : satirlar) {
    const Eylem& e = satir.eylem;
    for (Konan k : kHepsi) {
      const std::string durumu = std::string(e.dosya) + " (" + e.ne + ") with " + adi(k);
      SCOPED_TRACE(durumu);
      mvx::test::writeBytes(disarisi(), kDisaridaki);
      const QString yer = yol(QString::fromUtf8(e.dosya));
      koy(k, yer);
      Sonuc s;
      {
        const mvx::test::HangAlarm alarm(durumu);
        s = e.yap();
      }
      if (k == Konan::BesGbSeyrekDosya && satir.duzDosyaYazilir) {
        EXPECT_TRUE(s.yapti) << s.mesaj.toStdString();
        EXPECT_LT(QFileInfo(yer).size(), kBesGb);
      } else {
        EXPECT_FALSE(s.yapti);
        EXPECT_TRUE(s.mesaj.contains(QDir::toNativeSeparators(yer))) << s.mesaj.toStdString();
        EXPECT_TRUE(hala(k, yer)) << "what was put there stays, as the officer's trace";
      }
      EXPECT_EQ(mvx::test::readBytes(disarisi()), kDisaridaki);
      kaldir(yer);
    }
  }
  EXPECT_LT(mvx::test::peakMemoryKb() - once, 64 * 1024) << "kilobytes more at the peak";
  mvx::test::writeBytes(bordroYolu(), bordro);
}

}  // namespace paylasilan_dosyalar_testleri
