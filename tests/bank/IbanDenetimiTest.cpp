// Every bank list, bank sheet and bank file over a month whose persons hold IBANs of the list's
// bank, of other banks and one with wrong check digits: only the valid IBAN of the list's bank is
// carried, the others are named with their reason before anything is produced and no account is
// made of them; the overtime list and the file writer take the same check.
#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <functional>

#include "BankaVerisi.h"
#include "bank/ArBankListDetay.h"
#include "bank/ArBankaListesi.h"
#include "bank/ArBankaOzelListeleri.h"
#include "bank/ArFazlaMesaiBankaListesi.h"
#include "bank/BankaTablolari.h"
#include "bank/DisketYazici.h"
#include "common/Hata.h"
#include "platform/grid/Sheet.h"

namespace {

using namespace bankatest;
using namespace Banka;

// One bank and four IBANs (check digits worked by hand, ISO 13616): the person's valid IBAN at the
// bank (account ...111111), two valid IBANs of other banks (...222222, ...333333) and one of the
// bank with its check digits one off (...444444).
struct BankaDurumu {
  // The list's bank code, which is not always the number in the IBAN: Ziraat is 1 here while its
  // IBANs carry 00010 after the check digits; Halk is 12 and its IBANs carry 00012.
  int kodu;
  const char* adi;
  const char* kendi;
  // Must belong to a bank other than kodu, and its last six digits must be unique within the row,
  // because the tests search the outputs for those digits alone.
  const char* baska1;
  const char* baska2;
  const char* yanlis;
};
// The order matters: later tests take index 0 as Ziraat and index 2 as Vakıf, so a new bank
// belongs at the end.
const BankaDurumu kBankalar[] = {
    {1, "ZİRAAT BANKASI", "TR050001000123000000111111", "TR090001200123000000222222", "TR540001500123000000333333",
     "TR630001000123000000444444"},
    {12, "HALK BANKASI", "TR870001200123000000111111", "TR240001000123000000222222", "TR540001500123000000333333",
     "TR480001200123000000444444"},
    {15, "VAKIFLAR BANKASI", "TR160001500123000000111111", "TR240001000123000000222222", "TR280001200123000000333333",
     "TR740001500123000000444444"},
    {32, "TÜRK EKONOMİ BANKASI", "TR340003200123000000111111", "TR240001000123000000222222",
     "TR280001200123000000333333", "TR920003200123000000444444"},
    {46, "AKBANK", "TR260004600123000000111111", "TR240001000123000000222222", "TR280001200123000000333333",
     "TR840004600123000000444444"},
    {62, "GARANTİ BBVA", "TR030006200123000000111111", "TR240001000123000000222222", "TR280001200123000000333333",
     "TR610006200123000000444444"},
    {67, "YAPI KREDİ BANKASI", "TR140006700123000000111111", "TR240001000123000000222222",
     "TR280001200123000000333333", "TR720006700123000000444444"},
};

QString kitapMetni(const mvx::xlsx::Workbook& k) {
  QString m;
  // The line break after each value keeps the digits of neighbouring cells from running together
  // into a number that no single cell holds.
  for (auto it = k.sheet().cells().cbegin(); it != k.sheet().cells().cend(); ++it) m += it->value.toString() + u'\n';
  return m;
}

// A transfer-file layout with the account item (P5) in its person record.
DisketDeseni desen(int bankaKodu) {
  DisketDeseni d;
  d.bankaNo = bankaKodu;
  // P5 is 26 wide, the full length of a Turkish IBAN, so its last digits are not cut off. All
  // three items take the item length of the bank, which must match the one the writer uses to
  // split the format. Neither institution nor result record is switched on, so the file has one
  // line per person.
  d.personelFormati = OgeYaz(QStringLiteral("P1"), QStringLiteral("1"), 12, QStringLiteral(" "), false,
                             PersonelOgeBoyu(bankaKodu)) +
                      OgeYaz(QStringLiteral("P5"), QStringLiteral("2"), 26, QStringLiteral(" "), false,
                             PersonelOgeBoyu(bankaKodu)) +
                      OgeYaz(QStringLiteral("P6"), QStringLiteral("3"), 12, QStringLiteral("0"), true,
                             PersonelOgeBoyu(bankaKodu));
  return d;
}

// Fills one month for one bank with four persons, where the person's number tells the kind of
// IBAN: 1 is valid at the bank, 2 and 3 are of other banks, 4 has wrong check digits. It adds rows
// without clearing old ones, so a test that calls it repeatedly must empty the tables first.
class IbanDenetimiTest : public BankaFixture {
 protected:
  void ay(const BankaDurumu& b) {
    kurumBankasi(1, b.kodu, QString::fromUtf8(b.adi), QStringLiteral("ULUS"), QStringLiteral("0123"),
                 QStringLiteral("55555"));
    // The order fixes the person numbers that the tests expect among the refused.
    const char* hesaplar[] = {b.kendi, b.baska1, b.baska2, b.yanlis};
    for (int no = 1; no <= 4; ++no) {
      kisiEkle({.no = no, .ad = QStringLiteral("AD%1").arg(no), .soyad = QStringLiteral("SOYAD%1").arg(no),
                .hesap1 = QString::fromLatin1(hesaplar[no - 1])});
      sonucEkle(no, 1, tl(1000 * no));
    }
  }
};

TEST_F(IbanDenetimiTest, OnlyTheListsOwnBanksValidIbanReachesAnyListSheetOrFile) {
  for (const BankaDurumu& b : kBankalar) {
    SCOPED_TRACE(b.adi);
    // All banks run in one test against the same database, so the rows of the previous bank go
    // first; otherwise persons 1 to 4 would be added a second time.
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Genel"));
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap"));
    bordro().execute(QStringLiteral("DELETE FROM Sabit_BankaBilgileri"));
    ay(b);
    BankaListesi l;
    l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
    l.donemiYukle(durum().donem);
    l.personelDoldur(durum().donem);
    l.kurumBilgisiniSifirla();
    const BilgiSonucu s = l.bilgiHazirla(durum().donem);

    // Everyone is listed and paid; the three without a usable IBAN are named, with the reason.
    ASSERT_EQ(s.satirSayisi, 4);
    // Fatal on a mismatch, since the lines below index three entries.
    ASSERT_EQ(s.hesapsiz.size(), 3);
    EXPECT_EQ(s.hesapsiz[0].no, 2);
    EXPECT_TRUE(s.hesapsiz[0].neden.startsWith(QStringLiteral("IBAN başka bir bankanın"))) << s.hesapsiz[0].neden.toStdString();
    // The reason quotes the refused IBAN itself, so the user sees which number to correct.
    EXPECT_TRUE(s.hesapsiz[0].neden.contains(QString::fromLatin1(b.baska1)));
    EXPECT_EQ(s.hesapsiz[1].no, 3);
    EXPECT_EQ(s.hesapsiz[2].no, 4);
    // Person 4's IBAN carries the right bank code, so only the check digits can refuse it.
    EXPECT_TRUE(s.hesapsiz[2].neden.startsWith(QStringLiteral("IBAN'ın kontrol basamakları tutmuyor")))
        << s.hesapsiz[2].neden.toStdString();
    const QString mesaj = hesapsizMesaji(s.hesapsiz, true);
    EXPECT_TRUE(mesaj.startsWith(QStringLiteral("Aşağıdaki personelin banka hesap numarası (IBAN) boş ya da bu bankaya "
                                                "ödenemez; listede ve dosyada hesap numarası boş kalır:\n2 - AD2 SOYAD2 : IBAN")))
        << mesaj.toStdString();
    EXPECT_EQ(l.bilgi().text(1, bHesapNo), QString::fromLatin1(b.kendi));
    // The refused persons keep their rows and lose only the account. The writers below read this
    // grid or the list that holds it.
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(l.bilgi().text(r, bHesapNo), "") << r;

    const BankaListesiBaskisi baski = BankaListesiBaskisi::listeden(durum().donem, l);
    // The report has to run before its document is dumped.
    const auto rapor = [](rpt::Report&& r) {
      r.run();
      return r.document().dump();
    };
    struct Yazici {
      const char* ad;
      bool hesapYazar;  // the writer prints the person's account
      std::function<QString()> metin;
    };
    // The lambdas capture the list, the print data and the bank by reference, so they must be
    // called within this pass of the loop. Each general layout runs for every bank, the Halk list
    // over Garanti's month for example, while the TEB and Akbank tables join only for their own
    // bank.
    std::vector<Yazici> yazicilar{
        {"banka listesi", true, [&] { return rapor(ArBankaListesi(l.bilgi(), baski)); }},
        {"ayrıntılı liste", true, [&] { return rapor(ArBankListDetay(l.bilgi(), l.satirTutarlari(), baski)); }},
        {"Vakıf listesi", true, [&] { return rapor(ArBankaListesiVakifBank(l.bilgi(), baski)); }},
        {"Halk listesi", true, [&] { return rapor(ArBankaListesiHalkBankasi(l.bilgi(), baski)); }},
        {"Ziraat listesi", true, [&] { return rapor(ArBankaListesiZiraatBankasi(l.bilgi(), baski)); }},
        {"Yapı Kredi listesi", true, [&] { return rapor(ArBankaListesiYapiKrediBankasi(l.bilgi(), baski)); }},
        {"Garanti listesi", true, [&] { return rapor(ArBankaListesiGaranti(l.bilgi(), baski)); }},
        {"Ziraat kitabı", true, [&] { return kitapMetni(ziraatKitabi(l.bilgi(), QStringLiteral("MAAŞ"))); }},
        {"Yapı Kredi kitabı", true, [&] { return kitapMetni(yapiKrediKitabi(l.bilgi(), false)); }},
        {"banka dosyası", true, [&] {
           DisketIstegi is;
           is.desen = desen(b.kodu);
           is.kisiler = DisketKisileri(l.bilgi());
           is.banka = l.banka();
           is.ay = 1;
           is.kurumAdi = QStringLiteral("KURUM");
           // The lines are taken directly rather than through DisketHazirla, which gives no text
           // file for Halk, one of the banks here. Persons 2 to 4 arrive with an empty account,
           // which the writer accepts.
           return DisketSatirlari(is).join(u'\n');
         }},
    };
    if (b.kodu == kTebBankaKodu)
      yazicilar.push_back({"TEB tablosu", true, [&] { return kitapMetni(tebTablosu(durum().donem, l).kitap); }});
    if (b.kodu == kAkbankKodu)
      yazicilar.push_back({"Akbank tablosu", true, [&] { return kitapMetni(akbankTablosu(durum().donem, l).kitap); }});
    for (const Yazici& y : yazicilar) {
      const QString m = y.metin();
      // Without this check an output that is empty or prints no account would pass the search
      // below.
      if (y.hesapYazar) { EXPECT_TRUE(m.contains(QStringLiteral("111111"))) << y.ad << " carries the valid IBAN"; }
      // Searching for the last six digits also finds an account cut out of its IBAN, such as
      // 0123000000222222 without the TR prefix.
      for (const char* yabanci : {"222222", "333333", "444444"})
        EXPECT_FALSE(m.contains(QLatin1StringView(yabanci))) << y.ad << " carries an account of " << yabanci;
    }
  }
}

TEST_F(IbanDenetimiTest, TheFileWriterMakesNoAccountOfAnotherBanksIban) {
  // Given the rows by another way than the list builder, the Ziraat and the Vakıf files refuse.
  for (const BankaDurumu& b : {kBankalar[0], kBankalar[2]}) {
    SCOPED_TRACE(b.adi);
    DisketIstegi is;
    is.desen = desen(b.kodu);
    is.banka.bankaKodu = b.kodu;
    is.banka.subeKodu = QStringLiteral("0123");
    DisketKisisi k;
    k.adiSoyadi = QStringLiteral("AD SOYAD");
    k.adi = QStringLiteral("AD");
    k.soyadi = QStringLiteral("SOYAD");
    k.odenecek = tl(100);
    // The valid IBAN goes through first with the same request, so the refusal that follows can
    // only come from the changed account.
    k.hesapNo = QString::fromLatin1(b.kendi);
    is.kisiler = {k};
    EXPECT_TRUE(DisketSatirlari(is).join(u'\n').contains(QStringLiteral("111111")));
    k.hesapNo = QString::fromLatin1(b.baska1);
    is.kisiler = {k};
    try {
      DisketSatirlari(is);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << "a file was made with another bank's IBAN";
    } catch (const IsHatasi& e) {
      EXPECT_TRUE(e.mesaj().contains(QStringLiteral("AD SOYAD (%1): IBAN başka bir bankanın").arg(b.baska1)))
          << e.mesaj().toStdString();
    }
  }
}

TEST_F(IbanDenetimiTest, TheOvertimeListNamesAndLeavesOutAnIbanOfAnotherBank) {
  ay(kBankalar[0]);
  const ArFazlaMesaiBankaListesi::Sutunlar s = ArFazlaMesaiBankaListesi::sutunlar(true);
  mvx::grid::Sheet g;
  g.setMaxCols(30);
  // The third row has an empty account instead of a second foreign IBAN, to cover the reason
  // kHesapBos as well.
  const char* hesaplar[] = {kBankalar[0].kendi, kBankalar[0].baska1, "", kBankalar[0].yanlis};
  for (int r = 1; r <= 4; ++r) {
    // Rows count from 1 and each is appended before its cells are set. Apart from name and account
    // the rows are alike, so the account alone decides who is left out.
    g.appendRow();
    g.setText(r, s.adSoyad, QStringLiteral("KİŞİ %1").arg(r));
    g.setText(r, s.isaret, QStringLiteral("1"));
    g.setText(r, s.karar, QStringLiteral("100"));
    g.setText(r, s.net, QStringLiteral("100"));
    g.setText(r, s.hesapNo, QString::fromLatin1(hesaplar[r - 1]));
  }
  // The flag is the same one that chose the columns above. The result follows the row order: h[0]
  // is row 2, h[1] row 3 and h[2] row 4.
  const QList<ListeDisiKisi> h = ArFazlaMesaiBankaListesi::hesapsizlar(g, true, kZiraatBankaKodu);
  ASSERT_EQ(h.size(), 3);
  EXPECT_TRUE(h[0].neden.startsWith(QStringLiteral("IBAN başka bir bankanın")));
  EXPECT_EQ(h[1].neden, kHesapBos);
  EXPECT_TRUE(h[2].neden.contains(QStringLiteral("kontrol basamakları")));
  FazlaMesaiBaskisi baski = FazlaMesaiBaskisi::donemden(durum().donem, FazlaMesaiBaskisi::kFazlaMesaiEkrani);
  // The print data takes its bank from the month that ay() set up, so the report checks against
  // the same bank as the call above.
  EXPECT_EQ(baski.bankaKodu, kZiraatBankaKodu);
  ArFazlaMesaiBankaListesi liste(g, baski);
  liste.run();
  const QString m = liste.document().dump();
  EXPECT_TRUE(m.contains(QStringLiteral("111111")));
  // 333333 is not searched for because it was never put into this grid.
  for (const char* yabanci : {"222222", "444444"}) EXPECT_FALSE(m.contains(QLatin1StringView(yabanci))) << yabanci;
}

}  // namespace
