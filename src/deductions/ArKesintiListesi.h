#pragma once
// The printed form every monthly deduction list shares, built from a description of its columns:
//
//   page header   the title, "Dairesi.... :" with the institution, "Ayı...:" with the month,
//                 "Saymanlık:" with the accounting office, "Kurum Saymanlık No:", "Sayfa :", and
//                 the ruled column headings;
//   GroupHeader1  keyed by the field "GROUP" (a new page for every page group);
//   detail        one ruled line per printed person;
//   GroupFooter1  the caption of the totals and the running totals under their columns (the sums
//                 of every line printed so far, so the last footer holds the grand total), then the
//                 approval blocks and the date when they stand in the group footer;
//   page footer   the list's page-footer fields, never printed;
//   report footer the closing text, the person count and the approval blocks of the lists that
//                 keep them there.
//
// A list layout derives from it, describes itself in a Tasarim and fills its line in
// satirDoldur(); the running totals add the printed texts of the total columns, so a total is the
// sum of what was printed. The approval blocks come from the approvals the list loaded for its
// run: block k takes slot k of the approvals, line 1..3.

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <vector>

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "common/ListeRaporu.h"
#include "platform/money/Para.h"

namespace KesintiRaporu {

struct Sutun {
  QString etiket;          // name of the heading label
  QString baslik;          // heading text
  QString alan;            // name of the detail field
  int genislik = 1000;     // twips
  rpt::HAlign hiza = rpt::HAlign::Left;
  QString toplamAlani;     // group-footer total of this column; empty: none
  bool sayi = false;       // the total is a plain count (days), not an amount
};

// Names of the twelve approval labels: block 1..4, line 1..3.
using OnayAdlari = std::array<std::array<QString, 3>, 4>;
// The group-footer names of the deduction list pattern: Label4, LblMutemetAdiSoyadi, ...
const OnayAdlari& GrupOnayAdlari();

struct Tasarim {
  QString ad;                    // the layout's name (its page settings are kept under it)
  QString baslik;                // the title
  QString baslikAdi = QStringLiteral("lblListName");
  QString aktarmaAdi;            // export name
  int grupSatirSayisi = 35;      // a new page group every N printed lines (0: from grupSutunu)
  int grupSutunu = 0;            // the page group read from this column of the grid
  QList<Sutun> sutunlar;
  rpt::Margins kenarlar{1440, 0, 1440, 0};
  int kagit = rpt::Letter;
  bool kagitYaziciya = false;    // the paper is set on the printer too
  bool daireVeSaymanlik = true;  // "Dairesi", "Saymanlık", "Kurum Saymanlık No" in the page header
  QString kurumAlani;            // without them: the institution's name alone in this field
  bool kurumSaymanlikNo = true;  // with them: "Kurum Saymanlık No:" too
  int sutunBasligi = 480;        // height of the column headings (twips)
  QString tarihEtiketi = QStringLiteral("Ayı...:");
  QString tarihAyirici = QStringLiteral(" ");  // between the month's name and the year
  QString toplamBasligiAdi = QStringLiteral("Field11");
  QString toplamBasligi = QStringLiteral("Satır Toplamları");
  bool onayGrupAltliginda = true;  // the approval blocks and LblTarih in the group footer
  OnayAdlari onayAdlari = GrupOnayAdlari();
  // The report footer (onayGrupAltliginda false): the closing text, and with kisiSayisiAdi the
  // number of printed lines.
  QString kisiSayisiAdi;
  QStringList sayfaAltligiAlanlari;  // the page footer's fields (never printed)
  QString icindekilerAlani;          // the detail field whose text is the table-of-contents entry
  double yazi = 8;                   // points of the detail
};

}  // namespace KesintiRaporu

class ArKesintiListesi : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  // The layout reads `tablo` (the selection grid with its tick column, or a print grid with
  // isaretSutunu 0). The grid, the period and the approvals must outlive the runs.
  ArKesintiListesi(KesintiRaporu::Tasarim tasarim, const Donem& donem, const mvx::grid::Sheet& tablo,
                   int isaretSutunu, const mvx::liste::OnayMetinleri& onaylar);

  const KesintiRaporu::Tasarim& tasarim() const { return tasarim_; }
  // The running total of a total field after the last printed line.
  Para toplam(const QString& toplamAlani) const;

  // The date printed as the date of printing (today unless set).
  void setBasimTarihi(const QDate& tarih) { basimTarihi_ = tarih; }

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  // Page settings, header texts, approvals and totals; then listeyiBaslat().
  void listeBasladi() final;
  void reportEnd() override;
  // The list's own start of a run (its month's values, its counters).
  virtual void listeyiBaslat() {}
  // Sets a detail field.
  void yaz(const QString& alan, const QString& metin);
  // An amount through MGenel::FormatAmount (empty for 0).
  void yazTutar(const QString& alan, const Para& tutar);

  const Donem& donem() const { return donem_; }
  const mvx::grid::Sheet& tablo() const { return *tablo_; }
  const mvx::liste::OnayMetinleri& onaylar() const { return onaylar_; }

 private:
  void tasarla();
  void grupYaz();
  void toplamlariYaz();

  KesintiRaporu::Tasarim tasarim_;
  const Donem& donem_;
  const mvx::grid::Sheet* tablo_;
  const mvx::liste::OnayMetinleri& onaylar_;
  std::vector<Para> toplamlar_;  // one per column, in column order
  QDate basimTarihi_;
};
