/*
 * Two unbound layouts generate their own rows, so tests can predict page breaks, sums and texts
 * from a line count. Each constructor builds the sections and hooks; reportStart then clears the
 * run's state, and fetchData advances row_ and fills the detail boxes until the lines run out.
 * Sums are added after a detail line prints, from the row fetchData last made, and reach the
 * footers through controls looked up by name. Both therefore rely on each line being printed
 * before the next is fetched, and on control names being built the same way everywhere.
 */
#pragma once
// Layouts the report tests run: a small list shaped like the A3 monthly payroll (page header with
// column headings, groups of 27 lines each starting a page, running totals kept by hand in the
// group footer, page footer with the page number, report footer with the closing sentence), and a
// wide list of 45 columns in 6-point type on A3 landscape.

#include "platform/money/Para.h"
#include "platform/report/Report.h"
#include "platform/text/NumberFormat.h"

#include <QStringList>

namespace rpt::samples {

inline QString amount(Para p) { return mvx::text::formatNumber(p, u"#,##0.00"); }

class SamplePayroll : public Report {
 public:
  // Column geometry of the detail (twips, relative to the left margin).
  struct Column { const char* name; const char* heading; int left, width; HAlign align; };
  // Each left is the previous left plus its width, up to a right edge of 10800 + 1600 = 12400, the
  // width the title and footer line also use. Order matters too: the entries from kFirstAmount on
  // match values_ in order, so the net column, i = 6, reads values_[3], and the closing sentence
  // takes the last entry as the amount to pay.
  static constexpr Column kColumns[] = {
      {"fldSiraNo", "Sıra\nNo", 0, 500, HAlign::Right},
      {"fldAdiSoyadi", "Adı Soyadı", 500, 3200, HAlign::Left},
      {"fldUnvani", "Unvanı", 3700, 2600, HAlign::Left},
      {"fldTabanAylik", "Taban Aylık", 6300, 1500, HAlign::Right},
      {"fldGelirVergisi", "Gelir Vergisi", 7800, 1500, HAlign::Right},
      {"fldDamgaVergisi", "Damga Vergisi", 9300, 1500, HAlign::Right},
      {"fldNetEleGecen", "Net Ele Geçen", 10800, 1600, HAlign::Right},
  };
  static constexpr int kFirstAmount = 3;

  // perGroup is a divisor in fetchData, so it must not be 0. With lines at 0 the first fetch
  // already ends the data.
  explicit SamplePayroll(int lines, int perGroup = 27) : Report(QStringLiteral("ArOrnekMaasBordrosu")), lines_(lines), perGroup_(perGroup) {
    title = QStringLiteral("Örnek Maaş Bordrosu");
    page().paperSize = A3;
    page().orientation = Orientation::Landscape;
    page().margins = {450, 0, 500, 100};
    printer().paperSize = A3;
    setDataMode(DataMode::Unbound);
    // fetchData writes this field by name and the group header reads it through dataField, so the
    // three spellings must agree.
    fields().add(QStringLiteral("GROUP"));

    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
    gh.dataField = QStringLiteral("GROUP");
    gh.newPage = NewPage::Before;
    gh.addText(QStringLiteral("txtGrup"), {0, 0, 300, 0}).visible = false;

    Section& ph = pageHeader();
    ph.height = 1500;
    Control& kurum = ph.addLabel(QStringLiteral("LblKurum"), {0, 0, 8000, 300}, QStringLiteral("NUVEX İL MİLLİ EĞİTİM MÜDÜRLÜĞÜ"));
    kurum.font.bold = true;
    Control& baslik = ph.addLabel(QStringLiteral("LblBaslik"), {0, 350, 12400, 400}, QStringLiteral("MAAŞ BORDROSU"));
    baslik.font.size = 12;
    baslik.font.bold = true;
    baslik.hAlign = HAlign::Center;
    for (const Column& c : kColumns) {
      Control& h = ph.addLabel(QStringLiteral("Lbl") + QString::fromLatin1(c.name).mid(3), {c.left, 950, c.width, 550},
                               QString::fromUtf8(c.heading));
      h.font.size = 8;
      h.font.bold = true;
      h.hAlign = HAlign::Center;
      h.vAlign = VAlign::Middle;
      h.border = {true, true, true, true};
    }

    Section& d = detail();
    d.height = 300;
    for (const Column& c : kColumns) {
      Control& t = d.addText(QString::fromLatin1(c.name), {c.left, 0, c.width, 300});
      t.font.size = 8;
      t.hAlign = c.align;
      t.vAlign = VAlign::Middle;
      t.border = {true, false, true, true};
    }
    d.onAfterPrint = [this] { addToTotals(); };

    gf.height = 350;
    Control& toplam = gf.addLabel(QStringLiteral("LblToplam"), {500, 0, 5800, 350}, QStringLiteral("TOPLAM"));
    toplam.font.bold = true;
    toplam.font.size = 8;
    toplam.vAlign = VAlign::Middle;
    for (int i = kFirstAmount; i < int(std::size(kColumns)); ++i) {
      const Column& c = kColumns[i];
      Control& t = gf.addText(QString::fromLatin1(c.name) + QStringLiteral("Toplami"), {c.left, 0, c.width, 350});
      t.font.size = 8;
      t.font.bold = true;
      t.hAlign = HAlign::Right;
      t.vAlign = VAlign::Middle;
      t.border = {true, true, true, true};
    }

    Section& pf = pageFooter();
    pf.height = 400;
    pf.addLine(QStringLiteral("Line1"), {0, 50}, {12400, 50});
    pf.addLabel(QStringLiteral("LblSayfa"), {10800, 100, 800, 250}, QStringLiteral("Sayfa :")).font.size = 8;
    Control& no = pf.addText(QStringLiteral("fldSayfa"), {11600, 100, 800, 250});
    no.summaryType = SummaryType::PageNumber;
    no.font.size = 8;
    no.hAlign = HAlign::Right;

    Section& rf = reportFooter();
    rf.height = 900;
    rf.addText(QStringLiteral("Field103"), {0, 100, 12400, 300}).font.size = 8;
    const QStringList signers = {QStringLiteral("Mutemet"), QStringLiteral("Gerçekleştirme Görevlisi"),
                                 QStringLiteral("Harcama Yetkilisi")};
    for (int i = 0; i < signers.size(); ++i) {
      Control& s = rf.addLabel(QStringLiteral("LblImza%1").arg(i + 1), {i * 4200, 500, 4000, 300}, signers[i]);
      s.font.size = 8;
      s.hAlign = HAlign::Center;
    }
    // The sentence is composed just before the footer prints because no line has been summed yet
    // when the constructor runs. The sum is totals_[6], the net column.
    rf.onBeforePrint = [this] {
      ctl(QStringLiteral("Field103")).text =
          QStringLiteral("Bu bordro %1 kişi için düzenlenmiştir. Ödenecek tutar %2 TL'dir.")
              .arg(lines_)
              .arg(amount(totals_[int(std::size(kColumns)) - 1]));
    };
  }

  // Rows count from 1 and the six names repeat: row 7 gives index 6 % 6 = 0, the first name again.
  // Row 0 would index -1, outside the list.
  static QString nameOf(int row) {
    static const QStringList names = {
        QStringLiteral("AYŞE YILDIZ"),   QStringLiteral("MEHMET ÇELİK"), QStringLiteral("İSMAİL ŞAHİN"),
        QStringLiteral("GÜLŞEN ÖZTÜRK"), QStringLiteral("IŞIL DOĞAN"),   QStringLiteral("ÇAĞRI KILIÇ")};
    return names[(row - 1) % names.size()];
  }
  // A base of 10,000 plus 10.50 per row, held in ten-thousandths: row 1 gives 100105000, or
  // 10,010.50.
  static Para tabanOf(int row) { return Para::fromTenThousandths(10'000'0000LL + row * 10'5000LL); }

 protected:
  // Starting from zero here lets the same object run twice without carrying sums over. The footer
  // boxes are emptied too, since they keep the text of the last addToTotals call.
  void reportStart() override {
    row_ = 0;
    totals_.assign(std::size(kColumns), Para());
    for (int i = kFirstAmount; i < int(std::size(kColumns)); ++i)
      ctl(QString::fromLatin1(kColumns[i].name) + QStringLiteral("Toplami")).text.clear();
  }
  void fetchData(bool& eof) override {
    if (++row_ > lines_) {
      eof = true;
      return;
    }
    // Integer division gives the group number: with 27 per group, row 27 gives 26 / 27 + 1 = 1 and
    // row 28 gives 27 / 27 + 1 = 2, which starts a new page.
    fields()[QStringLiteral("GROUP")].value = (row_ - 1) / perGroup_ + 1;
    ctl(QStringLiteral("fldSiraNo")).text = QString::number(row_);
    ctl(QStringLiteral("fldAdiSoyadi")).text = nameOf(row_);
    ctl(QStringLiteral("fldUnvani")).text = row_ % 2 ? QStringLiteral("Öğretmen") : QStringLiteral("Şef");
    const Para taban = tabanOf(row_);
    // 15 percent in whole ten-thousandths, any remainder dropped: row 1 gives 100105000 * 15 / 100
    // = 15015750, or 1,501.575. The third decimal stays in the sum though the box shows two.
    const Para gelir = Para::fromTenThousandths(taban.tenThousandths() * 15 / 100);
    const Para damga = Para::fromTenThousandths(75'9000);
    // Order follows the amount columns of kColumns. The net is a fixed figure, not the base less
    // the deductions, so its total depends only on the number of lines.
    values_ = {taban, gelir, damga, Para(1000)};
    for (int i = kFirstAmount; i < int(std::size(kColumns)); ++i)
      ctl(QString::fromLatin1(kColumns[i].name)).text = amount(values_[size_t(i - kFirstAmount)]);
  }

 private:
  // The sums are not reset at a group change, so a group footer shows the total from the first
  // line of the report up to there. Rewriting the boxes after each line keeps them ready for
  // whenever the group ends.
  void addToTotals() {
    for (int i = kFirstAmount; i < int(std::size(kColumns)); ++i) {
      totals_[size_t(i)] += values_[size_t(i - kFirstAmount)];
      ctl(QString::fromLatin1(kColumns[i].name) + QStringLiteral("Toplami")).text = amount(totals_[size_t(i)]);
    }
  }

  int lines_, perGroup_;
  int row_ = 0;
  std::vector<Para> values_, totals_;
};

// 45 columns on A3 landscape: row number, name and 43 amount columns 470 twips wide, in 6-point
// type; 27 lines a page with the page's totals, the grand totals at the end; the page number and
// the signature captions stand at places of their own, inside amount columns.
class WideList : public Report {
 public:
  static constexpr int kAmounts = 43;
  // Amounts begin where the number and name boxes end, 350 + 1500 = 1850, and 43 columns of 470
  // end at 22060, the width of the title.
  static constexpr Twips kAmountLeft = 1850, kAmountWidth = 470;
  // k counts from 0 and the name from 1, so k = 42 is "fldTutar43". The page and grand total boxes
  // add "Toplami" and "Genel" to it.
  static QString amountName(int k) { return QStringLiteral("fldTutar%1").arg(k + 1); }
  // The amount of a line and column: "1.904,25" and "12.345,67" where the lines 1 and 2 meet the
  // first columns, else up to 14.999,99.
  static Para valueOf(int row, int k) {
    if (row == 1 && k == 0) return Para::fromTenThousandths(1904'2500);
    if (row == 2 && k == 1) return Para::fromTenThousandths(12345'6700);
    // The remainder is in hundredths, 0 to 1499999, and times 100 becomes ten-thousandths: row 1,
    // k 1 gives 7919 + 104729 = 112648, or 1,126.48. A row and column always yield the same
    // figure, so the totals can compute it again instead of storing it.
    return Para::fromTenThousandths((row * 7919LL + k * 104729LL) % 1500000 * 100);
  }

  explicit WideList(int lines) : Report(QStringLiteral("ArGenisListe")), lines_(lines) {
    title = QStringLiteral("Geniş Liste");
    page().paperSize = A3;
    page().orientation = Orientation::Landscape;
    page().margins = {300, 300, 400, 300};
    setDataMode(DataMode::Unbound);
    fields().add(QStringLiteral("SAYFA"));
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
    gh.dataField = QStringLiteral("SAYFA");
    gh.newPage = NewPage::Before;

    const Font small{QStringLiteral("Arial"), 6};
    Font bold = small;
    bold.bold = true;
    const auto cell = [](Control& c, const Font& f, HAlign h) -> Control& {
      c.font = f;
      c.hAlign = h;
      c.vAlign = VAlign::Middle;
      c.border = {true, true, true, true};
      return c;
    };

    Section& ph = pageHeader();
    ph.height = 900;
    Control& baslik = ph.addLabel(QStringLiteral("LblBaslik"), {0, 0, 22060, 300}, QStringLiteral("45 SÜTUNLU ÖDEME LİSTESİ"));
    baslik.font = Font{QStringLiteral("Arial"), 10, true};
    baslik.hAlign = HAlign::Center;
    ph.addLabel(QStringLiteral("LblTarih"), {20000, 300, 2060, 200}, QStringLiteral("Tarih: 15.01.2025")).font = small;
    cell(ph.addLabel(QStringLiteral("LblSiraNo"), {0, 550, 350, 350}, QStringLiteral("Sıra\nNo")), bold, HAlign::Center);
    cell(ph.addLabel(QStringLiteral("LblAdiSoyadi"), {350, 550, 1500, 350}, QStringLiteral("Adı Soyadı")), bold, HAlign::Center);
    for (int k = 0; k < kAmounts; ++k)
      cell(ph.addLabel(QStringLiteral("LblTutar%1").arg(k + 1), {kAmountLeft + k * kAmountWidth, 550, kAmountWidth, 350},
                       QStringLiteral("Ödeme\n%1").arg(k + 1)),
           bold, HAlign::Center);

    Section& d = detail();
    d.height = 220;
    cell(d.addText(QStringLiteral("fldSiraNo"), {0, 0, 350, 220}), small, HAlign::Right);
    cell(d.addText(QStringLiteral("fldAdiSoyadi"), {350, 0, 1500, 220}), small, HAlign::Left);
    for (int k = 0; k < kAmounts; ++k)
      cell(d.addText(amountName(k), {kAmountLeft + k * kAmountWidth, 0, kAmountWidth, 220}), small, HAlign::Right);
    // Recomputes the printed line from row_, so row_ must not have advanced yet. Page and grand
    // totals add the same figures and differ only in when they are cleared.
    d.onAfterPrint = [this] {
      for (int k = 0; k < kAmounts; ++k) {
        pageTotals_[size_t(k)] += valueOf(row_, k);
        grandTotals_[size_t(k)] += valueOf(row_, k);
      }
    };

    // This sizes the vector as well as clearing it: the detail hook indexes it, and nothing else
    // gives it its 43 entries.
    gh.onFormat = [this] { pageTotals_.assign(kAmounts, Para()); };
    gf.height = 240;
    cell(gf.addLabel(QStringLiteral("LblSayfaToplami"), {0, 0, 1850, 240}, QStringLiteral("SAYFA TOPLAMI")), bold, HAlign::Left);
    for (int k = 0; k < kAmounts; ++k)
      cell(gf.addText(amountName(k) + QStringLiteral("Toplami"), {kAmountLeft + k * kAmountWidth, 0, kAmountWidth, 240}),
           bold, HAlign::Right);
    gf.onFormat = [this] {
      for (int k = 0; k < kAmounts; ++k) ctl(amountName(k) + QStringLiteral("Toplami")).text = amount(pageTotals_[size_t(k)]);
    };

    Section& pf = pageFooter();
    pf.height = 300;
    pf.addLabel(QStringLiteral("LblSayfa"), {20330, 50, 700, 200}, QStringLiteral("Sayfa :")).font = small;
    // This box runs from 21030 to 21530, across the boundary at 21120 between the 41st and 42nd
    // amount columns, so it lines up with neither.
    Control& no = pf.addText(QStringLiteral("fldSayfa"), {21030, 50, 500, 200});
    no.summaryType = SummaryType::PageNumber;
    no.font = small;
    no.hAlign = HAlign::Right;

    Section& rf = reportFooter();
    rf.height = 800;
    cell(rf.addLabel(QStringLiteral("LblGenelToplam"), {0, 0, 1850, 240}, QStringLiteral("GENEL TOPLAM")), bold, HAlign::Left);
    for (int k = 0; k < kAmounts; ++k)
      cell(rf.addText(amountName(k) + QStringLiteral("Genel"), {kAmountLeft + k * kAmountWidth, 0, kAmountWidth, 240}),
           bold, HAlign::Right);
    const QStringList signers = {QStringLiteral("Mutemet"), QStringLiteral("Gerçekleştirme Görevlisi"),
                                 QStringLiteral("Harcama Yetkilisi")};
    for (int i = 0; i < signers.size(); ++i)
      rf.addLabel(QStringLiteral("LblImza%1").arg(i + 1), {2600 + i * 7000, 450, 3000, 250}, signers[i]).font = small;
    rf.onFormat = [this] {
      for (int k = 0; k < kAmounts; ++k) ctl(amountName(k) + QStringLiteral("Genel")).text = amount(grandTotals_[size_t(k)]);
    };
  }

 protected:
  void reportStart() override {
    row_ = 0;
    grandTotals_.assign(kAmounts, Para());
  }
  void fetchData(bool& eof) override {
    if (++row_ > lines_) {
      eof = true;
      return;
    }
    fields()[QStringLiteral("SAYFA")].value = (row_ - 1) / 27 + 1;
    ctl(QStringLiteral("fldSiraNo")).text = QString::number(row_);
    ctl(QStringLiteral("fldAdiSoyadi")).text = SamplePayroll::nameOf(row_);
    for (int k = 0; k < kAmounts; ++k) ctl(amountName(k)).text = amount(valueOf(row_, k));
  }

 private:
  int lines_;
  int row_ = 0;
  std::vector<Para> pageTotals_, grandTotals_;
};

}  // namespace rpt::samples
