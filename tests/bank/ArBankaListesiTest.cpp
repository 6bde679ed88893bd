// The bank list and the institution summary on the page model: page groups of 42 with running
// totals, the titles and headings the options decide, the hidden deductions, the period.
#include <QDir>
#include <gtest/gtest.h>

#include <functional>

#include "support/BelgeDenetimi.h"
#include "support/Fikstur.h"
#include "BankaVerisi.h"
#include "bank/ArBankListDetay.h"
#include "bank/ArBankaListesi.h"
#include "bank/ArBankaOzelListeleri.h"
#include "bank/BankaTanimKayit.h"
#include "common/Okuyucular.h"
#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

namespace {

using namespace bankatest;
using namespace Banka;

// Builds a small payroll, turns it into a list and reads the printed fields back by name. The
// order matters: kisiler writes the persons, hazirla sets the options and fills the list from
// them, and baski takes the print settings from the filled list. A report then gets the rows and
// those settings, and its document is read after run(). Changes to the test period or to stored
// names therefore come before hazirla, while changes to the print settings alone can follow baski
// without preparing the list again.
class ArBankaListesiTest : public BankaFixture {
 protected:
  // The base SetUp runs first because the save at the end goes through bordro(). The bank is saved
  // before a test adds persons, so each list finds bank 1 with its branch and account.
  void SetUp() override {
    BankaFixture::SetUp();
    // The institution's account typed on its bank screen in groups and small letters: stored, and
    // printed, as "TR" and 24 digits.
    KurumBankasi b;
    b.siraNo = 1;
    b.bankaKodu = 1;
    b.bankaAdi = QStringLiteral("ZİRAAT BANKASI");
    b.subesi = QStringLiteral("KIZILAY ŞUBESİ");
    b.subeKodu = QStringLiteral("0123");
    // Without its spaces this is "tr" and 24 digits (2 + 5 x 4 + 2), so tests can expect
    // TR790001000123000000123456 in print.
    b.kurumHesapNo = QStringLiteral("tr79 0001 0001 2300 0000 1234 56");
    KurumBankasiKaydet(bordro(), b);
  }
  // n persons with nets 1000 + no, extra lessons 10 x no, special deduction 5 each.
  void kisiler(int n) {
    // Each amount depends on the person's number, so a missing or doubled row changes the totals.
    // Person 1 nets 1001 + 10 - 5 = 1006 and person 2 nets 1002 + 20 - 5 = 1017; the allowance of
    // 100 is not added on top.
    ozelKesintiTuru(1, 1, QStringLiteral("Sendika"));
    for (int no = 1; no <= n; ++no) {
      kisiEkle({.no = no, .ad = QStringLiteral("AD%1").arg(no), .soyad = QStringLiteral("SOYAD%1").arg(no),
                .hesap1 = ziraatIbani(no)});
      sonucEkle(no, 1, tl(1000 + no), tl(100));
      ekDersEkle(no, 1, tl(10 * no));
      ozelKesintiEkle(no, 1, 1, QStringLiteral("Sendika"), tl(5));
    }
  }
  // varsayilan replaces the whole option set, so it comes before the single flags; after them it
  // would undo them. listeHazirla comes last because it works with the options as they then stand.
  void hazirla(BankaListesi& l) {
    l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
    l.secenekler().ekDers = true;
    l.secenekler().ozelKesinti = true;
    l.secenekler().agi = true;
    listeHazirla(l);
  }
  // Call it after hazirla, since listeden reads the prepared list. It also reads the period at the
  // moment of the call, so a test that changes the year needs a new baski. The payment kind is
  // padded with spaces on purpose: the heading must print it trimmed. The fixed date keeps the
  // printed pages the same on every day.
  BankaListesiBaskisi baski(const BankaListesi& l) {
    BankaListesiBaskisi b = BankaListesiBaskisi::listeden(durum().donem, l);
    b.odemeTuru = QStringLiteral("  OCAK MAAŞI ");
    b.tarih = QStringLiteral("15.01.2026");
    return b;
  }
};

// 43 is the smallest count that passes the group of 42, so the second page holds a single line and
// its total must still cover everyone.
TEST_F(ArBankaListesiTest, FortyThreePersonsGiveATotalAfterTheFortySecondAndAtTheEnd) {
  kisiler(43);
  BankaListesi l;
  hazirla(l);
  ASSERT_EQ(l.bilgi().maxRows(), 43);
  ArBankaListesi rapor(l.bilgi(), baski(l));
  rapor.run();
  const rpt::Document& d = rapor.document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("fldSiraNo")).size(), 42u);
  EXPECT_EQ(d.page(1).texts(QStringLiteral("fldSiraNo")).size(), 1u);
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldSiraNo")), "43");
  // Nets: 1000 + no + 10 no - 5; after 42: 42 x 995 + 11 x (42 x 43 / 2).
  const Para ilk42 = tl(42 * 995 + 11 * 903);
  // The first 42 nets make 41.790 + 9.933 = 51.723; person 43 adds 995 + 473 = 1.468, which gives
  // 53.191. The second page must show this sum and not 1.468 alone, because the totals run on from
  // page to page.
  const Para hepsi = ilk42 + tl(995 + 11 * 43);
  EXPECT_EQ(d.page(0).text(QStringLiteral("Field38")), "TOPLAM");
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldGNetTutar")), tutarMetni(ilk42));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldGNetTutar")), tutarMetni(hepsi));
  // Extra lessons are 10 x (1 + ... + 43) = 10 x 946 = 9.460, and the next check expects 43
  // allowances of 100.
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldGMaas2")), tutarMetni(tl(10 * 43 * 44 / 2)));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldGogi")), tutarMetni(tl(4300)));
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldSonTutar")), tutarMetni(hepsi));
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtPerSayi")), "43");
  EXPECT_FALSE(d.page(0).has(QStringLiteral("fldPNetTutar"))) << "the page footer stays hidden";
  EXPECT_EQ(rpt::numbersNotFitting(d), QStringList());
}

TEST_F(ArBankaListesiTest, HeadingsTitlesAndTheInstitutionsAccountFollowTheOptions) {
  kisiler(2);
  BankaListesi l;
  hazirla(l);
  BankaListesiBaskisi b = baski(l);
  {
    // The block ends the first report, so the second can use the same names. Both print the same
    // prepared list; only the settings in b differ, so what changes between them is decided at
    // printing.
    ArBankaListesi rapor(l.bilgi(), b);
    rapor.run();
    const rpt::Page& p = rapor.document().page(0);
    EXPECT_EQ(p.text(QStringLiteral("lblListName")), "BANKA LİSTESİ");
    EXPECT_EQ(p.text(QStringLiteral("LBL_HESAP")), " IBAN NO") << "an account typed beginning with tr in lower case";
    EXPECT_EQ(p.text(QStringLiteral("fldIBANNO")), "TR790001000123000000123456");
    EXPECT_EQ(p.text(QStringLiteral("fldBankaAdi")), "0123 / ZİRAAT BANKASI KIZILAY ŞUBESİ");
    EXPECT_EQ(p.text(QStringLiteral("fldOdemeTuru")), "OCAK MAAŞI");
    EXPECT_EQ(p.text(QStringLiteral("TxtTarih")), "OCAK/2026");
    EXPECT_EQ(p.text(QStringLiteral("lblMaas1")), "Normal Maaş");
    EXPECT_EQ(p.text(QStringLiteral("lblMaas2")), "Ek Ders");
    EXPECT_EQ(p.text(QStringLiteral("lblMaas3")), "");
    EXPECT_EQ(p.text(QStringLiteral("LblOzelGider")), "") << "2026 pays no minimum living allowance";
    EXPECT_EQ(p.text(QStringLiteral("LblOzelKesinti")), "Özel Kesinti");
    EXPECT_EQ(p.text(QStringLiteral("fldOzelKesinti")), "5,00");
    EXPECT_EQ(p.text(QStringLiteral("fldMaas1")), "1.001,00");
    EXPECT_EQ(p.text(QStringLiteral("fldMaas3")), "") << "zero prints empty";
    EXPECT_TRUE(p.has(QStringLiteral("LblAdiSoyadi")));
    EXPECT_FALSE(p.has(QStringLiteral("Label22")));
  }
  b.maliye = true;
  // The hidden deduction moves into the first amount, so the row still adds up: 1001 - 5 = 996,
  // and 996 + 10 = 1006 is the same net as before. For both persons the first column gives 996 +
  // 997 = 1.993.
  b.gizli = true;
  b.agiDahil = false;
  b.soyadiBasta = true;
  // This account does not begin with TR, so the heading must change from IBAN NO to HESAP NO.
  b.banka.kurumHesapNo = QStringLiteral("4200-98765");
  ArBankaListesi rapor(l.bilgi(), b);
  rapor.run();
  const rpt::Page& p = rapor.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("lblListName")), "MALİYE LİSTESİ");
  EXPECT_EQ(p.text(QStringLiteral("LBL_HESAP")), " HESAP NO");
  EXPECT_EQ(p.text(QStringLiteral("LblOzelGider")), "");
  EXPECT_EQ(p.text(QStringLiteral("LblOzelKesinti")), "") << "Gizli hides the deductions' heading";
  EXPECT_EQ(p.text(QStringLiteral("fldOzelKesinti")), "");
  EXPECT_EQ(p.text(QStringLiteral("fldMaas1")), "996,00") << "the first amount less the hidden deductions";
  EXPECT_EQ(p.text(QStringLiteral("fldNetTutar")), "1.006,00") << "the net is unchanged";
  EXPECT_EQ(p.text(QStringLiteral("fldGMaas1")), "1.993,00") << "the total sums the reduced amounts";
  EXPECT_FALSE(p.has(QStringLiteral("LblAdiSoyadi")));
  EXPECT_EQ(p.text(QStringLiteral("Label22")), "Soyadı Adı");
}

// The list is prepared once with the allowance ticked, and only the year changes afterwards. The
// captions must therefore follow the year in the print settings and not the tick alone.
TEST_F(ArBankaListesiTest, TheAllowanceIsNamedOnlyForTheYearsThatPaidIt) {
  kisiler(2);
  BankaListesi l;
  hazirla(l);  // "A.G.İ.  Dahil" ticked
  // The four reports have different constructors and take different rows, so each entry wraps its
  // own call and the loop below can treat them alike.
  struct Belge {
    const char* ad;
    std::function<QString(const BankaListesiBaskisi&)> bas;  // the page dump
    QStringList etiketler;  // the allowance's captions, as printed before 2022
  };
  // The rvalue reference to the base class accepts a temporary of each report type. The dump is
  // returned as a string of its own, so it outlives the report.
  const auto calistir = [](rpt::Report&& r) {
    r.run();
    return r.document().dump();
  };
  const Belge belgeler[] = {
      {"banka listesi", [&](const BankaListesiBaskisi& b) { return calistir(ArBankaListesi(l.bilgi(), b)); },
       {QStringLiteral("Asg. Geçim İndirimi")}},
      {"kurum icmali", [&](const BankaListesiBaskisi& b) { return calistir(ArBankaKurumIcmali(l.kurumBilgi(), b)); },
       {QStringLiteral("Özel Gider İndirimi")}},
      {"ayrıntılı liste",
       [&](const BankaListesiBaskisi& b) { return calistir(ArBankListDetay(l.bilgi(), l.satirTutarlari(), b)); },
       {QStringLiteral("ÖZEL GİDER İNDİRİMİ"), QStringLiteral("MAAŞA DAHİL A.G.İ.")}},
      {"Garanti listesi", [&](const BankaListesiBaskisi& b) { return calistir(ArBankaListesiGaranti(l.bilgi(), b)); },
       {QStringLiteral("Asg. Geçim İndirimi")}},
  };
  // The 2021 pass proves that the captions searched for really are printed; without it, a misspelt
  // caption would make the 2026 check pass for nothing.
  for (const char* yil : {"2021", "2026"}) {
    mvx::test::testDonemi().CalismaYili = QString::fromLatin1(yil);
    // Built inside the loop, after the year is set, because agiDahil is worked out from the period
    // here.
    const BankaListesiBaskisi b = baski(l);
    // Both sides are string views, so the text is compared; two plain char pointers would compare
    // addresses.
    const bool agiYili = QLatin1StringView(yil) == QLatin1StringView("2021");
    EXPECT_EQ(b.agiDahil, agiYili) << yil;
    for (const Belge& belge : belgeler) {
      const QString dokum = belge.bas(b);
      for (const QString& e : belge.etiketler)
        EXPECT_EQ(dokum.contains(e), agiYili) << belge.ad << " " << yil << ": " << e.toStdString();
      // The wider search uses fragments, so in 2026 it also finds a caption missing from the
      // entry's own list. The capital spelling is listed separately because contains distinguishes
      // upper and lower case.
      EXPECT_EQ(dokum.contains(QStringLiteral("A.G.İ")) || dokum.contains(QStringLiteral("Geçim İndirimi")) ||
                    dokum.contains(QStringLiteral("Gider İndirimi")) || dokum.contains(QStringLiteral("GİDER İNDİRİMİ")),
                agiYili)
          << belge.ad << " " << yil;
    }
  }
}

// January is the telling month: one month back must also take the year back, from OCAK/2024 to
// ARALIK/2023. The summary gets the same settings with oncekiDonem set and must still print
// January.
TEST_F(ArBankaListesiTest, ThePreviousMonthOptionMovesTheListsPeriodButNotTheSummarys) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2024");
  kisiler(1);
  BankaListesi l;
  hazirla(l);
  BankaListesiBaskisi b = baski(l);
  b.oncekiDonem = true;
  ArBankaListesi liste(l.bilgi(), b);
  liste.run();
  EXPECT_EQ(liste.document().page(0).text(QStringLiteral("TxtTarih")), "ARALIK/2023");
  ArBankaKurumIcmali icmal(l.kurumBilgi(), b);
  icmal.run();
  EXPECT_EQ(icmal.document().page(0).text(QStringLiteral("TxtTarih")), "OCAK/2024");
  // Inside a year only the month moves: 5 becomes April and 2024 stays.
  EXPECT_EQ(donemMetni(5, 2024, true), "NİSAN/2024");
}

// Three persons become one institution row: 1006 + 1017 + 1028 = 3.051. The row and the total show
// the same sum, and the count is 1 because it counts institutions, not persons.
TEST_F(ArBankaListesiTest, TheSummaryPrintsTheInstitutionRowWithItsAccountAndTotals) {
  mvx::test::testDonemi().KurumNo = 1;
  kisiler(3);
  BankaListesi l;
  hazirla(l);
  BankaListesiBaskisi b = baski(l);
  // Only the first signature slot is filled, so LblOnay11 and LblOnay12 carry its title and name
  // while LblOnay21 must stay empty.
  b.onaylar.slotlar[0] = {QStringLiteral("DÜZENLEYEN"), QStringLiteral("AYŞE KAYA"), QStringLiteral("Memur")};
  b.onaylar.sayi = 1;
  ArBankaKurumIcmali icmal(l.kurumBilgi(), b);
  icmal.run();
  const rpt::Page& p = icmal.document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("lblListName")), "BANKA KURUM İCMALİ");
  EXPECT_EQ(p.text(QStringLiteral("fldSubeKodu")), "0123");
  EXPECT_EQ(p.text(QStringLiteral("fldBankaAdi")), "ZİRAAT BANKASI KIZILAY ŞUBESİ");
  EXPECT_EQ(p.text(QStringLiteral("fldAdiSoyadi")), "ÇAĞLAYAN İLKOKULU");
  EXPECT_EQ(p.text(QStringLiteral("fldHesapNo")), "TR790001000123000000123456");
  EXPECT_EQ(p.text(QStringLiteral("fldNetTutar")), "3.051,00");
  EXPECT_EQ(p.text(QStringLiteral("fldGNetTutar")), "3.051,00");
  EXPECT_EQ(p.text(QStringLiteral("TxtPerSayi")), "1");
  EXPECT_EQ(p.text(QStringLiteral("Label3")), "Kurum Sayısı :");
  EXPECT_EQ(p.text(QStringLiteral("LblOnay11")), "DÜZENLEYEN");
  EXPECT_EQ(p.text(QStringLiteral("LblOnay12")), "AYŞE KAYA");
  EXPECT_EQ(p.text(QStringLiteral("LblOnay21")), "");
  EXPECT_EQ(p.text(QStringLiteral("TxtTarih2")), "15.01.2026");
}

// Full pages of the longest real texts and amounts: 37 institutions, each of the longest real
// name, with six-digit amounts; the first page holds 36 lines, and the running totals are the
// lines' sums (net 998.000 + n each, as worked by hand).
TEST_F(ArBankaListesiTest, TheSummaryHoldsFullPagesOfTheLongestInstitutionNamesAndAmounts) {
  using namespace mvx::test;
  testDonemi().KurumAdi = EnUzunKurumAdi();
  kisiler(1);
  BankaListesi l;
  hazirla(l);
  // The rows are written by hand, so 37 institutions need no 37 payrolls; the prepared list l only
  // supplies the print settings. Each row agrees with itself: 999.000 + n less 1.000 is 998.000 +
  // n.
  mvx::grid::Sheet kurumlar;
  kurumlar.setMaxCols(kKurumSutunSayisi);
  for (int n = 1; n <= 37; ++n) {
    const int r = kurumlar.appendRow();
    kurumlar.setText(r, kKurumAdi, EnUzunKurumAdi());
    kurumlar.setText(r, kKurumHesapNo, QStringLiteral("TR1200010001230000001234%1").arg(n % 100, 2, 10, QLatin1Char('0')));
    kurumlar.setText(r, kToplam1, QString::number(999000 + n));
    kurumlar.setText(r, kToplamOzelKesinti, QStringLiteral("1000"));
    kurumlar.setText(r, kToplamOdenecek, QString::number(998000 + n));
  }
  ArBankaKurumIcmali icmal(kurumlar, baski(l));
  icmal.run();
  const rpt::Document& d = icmal.document();
  ASSERT_EQ(d.count(), 2);
  EXPECT_EQ(d.page(0).texts(QStringLiteral("fldNetTutar")).size(), 36u);
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldAdiSoyadi")), EnUzunKurumAdi());
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldGNetTutar")), "35.928.666,00");  // 36 x 998.000 + 666
  // The gross column is 36 x 999.000 + 666, exactly 36 x 1.000 above the net total of the same
  // page.
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldGMaas1")), "35.964.666,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldGNetTutar")), "36.926.703,00");  // 37 x 998.000 + 703
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldGOzelKesinti")), "37.000,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("fldSonTutar")), "36.926.703,00");
  EXPECT_EQ(d.page(1).text(QStringLiteral("TxtPerSayi")), "37");
  mvx::test::BelgeyiDenetle(icmal);  // eight-digit totals whole at 6.5 points
}

// A long real name wraps onto two lines: every framed cell of its row takes the row's height, so no
// frame of the other columns is left at one line beside it, and the next row starts under it.
TEST_F(ArBankaListesiTest, AWrappedNamesRowFramesTakeItsHeight) {
  kisiler(3);
  // Runs after kisiler has added the row and before hazirla reads the names. Person 2 is chosen
  // because the middle row has another below it, whose position can be checked.
  mvx::test::Fikstur(hedef()).execute(
      QStringLiteral("UPDATE Personel_Genel SET Per_Ad = '%1', Per_Soyad = '%2' WHERE Per_Sira_No = 2")
          .arg(mvx::test::EnUzunAd(), mvx::test::EnUzunSoyad()));
  BankaListesi l;
  hazirla(l);
  ArBankaListesi liste(l.bilgi(), baski(l));
  liste.run();
  mvx::test::BelgeyiDenetle(liste);
  // The PDF is for looking at by eye and is written only when the variable names a folder; an
  // ordinary run leaves no file.
  if (const QByteArray klasor = qgetenv("MVX_BANKA_PDF"); !klasor.isEmpty())
    rpt::exportPdf(liste.document(), QString::fromLocal8Bit(klasor) + QStringLiteral("/ArBankaListesiUzunAd.pdf"));
  const rpt::Page& p = liste.document().page(0);
  // The rows by their top: the framed cells of each.
  QMap<int, QList<const rpt::TextItem*>> satirlar;
  QMap<int, QString> adlar;
  for (const rpt::Item& item : p.items) {
    const rpt::TextItem* t = item.asText();
    // Headings, totals and cells without a frame are left out, since only framed cells of the
    // detail lines must share a height.
    if (!t || item.section != QLatin1String("Detail") || !t->border.any()) continue;
    // Cells with the same top form one row. The map keeps its keys in order, so walking through it
    // goes down the page and the next entry is the row below.
    satirlar[t->rect.top()] << t;
    if (item.name == QLatin1String("fldAdiSoyadi")) adlar[t->rect.top()] = t->text;
  }
  // A cell that slipped from its row's top would form a group of its own, so exactly three groups
  // also shows that the rows are level.
  ASSERT_EQ(satirlar.size(), 3);
  int uzun = 0;
  for (auto it = satirlar.begin(); it != satirlar.end(); ++it) {
    const int h = it.value().first()->rect.height();
    for (const rpt::TextItem* t : it.value())
      EXPECT_EQ(t->rect.height(), h) << adlar[it.key()].toStdString() << ": " << t->text.toStdString();
    if (adlar[it.key()].contains(QStringLiteral("KARAOSMANOĞLU"))) {
      uzun = h;
      // The wrapped row must have a successor before its key is read, hence the ASSERT. The
      // successor's top must equal this row's top plus its height, with neither gap nor overlap.
      const auto sonraki = std::next(it);
      ASSERT_NE(sonraki, satirlar.end());
      EXPECT_EQ(sonraki.key(), it.key() + h) << "the next row starts under the wrapped one";
    }
  }
  // uzun stays 0 when no row carries the long name, so this also fails if the name never reached
  // the page.
  EXPECT_GT(uzun, 240) << "the long name takes two lines";
}

// The whole page dump is compared with a stored text, so a change in a position, font or caption
// that the dump records shows up even where no other test looks. The data must stay fixed for
// this: a change to kisiler, SetUp or baski can alter the stored pages too.
TEST_F(ArBankaListesiTest, ASmallListMatchesItsReviewedPages) {
  kisiler(3);
  BankaListesi l;
  hazirla(l);
  BankaListesiBaskisi b = baski(l);
  b.onaylar.slotlar[0] = {QStringLiteral("DÜZENLEYEN"), QStringLiteral("AYŞE KAYA"), QStringLiteral("Memur")};
  b.onaylar.slotlar[1] = {QStringLiteral("ONAYLAYAN"), QStringLiteral("ŞÜKRÜ GÜNEŞ"), QStringLiteral("Müdür")};
  ArBankaListesi liste(l.bilgi(), b);
  liste.run();
  mvx::test::BelgeyiDenetle(liste);
  EXPECT_EQ(liste.title, "BANKA LİSTESİ");
  const rpt::GoldenResult g =
      rpt::compareGolden(liste.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArBankaListesi.txt"));
  // EXPECT and not ASSERT, so a difference here still lets the summary be compared and both PDFs
  // be written for looking at.
  EXPECT_TRUE(g.ok) << g.message.toStdString();
  ArBankaKurumIcmali icmal(l.kurumBilgi(), b);
  icmal.run();
  mvx::test::BelgeyiDenetle(icmal);
  const rpt::GoldenResult g2 =
      rpt::compareGolden(icmal.document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/ArBankaKurumIcmali.txt"));
  EXPECT_TRUE(g2.ok) << g2.message.toStdString();
  if (const QByteArray klasor = qgetenv("MVX_BANKA_PDF"); !klasor.isEmpty()) {
    rpt::exportPdf(liste.document(), QString::fromLocal8Bit(klasor) + QStringLiteral("/ArBankaListesi.pdf"));
    rpt::exportPdf(icmal.document(), QString::fromLocal8Bit(klasor) + QStringLiteral("/ArBankaKurumIcmali.pdf"));
  }
}

}  // namespace
