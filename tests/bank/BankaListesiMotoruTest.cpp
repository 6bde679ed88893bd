// The bank list as a list engine without a window: the printed lines add up to the printed group
// and closing totals, the caller's ticks decide who is listed, the list's own approvals and the
// previous-month choice are printed, and the e-mail's files are checked before they are made.
#include "support/Fikstur.h"
#include <QFileInfo>
#include <gtest/gtest.h>

#include "BankaVerisi.h"
#include "bank/BankaListesiMotoru.h"
#include "bank/DisketFormati.h"
#include "bank/DisketYazici.h"
#include "common/Hata.h"
#include "common/ListeIlerleme.h"
#include "support/FileTestSupport.h"

namespace {

using namespace bankatest;
using namespace Banka;

// Gives the engine and the e-mail the same base: one bank, one branch with an address, and the
// institution's bank. People are left to the tests, as one of them needs somebody without pay.
class BankaListesiMotoruTest : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    banka(1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("MAAS.TXT"));
    // The branch carries the address the e-mail goes to. Its number 5 is given again as the last
    // argument of kurumBankasi, which ties the institution's bank to this branch.
    sube(5, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"), {},
         QStringLiteral("kizilay@ziraat.example"));
    kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("TR120001000123000000123456"), {}, 5);
    ozelKesintiTuru(1, 1, QStringLiteral("Sendika"));
  }
  // n persons: salary 1000 + no with an allowance of 37,5, extra lessons 10,25 x no, a union
  // deduction of 7,35 for the odd numbers.
  void kisiler(int n) {
    for (int no = 1; no <= n; ++no) {
      kisiEkle({.no = no, .ad = QStringLiteral("AD%1").arg(no), .soyad = QStringLiteral("SOYAD%1").arg(no),
                .hesap1 = ziraatIbani(no)});
      sonucEkle(no, 1, tl(1000 + no), tl(37.5));
      ekDersEkle(no, 1, tl(10.25 * no));
      // Among 45 people the odd numbers are 23, which is where the 23 x 7,35 of the totals test
      // comes from.
      if (no % 2) ozelKesintiEkle(no, 1, 1, QStringLiteral("Sendika"), tl(7.35));
    }
  }
  // Turns a printed amount back into money. A blank field counts as zero, so a line without a
  // deduction can be added up like the others; text that is no amount fails the test and then
  // counts as zero, so the remaining lines are still checked.
  static Para oku(const QString& metin) {
    if (metin.trimmed().isEmpty()) return Para();
    const std::optional<Para> p = Para::fromRegionalText(metin);
    EXPECT_TRUE(p.has_value()) << metin.toStdString();
    return p.value_or(Para());
  }
  // Adds a layout with one person item and no institution or result record, so the bank file has
  // one line for each person and nothing else. A pay of 1000 is written through it as
  // 000000100000: twelve characters, filled with zeros, the last two being the decimals.
  void desenEkle() {
    sabit().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, "
                                   "Dsc_PersonelFormati, Dsc_SonucFormati, Dsc_Sonuc_Kaydi, Dsc_KurusIsareti) "
                                   "VALUES (1, 0, '', ?, '', 0, 2)"),
                    {OgeYaz(QStringLiteral("P6"), QStringLiteral("1"), 12, QStringLiteral("0"), true, 10)});
  }
  mvx::liste::KayitliIlerleme ilerleme;
};

// Every column's lines, read back from the pages, give the group line's running total of their page
// and the closing total; each line's net is its amounts less its deduction (the allowance is only
// listed).
TEST_F(BankaListesiMotoruTest, ThePrintedLinesAddUpToThePrintedTotals) {
  kisiler(45);
  // The options are set on the engine first, then personelYukle loads the people, and calistir
  // builds the list from both.
  BankaListesiMotoru m(durum().donem, durum().SadeMenuKullan);
  m.secenekler().ekDers = true;
  m.secenekler().ozelKesinti = true;
  m.secenekler().agi = true;
  m.personelYukle();
  const std::unique_ptr<rpt::Report> r = m.calistir(ilerleme);
  // calistir gives a null pointer when there is nobody to list, so the test must stop here before
  // the report is used.
  ASSERT_TRUE(r);
  const rpt::Document& d = r->document();
  // Two pages are needed for this test to mean anything: the running total has to be carried over
  // a page break.
  ASSERT_EQ(d.count(), 2);
  // The two lists go in step: the same index names a column's line field and its total field. The
  // sum below relies on the positions, with 3 the allowance, 4 the deduction and 5 the net.
  const QStringList satirAlani = {"fldMaas1", "fldMaas2", "fldMaas3", "fldOgi", "fldOzelKesinti", "fldNetTutar"};
  const QStringList grupAlani = {"fldGMaas1", "fldGMaas2", "fldGMaas3", "fldGogi", "fldGOzelKesinti", "fldGNetTutar"};
  std::array<Para, 6> toplam{};
  int satirlar = 0;
  for (int p = 0; p < d.count(); ++p) {
    const rpt::Page& sayfa = d.page(p);
    // The sequence numbers on the page are counted to learn how many lines it has, so the test
    // does not depend on how many fit.
    const int n = int(sayfa.texts(QStringLiteral("fldSiraNo")).size());
    for (int i = 0; i < n; ++i) {
      std::array<Para, 6> satir{};
      for (int k = 0; k < 6; ++k) satir[size_t(k)] = oku(sayfa.text(satirAlani[k], i));
      // For person 1 this is 1001 + 10,25 - 7,35 = 1003,90. Index 3 is left out on purpose, as the
      // allowance is listed but is not part of the net.
      EXPECT_EQ(satir[5], satir[0] + satir[1] + satir[2] - satir[4]) << "page " << p << " line " << i;
      for (int k = 0; k < 6; ++k) toplam[size_t(k)] += satir[size_t(k)];
    }
    satirlar += n;
    // toplam is not reset between pages, so the second page's group line has to include the lines
    // of the first.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(oku(sayfa.text(grupAlani[k])), toplam[size_t(k)]) << grupAlani[k].toStdString();
  }
  EXPECT_EQ(satirlar, 45);
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtPerSayi")), "45");
  EXPECT_EQ(oku(d.page(1).text(QStringLiteral("fldSonTutar"))), toplam[5]);
  // Worked by hand: salaries 45 x 1000 + 45 x 46 / 2 = 46.035; extra lessons 10,25 x 1035 =
  // 10.608,75; allowances 45 x 37,5; deductions 23 x 7,35.
  EXPECT_EQ(toplam[0], tl(46035));
  EXPECT_EQ(toplam[1], tl(10608.75));
  EXPECT_EQ(toplam[3], tl(1687.5));
  EXPECT_EQ(toplam[4], tl(169.05));
  // Worked out, the net is 46.035 + 10.608,75 - 169,05 = 56.474,70. The allowances of 1.687,50 are
  // not in it.
  EXPECT_EQ(toplam[5], tl(46035 + 10608.75 - 169.05));
}

TEST_F(BankaListesiMotoruTest, TheCallersTicksTheListsOwnApprovalsAndThePreviousMonth) {
  kisiler(3);
  // This row switches on the first approval for this list, found by the list's own name. The text
  // of the approval comes from the institution's record, set next.
  sabit().execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeOnay1) VALUES (?, 0, 1)"),
                  {BankaListesiMotoru::kListeAdi});
  // Title and name share one column: the title is padded to 30 characters and the name follows.
  // The list must take them apart again and print them in two labels, without the padding.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ? WHERE Sb_Ay = 1"),
                   {QStringLiteral("MUTEMET").leftJustified(30) + QStringLiteral("AYŞE YILMAZ")});
  BankaListesiMotoru m(durum().donem, durum().SadeMenuKullan, QDate(2026, 1, 20));
  // Only the printed period moves back, here over the turn of the year from January 2026 to
  // December 2025. The amounts below are still those stored for month 1.
  m.baskiSecimi().oncekiDonem = true;
  m.personelYukle();
  ASSERT_EQ(m.personel().maxRows(), 3);
  // Rows count from 1, so this unticks the second person. It has to come after personelYukle,
  // which fills the rows, and before calistir, which reads the ticks.
  m.personel().setText(2, sIsaret, QStringLiteral("0"));
  const std::unique_ptr<rpt::Report> r = m.calistir(ilerleme);
  ASSERT_TRUE(r);
  const rpt::Page& p = r->document().page(0);
  std::vector<QString> adlar;
  for (const rpt::TextItem* t : p.texts(QStringLiteral("fldAdiSoyadi"))) adlar.push_back(t->text);
  EXPECT_EQ(adlar, (std::vector<QString>{"AD1 SOYAD1", "AD3 SOYAD3"}));
  EXPECT_EQ(p.text(QStringLiteral("fldSonTutar")), "2.004,00");  // 1001 + 1003
  EXPECT_EQ(p.text(QStringLiteral("lblListName")), "BANKA LİSTESİ");
  EXPECT_EQ(p.text(QStringLiteral("TxtTarih")), "ARALIK/2025");
  EXPECT_EQ(p.text(QStringLiteral("TxtTarih2")), "20.01.2026");
  EXPECT_EQ(p.text(QStringLiteral("LblOnay11")), "MUTEMET");
  EXPECT_EQ(p.text(QStringLiteral("LblOnay12")), "AYŞE YILMAZ");
}

// The person exists but has no pay stored. The engine then answers with a null pointer and not
// with an empty report, so whoever calls it has to check for that.
TEST_F(BankaListesiMotoruTest, NobodyPaidPrintsNothing) {
  kisiEkle({.no = 1, .ad = QStringLiteral("AD"), .soyad = QStringLiteral("SOYAD")});
  BankaListesiMotoru m(durum().donem, durum().SadeMenuKullan);
  m.personelYukle();
  EXPECT_EQ(m.calistir(ilerleme), nullptr);
}

// The e-mail's checks come before anything is made; then the bank file and the list, addressed to
// the branch.
TEST_F(BankaListesiMotoruTest, TheEmailIsCheckedFirstThenCarriesTheBankFileAndTheList) {
  kisiler(3);
  const QString gecici = klasor() + QStringLiteral("/gecici");
  // A case has its setup and two expected texts: ret is the message that stops the whole e-mail,
  // red the reason the bank file alone was refused. One of them can be empty while the other is
  // filled, so both are compared.
  struct Vaka {
    const char* ad;
    std::function<void()> hazirla;
    QString ret, red;
  };
  // The cases run in this order on the same databases and build on each other. The second puts
  // back the address the first removed, and the third adds the layout the second was missing.
  const Vaka vakalar[] = {
      {"no address", [&] { sabit().execute(QStringLiteral("UPDATE BankaSubeleri SET BankaEmailAdresi = ''")); },
       QStringLiteral("Lütfen bankanın E_Mail adresini giriniz..."), {}},
      {"no layout",
       [&] {
         sabit().execute(QStringLiteral("UPDATE BankaSubeleri SET BankaEmailAdresi = 'kizilay@ziraat.example'"));
       },
       {}, kDesenYok},
      {"nobody paid",
       [&] {
         desenEkle();
         // Clearing the net pay is not enough to leave nobody paid: the allowance is set to zero
         // as well, and the extra lessons are deleted.
         mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_Net = 0, Per_VergiIadesi = 0"));
         mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Ekders_Hesaplari"));
       },
       kEpostaKisiYok, {}},
  };
  for (const Vaka& v : vakalar) {
    v.hazirla();
    const BankaEpostasi e = BankaEpostasiHazirla(durum().donem, false, gecici, durum().SadeMenuKullan);
    EXPECT_EQ(e.ret, v.ret) << v.ad;
    EXPECT_EQ(e.bankaDosyasiReddi, v.red) << v.ad;
    EXPECT_TRUE(e.alicilar.isEmpty()) << v.ad;
  }
  EXPECT_FALSE(QFileInfo::exists(gecici + QStringLiteral("/5/1MaasListesi.pdf"))) << "nothing made";

  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap"));
  // Fresh pay of 1000, 2000 and 3000 replaces the zeroed rows. The layout and the address from the
  // cases above are still in place, so now nothing but the missing account can stop the e-mail.
  for (int no = 1; no <= 3; ++no) sonucEkle(no, 1, tl(1000 * no));
  // A person without an account: nobody is there to be asked, so nothing is sent, and he is named.
  const QVariant hesap =
      bordro().lookup(QStringLiteral("SELECT Per_Banka_Hesap_No FROM Personel_Genel WHERE Per_Sira_No = 2"));
  // The account was read into hesap just before, so that it can be put back; with it still missing
  // the final call would be refused in the same way.
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Banka_Hesap_No = NULL WHERE Per_Sira_No = 2"));
  const BankaEpostasi hesapsiz = BankaEpostasiHazirla(durum().donem, false, gecici, durum().SadeMenuKullan);
  // The text starts its list with the person's number, 2, so the user can find whose account is
  // empty.
  EXPECT_TRUE(hesapsiz.ret.startsWith(QStringLiteral("Aşağıdaki personelin banka hesap numarası (IBAN) boş:\n2 - ")))
      << hesapsiz.ret.toStdString();
  EXPECT_TRUE(hesapsiz.alicilar.isEmpty());
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Banka_Hesap_No = ? WHERE Per_Sira_No = 2"), {hesap});
  const BankaEpostasi e = BankaEpostasiHazirla(durum().donem, false, gecici, durum().SadeMenuKullan);
  EXPECT_EQ(e.ret, "");
  // Stops the test if the count is wrong, since the entries are read by index from here on. The
  // bank file comes first and the list second.
  ASSERT_EQ(e.alicilar.size(), 2);
  EXPECT_EQ(e.alicilar[0].aciklama, "Maaş Bilgi Dosyası");
  EXPECT_EQ(e.alicilar[0].adres, "kizilay@ziraat.example");
  // One line for each person in the order of their numbers, ended with CR LF. Person 1's 1000 with
  // two decimals is 100000, filled with zeros to twelve characters.
  EXPECT_EQ(mvx::test::readBytes(e.alicilar[0].dosya), QByteArray("000000100000\r\n000000200000\r\n000000300000\r\n"));
  EXPECT_EQ(e.alicilar[1].aciklama, "Maaş Listesi");
  EXPECT_EQ(e.alicilar[1].dosya, gecici + QStringLiteral("/5/1MaasListesi.pdf"));
  // A PDF file begins with these four characters, so this tells a real document from an empty or
  // half-made one without reading its contents.
  EXPECT_TRUE(mvx::test::readBytes(e.alicilar[1].dosya).startsWith("%PDF"));
}

// Without the institution's bank the list engine (the bulk listings) and the e-mail make nothing
// and say what is not chosen and where.
TEST_F(BankaListesiMotoruTest, NothingIsMadeWithoutTheInstitutionsBank) {
  kisiler(3);
  bordro().execute(QStringLiteral("DELETE FROM Sabit_BankaBilgileri"));
  // The expected text comes from the same function that words the refusal, so the check that
  // follows makes sure it really names the button to use; comparing two equal but empty texts
  // would prove nothing.
  const QString beklenen = bankaSecimiEksigi(0, {});
  EXPECT_TRUE(beklenen.contains(QStringLiteral("\"Kurumun Çalıştığı Banka\" düğmesiyle seçiniz"))) << beklenen.toStdString();
  BankaListesiMotoru m(durum().donem, durum().SadeMenuKullan);
  m.personelYukle();
  try {
    m.hazirla(ilerleme);
    // Reached only when hazirla returns normally. Without this line a list made by mistake would
    // let the test pass.
    ADD_FAILURE() << "the list was made without the accounts";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), beklenen);
  }
  // After the exception the list must hold no rows, so nothing half-built can be printed from it.
  EXPECT_EQ(m.liste().bilgi().maxRows(), 0);
  const QString gecici = klasor() + QStringLiteral("/gecici");
  const BankaEpostasi e = BankaEpostasiHazirla(durum().donem, false, gecici, durum().SadeMenuKullan);
  // The e-mail reports the same refusal in its result, where the engine throws it.
  EXPECT_EQ(e.ret, beklenen);
  EXPECT_TRUE(e.alicilar.isEmpty());
}

}  // namespace
