// The run-time layout: paper, bands, blocks of rows per page, totals and page numbers.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynOrnekleri.h"
#include "designer/run/ActiveReport5.h"
#include "platform/report/Export.h"
#include "platform/report/Golden.h"
#include "reporting/Active_Report_Ayar.h"
#include "support/XlsxOkuma.h"

namespace {

using namespace Dizayn;
using namespace Dizayn::Calisma;
namespace ornek = mvx::test::dizayn;

// Builds small report designs in the store, runs them for persons with known results and checks
// the pages laid out from the output. Each test writes its design and any persons through the
// fixture first, then calls calistir, whose output lies in calisma(); ActiveReport5 is built on
// that database, and its document is read after run(). Field n of a design comes back on the pages
// as the control "fld" plus n, which is how the checks find a text. Several tests share one
// example with amounts that are easy to add up, and exported files are read back as plain lists of
// texts.
class YerlesimTesti : public mvx::test::CalismaOrtami {
 protected:
  // The worked example: A4 portrait, margins 15/15/10/5 mm, sections 1500/750/500/1500/1000.
  void ornekDizayn() {
    ornek::baslik(rapor(), 1, QStringLiteral("Maaş Listesi"), 0, {1500, 750, 500, 1500, 1000});
    rapor().execute(QStringLiteral("UPDATE TBLDIZAYN SET intMarginUst = 15, intMarginAlt = 15, intMarginSol = 10, "
                                   "intMarginSag = 5 WHERE lngDizaynNo = 1"));
    // The number after the design is the field number that the expectations use: 3 is the amount
    // of a row, and the totals 4, 5 and 7 name it as their source.
    ornek::saha(rapor(), 1, 1, SayfaBaslik, Metin, -1, 100, 100, 6000, 300);
    ornek::metin(rapor(), 1, 1, QStringLiteral("PERSONEL MAAŞ LİSTESİ"));
    ornek::saha(rapor(), 1, 2, Detay, KatalogSahasi, 1002, 100, 0, 4000, 300);
    ornek::saha(rapor(), 1, 3, Detay, KatalogSahasi, 2101, 4200, 0, 2000, 300);
    ornek::saha(rapor(), 1, 4, NakliYekun, Toplam, -1, 4200, 100, 2000, 300);
    ornek::toplam(rapor(), 1, 4, NakliYekunToplami, 3);
    // The same kind of total as field 4, but in the page footer, so it already includes the rows
    // of its own page: on page 2 field 4 shows 21.000,00 and field 5 shows 86.100,00.
    ornek::saha(rapor(), 1, 5, SayfaSonu, Toplam, -1, 4200, 100, 2000, 300);
    ornek::toplam(rapor(), 1, 5, NakliYekunToplami, 3);
    ornek::saha(rapor(), 1, 6, SayfaSonu, KatalogSahasi, 5002, 8000, 100, 1000, 300);
    ornek::saha(rapor(), 1, 7, RaporSonu, Toplam, -1, 4200, 100, 2000, 300);
    ornek::toplam(rapor(), 1, 7, GenelToplam, 3);
    ornek::saha(rapor(), 1, 8, RaporSonu, Cizgi, -1, 100, 50, 6000, 15);
    // Only the amounts get a format. Field 6, the page number, stays out of the list and prints as
    // a bare "1" rather than "1,00".
    rapor().execute(QStringLiteral("UPDATE TBLSAHA SET txtOutputFormat = '#,##0.00' WHERE lngDizaynNo = 1 "
                                   "AND lngDizaynSahaNo IN (3, 4, 5, 7)"));
  }
  // The example's 45 persons, net 100·i.
  QList<qint32> kirkBesKisi() {
    QList<qint32> nolar;
    for (int i = 1; i <= 45; ++i) {
      // Padded to two digits, "Kişi07" before "Kişi10", so that the order of the names as text is
      // also the order of the numbers.
      kisi(i, QStringLiteral("Kişi%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Soyadı"));
      // The sum of the first n persons is 50·n·(n+1), from which the expected totals follow:
      // 21.000 for 20 persons, 86.100 for 41 and 103.500 for all 45.
      sonuc(i, {{QStringLiteral("Per_Net"), 100.0 * i}});
      nolar << i;
    }
    return nolar;
  }
  // The texts of a rich-text file in order: groups and control words dropped, "\uN?" and "\'hh"
  // decoded, a paragraph or cell end closing a text.
  static QStringList rtfMetinleri(const QString& yol) {
    QFile f(yol);
    // An unreadable file gives an empty list, so the caller's checks on its content fail rather
    // than this helper.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    QStringList l;
    QString metin;
    // Closes the text collected so far. Blank ones are dropped, so empty paragraphs and cells
    // leave no entry and the positions in the list count printed texts only.
    auto bitir = [&] {
      if (!metin.trimmed().isEmpty()) l << metin.trimmed();
      metin.clear();
    };
    // No step in the loop header: each branch moves i past exactly what it has consumed, and a
    // branch that did not would loop forever.
    for (qsizetype i = 0; i < b.size();) {
      const char c = b[i];
      if (c == '{') {
        // Groups that hold no printed text: the font table and the shape properties.
        const QByteArray bas = b.mid(i + 1, 9);
        if (bas.startsWith("\\fonttbl") || bas.startsWith("\\sn ") || bas.startsWith("\\sv ")) {
          int derinlik = 0;
          // Skips to the brace that closes this group. A backslash takes the next character with
          // it, so an escaped brace does not change the depth; the first pass counts the opening
          // brace itself, which keeps the loop going.
          do {
            if (b[i] == '\\') ++i;
            else if (b[i] == '{') ++derinlik;
            else if (b[i] == '}') --derinlik;
            ++i;
          } while (i < b.size() && derinlik > 0);
          continue;
        }
      }
      // Braces and raw line ends are not text in RTF. They do not close a text either, so one
      // split over several groups or lines stays in one piece.
      if (c == '{' || c == '}' || c == '\r' || c == '\n') {
        ++i;
        continue;
      }
      if (c != '\\') {
        metin += QChar::fromLatin1(c);
        ++i;
        continue;
      }
      // The 0 stands in for a backslash at the very end of the file, so the tests below never read
      // past the data.
      const char s = i + 1 < b.size() ? b[i + 1] : 0;
      if (s == '\\' || s == '{' || s == '}') {
        metin += QChar::fromLatin1(s);
        i += 2;
      } else if (s == '\'') {
        metin += QString::fromLatin1(QByteArray::fromHex(b.mid(i + 2, 2)).constData(), 1);
        i += 4;
      } else {
        // A control word is a run of letters, then an optional signed number, then an optional
        // space: j stops after the letters, k after the number.
        qsizetype j = i + 1;
        while (j < b.size() && std::isalpha(static_cast<unsigned char>(b[j]))) ++j;
        const QByteArray kelime = b.mid(i + 1, j - i - 1);
        if (kelime.isEmpty()) {  // a control symbol ("\\*")
          i += 2;
          continue;
        }
        qsizetype k = j;
        if (k < b.size() && (b[k] == '-' || std::isdigit(static_cast<unsigned char>(b[k])))) ++k;
        while (k < b.size() && std::isdigit(static_cast<unsigned char>(b[k]))) ++k;
        // Without a number the slice is empty and toInt gives 0, which does no harm because only
        // "u" uses the value.
        const int sayi = b.mid(j, k - j).toInt();
        // One space directly after a control word ends it and is not text; a second one would be
        // kept as part of the text.
        if (k < b.size() && b[k] == ' ') ++k;
        if (kelime == "u") {
          metin += QChar(char16_t(sayi < 0 ? sayi + 65536 : sayi));
          if (k < b.size() && b[k] == '?') ++k;  // the one fallback character of \\uc1
          else if (k + 3 < b.size() && b[k] == '\\' && b[k + 1] == '\'') k += 4;
        } else if (kelime == "par" || kelime == "cell" || kelime == "row" || kelime == "page") {
          bitir();
        }
        i = k;
      }
    }
    // Text after the last closing word would otherwise be lost.
    bitir();
    return l;
  }
  // The texts of one control on a page, in order.
  static QStringList metinler(const rpt::Page& p, const QString& ad) {
    // An absent control gives an empty list, so comparing with a one-entry list checks both that
    // the control printed exactly once and what it says.
    QStringList l;
    for (const rpt::TextItem* t : p.texts(ad)) l << t->text;
    return l;
  }
};

// The 45 rows fall 20, 21 and 4 to the pages, so page 2 starts with person 21 and page 3 with
// person 42.
TEST_F(YerlesimTesti, FortyFivePersonsOnThreePagesWithCarriedForwardAndGrandTotals) {
  const QList<qint32> nolar = kirkBesKisi();
  ornekDizayn();
  calistir(istek(1, nolar));
  ActiveReport5 r(calisma(), 1);
  // The rows per page and the page count are known before run(). The first page still prints only
  // 20 rows, one fewer than this figure.
  EXPECT_EQ(r.sayfaSatiri(), 21);
  EXPECT_EQ(r.sayfaSayisi(), 3);
  r.run();
  const rpt::Document& d = r.document();
  // Fatal, because the checks below index three pages.
  ASSERT_EQ(d.count(), 3);
  EXPECT_EQ(metinler(d.page(0), QStringLiteral("fld3")).size(), 20);
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fld3")).size(), 21);
  EXPECT_EQ(metinler(d.page(2), QStringLiteral("fld3")).size(), 4);
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fld3")).first(), QStringLiteral("2.100,00"));
  EXPECT_EQ(metinler(d.page(2), QStringLiteral("fld3")).first(), QStringLiteral("4.200,00"));
  // Page 2 opens with the sum of persons 1 to 20 and closes with that of 1 to 41.
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fld4")), QStringList{QStringLiteral("21.000,00")});
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fld5")), QStringList{QStringLiteral("86.100,00")});
  EXPECT_EQ(metinler(d.page(2), QStringLiteral("fld7")), QStringList{QStringLiteral("103.500,00")});
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(metinler(d.page(s), QStringLiteral("fld6")), QStringList{QString::number(s + 1)});
    EXPECT_EQ(metinler(d.page(s), QStringLiteral("fld1")), QStringList{QStringLiteral("PERSONEL MAAŞ LİSTESİ")});
    EXPECT_FALSE(d.page(s).has(QStringLiteral("fld8")));  // lines do not print
    EXPECT_FALSE(d.page(s).has(QStringLiteral("txtSayi")));
  }
  // The dump covers the whole document, so a change of layout that the single checks above miss
  // still shows here.
  const auto sonuc = rpt::compareGolden(d.dump(), QStringLiteral(MVX_TEST_KAYNAGI "/golden/ornek_45_kisi.txt"));
  EXPECT_TRUE(sonuc.ok) << sonuc.message.toStdString();
}

// Nothing is carried onto the first page: its carried-forward section (the caption and the total)
// prints nothing there, and on every later page the sum of the pages before it.
TEST_F(YerlesimTesti, TheFirstPageCarriesNothingForward) {
  const QList<qint32> nolar = kirkBesKisi();
  ornekDizayn();
  ornek::saha(rapor(), 1, 9, NakliYekun, Metin, -1, 100, 100, 3000, 300);
  ornek::metin(rapor(), 1, 9, QStringLiteral("Nakli Yekün"));
  calistir(istek(1, nolar));
  ActiveReport5 r(calisma(), 1);
  r.run();
  const rpt::Document& d = r.document();
  ASSERT_EQ(d.count(), 3);
  EXPECT_EQ(metinler(d.page(0), QStringLiteral("fld9")), QStringList());
  EXPECT_EQ(metinler(d.page(0), QStringLiteral("fld4")), QStringList());
  // The total has to be left out, not printed as zero. No person has a net of zero, so a text
  // "0,00" could only come from an empty total.
  EXPECT_FALSE(d.page(0).allTexts().contains(QStringLiteral("0,00")));
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fld9")), QStringList{QStringLiteral("Nakli Yekün")});
  EXPECT_EQ(metinler(d.page(1), QStringLiteral("fld4")), QStringList{QStringLiteral("21.000,00")});  // 100 + … + 2.000
  EXPECT_EQ(metinler(d.page(2), QStringLiteral("fld4")), QStringList{QStringLiteral("86.100,00")});  // 100 + … + 4.100
  EXPECT_EQ(metinler(d.page(2), QStringLiteral("fld9")), QStringList{QStringLiteral("Nakli Yekün")});
}

// The preview offers every export: Word, Excel and PDF, and the print quality after them.
TEST_F(YerlesimTesti, ThePreviewOffersWordExcelAndPdf) {
  const QList<qint32> nolar = kirkBesKisi();
  ornekDizayn();
  calistir(istek(1, nolar));
  ActiveReport5 r(calisma(), 1);
  // The toolbar is complete once the report is built; this test never calls run().
  const rpt::ToolBar& t = r.toolbar();
  const std::pair<int, const char*> araclar[] = {{22, "&Word"}, {23, "&Excel"}, {24, "PDF"}, {25, "NORMAL"}};
  // Positions count from 0, so with 26 tools the last one stands at 25. Fatal, because at() is
  // called with those positions.
  ASSERT_EQ(t.count(), 26);
  for (const auto& [konum, baslik] : araclar) {
    SCOPED_TRACE(konum);
    EXPECT_EQ(t.at(konum).caption, QString::fromUtf8(baslik));
    EXPECT_TRUE(t.at(konum).visible);
  }
  // The tool is recognised as an export by its caption, so a changed caption has to be known there
  // too.
  EXPECT_TRUE(Active_Report_Ayar::AR_IsExportTool(t.at(24).caption));
  EXPECT_EQ(t.at(24).tooltip, QStringLiteral("PDF'ye aktar"));
  EXPECT_EQ(t.at(Active_Report_Ayar::kKaliteAraci).tooltip, QStringLiteral("YAZICI KALİTESİ: Normal"));
}

TEST_F(YerlesimTesti, TheWorkedExampleIsWrittenAsRichTextAndAsASpreadsheet) {
  const QList<qint32> nolar = kirkBesKisi();
  ornekDizayn();
  calistir(istek(1, nolar));
  ActiveReport5 r(calisma(), 1);
  r.run();
  const QString doc = yol(QStringLiteral("Liste.doc")), xlsx = yol(QStringLiteral("Liste.xlsx"));
  QString hata;
  // Both exports come from the same finished document. A failure stops the test, since the files
  // are read back below.
  ASSERT_TRUE(rpt::exportRtf(r.document(), doc, &hata)) << hata.toStdString();
  ASSERT_TRUE(rpt::exportSpreadsheet(r.document(), xlsx, &hata)) << hata.toStdString();

  // The rich text holds every page's texts in the order printed.
  const QStringList metinler = rtfMetinleri(doc);
  EXPECT_EQ(metinler.count(QStringLiteral("PERSONEL MAAŞ LİSTESİ")), 3);
  for (int i = 1; i <= 45; ++i)
    EXPECT_TRUE(metinler.contains(QStringLiteral("Kişi%1 Soyadı").arg(i, 2, 10, QLatin1Char('0')))) << i;
  // The search compares whole entries, so "2.100,00" does not match inside a longer amount, and it
  // returns the first one: 86.100,00 is met in the footer of page 2 before page 3 carries it
  // forward.
  const qsizetype nakli = metinler.indexOf(QStringLiteral("21.000,00"));
  const qsizetype sayfaSonu = metinler.indexOf(QStringLiteral("86.100,00"));
  const qsizetype genel = metinler.indexOf(QStringLiteral("103.500,00"));
  // A missing text has position -1, which would pass the "less than" check that follows, so its
  // presence is checked first.
  ASSERT_GE(nakli, 0);
  EXPECT_LT(nakli, metinler.indexOf(QStringLiteral("2.100,00")));  // carried forward above page 2's first row
  EXPECT_LT(metinler.indexOf(QStringLiteral("4.100,00")), sayfaSonu);
  EXPECT_LT(sayfaSonu, genel);

  // The spreadsheet holds the same texts and amounts in its cells.
  const mvx::test::XlsxSayfa s = mvx::test::xlsxOku(xlsx);
  ASSERT_TRUE(s.okundu);
  QStringList hucreler;
  for (const mvx::test::XlsxHucre& h : s.hucreler) hucreler << h.deger;
  EXPECT_EQ(hucreler.count(QStringLiteral("PERSONEL MAAŞ LİSTESİ")), 3);
  EXPECT_TRUE(hucreler.contains(QStringLiteral("Kişi45 Soyadı")));
  // Amounts alone in their cell are numbers: the carried-forward totals of pages 2 and 3 and the
  // grand total. A page-footer total shares its cell with the page number printed right of it,
  // in the last column of the list.
  QList<double> sayilar;
  QStringList metinHucreleri;
  for (const mvx::test::XlsxHucre& h : s.hucreler) {
    if (h.sayi) sayilar << h.deger.toDouble();
    else metinHucreleri << h.deger;
  }
  for (double tutar : {21000.0, 86100.0, 103500.0}) EXPECT_TRUE(sayilar.contains(tutar)) << tutar;
  for (int i = 1; i <= 45; ++i) EXPECT_TRUE(sayilar.contains(100.0 * i)) << i;
  EXPECT_TRUE(metinHucreleri.contains(QStringLiteral("86.100,00 2")));
}

// Two persons with a salary of 10 and a promotion of 20 each give four rows in two blocks on one
// page.
TEST_F(YerlesimTesti, SeparatedKindsFollowOnThePageWithoutTheHeader) {
  for (int no : {1, 2}) {
    kisi(no, QStringLiteral("A%1").arg(no), QStringLiteral("B"));
    sonuc(no, {{QStringLiteral("Per_Net"), 10.0}});
    sonuc(no, {{QStringLiteral("Per_Net"), 20.0}, {QStringLiteral("Per_Yil"), 2026}, {QStringLiteral("Per_TerfiSira"), 1}}, 1,
          QStringLiteral("Personel_Terfii"));
  }
  ornekDizayn();
  // Rows of the kinds 1, 1, 3, 3: salary, then promotion.
  RaporIstegi i = istek(1, {1, 2}, {{1, 0}, {3, 0}});
  i.secenekler.hepsiniTopla = false;
  i.secenekler.hesaplariAyir = true;
  calistir(i);
  ActiveReport5 r(calisma(), 1);
  // The separation is set twice: in the request for the run and here on the report, before run()
  // lays out the pages.
  r.bytHesaplariAyir = true;
  r.run();
  ASSERT_EQ(r.document().count(), 1);
  const rpt::Page& p = r.document().page(0);
  EXPECT_EQ(metinler(p, QStringLiteral("fld1")).size(), 1);  // one header
  // The second footer does not start again at zero: 10 + 10 = 20, then 20 + 20 + 20 = 60.
  EXPECT_EQ(metinler(p, QStringLiteral("fld5")), (QStringList{QStringLiteral("20,00"), QStringLiteral("60,00")}));
  // The first block's footer stands between the second and the third row.
  const auto satirlar = p.texts(QStringLiteral("fld3"));
  const auto altlar = p.texts(QStringLiteral("fld5"));
  ASSERT_EQ(satirlar.size(), 4u);
  // Positions grow downwards, so a larger top means lower on the page.
  EXPECT_GT(altlar[0]->rect.top(), satirlar[1]->rect.top());
  EXPECT_LT(altlar[0]->rect.top(), satirlar[2]->rect.top());
}

// A design with its own paper size, no persons and only a line in the detail still gives one page
// with its header.
TEST_F(YerlesimTesti, PaperMarginsAndADesignWithoutDetailValues) {
  ornek::baslik(rapor(), 2, QStringLiteral("Özel"), 0, {500, 0, 0, 0, 500});
  rapor().execute(QStringLiteral("UPDATE TBLDIZAYN SET bytSayfaTuru = 4, bytDikeyYatay = 1, intSayfaGenisligi = 300, "
                                 "intSayfaYuksekligi = 200 WHERE lngDizaynNo = 2"));
  ornek::saha(rapor(), 2, 1, SayfaBaslik, Metin, -1, 100, 0, 3000, 300);
  ornek::metin(rapor(), 2, 1, QStringLiteral("Başlık"));
  ornek::saha(rapor(), 2, 2, Detay, Cizgi, -1);
  calistir(istek(2, {}));
  ActiveReport5 r(calisma(), 2);
  // 1 cm is 567 twips: 300 mm are 17010 and 200 mm are 11340. The width and height come out as
  // stored, not exchanged.
  EXPECT_EQ(r.page().pageTwips(), QSize(17010, 11340));  // 300 x 200 mm as printed
  EXPECT_EQ(r.tag.toString(), QStringLiteral("2 - Özel"));
  r.run();
  ASSERT_EQ(r.document().count(), 1);
  EXPECT_EQ(r.document().page(0).text(QStringLiteral("fld1")), QStringLiteral("Başlık"));
  // A text placed at the top of the detail stands at one twip.
  const auto* t = r.document().page(0).texts(QStringLiteral("fld1")).front();
  // The field's own top is 0. 567 twips are 10 mm, and the 1 is the twip added to it.
  EXPECT_EQ(t->rect.top(), 567 + 1);
}

}  // namespace
