// The payroll over chosen institutions: copies in institution order, institutions without a
// database reported, each payroll signed by its own institution, the chosen institution back,
// the summary line with the negative promotion's stamp duty moved, the summary layouts' blocks,
// the copies box, and the screen's tick buttons.
#include "support/BelgeDenetimi.h"
#include "support/Fikstur.h"
#include "BordroVerisi.h"

#include "common/Okuyucular.h"
#include "payrolls/ArGenelMaasBordrosuIcmal.h"
#include "payrolls/ArGenelMaasBordrosuIcmalA4.h"
#include "payrolls/KrmGenelMaasBordrosu.h"
#include "payrolls/ekran/BordroEkranlari.h"
#include "payrolls/ekran/frmKrmGenelMaasBordrosu.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "platform/report/LayoutCheck.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "support/AyDegisimiSurucusu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>
#include "support/TestDonemi.h"
#include "support/UzunMetinler.h"

using namespace MaasBordrosu;
using bordrotest::satirEkle;
using bordrotest::tl;

namespace {

using bordrotest::para;

// Fixture shared by the run, screen and menu tests. Name order (A=2, B=3, C=1, D=4) differs from
// number order on purpose, so a list sorted by number would show up. The gross pays 1000, 2000 and
// 3000 tell the institutions apart on a printed page.
class KurumSecimli : public bordrotest::BordroTesti {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the lines below already write into the databases that
    // durum() holds.
    BordroTesti::SetUp();
    // C OKULU is the chosen institution (1); A and B have payroll databases, D has none.
    const std::pair<int, const char*> okullar[] = {{1, "C OKULU"}, {2, "A OKULU"}, {3, "B OKULU"}, {4, "D OKULU"}};
    for (const auto& [no, ad] : okullar)
      satirEkle(durum().SabitDb, QStringLiteral("Okullar"),
                {{"OkulNo", no}, {"OkulAdi", QString::fromLatin1(ad)}, {"GorevGrubu", 1}});
    mvx::test::testDonemi().KurumAdi = QStringLiteral("C OKULU");
    kisiYaz(1, "CEMAL", "1000");
    for (int no : {2, 3}) {
      mvx::db::Database db = kurumBordrosu(no);
      // kisiYaz takes no database argument, so hedefAl points its inserts at this institution's
      // payroll until hedefBirak. Leaving out the release would send later rows to the wrong
      // institution. imza is handed its database directly and does not depend on the target.
      hedefAl(db);
      kisiYaz(no, no == 2 ? "AHMET" : "BURAK", no == 2 ? "2000" : "3000");
      hedefBirak();
      imza(db, no == 2 ? "A MÜDÜRÜ" : "B MÜDÜRÜ");
      mvx::db::Database::close(db.connectionName());
    }
    imza(durum().BordroDb, "C MÜDÜRÜ");
    // The stored number of copies is 0 on purpose: the screen reads it as 1, while a direct look
    // at the table still gives 0, which is how the tests see that nothing was written.
    satirEkle(durum().SabitDb, QStringLiteral("ListeBilgileri"),
              {{"ListeAdi", KrmGenelMaasBordrosu::kListeAdi}, {"ListeAltSira", 0}, {"ListeNushaSayisi", 0},
               {"ListeOnay1", true}, {"ListeOnay2", false}, {"ListeOnay3", false}, {"ListeOnay4", false},
               {"ListeOnay5", false}});
  }
  // One person of the institution with a normal month of the given gross (deductions a tenth) and
  // the whole minimum-wage exemption of March 2026: the income tax on 85 % of 33.030,00 at 15 %
  // (4.211,33), the stamp duty at 7,59 per mille (250,70).
  void kisiYaz(int kurum, const char* ad, const char* brut) {
    // The person number is the institution's times ten, so the three persons are 10, 20 and 30 and
    // never share a number.
    kisiEkle(kurum * 10, QString::fromLatin1(ad), QStringLiteral("KURUM%1").arg(kurum));
    // A gross of 1000 gives deductions of 100 and a net of 900. The net is computed from the same
    // division as the deductions, so the two always add up to the gross.
    sonucEkle(kurum * 10, kAy,
              {{"Per_GELIRLERTOPLAMI", para(brut)}, {"Per_KESINTILERTOPLAMI", QVariant::fromValue(tl(brut).divRate(10))},
               {"Per_Net", QVariant::fromValue(tl(brut) - tl(brut).divRate(10))}, {"Per_Kefalet", para("7")},
               {"Per_AsgariVergiIstisnasi_GV", para("4211.33")}, {"Per_AsgariDamgaIstisnasi_DV", para("250.70")}});
  }
  // The signature is one text: the title padded with blanks to 30 characters, then the name from
  // the 31st on. A title longer than 30 would push the name along, since leftJustified does not
  // cut here. It is an UPDATE, so the row of month kAy must already exist. The names hold Turkish
  // letters and are therefore read as UTF-8.
  static void imza(const mvx::db::Database& db, const char* duzenleyen) {
    db.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ? WHERE Sb_Ay = ?"),
               {QStringLiteral("DÜZENLEYEN").leftJustified(30) + QString::fromUtf8(duzenleyen), kAy});
  }
  // One entry per page, in page order, so a single comparison checks the number of pages, their
  // order and the copies of each institution.
  QStringList sayfaKurumlari(const rpt::Document& d) const {
    QStringList s;
    for (int p = 0; p < d.count(); ++p) s << d.page(p).text(QStringLiteral("TxtKurumAdi"));
    return s;
  }
};

}  // namespace

TEST_F(KurumSecimli, EachInstitutionsPayrollComesCopiesTimesInGridOrderAndTheSkippedOnesAreNamed) {
  // The handle is kept before the run, to compare with the one in force afterwards.
  const mvx::db::Database secilen = durum().BordroDb;
  KrmGenelMaasBordrosu krm;
  krm.KurumYukle(durum().SabitDb);
  // D is listed and ticked like the others even though it has no payroll database; its absence
  // only comes out during the run.
  ASSERT_EQ(krm.kurumlar().maxRows(), 4);
  EXPECT_EQ(krm.kurumlar().text(1, 2), "A OKULU") << "ordered by name";
  EXPECT_EQ(krm.secim().isaretliSayisi(), 4);
  krm.secenekler().a3 = true;
  // Two copies of the three institutions that have a database give six pages: A on 0 and 1, B on 2
  // and 3, C on 4 and 5. That is why the signatures below are read from pages 0, 2 and 4.
  KrmGenelMaasBordrosu::Sonuc sonuc = krm.Yazdir(durum().donem, 2, ilerleme);
  ASSERT_TRUE(sonuc.rapor);
  EXPECT_EQ(sonuc.rapor->name(), "ArGenelMaasBordrosuBos");
  const rpt::Document& d = sonuc.rapor->document();
  EXPECT_EQ(sayfaKurumlari(d), (QStringList{"A OKULU", "A OKULU", "B OKULU", "B OKULU", "C OKULU", "C OKULU"}));
  EXPECT_EQ(d.page(0).text(QStringLiteral("TxtMutemetAdi")), "A MÜDÜRÜ") << "signed by its own institution";
  EXPECT_EQ(d.page(2).text(QStringLiteral("TxtMutemetAdi")), "B MÜDÜRÜ");
  EXPECT_EQ(d.page(4).text(QStringLiteral("TxtMutemetAdi")), "C MÜDÜRÜ");
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldGelirlerToplamiToplami")), "2.000,00");
  EXPECT_EQ(sonuc.atlananlar, QStringList{"4 - D OKULU: bordro dosyası bulunamadı"});
  // The run works through other institutions' databases, so number, name and database handle are
  // each checked for having been put back.
  EXPECT_EQ(durum().AktifKurumNo, 1) << "the chosen institution is in force again";
  EXPECT_EQ(durum().AktifKurumAdi, "C OKULU");
  EXPECT_TRUE(durum().BordroDb == secilen);

  // The collected pages are what its preview shows.
  sonuc.rapor->run();
  mvx::test::BelgeyiDenetle(*sonuc.rapor, rpt::A3);
  // Running the collecting report again must neither drop the gathered pages nor add to them.
  EXPECT_EQ(sonuc.rapor->document().count(), 6);
}

TEST_F(KurumSecimli, TheA4PayrollsAreCollectedInTheOtherListsReport) {
  KrmGenelMaasBordrosu krm;
  krm.KurumYukle(durum().SabitDb);
  // Everything is unticked first, so that the one tick set next is the whole selection. Row 2 is B
  // because the grid is ordered by name.
  krm.secim().tumunuIsaretle(false);
  krm.kurumlar().setText(2, KrmGenelMaasBordrosu::kSec, QStringLiteral("1"));  // B OKULU only
  KrmGenelMaasBordrosu::Sonuc sonuc = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(sonuc.rapor);
  EXPECT_EQ(sonuc.rapor->name(), "ArDigerListelerBos");
  EXPECT_EQ(sayfaKurumlari(sonuc.rapor->document()), QStringList{"B OKULU"});
  // D has no database here either, but an unticked institution is not attempted and so is not
  // reported as skipped.
  EXPECT_TRUE(sonuc.atlananlar.isEmpty());
}

TEST_F(KurumSecimli, TheSummaryHasALinePerInstitutionWithTheChosenInstitutionsHeader) {
  KrmGenelMaasBordrosu krm;
  krm.KurumYukle(durum().SabitDb);
  krm.sadeceToplamlar = true;
  // Five copies are asked for to show that the number has no effect on the lines of the summary.
  KrmGenelMaasBordrosu::Sonuc sonuc = krm.Yazdir(durum().donem, 5, ilerleme);
  ASSERT_EQ(krm.icmal().maxRows(), 3) << "one line per institution with a payroll, whatever the copies";
  EXPECT_EQ(krm.icmal().text(1, bKimlikNo), "2");
  EXPECT_EQ(krm.icmal().text(1, bAdiSoyadi), "A OKULU");
  EXPECT_EQ(krm.icmal().text(1, bYazdir), "1");
  // Row 3 is C, the last by name among those with a payroll, hence its gross of 1000.
  EXPECT_EQ(MGenel::NullToCurrency(krm.icmal().text(3, bGelirlerToplami)), tl("1000"));
  ASSERT_TRUE(sonuc.rapor);
  EXPECT_EQ(sonuc.rapor->name(), "ArGenelMaasBordrosuIcmalA4");
  // Unlike the collected payrolls, which are read straight after Yazdir, the summary is run here
  // before its document is looked at.
  sonuc.rapor->run();
  const rpt::Page& p = sonuc.rapor->document().page(0);
  EXPECT_EQ(p.text(QStringLiteral("LblBaslik")), "AYLIK MAAŞ BORDROSU");
  EXPECT_EQ(p.texts(QStringLiteral("fldKurumAdi")).size(), 3u);
  // 2.000 + 3.000 + 1.000 from A, B and C.
  EXPECT_EQ(p.text(QStringLiteral("fldGelirlerToplamiToplami")), "6.000,00");
  EXPECT_EQ(p.text(QStringLiteral("fldİlacKefaletDiğer")), "7,00") << "column 56 under its caption";
  EXPECT_EQ(p.text(QStringLiteral("TxtKurumAdi")), "") << "\"Dairesi\" stays blank";
}

// A 2026 summary prints, as the payroll does, the minimum-wage exemptions each institution's line
// carries where the minimum living allowance stood, on A3 and on A4; each total is the sum of its
// printed lines.
TEST_F(KurumSecimli, A2026SummaryPrintsTheMinimumWageExemptionsOfEachInstitution) {
  // Both papers go through the same checks; SCOPED_TRACE names the paper in a failure message.
  for (const bool a3 : {true, false}) {
    SCOPED_TRACE(a3 ? "A3" : "A4");
    KrmGenelMaasBordrosu krm;
    krm.KurumYukle(durum().SabitDb);
    krm.sadeceToplamlar = true;
    krm.secenekler().a3 = a3;
    KrmGenelMaasBordrosu::Sonuc sonuc = krm.Yazdir(durum().donem, 1, ilerleme);
    ASSERT_TRUE(sonuc.rapor);
    sonuc.rapor->run();
    mvx::test::BelgeyiDenetle(*sonuc.rapor, a3 ? rpt::A3 : rpt::A4);
    const rpt::Document& d = sonuc.rapor->document();
    ASSERT_EQ(d.count(), 1);
    const rpt::Page& p = d.page(0);
    // Gathers the texts of all items with this name on the page, which for a detail field means
    // one per institution line.
    const auto satirlar = [&](const char* ad) {
      QStringList l;
      for (const rpt::TextItem* t : p.texts(QString::fromLatin1(ad))) l << t->text;
      return l;
    };
    // Adds up amounts as printed. The thousands dots are taken out before the conversion, so
    // "4.211,33" is read as 4211,33; the copy is needed because remove() changes the string it is
    // called on.
    const auto toplam = [](const QStringList& l) {
      Para t;
      for (const QString& s : l) t += MGenel::NullToCurrency(QString(s).remove(u'.'));
      return t;
    };
    EXPECT_EQ(satirlar("fldOgi"), QStringList(3, QStringLiteral("4.211,33")));
    EXPECT_EQ(satirlar("fldAsgariDamgaIstisnasi"), QStringList(3, QStringLiteral("250,70")));
    // Three lines of 4.211,33. The total is checked as a text here and again below as the sum of
    // the printed lines, so a rounding difference between lines and total would fail.
    EXPECT_EQ(p.text(QStringLiteral("fldOgiToplami")), "12.633,99");
    EXPECT_EQ(p.text(QStringLiteral("fldAsgariDamgaIstisnasiToplami")), "752,10");
    EXPECT_EQ(toplam(satirlar("fldOgi")), tl("12633.99"));
    EXPECT_EQ(toplam(satirlar("fldAsgariDamgaIstisnasi")), tl("752.10"));
    // The whole page is searched, captions included, because a caption left over from the earlier
    // layout would not show in the amounts.
    for (const rpt::Item& item : p.items)
      if (const rpt::TextItem* t = item.asText()) {
        EXPECT_FALSE(t->text.contains(QStringLiteral("Özel Gider"))) << item.name.toStdString();
      }
  }
}

// The grid gets one flagged line and one plain line. The flagged line's stamp duty of 1,5 must
// leave the duty total, lower the deductions and raise both nets by the same amount, while the
// other columns are simply added.
TEST_F(KurumSecimli, AFlaggedPromotionLinesStampDutyMovesIntoTheNetsOfTheSummaryLine) {
  mvx::grid::Sheet bilgi, icmal;
  BilgiTablosuHazirla(bilgi);
  BilgiTablosuHazirla(icmal);
  // The tuple holds stamp duty, deductions, net and the negative promotion flag; the columns set
  // to fixed values below are equal on both lines, so their sums are doubles.
  for (const auto& [damga, kesinti, net, eksi] :
       {std::tuple{"1,5", "10", "-150", "1"}, std::tuple{"2", "20", "100", "0"}}) {
    const int r = bilgi.appendRow();
    bilgi.setText(r, bDamgaVergisi, QString::fromLatin1(damga));
    bilgi.setText(r, bKesintilerToplami, QString::fromLatin1(kesinti));
    bilgi.setText(r, bNet, QString::fromLatin1(net));
    bilgi.setText(r, bNet2, QString::fromLatin1(net));
    bilgi.setText(r, bEksiTerfi, QString::fromLatin1(eksi));
    bilgi.setText(r, bGosterge, QStringLiteral("3750"));
    bilgi.setText(r, bEkGosterge, QStringLiteral("600"));
    bilgi.setText(r, bDigerKesinti, QStringLiteral("4"));
    bilgi.setText(r, bBes, QStringLiteral("3"));
  }
  const int r = icmal.appendRow();
  KrmGenelMaasBordrosu::KurumToplamiEkle(bilgi, icmal, r);
  auto t = [&](int c) { return MGenel::NullToCurrency(icmal.text(r, c)); };
  // Only the plain line's 2 remains, as the flagged 1,5 is left out.
  EXPECT_EQ(t(bDamgaVergisi), tl("2"));
  // 10 + 20 - 1,5 = 28,5.
  EXPECT_EQ(t(bKesintilerToplami), tl("28.5"));
  // -150 + 100 + 1,5 = -48,5; the second net follows the same rule.
  EXPECT_EQ(t(bNet), tl("-48.5"));
  EXPECT_EQ(t(bNet2), tl("-48.5"));
  EXPECT_EQ(t(bDigerKesinti), tl("8"));
  EXPECT_EQ(t(bBes), tl("6"));
  // The two indicators are added separately and then joined: 2 x 3750 and 2 x 600.
  EXPECT_EQ(icmal.text(r, bGostergeMetni), "7500-1200");
}

// ---- the summary layouts ------------------------------------------------------------------------

namespace {
// Fills a summary grid directly, without databases. Each line carries the same round amounts, so a
// running total after n lines is n times the line: 100 n for the earnings and 150 n-24 n for the
// indicators.
void icmalYaz(mvx::grid::Sheet& icmal, int kurumlar) {
  BilgiTablosuHazirla(icmal);
  icmal.setMaxRows(0);
  for (int i = 1; i <= kurumlar; ++i) {
    const int r = icmal.appendRow();
    icmal.setText(r, bAdiSoyadi, QStringLiteral("OKUL %1").arg(i));
    icmal.setText(r, bYazdir, QStringLiteral("1"));
    icmal.setText(r, bKimlikNo, QString::number(i));
    icmal.setText(r, bGelirlerToplami, QStringLiteral("100"));
    icmal.setText(r, bGosterge, QStringLiteral("150"));
    icmal.setText(r, bEkGosterge, QStringLiteral("24"));
    icmal.setText(r, bAgi, QStringLiteral("12,5"));
    icmal.setText(r, bAsgariVergi, QStringLiteral("12,5"));
  }
}
// March 2026 matters beyond the caption: for this year the layouts print the minimum-wage
// exemption in fldOgi.
BordroUstBilgisi ust() {
  BordroUstBilgisi u;
  u.ay = 3;
  u.ayAdi = QStringLiteral("MART");
  u.yil = QStringLiteral("2026");
  u.mutemetAdi = QStringLiteral("AYŞE KAYA");
  u.itaAmiriUnvani = QStringLiteral("İl Milli Eğitim Müdürü");
  return u;
}
// The summary of the grid on A3 or A4, run.
std::unique_ptr<BordroRaporu> icmalRaporu(const mvx::grid::Sheet& bilgi, bool a3, const BordroUstBilgisi& u = ust()) {
  // Both layouts are handled through their common base, and the report is already run when it is
  // returned, so callers can read its document at once.
  std::unique_ptr<BordroRaporu> r;
  if (a3)
    r = std::make_unique<ArGenelMaasBordrosuIcmal>(bilgi, u);
  else
    r = std::make_unique<ArGenelMaasBordrosuIcmalA4>(bilgi, u);
  r->run();
  return r;
}
}  // namespace

// A block of a summary as printed: its lines' fields (the detail texts, in order) and its footer's
// texts, read over the pages it runs across; a block ends with its footer.
struct BasilanBlok {
  // One map per printed line, from field name to text.
  QList<QMap<QString, QString>> satirlar;
  QMap<QString, QString> alt;
  // Page indexes count from 0; -1 means that no detail or no footer has been met yet.
  int ilkSayfa = -1, sonSayfa = -1;
};
std::vector<BasilanBlok> basilanBloklar(const rpt::Document& d) {
  std::vector<BasilanBlok> bloklar(1);
  bool altGecti = false;
  for (int i = 0; i < d.count(); ++i)
    for (const rpt::Item& item : d.page(i).items) {
      const rpt::TextItem* t = item.asText();
      if (!t) continue;
      if (item.section == QLatin1String("Detail")) {
        // The new block is opened only when another detail text really comes, and the flag is
        // reset at once so the rest of that line stays in the same block.
        if (altGecti) bloklar.emplace_back();
        altGecti = false;
        BasilanBlok& b = bloklar.back();
        if (b.ilkSayfa < 0) b.ilkSayfa = i;
        // fldSiraNo marks the start of a line, so it has to come before the other fields of its
        // detail; texts met before the first one are left out by the check below.
        if (item.name == QLatin1String("fldSiraNo")) b.satirlar.append(QMap<QString, QString>());
        if (!b.satirlar.isEmpty()) b.satirlar.last()[item.name] = t->text;
      } else if (item.section == QLatin1String("GroupFooter1")) {
        altGecti = true;
        bloklar.back().alt[item.name] = t->text;
        // Overwritten with each footer text, so it ends as the page on which the footer finishes.
        bloklar.back().sonSayfa = i;
      }
    }
  return bloklar;
}

// One case: the paper, the number of institutions, and how many lines the first block should hold.
struct IcmalBloku {
  bool a3;
  int kurum, ilkBlok;
};
class IcmalBlokTest : public bordrotest::BordroTesti, public ::testing::WithParamInterface<IcmalBloku> {};

TEST_P(IcmalBlokTest, EachBlockEndsWithTheTotalsSoFarAndTheSignatures) {
  const IcmalBloku k = GetParam();
  icmalYaz(bilgi, k.kurum);
  const std::unique_ptr<BordroRaporu> r = icmalRaporu(bilgi, k.a3);
  const rpt::Document& d = r->document();
  const std::vector<BasilanBlok> b = basilanBloklar(d);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].satirlar.size(), k.ilkBlok);
  // The numbering runs on over the blocks, so the second starts at 51 on A3 and at 20 on A4.
  EXPECT_EQ(b[1].satirlar.value(0).value(QStringLiteral("fldSiraNo")), QString::number(k.ilkBlok + 1));
  EXPECT_GT(b[1].ilkSayfa, b[0].sonSayfa) << "a block starts on a page of its own";
  // Totals are cumulative, not per block: on A3 the first footer shows 50 x 100 and the second 51
  // x 100.
  EXPECT_EQ(b[0].alt.value(QStringLiteral("fldGelirlerToplamiToplami")),
            MGenel::FormatAmount(QVariant::fromValue(tl("100") * k.ilkBlok)));
  EXPECT_EQ(b[1].alt.value(QStringLiteral("fldGelirlerToplamiToplami")),
            MGenel::FormatAmount(QVariant::fromValue(tl("100") * k.kurum)));
  // On A3 this is 7500-1200, on A4 2850-456.
  EXPECT_EQ(b[0].alt.value(QStringLiteral("fldMaasGostergeEkGostergeToplami")),
            QStringLiteral("%1-%2").arg(150 * k.ilkBlok).arg(24 * k.ilkBlok));
  EXPECT_EQ(b[0].alt.value(QStringLiteral("lblImza1")), "DÜZENLEYEN");
  EXPECT_EQ(b[1].alt.value(QStringLiteral("TxtMutemetAdi")), "AYŞE KAYA");
  EXPECT_EQ(b[1].alt.value(QStringLiteral("TxtItaAmiriUnvani")), "İl Milli Eğitim Müdürü");
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldRapor")), "0") << "plain columns show 0";
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldTabanAylik")), "") << "amounts show nothing for 0";
  EXPECT_EQ(d.page(0).text(QStringLiteral("fldOgi")), "12,50") << "2026: the income tax's minimum-wage exemption";
  EXPECT_EQ(b[0].alt.value(QStringLiteral("fldRaporToplami")), "") << "the report days have no total";
}

// Each case has one institution more than fits the block, the smallest number that forces a second
// one.
INSTANTIATE_TEST_SUITE_P(Kagitlar, IcmalBlokTest,
                         ::testing::Values(IcmalBloku{true, 51, 50}, IcmalBloku{false, 20, 19}));

// A block of large institutions, each line the sums of a school of some eighty persons: seven-digit
// sums, the year's tax base of eight digits, a long name, the longest real name of a signatory.
// Every text prints at its layout's least size (the type-size check of every run), nothing is cut
// or overprinted.
namespace {
// `satirlar` such institutions in the summary grid; line i's base pay is i kuruş more than the
// first's (its other earnings keep the gross, so the remainder of the earnings takes it).
void buyukKurumlar(mvx::grid::Sheet& bilgi, int satirlar) {
  // Keys are grid column numbers, given partly as plain numbers and partly by constant. Column 14
  // is only a starting value, replaced for each line below.
  const QMap<int, QString> hucreler = {
      {14, "768444,12"},   {15, "75060,00"},    {16, "180144,00"},   {17, "25020,00"},    {18, "444444,44"},
      {19, "844444,08"},   {20, "155559,24"},   {21, "1244444,04"},  {22, "1644440,40"},  {23, "355555,44"},
      {24, "315555,48"},   {25, "2044404,36"},  {26, "124444,08"},   {27, "8580972,02"},  {28, "87654321,09"},
      {29, "768444,12"},   {30, "7812527,90"},  {31, "1555555,55"},  {32, "44444,44"},    {33, "444444,44"},
      {34, "355555,55"},   {35, "844444,08"},   {36, "124444,08"},   {37, "24888,89"},    {38, "15555,56"},
      {39, "88888,89"},    {40, "222222,22"},   {41, "124444,08"},   {42, "4444,45"},     {43, "4367603,83"},
      {44, "4213368,19"},  {45, "252679,80"},   {46, "4466047,99"},  {47, "90000"},       {48, "216000"},
      {49, "90000"},       {50, "216000"},      {52, "252679,80"},   {53, "1917,83"},     {56, "7407,41"},
      {61, "235555,56"},   {62, "177777,78"},   {63, "74074,07"},    {65, "20056,00"},    {66, "336906,40"},
      {bGostergeMetni, "90000-216000"},
      {bEmekliGostergeMetni, "90000-216000"}, {13, "48"}};
  BilgiTablosuHazirla(bilgi);
  bilgi.setMaxRows(0);
  for (int i = 1; i <= satirlar; ++i) {
    const int r = bilgi.appendRow();
    bilgi.setText(r, bAdiSoyadi, QStringLiteral("GAZİOSMANPAŞA MESLEKİ VE TEKNİK ANADOLU LİSESİ"));
    bilgi.setText(r, bYazdir, QStringLiteral("1"));
    bilgi.setText(r, bKimlikNo, QString::number(760000 + i));
    for (auto it = hucreler.begin(); it != hucreler.end(); ++it) bilgi.setText(r, it.key(), it.value());
    bilgi.setText(r, 14, QStringLiteral("768444,%1").arg(12 + i, 2, 10, QLatin1Char('0')));
  }
}
}  // namespace

class IcmalBuyukKurumTest : public bordrotest::BordroTesti, public ::testing::WithParamInterface<bool> {};

TEST_P(IcmalBuyukKurumTest, ABlockOfLargeInstitutionsPrintsWhole) {
  const bool a3 = GetParam();
  // Exactly one full block for each paper, so the totals cover all lines.
  buyukKurumlar(bilgi, a3 ? 50 : 19);
  // The signatories with the longest real name.
  BordroUstBilgisi u = ust();
  u.kurumAdi = mvx::test::EnUzunKurumAdi();
  u.mutemetAdi = u.tahakkukAdi = u.itaAmiriAdi = mvx::test::EnUzunAdSoyad();
  const std::unique_ptr<BordroRaporu> r = icmalRaporu(bilgi, a3, u);
  // The block's totals stand after its last line, on the last page.
  const rpt::Page& p = r->document().page(r->document().count() - 1);
  // 50 x 8.580.972,02 on A3 and 19 x 8.580.972,02 on A4.
  EXPECT_EQ(p.text(QStringLiteral("fldGelirlerToplamiToplami")), a3 ? "429.048.601,00" : "163.038.468,38");
  mvx::test::BelgeyiDenetle(*r, a3 ? rpt::A3 : rpt::A4);
  QStringList sigmayanlar = rpt::numbersNotFitting(r->document());
  sigmayanlar << rpt::textsNotFitting(r->document());
  // Compared with an empty list rather than tested for emptiness, so a failure shows which texts
  // do not fit.
  EXPECT_EQ(sigmayanlar, QStringList());
}

// The generator turns the bool into A3 or A4 in the test's name.
INSTANTIATE_TEST_SUITE_P(Kagitlar, IcmalBuyukKurumTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "A3" : "A4"; });

// Fifty-three large institutions on A3: fifty stacked lines do not fit one page at 6 points, so the
// first block runs on to the next page under the repeated column captions and ends there with its
// totals and signatures; the second block starts a page of its own. Every printed total is the sum
// of the amounts printed on the lines up to it (the totals run on over the blocks).
TEST_F(IcmalBuyukKurumTest, FiftyThreeInstitutionsRunOnToTheNextPageAndTheTotalsAddUpFromThePrintedLines) {
  buyukKurumlar(bilgi, 53);
  ArGenelMaasBordrosuIcmal r(bilgi, ust());
  r.run();
  const rpt::Document& d = r.document();
  const std::vector<BasilanBlok> b = basilanBloklar(d);
  ASSERT_EQ(b.size(), 2u);
  ASSERT_EQ(b[0].satirlar.size(), 50);
  ASSERT_EQ(b[1].satirlar.size(), 3);
  EXPECT_LT(b[0].ilkSayfa, b[0].sonSayfa) << "the first block runs across two pages";
  EXPECT_GT(b[1].ilkSayfa, b[0].sonSayfa);
  EXPECT_EQ(b[1].satirlar.first().value(QStringLiteral("fldSiraNo")), "51");
  for (int i = 0; i < d.count(); ++i) {
    EXPECT_EQ(d.page(i).text(QStringLiteral("lblKurumAdi")), "Kurum Adı") << "page " << i + 1;
    EXPECT_EQ(d.page(i).text(QStringLiteral("lblYillikVergiMatrahi")), "Yıllık Vergi Matrahı (önceki aylar)");
    // Despite its name, this field prints the number of the page itself, not how many there are.
    EXPECT_EQ(d.page(i).text(QStringLiteral("fldPageCount")), QString::number(i + 1));
  }
  // The footer is whole after the block's last line: totals, then the signatures.
  const rpt::Page& sonu = d.page(b[0].sonSayfa);
  EXPECT_TRUE(sonu.has(QStringLiteral("fldNetOdenecekToplami")));
  EXPECT_EQ(sonu.text(QStringLiteral("lblImza3")), "İTA AMİRİ");
  EXPECT_EQ(sonu.text(QStringLiteral("TxtItaAmiriUnvani")), "İl Milli Eğitim Müdürü");
  // On the page with the footer, the last line printed is the block's 50th, and its lower edge
  // lies above the totals.
  EXPECT_EQ(sonu.texts(QStringLiteral("fldSiraNo")).back()->text, "50");
  EXPECT_LT(sonu.texts(QStringLiteral("fldSiraNo")).back()->rect.bottom(),
            sonu.texts(QStringLiteral("fldGelirlerToplamiToplami")).front()->rect.top());
  // The page where the block starts carries no totals, so they are not repeated at each page
  // break.
  EXPECT_FALSE(d.page(b[0].ilkSayfa).has(QStringLiteral("fldGelirlerToplamiToplami")));

  // Each amount total against the sum of the amounts printed above it, line by line.
  QMap<QString, Para> toplamlar;
  int denetlenen = 0;
  for (const BasilanBlok& blok : b) {
    for (const QMap<QString, QString>& satir : blok.satirlar)
      for (auto it = satir.begin(); it != satir.end(); ++it)
        if (it.key() != QLatin1String("fldSiraNo") && it.key() != QLatin1String("fldKurumNo"))
          if (const std::optional<Para> t = Para::fromRegionalText(it.value())) toplamlar[it.key()] += *t;
    for (auto it = blok.alt.begin(); it != blok.alt.end(); ++it) {
      // Texts with a hyphen are the indicator pairs, which are not single amounts.
      if (!it.key().endsWith(QLatin1String("Toplami")) || it.value().contains(u'-')) continue;
      // "Toplami" has seven letters, and only the last one is cut: fldGelirlerToplamiToplami leads
      // to the line field fldGelirlerToplami.
      const QString alan = it.key().chopped(7);
      SCOPED_TRACE(it.key().toStdString());
      const std::optional<Para> basilan = Para::fromRegionalText(it.value());
      if (it.value().isEmpty()) continue;  // a column whose total prints nothing (the report days)
      ASSERT_TRUE(basilan);
      EXPECT_EQ(*basilan, toplamlar.value(alan));
      ++denetlenen;
    }
  }
  // Guards the loop itself: if fields were renamed or went blank, it would compare less and still
  // pass without this count.
  EXPECT_EQ(denetlenen, 2 * 39) << "every amount column's total, in both blocks";
  // 53 x 768.444,12 is 40.727.538,36; the added kuruş 1 + 2 + ... + 53 = 1431 bring 14,31 more.
  EXPECT_EQ(b[1].alt.value(QStringLiteral("fldTabanAylikToplami")), "40.727.552,67");
  // 53 x 8.580.972,02, as the gross is the same on each line.
  EXPECT_EQ(b[1].alt.value(QStringLiteral("fldGelirlerToplamiToplami")), "454.791.517,06");
  mvx::test::BelgeyiDenetle(r, rpt::A3, 6);
  QStringList sigmayanlar = rpt::numbersNotFitting(d);
  sigmayanlar << rpt::textsNotFitting(d);
  EXPECT_EQ(sigmayanlar, QStringList());
}

// The pages are compared as text dumps, so a change to the values in icmalYaz or ust() changes the
// expected files as well.
TEST_F(KurumSecimli, TheSummaryLayoutsPrintAsReviewed) {
  icmalYaz(bilgi, 3);
  for (bool a3 : {true, false}) {
    const std::unique_ptr<BordroRaporu> r = icmalRaporu(bilgi, a3);
    EXPECT_EQ(rpt::numbersNotFitting(r->document()), QStringList());
    if (qEnvironmentVariableIsSet("MVX_CIKTI_KLASORU"))  // for a look at the pages
      rpt::exportPdf(r->document(), qEnvironmentVariable("MVX_CIKTI_KLASORU") + u'/' + r->name() + QStringLiteral(".pdf"));
    // The report's name picks the expected file, one for each layout.
    const rpt::GoldenResult g = rpt::compareGolden(
        r->document().dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/%1.txt").arg(r->name()));
    EXPECT_TRUE(g.ok) << g.message.toStdString();
  }
}

// ---- the copies ---------------------------------------------------------------------------------

struct NushaKutusu {
  const char* metin;
  int sayi;  // 0: refused
};
class NushaKutusuTest : public ::testing::TestWithParam<NushaKutusu> {};

TEST_P(NushaKutusuTest, OnlyAWholeNumberOfAtLeastOneRuns) {
  const NushaKutusu k = GetParam();
  // A refused text comes back as an empty optional, which value_or turns into 0; the table can
  // therefore use 0 for "refused", since 0 is itself not an accepted number.
  EXPECT_EQ(KrmGenelMaasBordrosu::NushaSayisi(QString::fromLatin1(k.metin)).value_or(0), k.sayi);
}

INSTANTIATE_TEST_SUITE_P(Kutular, NushaKutusuTest,
                         ::testing::Values(NushaKutusu{"2", 2}, NushaKutusu{" 3 ", 3}, NushaKutusu{"0", 0},
                                           NushaKutusu{"", 0}, NushaKutusu{"-1", 0}, NushaKutusu{"1,5", 0},
                                           NushaKutusu{"iki", 0}));

// Three cases that must stay distinct: a stored 0 reads as 1, any other stored number as itself,
// and a missing row as 3.
TEST_F(KurumSecimli, TheStoredCopiesReadAsOneForZeroAndThreeWithoutARow) {
  EXPECT_EQ(KrmGenelMaasBordrosu::NushaSayisiOku(durum().SabitDb), 1) << "0 stored";
  durum().SabitDb.execute(QStringLiteral("UPDATE ListeBilgileri SET ListeNushaSayisi = 4 WHERE ListeAdi = ?"),
                          {KrmGenelMaasBordrosu::kListeAdi});
  EXPECT_EQ(KrmGenelMaasBordrosu::NushaSayisiOku(durum().SabitDb), 4);
  durum().SabitDb.execute(QStringLiteral("DELETE FROM ListeBilgileri WHERE ListeAdi = ?"), {KrmGenelMaasBordrosu::kListeAdi});
  EXPECT_EQ(KrmGenelMaasBordrosu::NushaSayisiOku(durum().SabitDb), 3);
}

// ---- the screen ---------------------------------------------------------------------------------

namespace {
// Reads the table directly, because NushaSayisiOku would turn the stored 0 into 1 and hide whether
// anything was written.
int kayitliNusha() {
  return durum().SabitDb.lookup(QStringLiteral("SELECT ListeNushaSayisi FROM ListeBilgileri WHERE ListeAdi = ?"),
                                {KrmGenelMaasBordrosu::kListeAdi}).toInt();
}
}  // namespace

TEST_F(KurumSecimli, AllUntickedThenAllTickedTicksEveryRow) {
  // The second flag is the write right, the one varied in the test of the stored copies.
  frmKrmGenelMaasBordrosu form({true, true, KrmGenelMaasBordrosu::kListeAdi});
  mvx::ui::test::FormDriver surucu(&form);
  EXPECT_EQ(form.windowTitle(), "NUVEX GENEL MAAŞ BORDROSU (KURUM SEÇİMLİ) - MART/2026");
  EXPECT_TRUE(durum().TopluKurumModu);
  // Only the start of the range is typed; the end stays at the last row, so rows 3 to 4 are
  // ticked.
  surucu.typeInto("txtKurumBaslangic", QStringLiteral("3"));
  EXPECT_EQ(form.motor().secim().isaretliSayisi(), 2) << "rows 3 and 4";
  surucu.click("Cmd_Isaretsiz");
  EXPECT_EQ(form.motor().secim().isaretliSayisi(), 0);
  surucu.click("Cmd_Isaretli");
  EXPECT_EQ(form.motor().secim().isaretliSayisi(), 4);
  // Ticking all also resets the range boxes, which still began at 3 from the typing above.
  EXPECT_EQ(surucu.get<QLineEdit>("txtKurumBaslangic").text(), "1");
  EXPECT_EQ(surucu.get<QLineEdit>("txtKurumBitis").text(), "4");
}

TEST_F(KurumSecimli, ACopiesBoxThatIsNoWholeNumberAboveZeroStopsThePrintAndKeepsTheText) {
  frmKrmGenelMaasBordrosu form({true, true, KrmGenelMaasBordrosu::kListeAdi});
  int onizlenen = 0;
  // The preview is replaced by a counter, so no window opens and a print that was wrongly let
  // through would be counted.
  form.setOnizleyici([&](std::unique_ptr<rpt::Report>, bool, QWidget*) { ++onizlenen; });
  mvx::ui::test::FormDriver surucu(&form);
  EXPECT_EQ(surucu.get<QLineEdit>("txtNushaSayisi").text(), "1");
  surucu.get<QLineEdit>("txtNushaSayisi").setText(QStringLiteral("0"));
  // The answer is queued before the click, since the message is asked while the click is being
  // handled.
  answers().answer(mvx::ui::Answer::Ok);
  surucu.click("Yazdir");
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, "Nüsha sayısı en az 1 olmalıdır.");
  EXPECT_EQ(onizlenen, 0);
  // The refused text stays in the box for the user to correct, instead of being set back to the
  // stored number.
  EXPECT_EQ(surucu.get<QLineEdit>("txtNushaSayisi").text(), "0");
  EXPECT_EQ(kayitliNusha(), 0) << "nothing stored";
}

TEST_F(KurumSecimli, TheCopiesAreStoredOnlyWithTheWriteRightAndTheSkippedInstitutionIsReported) {
  // The order matters: without the right the stored 0 must survive, and only then may the second
  // turn write 2. The messages are not cleared between the turns, hence one after the first and
  // two after the second.
  for (bool yazma : {false, true}) {
    frmKrmGenelMaasBordrosu form({true, yazma, KrmGenelMaasBordrosu::kListeAdi});
    // Starts as true so that the check for false below also proves that the preview was called.
    bool modal = true;
    int sayfa = 0;
    form.setOnizleyici([&](std::unique_ptr<rpt::Report> r, bool m, QWidget*) {
      modal = m;
      r->run();
      sayfa = r->document().count();
    });
    mvx::ui::test::FormDriver surucu(&form);
    surucu.get<QLineEdit>("txtNushaSayisi").setText(QStringLiteral("2"));
    answers().answer(mvx::ui::Answer::Ok);
    surucu.click("Yazdir");
    ASSERT_EQ(answers().messages().size(), yazma ? 2u : 1u);
    EXPECT_EQ(answers().messages().back().request.text,
              "Aşağıdaki kurumların bordrosu alınamadı:\n4 - D OKULU: bordro dosyası bulunamadı");
    EXPECT_FALSE(modal) << "the collected payrolls show modeless";
    // Two copies of three institutions; D adds no page.
    EXPECT_EQ(sayfa, 6);
    EXPECT_EQ(kayitliNusha(), yazma ? 2 : 0);
  }
}

TEST_F(KurumSecimli, TheMenuItemOpensTheScreenByName) {
  // The screens must be registered before one can be created by name.
  BordroEkranlari::Kaydet();
  std::unique_ptr<QWidget> w(Ekranlar::Uret(
      {QStringLiteral("frmKrmGenelMaasBordrosu"), {}, {true, true, QStringLiteral("frmKrmGenelMaasBordrosu")}, nullptr}));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->objectName(), "frmKrmGenelMaasBordrosu");
}

TEST_F(KurumSecimli, AnInstitutionWhosePrintFailsIsSkippedAndNamedAndTheOthersPrint) {
  {
    // The folder names the institution, 3, which is B.
    const QString yol = QStringLiteral("%1/3/%2/BORDRO.MDB").arg(klasor()).arg(kYil);
    mvx::db::Database db = mvx::db::Database::open(QStringLiteral("bozuk"), yol);
    // The file still exists and opens, but a table the payroll needs is gone, so B fails during
    // its print, unlike D, which has no file at all.
    mvx::test::Fikstur(db).execute(QStringLiteral("ALTER TABLE Personel_Aylik_Hesap RENAME TO Eski_Hesap"));
    mvx::db::Database::close(QStringLiteral("bozuk"));
  }
  KrmGenelMaasBordrosu krm;
  krm.KurumYukle(durum().SabitDb);
  KrmGenelMaasBordrosu::Sonuc sonuc = krm.Yazdir(durum().donem, 1, ilerleme);
  ASSERT_TRUE(sonuc.rapor);
  EXPECT_EQ(sayfaKurumlari(sonuc.rapor->document()), (QStringList{"A OKULU", "C OKULU"}));
  ASSERT_EQ(sonuc.atlananlar.size(), 2);
  // Only the number and name are compared, because the rest is the text of the error that
  // occurred.
  EXPECT_TRUE(sonuc.atlananlar[0].startsWith(QLatin1String("3 - B OKULU: "))) << sonuc.atlananlar[0].toStdString();
  EXPECT_EQ(sonuc.atlananlar[1], "4 - D OKULU: bordro dosyası bulunamadı");
  // The chosen institution must be back in force after a failed print too, not just after a smooth
  // run.
  EXPECT_EQ(durum().AktifKurumNo, 1);
}

// The screen opened from the menu on March, then the main window's month menu to April: it is
// opened anew on April (its difference periods and caption are the month's).
TEST_F(KurumSecimli, AMonthChangeOpensTheScreenAnewOnTheNewMonth) {
  BordroEkranlari::Kaydet();
  // Stands in for the main window: the screen is opened as its child, so findChild can find it,
  // before and after the month change.
  QWidget anaPencere;
  ASSERT_EQ(Kabuk::EkranAc(KrmGenelMaasBordrosu::kListeAdi, {}, {true, true, KrmGenelMaasBordrosu::kListeAdi}, false,
                           &anaPencere),
            Kabuk::AcilisSonucu::Acildi);
  // A QPointer becomes null when its object is destroyed, so the check below can ask about the old
  // screen without touching freed memory.
  QPointer<frmKrmGenelMaasBordrosu> mart = anaPencere.findChild<frmKrmGenelMaasBordrosu*>();
  ASSERT_TRUE(mart);
  ASSERT_TRUE(mvx::test::anaPencereAyi(4));
  // Lets pending events run before the checks, so that the old screen's removal and the new one's
  // opening are finished.
  mvx::ui::test::processEvents();
  EXPECT_TRUE(mart.isNull()) << "the March screen is gone";
  auto* nisan = anaPencere.findChild<frmKrmGenelMaasBordrosu*>();
  ASSERT_TRUE(nisan);
  EXPECT_EQ(nisan->windowTitle(), "NUVEX GENEL MAAŞ BORDROSU (KURUM SEÇİMLİ) - NİSAN/2026");
}
