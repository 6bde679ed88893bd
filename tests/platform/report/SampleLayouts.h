#pragma once
// Layouts the report tests run: a small list shaped like the A3 monthly payroll (page header with
// column headings, groups of 27 lines each starting a page, running totals kept by hand in the
// group footer, page footer with the page number, report footer with the closing sentence).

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

  explicit SamplePayroll(int lines, int perGroup = 27) : Report(QStringLiteral("ArOrnekMaasBordrosu")), lines_(lines), perGroup_(perGroup) {
    title = QStringLiteral("Örnek Maaş Bordrosu");
    page().paperSize = A3;
    page().orientation = Orientation::Landscape;
    page().margins = {450, 0, 500, 100};
    printer().paperSize = A3;
    setDataMode(DataMode::Unbound);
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
    rf.onBeforePrint = [this] {
      ctl(QStringLiteral("Field103")).text =
          QStringLiteral("Bu bordro %1 kişi için düzenlenmiştir. Ödenecek tutar %2 TL'dir.")
              .arg(lines_)
              .arg(amount(totals_[int(std::size(kColumns)) - 1]));
    };
  }

  static QString nameOf(int row) {
    static const QStringList names = {
        QStringLiteral("AYŞE YILDIZ"),   QStringLiteral("MEHMET ÇELİK"), QStringLiteral("İSMAİL ŞAHİN"),
        QStringLiteral("GÜLŞEN ÖZTÜRK"), QStringLiteral("IŞIL DOĞAN"),   QStringLiteral("ÇAĞRI KILIÇ")};
    return names[(row - 1) % names.size()];
  }
  static Para tabanOf(int row) { return Para::fromTenThousandths(10'000'0000LL + row * 10'5000LL); }

 protected:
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
    fields()[QStringLiteral("GROUP")].value = (row_ - 1) / perGroup_ + 1;
    ctl(QStringLiteral("fldSiraNo")).text = QString::number(row_);
    ctl(QStringLiteral("fldAdiSoyadi")).text = nameOf(row_);
    ctl(QStringLiteral("fldUnvani")).text = row_ % 2 ? QStringLiteral("Öğretmen") : QStringLiteral("Şef");
    const Para taban = tabanOf(row_);
    const Para gelir = Para::fromTenThousandths(taban.tenThousandths() * 15 / 100);
    const Para damga = Para::fromTenThousandths(75'9000);
    values_ = {taban, gelir, damga, Para(1000)};
    for (int i = kFirstAmount; i < int(std::size(kColumns)); ++i)
      ctl(QString::fromLatin1(kColumns[i].name)).text = amount(values_[size_t(i - kFirstAmount)]);
  }

 private:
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

}  // namespace rpt::samples
