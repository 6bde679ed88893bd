#pragma once
// The printed form the garnishment, union, İlksan and special-deduction lists share, built from a
// description of its columns:
//
//   page header    the title (bold, centred), "Sayfa" with the page number at the right, the
//                  header fields of the list (caption and value, in a left and a right half), room
//                  for a list's own block, and the ruled column headings;
//   GroupHeader1   keyed by the field "GROUP": every page group starts on a new page;
//   detail         one ruled line per printed row (a long text may wrap: the row grows, every
//                  box with it);
//   GroupFooter1   the caption of the totals and the running totals under their columns (the sum
//                  of every line printed so far, so the last footer holds the grand total), then
//                  the approval blocks when the list keeps them there;
//   report footer  the closing text and the approval blocks of the lists that keep them there.
//
// Page footers are never printed. A list layout derives from it, describes itself in a Tasarim and
// fills its line in doldur(), giving its amounts through tutarYaz(): a total column adds the
// amounts of the printed lines, so a total is the sum of what was printed. Approval block k takes
// slot k of the approvals the list loaded for its run.

#include <QList>
#include <QString>
#include <array>
#include <optional>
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
};

// A caption and its value in the page header: in the left (0) or right (1) half, on row `satir`.
struct UstBilgi {
  QString etiketAdi, etiket, alan;
  int satir = 0;
  int yarim = 0;
  bool tam = false;  // the value runs to the right edge (a long address)
};

// Names of the approval labels: block 1..n, line 1..3 (title, name, rank).
using OnayAdlari = QList<std::array<QString, 3>>;

enum class Yer { Yok, GrupAltligi, RaporAltligi };

struct Tasarim {
  QString ad;                          // the layout's name (its page settings are kept under it)
  QString aktarmaAdi;                  // export name of the preview's tools
  QString baslik;                      // the title
  QString baslikAdi = QStringLiteral("lblListName");
  int kagit = rpt::Letter;
  rpt::Orientation yon = rpt::Orientation::Portrait;
  rpt::Margins kenarlar{500, 100, 500, 0};
  double yazi = 7;                     // points of the lines and headings
  int satirYuksekligi = 255;
  QList<UstBilgi> ustBilgiler;
  int ekUstYukseklik = 0;              // room for a list's own header block, under the header fields
  QString sayfaAdi = QStringLiteral("TxtPagecount");  // the page number; empty: none
  QString sayfaEtiketi = QStringLiteral("Sayfa :");
  QList<Sutun> sutunlar;
  // Group footer: the caption of the totals.
  QString toplamBasligiAdi = QStringLiteral("Field11");
  QString toplamBasligi = QStringLiteral("TOPLAM");
  // The approval blocks and where they stand.
  Yer onayYeri = Yer::Yok;
  OnayAdlari onayAdlari;
  QString onayTarihiAdi;               // the date of printing beside the blocks; empty: none
  // The closing text and where it stands.
  Yer kapanisYeri = Yer::Yok;
  QString kapanisAdi = QStringLiteral("lblKapanis");
  QString kapanisMetni;
  QString kapanisAdi2 = QStringLiteral("lblKapanis2");  // a second text in the right half
  QString kapanisMetni2;
  QString icindekilerAlani;            // the detail field whose text is the table-of-contents entry
};

// Approval names of the list pattern's group footer: Label4, LblMutemetAdiSoyadi, ... fldOnay43.
OnayAdlari DesenOnayAdlari();
// Approval names of the report footers: LblMutemet, TxtMutemetAdi, ... fldOnay43.
OnayAdlari RaporOnayAdlari();

}  // namespace TabloluListe

class ArTabloluListe : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  // The layout reads `tablo` (the print grid: every row). The grid, the period and the approvals
  // must outlive the runs.
  ArTabloluListe(TabloluListe::Tasarim tasarim, const Donem& donem, const mvx::grid::Sheet& tablo,
                 const mvx::liste::OnayMetinleri& onaylar);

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
  // Page settings, approvals, totals to 0; then baslat().
  void listeBasladi() final;
  bool satirDoldur(int satir) final;
  void reportEnd() override;

  // The list's own start of a run and its line (false: nothing to print for this row).
  virtual void baslat() {}
  virtual bool doldur(int satir) = 0;
  // After each printed line (the amounts of tutarYaz already added).
  virtual void satirBasildi() {}

  void yaz(const QString& alan, const QString& metin);
  // An amount through MGenel::FormatAmount (empty for 0), counted in its column's total.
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
  // Approval blocks 1..n of `adlar` side by side over the width, from y.
  int onayBloklariEkle(rpt::Section& s, const TabloluListe::OnayAdlari& adlar, int y);

 private:
  void tasarla();
  void onaylariYaz();

  TabloluListe::Tasarim tasarim_;
  const Donem& donem_;
  const mvx::grid::Sheet* tablo_;
  const mvx::liste::OnayMetinleri& onaylar_;
  int genislik_ = 0;
  int ekUstY_ = 0;
  int raporAltligiY_ = 0;
  QStringList toplamAlanlari_;            // the total fields, in column order
  std::vector<Para> toplamlar_;           // their running sums
  std::vector<std::optional<Para>> satirTutarlari_;  // the current line's amounts per total
  QDate basimTarihi_;
};
