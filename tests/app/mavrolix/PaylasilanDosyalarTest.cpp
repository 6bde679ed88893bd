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
#include <unistd.h>

#include "closing/YedekAcma.h"
#include "common/Durum.h"
#include "common/Hata.h"
#include "common/KlasorKilidi.h"
#include "common/NumaraKusagi.h"
#include "common/ProgramDonemi.h"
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

enum class Konan { DisaridakiDosyayaBag, Fifo, SifirAygitinaBag };

const char* adi(Konan k) {
  switch (k) {
    case Konan::DisaridakiDosyayaBag: return "a link to the officer's file outside";
    case Konan::Fifo: return "a FIFO";
    case Konan::SifirAygitinaBag: return "a link to a zero device";
  }
  return "";
}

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

// The case that runs when a hang is caught: named in the failure output.
const char* gSuAn = "";
void takildi(int) {
  const char metin[] = "\nnothing may wait for ever, yet this waited: ";
  (void)!::write(2, metin, sizeof metin - 1);
  (void)!::write(2, gSuAn, std::strlen(gSuAn));
  (void)!::write(2, "\n", 1);
  ::_exit(3);
}

long enCokBellekKb() {
  rusage r{};
  ::getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss;
}

class PaylasilanDosyalar : public mvx::test::SablonluProgram {
 protected:
  QString disarisi() const { return disariKlasoru_.filePath(QStringLiteral("memurun_dosyasi.txt")); }

  void koy(Konan k, const QString& yer) {
    QFile::remove(yer);
    switch (k) {
      case Konan::DisaridakiDosyayaBag: ASSERT_TRUE(QFile::link(disarisi(), yer)) << yer.toStdString(); break;
      case Konan::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(yer).constData(), 0600), 0) << yer.toStdString(); break;
      case Konan::SifirAygitinaBag: ASSERT_TRUE(QFile::link(mvx::test::zeroDevice(aygitKlasoru_.path()), yer)); break;
    }
  }
  static bool hala(Konan k, const QString& yer) {
    struct stat st {};
    if (::lstat(QFile::encodeName(yer).constData(), &st) != 0) return false;
    return k == Konan::Fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode);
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
       [&] {
         Yedek::AcmaKilidi kilit(p, QStringLiteral("nuvex"));
         const QString m = kilit.al({});
         return Sonuc{m.isEmpty(), m};
       }},
      {"Rapor.lock.not", "the design window's lock",
       [&] {
         KlasorKilidi::Kilit kilit(p + QStringLiteral("/Rapor.lock"), {QStringLiteral("nuvex")});
         const bool aldi = kilit.al() == KlasorKilidi::Kilit::Durum::Alindi;
         return Sonuc{aldi, kilit.hata()};
       }},
      {"Rapor.lock", "the design window's lock",
       [&] {
         KlasorKilidi::Kilit kilit(p + QStringLiteral("/Rapor.lock"), {QStringLiteral("nuvex")});
         const bool aldi = kilit.al() == KlasorKilidi::Kilit::Durum::Alindi;
         return Sonuc{aldi, kilit.hata()};
       }},
      {"yedek_acma.lock", "\"Yedek Aç\" → \"Evet\": the restore's lock",
       [&] {
         Yedek::AcmaKilidi kilit(p, QStringLiteral("nuvex"));
         const QString m = kilit.al({});
         return Sonuc{m.isEmpty(), m};
       }},
      {"kurum.lock", "the start finishing an interrupted institution cancellation",
       [&] {
         mvx::test::writeBytes(p + QStringLiteral("/kurum_iptal.gunluk"), "{}");
         const KurumListesi::GunlukSonucu s = KurumListesi::YarimKalanIptaliTamamla(sabit(), p);
         QFile::remove(p + QStringLiteral("/kurum_iptal.gunluk"));
         return Sonuc{s.durum != KurumListesi::GunlukSonucu::Hatali, s.neden};
       }},
      {"kurum.lock.not", "the institution cancellation's lock",
       [&] {
         KlasorKilidi::Kilit kilit(p + QStringLiteral("/kurum.lock"), {QStringLiteral("nuvex")});
         const bool aldi = kilit.al() == KlasorKilidi::Kilit::Durum::Alindi;
         return Sonuc{aldi, kilit.hata()};
       }},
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
         EXPECT_EQ(Odeme::TazminatOraniOku(p), "6");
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

  const long once = enCokBellekKb();
  std::signal(SIGALRM, takildi);
  for (const Eylem& e : eylemler) {
    for (Konan k : {Konan::DisaridakiDosyayaBag, Konan::Fifo, Konan::SifirAygitinaBag}) {
      const std::string durumu = std::string(e.dosya) + " (" + e.ne + ") with " + adi(k);
      SCOPED_TRACE(durumu);
      gSuAn = durumu.c_str();
      // Each case starts from the officer's own content, so a case that changed it is the one named.
      mvx::test::writeBytes(disarisi(), kDisaridaki);
      const QString yer = yol(QString::fromUtf8(e.dosya));
      koy(k, yer);
      ::alarm(60);
      const Sonuc s = e.yap();
      ::alarm(0);
      if (!s.sessiz) {
        EXPECT_FALSE(s.yapti);
        EXPECT_TRUE(s.mesaj.contains(QDir::toNativeSeparators(yer))) << s.mesaj.toStdString();
      }
      EXPECT_TRUE(hala(k, yer)) << "what was put there stays, as the officer's trace";
      EXPECT_EQ(mvx::test::readBytes(disarisi()), kDisaridaki);
      QFile::remove(yer);
    }
  }
  std::signal(SIGALRM, SIG_DFL);
  EXPECT_LT(enCokBellekKb() - once, 64 * 1024) << "kilobytes more at the peak";
}

// The lock files of the program folder and the institution folders, each given, in place of a lock,
// a link to the officer's file outside, a FIFO, a device of the test's own, a sparse file of 5 GB
// or a folder: the action that takes or looks at the lock refuses it, names it and says what to do
// (never "an institution cancellation is going on", never waiting for ever), the officer's file
// keeps its content, what was put there stays, and memory stays bounded.
TEST_F(PaylasilanDosyalar, WhatIsPutInPlaceOfALockIsRefusedAndNamedNeverWaitedOnNorReadWhole) {
  enum class Yerine { DisaridakiDosyayaBag, Fifo, Aygit, SeyrekDosya, Klasor };
  const std::pair<Yerine, const char*> yerineler[] = {
      {Yerine::DisaridakiDosyayaBag, "a link to the officer's file outside"},
      {Yerine::Fifo, "a FIFO"},
      {Yerine::Aygit, "a zero device of the test's own"},
      {Yerine::SeyrekDosya, "a sparse file of 5 GB"},
      {Yerine::Klasor, "a folder"},
  };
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
       [&] {
         KlasorKilidi::Kilit kilit(p + QStringLiteral("/Rapor.lock"), {QStringLiteral("nuvex")});
         const bool aldi = kilit.al() == KlasorKilidi::Kilit::Durum::Alindi;
         return Sonuc{aldi, kilit.hata()};
       }},
      {"yedek_acma.lock", "\"Yedek Aç\" → \"Evet\": the restore's lock",
       [&] {
         Yedek::AcmaKilidi kilit(p, QStringLiteral("nuvex"));
         const QString m = kilit.al({});
         return Sonuc{m.isEmpty(), m};
       }},
  };
  Numaralama::ProgramKullanimiBirak();
  const long once = mvx::test::peakMemoryKb();
  for (const Eylem& e : eylemler) {
    for (const auto& [y, adi] : yerineler) {
      const std::string durumu = std::string(e.dosya) + " (" + e.ne + ") with " + adi;
      SCOPED_TRACE(durumu);
      mvx::test::writeBytes(disarisi(), kDisaridaki);
      const QString yer = yol(QString::fromUtf8(e.dosya));
      QFile::remove(yer);
      switch (y) {
        case Yerine::DisaridakiDosyayaBag: ASSERT_TRUE(QFile::link(disarisi(), yer)); break;
        case Yerine::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(yer).constData(), 0600), 0); break;
        case Yerine::Aygit: ASSERT_TRUE(mvx::test::makeOwnDevice(yer)); break;
        case Yerine::SeyrekDosya: ASSERT_TRUE(mvx::test::makeSparseFile(yer)); break;
        case Yerine::Klasor: ASSERT_TRUE(QDir().mkdir(yer)); break;
      }
      Sonuc s;
      {
        const mvx::test::HangAlarm alarm(durumu);
        s = e.yap();
      }
      EXPECT_FALSE(s.yapti);
      EXPECT_TRUE(s.mesaj.contains(QDir::toNativeSeparators(yer))) << s.mesaj.toStdString();
      EXPECT_TRUE(s.mesaj.contains(QStringLiteral("kaldırıp yeniden deneyiniz"))) << s.mesaj.toStdString();
      EXPECT_FALSE(s.mesaj.contains(QStringLiteral("iptal"))) << s.mesaj.toStdString();
      struct stat st {};
      EXPECT_EQ(::lstat(QFile::encodeName(yer).constData(), &st), 0) << "what was put there stays";
      EXPECT_EQ(mvx::test::readBytes(disarisi()), kDisaridaki);
      if (!QFile::remove(yer)) QDir().rmdir(yer);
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

}  // namespace paylasilan_dosyalar_testleri
