#pragma once
// The printed form every deduction list shares, built from a description of its columns:
//
//   page header    one of two designs (Duzen):
//                    Bilgiler  the title (bold, centred), "Sayfa" with the page number at the
//                              right, the header fields of the list (caption and value, in a left
//                              and a right half), room for a list's own block;
//                    DaireAyi  the title over the table, "Dairesi.... :" with the institution,
//                              "Ayı...:" with the month, "Sayfa :", "Saymanlık:" with the accounting
//                              office and "Kurum Saymanlık No:" (or the institution's name alone);
//                  then the ruled column headings;
//   GroupHeader1   keyed by the page group (a column of the grid or every N printed lines): every
//                  page group starts on a new page;
//   detail         one ruled line per printed row (in the Bilgiler design a long text may wrap: the
//                  row grows, every box with it);
//   GroupFooter1   the caption of the totals and the running totals under their columns (the sum
//                  of every line printed so far, so the last footer holds the grand total), then
//                  the closing text, the approval blocks and the date when they stand there;
//   page footer    the list's page-footer fields, never printed;
//   report footer  the closing text, the number of printed lines and the approval blocks of the
//                  lists that keep them there.
//
// A list layout derives from it, describes itself in a Tasarim and fills its line in doldur(),
// giving its amounts through tutarYaz(). A total column adds what its line printed (read back as an
// amount, or as a whole number in a count column), kept to two decimals, so a total is the sum of
// what was printed. Approval block k takes slot k of the approvals the list loaded for its run.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "common/ListeRaporu.h"
#include "platform/money/Para.h"

namespace TabloluListe {

struct Sutun {
  QString baslik;          // heading text
  QString alan;            // detail field name
  int genislik = 1000;     // twips
  rpt::HAlign hiza = rpt::HAlign::Left;
  QString toplamAlani;     // group-footer running total of this column; empty: none
  QString baslikAdi;       // heading label name; empty: "lbl" + alan
  bool sayi = false;       // the total is a plain count (days), not an amount
};

// A caption and its value in the page header of the Bilgiler design: in the left (0) or right (1)
// half, on row `satir`.
struct UstBilgi {
  QString etiketAdi, etiket, alan;
  int satir = 0;
  int yarim = 0;
  bool tam = false;  // the value runs to the right edge (a long address)
};

// Names of the approval labels: block 1..n, line 1..3 (title, name, rank).
using OnayAdlari = QList<std::array<QString, 3>>;

enum class Yer { Yok, GrupAltligi, RaporAltligi };

// The two page designs (see above).
enum class Duzen { Bilgiler, DaireAyi };

struct Tasarim {
  Duzen duzen = Duzen::Bilgiler;
  QString ad;                          // the layout's name (its page settings are kept under it)
  QString aktarmaAdi;                  // export name of the preview's tools
  QString baslik;                      // the title
  QString pencereBasligi;              // the preview window's title; empty: the title
  QString baslikAdi = QStringLiteral("lblListName");
  int kagit = rpt::A4;
  rpt::Orientation yon = rpt::Orientation::Portrait;
  rpt::Margins kenarlar{500, 100, 500, 0};
  bool kagitYaziciya = true;           // the paper is set on the printer too
  double yazi = 7;                     // points of the lines (and, in the Bilgiler design, headings)
  int satirYuksekligi = 255;
  int sutunBasligi = 510;              // height of the column headings (twips)
  // The page groups: a column of the grid holding the group, or a new group every N printed
  // lines; neither: the list sets them itself.
  int grupSutunu = 0;
  int grupSatirSayisi = 0;
  // ---- the Bilgiler design's page header ----
  QList<UstBilgi> ustBilgiler;
  int ekUstYukseklik = 0;              // room for a list's own header block, under the header fields
  QString sayfaAdi = QStringLiteral("TxtPagecount");  // the page number; empty: none
  QString sayfaEtiketi = QStringLiteral("Sayfa :");
  // ---- the DaireAyi design's page header ----
  bool daireVeSaymanlik = true;        // "Dairesi", "Saymanlık", "Kurum Saymanlık No"
  QString kurumAlani;                  // without them: the institution's name alone in this field
  bool kurumSaymanlikNo = true;        // with them: "Kurum Saymanlık No:" too
  QString tarihEtiketi = QStringLiteral("Ayı...:");
  QString tarihAyirici = QStringLiteral(" ");  // between the month's name and the year
  // ---- the table ----
  QList<Sutun> sutunlar;
  // Group footer: the caption of the totals (empty name: none in the DaireAyi design).
  QString toplamBasligiAdi = QStringLiteral("Field11");
  QString toplamBasligi = QStringLiteral("TOPLAM");
  // The approval blocks and where they stand.
  Yer onayYeri = Yer::Yok;
  OnayAdlari onayAdlari;
  QString onayTarihiAdi;               // the date of printing beside the blocks; empty: none
  // The closing text and where it stands (the Bilgiler design).
  Yer kapanisYeri = Yer::Yok;
  QString kapanisAdi = QStringLiteral("lblKapanis");
  QString kapanisMetni;
  QString kapanisAdi2 = QStringLiteral("lblKapanis2");  // a second text in the right half
  QString kapanisMetni2;
  // The DaireAyi design's report footer: with this field the number of printed lines.
  QString kisiSayisiAdi;
  QStringList sayfaAltligiAlanlari;    // the page footer's fields (never printed)
  QString icindekilerAlani;            // the detail field whose text is the table-of-contents entry
};

// Approval names of the list pattern's group footer: Label4, LblMutemetAdiSoyadi, ... fldOnay43.
OnayAdlari DesenOnayAdlari();
// Approval names of the report footers: LblMutemet, TxtMutemetAdi, ... fldOnay43.
OnayAdlari RaporOnayAdlari();
// The monthly deduction lists' design (DaireAyi) as they share it: a new page group every 35
// lines, 8-point lines of 270 twips, headings of 480, "Satır Toplamları", the four approval blocks
// of the list pattern with the working date in the group footer.
Tasarim KesintiTasarimi();

}  // namespace TabloluListe

class ArTabloluListe : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  // The layout reads `tablo` (a print grid of every row, or a selection grid whose rows are ticked
  // in `isaretSutunu`). The grid, the period and the approvals must outlive the runs.
  ArTabloluListe(TabloluListe::Tasarim tasarim, const Donem& donem, const mvx::grid::Sheet& tablo,
                 const mvx::liste::OnayMetinleri& onaylar, int isaretSutunu = 0);

  const TabloluListe::Tasarim& tasarim() const { return tasarim_; }
  // The running total of a total field after the last printed line.
  Para toplam(const QString& toplamAlani) const;
  // The date printed as the date of printing (today unless set).
  void setBasimTarihi(const QDate& tarih) { basimTarihi_ = tarih; }
  const QDate& basimTarihi() const { return basimTarihi_; }
  // Sb_Kurum_Saymanlik_Adi of the period's month: the accounting office the lists name (empty
  // when the month has no constants or they cannot be read).
  static QString KurumSaymanlikAdi(const Donem& donem);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  // Page settings, header texts, approvals, totals to 0; then baslat().
  void listeBasladi() final;
  bool satirDoldur(int satir) final;
  void reportEnd() override;

  // The list's own start of a run and its line (false: nothing to print for this row).
  virtual void baslat() {}
  virtual bool doldur(int satir) = 0;
  // After each printed line (the line's totals already added).
  virtual void satirBasildi() {}

  void yaz(const QString& alan, const QString& metin);
  // An amount through MGenel::FormatAmount (empty for 0).
  void tutarYaz(const QString& alan, const Para& tutar);

  const Donem& donem() const { return donem_; }
  const mvx::grid::Sheet& tablo() const { return *tablo_; }
  const mvx::liste::OnayMetinleri& onaylar() const { return onaylar_; }
  // Where a list's own header block goes (the room of ekUstYukseklik), the width of the lines,
  // and the free place under the report footer's standard parts.
  int ekUstY() const { return ekUstY_; }
  int genislik() const { return genislik_; }
  int raporAltligiY() const { return raporAltligiY_; }
  void setRaporAltligiY(int y) { raporAltligiY_ = y; }
  // The left edge of a column (by its field name), for fields placed under it.
  int sutunX(const QString& alan) const;

  // A caption and a value box of the layout's font.
  rpt::Control& etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin, bool kalin = false,
                       rpt::HAlign hiza = rpt::HAlign::Left, double boy = 0);
  rpt::Control& kutu(rpt::Section& s, const QString& ad, const QRect& r, rpt::HAlign hiza = rpt::HAlign::Left,
                     double boy = 0);
  // Text columns whose long values wrap onto more lines instead of being cut.
  void sarilanSutunlar(std::initializer_list<const char*> alanlar);
  // Approval blocks 1..n of `adlar` side by side over the width, from y; returns the y under them.
  int onayBloklariEkle(rpt::Section& s, const TabloluListe::OnayAdlari& adlar, int y);

 private:
  bool daireAyi() const { return tasarim_.duzen == TabloluListe::Duzen::DaireAyi; }
  void tasarla();
  int bilgilerBasligi(rpt::Section& ph);  // the page header above the column headings; returns
  int daireAyiBasligi(rpt::Section& ph);  // the y of the headings
  void toplamlariYaz();

  TabloluListe::Tasarim tasarim_;
  const Donem& donem_;
  const mvx::grid::Sheet* tablo_;
  const mvx::liste::OnayMetinleri& onaylar_;
  int genislik_ = 0;
  int ekUstY_ = 0;
  int raporAltligiY_ = 0;
  std::vector<Para> toplamlar_;  // one per column, in column order
  QDate basimTarihi_;
};
