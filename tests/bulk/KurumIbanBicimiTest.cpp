// The accounts kept beside the persons' have the one stored form of an IBAN too: the institution's
// account at its bank, a garnishment creditor's, an enforcement office's, a union's, a
// private-pension company's and a cash voucher's. Each writer stores an IBAN typed in groups and
// small letters as "TR" and 24 digits and refuses a mistyped one with the reasons the personnel
// form gives; the databases (the payroll database and the shared one) refuse any other form
// written past the writers; their checks bring values stored earlier to the form; the bank list
// prints the institution's account in it.
#include <gtest/gtest.h>

#include <functional>

#include "BankaVerisi.h"
#include "bank/ArBankaListesi.h"
#include "bank/BankaTanimKayit.h"
#include "bank/BankaTanimlari.h"
#include "common/Hata.h"
#include "common/SemaNesneleri.h"
#include "deductions/BesSirketleri.h"
#include "deductions/IcraDaireleri.h"
#include "deductions/IcraDosyalari.h"
#include "deductions/Sendikalar.h"
#include "platform/db/DbError.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriKontrolu.h"
#include "support/Fikstur.h"
#include "vouchers/NakitFisiTanimi.h"

namespace {

using namespace bankatest;
using namespace Banka;

const QString kIban = ziraatIbani(123000000111111);
// The same with one digit mistyped: its check digits fail.
const QString kYanlisIban = QString(kIban).replace(20, 1, u'9');
const QString kKontrolHatasi = QStringLiteral("IBAN'ın kontrol basamakları tutmuyor (yanlış yazılmış)");

class KurumIbanBicimi : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    Kisi k;
    k.no = 1;
    k.ad = QStringLiteral("ALİ");
    k.soyad = QStringLiteral("YILMAZ");
    kisiEkle(k);
  }
  QString deger(const mvx::db::Database& db, const QString& sql) const { return db.lookup(sql).toString(); }
};

// One writer of an account: the caption of its screen, how it writes a typed text, how the stored
// value is read, and whether it refuses a text that is no IBAN (a cash voucher's payee account is
// kept as typed, in its one form).
struct Yazici {
  const char* ad;
  std::function<void(const QString&)> yaz;
  std::function<QString()> oku;
  bool reddeder = true;
};

// The writers, as the screens call them.
class KurumIbanYazicilari : public KurumIbanBicimi {
 protected:
  void kurumBankasi(const QString& hesap) {
    KurumBankasi b;
    b.siraNo = 1;
    b.bankaKodu = kZiraatBankaKodu;
    b.bankaAdi = QStringLiteral("ZİRAAT BANKASI");
    b.subesi = QStringLiteral("KIZILAY ŞUBESİ");
    b.subeKodu = QStringLiteral("0123");
    b.kurumHesapNo = hesap;
    KurumBankasiKaydet(bordro(), b);
  }
  // A garnishment file of person 1, its IBAN typed whole or after the entry's own "TR" column.
  void icraDosyasi(const QString& iban) {
    Icra::Dosya d;
    d.tip = Icra::kIcra;
    d.secili = true;
    d.daire = QStringLiteral("ANKARA 1. İCRA");
    d.dosyaNo = QStringLiteral("2026/15");
    d.toplamTutar = tl(3000);
    d.iban = iban;
    const Icra::KayitSonucu s = Icra::Kaydet(bordro(), 1, 1, {d}, {}, {}, Icra::SaklananiOku(bordro(), 1, 1), {});
    ASSERT_TRUE(s.kaydedildi);
  }
  void icraDairesi(const QString& iban) {
    const QString ad = QStringLiteral("ANKARA 1. İCRA DAİRESİ");
    const bool var = sabit().lookup(QStringLiteral("SELECT 1 FROM Icra_Daireleri WHERE Daire_Adi = ?"), {ad}).isValid();
    IcraDaireleri::Kaydet(sabit(), var ? ad : QString(), {ad, QStringLiteral("06001"), iban, {}, {}});
  }
  void sendika(const QString& hesap) {
    Sendika::Tanim t;
    t.kodu = 200;
    t.adi = QStringLiteral("DENEME SENDİKASI");
    t.bankaHesapNo = hesap;
    Sendika::Kaydet(sabit(), bordro(), t);
  }
  void besSirketi(const QString& iban) {
    BesSirketleri::Girdi g;
    g.kodu = QStringLiteral("99");
    g.adi = QStringLiteral("DENEME EMEKLİLİK A.Ş.");
    g.bankaIbanNo = iban;
    g.hesapKodu = QStringLiteral("361");
    const bool var = sabit().lookup(QStringLiteral("SELECT 1 FROM BES_Sirketleri WHERE Kodu = 99")).isValid();
    BesSirketleri::Kaydet(sabit(), g, var ? std::optional<int>(99) : std::nullopt);
  }
  void nakitFisi(const QString& hesap) {
    NakitFisi::Tanim t;
    t.baslik.lngKod = 5;
    t.baslik.txtAd = QStringLiteral("DENEME");
    t.baslik.txtHesapNo = hesap;
    NakitFisi::TanimKaydet(bordro(), t, NakitFisi::BaslikSutunlari(), true);
  }
  void hepsiniYaz(const QString& iban) {
    kurumBankasi(iban);
    icraDosyasi(iban);
    icraDairesi(iban);
    sendika(iban);
    besSirketi(iban);
    nakitFisi(iban);
  }
};

// Each writer: a mistyped IBAN is refused with its reason and nothing is written; the IBAN typed
// in groups and small letters is stored as "TR" and 24 digits (before, each kept it as typed, and
// the garnishment entry kept it without its "TR").
TEST_F(KurumIbanYazicilari, EveryWriterStoresTheOneFormAndRefusesAMistypedIban) {
  const auto okuyucu = [this](bool ortak, const char* sql) {
    return [this, ortak, sql] { return deger(ortak ? sabit() : bordro(), QString::fromUtf8(sql)); };
  };
  const Yazici yazicilar[] = {
      {"Kurum Hesap No", [this](const QString& h) { kurumBankasi(h); },
       okuyucu(false, "SELECT BankaKurumHesapNo FROM Sabit_BankaBilgileri WHERE BankaSiraNo = 1")},
      {"İcra Dairesi İban No", [this](const QString& h) { icraDosyasi(h); },
       okuyucu(false, "SELECT Per_icraibanno FROM Personel_Icra WHERE Per_Sira_No = 1")},
      {"İcra Dairesi İban No after the entry's TR column", [this](const QString& h) { icraDosyasi(h.mid(2)); },
       okuyucu(false, "SELECT Per_icraibanno FROM Personel_Icra WHERE Per_Sira_No = 1")},
      {"İcra dairesi İban No", [this](const QString& h) { icraDairesi(h); },
       okuyucu(true, "SELECT Iban_No FROM Icra_Daireleri WHERE Daire_Adi = 'ANKARA 1. İCRA DAİRESİ'")},
      {"Sendika Banka Hesap No", [this](const QString& h) { sendika(h); },
       okuyucu(true, "SELECT Banka_Hesap_No FROM Sendika_Bilgileri WHERE Sendika_Kodu = 200")},
      {"BES Banka Iban No", [this](const QString& h) { besSirketi(h); },
       okuyucu(true, "SELECT BankaIbanNo FROM BES_Sirketleri WHERE Kodu = 99")},
      {"Nakit fişi Hesap No", [this](const QString& h) { nakitFisi(h); },
       okuyucu(false, "SELECT txtHesapNo FROM TBLNAKITFISIBASLIK_2004 WHERE lngKod = 5"), false},
  };
  for (const Yazici& y : yazicilar) {
    SCOPED_TRACE(y.ad);
    if (y.reddeder) {
      const QString onceki = y.oku();
      try {
        y.yaz(gruplu(kYanlisIban));
        ADD_FAILURE() << "a mistyped IBAN was taken";
      } catch (const IsHatasi& e) {
        EXPECT_TRUE(e.mesaj().contains(kKontrolHatasi)) << e.mesaj().toStdString();
      }
      EXPECT_EQ(y.oku(), onceki) << "nothing written";
    }
    y.yaz(gruplu(kIban));
    EXPECT_EQ(y.oku(), kIban);
    // Written again as stored: taken as it is.
    y.yaz(kIban);
    EXPECT_EQ(y.oku(), kIban);
  }
  // The institution's and a union's own account numbers at their banks (no IBAN) are taken as typed.
  kurumBankasi(QStringLiteral(" 55555 "));
  EXPECT_EQ(deger(bordro(), QStringLiteral("SELECT BankaKurumHesapNo FROM Sabit_BankaBilgileri WHERE BankaSiraNo = 1")),
            "55555");
  sendika(QStringLiteral("1234567"));
  EXPECT_EQ(deger(sabit(), QStringLiteral("SELECT Banka_Hesap_No FROM Sendika_Bilgileri WHERE Sendika_Kodu = 200")),
            "1234567");
  // The garnishment entry shows the stored IBAN after its "TR" column.
  EXPECT_EQ(Icra::IbanGirisMetni(kIban), kIban.mid(2));
}

// The account columns and the database that holds each.
// `satir`: the row the writers above write.
struct IbanSutunu {
  bool ortak;
  const char* tablo;
  const char* sutun;
  const char* satir;
  QString guncelle() const {
    return QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(QLatin1StringView(tablo), QLatin1StringView(sutun), QString::fromUtf8(satir));
  }
  QString oku() const {
    return QStringLiteral("SELECT %2 FROM %1 WHERE %3").arg(QLatin1StringView(tablo), QLatin1StringView(sutun), QString::fromUtf8(satir));
  }
};
const IbanSutunu kSutunlar[] = {
    {false, "Sabit_BankaBilgileri", "BankaKurumHesapNo", "BankaSiraNo = 1"},
    {false, "Personel_Icra", "Per_icraibanno", "Per_Sira_No = 1"},
    {false, "TBLNAKITFISIBASLIK_2004", "txtHesapNo", "lngKod = 5"},
    {true, "Icra_Daireleri", "Iban_No", "Daire_Adi = 'ANKARA 1. İCRA DAİRESİ'"},
    {true, "Sendika_Bilgileri", "Banka_Hesap_No", "Sendika_Kodu = 200"},
    {true, "BES_Sirketleri", "BankaIbanNo", "Kodu = 99"},
};

// A writer that skips the stored form is refused by the database, the shared one too; the
// garnishment creditor's older form (the 24 digits without "TR") as well.
TEST_F(KurumIbanYazicilari, TheDatabasesRefuseAnAccountsIbanInAnyOtherForm) {
  hepsiniYaz(kIban);
  for (const IbanSutunu& s : kSutunlar) {
    SCOPED_TRACE(s.tablo);
    const mvx::db::Database& db = s.ortak ? sabit() : bordro();
    QStringList bicimler{gruplu(kIban), kIban.toLower(), kIban + u' ', gruplu(kIban).toUpper()};
    if (QLatin1StringView(s.tablo) == QLatin1StringView("Personel_Icra")) bicimler << kIban.mid(2);
    for (const QString& bicim : bicimler) {
      SCOPED_TRACE(bicim.toStdString());
      for (const QString& sql : {s.guncelle(), QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                                                   .arg(QLatin1StringView(s.tablo), QLatin1StringView(s.sutun))}) {
        try {
          mvx::test::Fikstur(db).execute(sql, {bicim});
          ADD_FAILURE() << sql.toStdString() << " was taken";
        } catch (const mvx::db::DbError& e) {
          EXPECT_TRUE(e.userMessage().contains(QStringLiteral("IBAN boşluksuz ve büyük harfle"))) << e.userMessage().toStdString();
        }
      }
    }
    EXPECT_EQ(db.lookup(s.oku()).toString(), kIban);
    // The stored form and an account number that is no IBAN are taken.
    for (const QString& hesap : {QStringLiteral("12345 67"), kIban}) EXPECT_NO_THROW(mvx::test::Fikstur(db).execute(s.guncelle(), {hesap}));
  }
}

// Databases whose accounts were stored as typed (before their checks brought them to one form)
// have them as "TR" and 24 digits after the checks: a garnishment creditor's IBAN kept without its
// "TR" gets it; an account number that is no IBAN stays. The triggers refuse the old forms then.
TEST_F(KurumIbanYazicilari, TheChecksBringStoredAccountsToTheirForm) {
  hepsiniYaz(kIban);
  for (const genelmodule::IbanSutunlari& t : genelmodule::IbanTablolari())
    for (const QString& ad : {t.ekleTetigi, t.degistirTetigi})
      (t.ortak ? sabit() : bordro()).execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(ad));
  const auto yaz = [this](const IbanSutunu& s, const QString& deger) {
    mvx::test::Fikstur(s.ortak ? sabit() : bordro()).execute(s.guncelle(), {deger});
  };
  const QString eskiler[] = {gruplu(kIban), kIban.mid(2) /* as the garnishment entry kept it */, gruplu(kIban).toUpper(),
                             kIban.toLower(), u' ' + gruplu(kIban), gruplu(kIban)};
  for (size_t i = 0; i < std::size(kSutunlar); ++i) yaz(kSutunlar[i], eskiler[i]);
  // A union's own account number stays as it is.
  sabit().execute(QStringLiteral("INSERT INTO Sendika_Bilgileri (Sendika_Kodu, Sendika_Adi, Banka_Hesap_No) VALUES "
                                 "(201, 'İKİNCİ SENDİKA', ' 12345 67')"));
  Sema::SurumKaydet(bordro(), Sema::kSemaSurumu - 1);
  Sema::SurumKaydet(sabit(), Sema::kSemaSurumu - 1);

  const Sema::VeritabaniRaporu s = Sema::KopyayiGuncelle(sabit(), Sema::VeritabaniTuru::Sabit, 0, 0, sabit());
  ASSERT_TRUE(s.sorunlar.isEmpty()) << s.sorunlar.join(u'\n').toStdString();
  const Sema::VeritabaniRaporu b = Sema::BordroDbAcilisKontrolu(bordro(), 2026, 1, durum().ProgramYolu, sabit());
  ASSERT_TRUE(b.sorunlar.isEmpty()) << b.sorunlar.join(u'\n').toStdString();
  for (const IbanSutunu& t : kSutunlar) {
    EXPECT_EQ((t.ortak ? sabit() : bordro()).lookup(t.oku()).toString(), kIban) << t.tablo;
    EXPECT_THROW(yaz(t, gruplu(kIban)), mvx::db::DbError) << t.tablo;
  }
  EXPECT_EQ(deger(sabit(), QStringLiteral("SELECT Banka_Hesap_No FROM Sendika_Bilgileri WHERE Sendika_Kodu = 201")),
            " 12345 67");
  EXPECT_EQ(genelmodule::YabanciNesne(bordro()), QString());
  EXPECT_EQ(genelmodule::YabanciNesne(sabit()), QString());
}

// A check finds the triggers it made before and leaves them; one that is missing (here each
// table's update trigger) is made again, so the writes are refused as before.
TEST_F(KurumIbanYazicilari, TheCheckMakesAMissingTriggerAgainBesideThoseThere) {
  hepsiniYaz(kIban);
  for (const genelmodule::IbanSutunlari& t : genelmodule::IbanTablolari())
    (t.ortak ? sabit() : bordro()).execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(t.degistirTetigi));
  Sema::SurumKaydet(bordro(), Sema::kSemaSurumu - 1);
  const Sema::VeritabaniRaporu b = Sema::BordroDbAcilisKontrolu(bordro(), 2026, 1, durum().ProgramYolu, sabit());
  ASSERT_TRUE(b.sorunlar.isEmpty()) << b.sorunlar.join(u'\n').toStdString();
  for (const genelmodule::IbanSutunlari& t : genelmodule::IbanTablolari()) {
    if (t.ortak) continue;
    for (const QString& ad : {t.ekleTetigi, t.degistirTetigi})
      EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {ad}).toInt(), 1)
          << ad.toStdString();
  }
  for (const IbanSutunu& s : kSutunlar) {
    if (s.ortak) continue;
    EXPECT_THROW(mvx::test::Fikstur(bordro()).execute(s.guncelle(), {gruplu(kIban)}), mvx::db::DbError) << s.tablo;
    EXPECT_EQ(bordro().lookup(s.oku()).toString(), kIban) << s.tablo;
  }
}

}  // namespace
