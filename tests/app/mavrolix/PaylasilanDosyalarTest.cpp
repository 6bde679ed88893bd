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
         return Sonuc{secti, m.empty() ? QString() : m.back().request.text};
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

}  // namespace paylasilan_dosyalar_testleri
