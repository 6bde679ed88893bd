#pragma once
// The ruled payroll table of the contract-staff payrolls: columns whose cells hold one to three
// lines of a person (or an institution), a field on a line or two fields side by side, built from
// one description so that heading, field and total of a cell can never drift apart.
//
//   page header    the layout's own block, then the column headings (a group heading over
//                  neighbouring columns, one heading per field, on the field's line);
//   GroupHeader1   keyed by the unbound group field, height 0, a new page before each group;
//   detail         the cells, read from the print grid the list gathered (one row per line);
//   GroupFooter1   "TOPLAM" and under every field with a total its running total, on the field's
//                  line: the sum of what the field printed from the first line of the run, never
//                  reset at a group (so the last footer holds the grand totals); then the layout's
//                  own lines.
//
// An amount prints through MGenel::FormatAmount (empty for 0) and its total adds the amount as
// printed (two decimals), so the printed lines add up to the printed totals.

#include <QList>
#include <QString>
#include <array>
#include <vector>

#include "common/ListeBilgileri.h"
#include "common/ListeRaporu.h"
#include "platform/money/Para.h"

namespace Listeler {

struct BordroAlani {
  enum class Tur {
    SiraNo,   // the number of the line printed
    Metin,    // the grid's text, trimmed (with ekler: the texts joined by "-")
    Sayi,     // a plain number, "0" for 0
    SayiBos,  // a plain number, empty for 0
    Tutar,    // an amount, empty for 0
    Duz,      // an amount without thousands marks ("##0.00"), empty for 0 and below
  };
  enum class Toplam {
    Yok,    // no total
    Tutar,  // the running total of the amounts printed
    Sayi,   // the running total as a plain number
    Bos,    // a total field that stays empty
    Duz,    // the running total without thousands marks, empty for 0 and below
  };
  QString ad;            // the detail field
  QString baslik;        // its heading, on its line
  int kaynak = 0;        // the print grid's column (0: none, the field prints empty)
  QList<int> ekler;      // further columns: amounts added, texts joined
  Tur tur = Tur::Tutar;
  int satir = 0;         // the line of the cell, from 0
  int satirlar = 1;      // the lines of the cell from `satir` its text takes (a long name wraps)
  int parca = 0;         // fields side by side on a line: this one's place ...
  int parcalar = 1;      // ... of so many
  Toplam toplam = Toplam::Tutar;
  QString toplamAdi;     // empty: ad + "Toplami"

  // A field on line `satir` of its cell, read from print-grid column `kaynak`.
  static BordroAlani Yap(const char* ad, const char* baslik, int kaynak, int satir = 0, Tur tur = Tur::Tutar,
                         Toplam toplam = Toplam::Tutar) {
    BordroAlani a;
    a.ad = QLatin1String(ad);
    a.baslik = QString::fromUtf8(baslik);
    a.kaynak = kaynak;
    a.satir = satir;
    a.tur = tur;
    a.toplam = toplam;
    return a;
  }
  // The field over `n` lines of its cell from its own: a long text wraps onto them.
  static BordroAlani Satirlar(BordroAlani a, int n) {
    a.satirlar = n;
    return a;
  }
  // The field as one of two side by side on its line, in place `p`.
  static BordroAlani YanYana(BordroAlani a, int p) {
    a.parca = p;
    a.parcalar = 2;
    return a;
  }
  QString baslikAdi;     // empty: "lbl" + ad without its "fld"
  double baslikYazisi = 0;  // points of the heading; 0: the table's
};

struct BordroKolonu {
  int genislik = 0;
  QList<BordroAlani> alanlar;
  QString grup;          // a heading over neighbouring columns of the same group
  int satirSayisi = 0;   // the column's own lines in a cell (shorter ones); 0: the table's
};

struct BordroGeometrisi {
  int sol = 0;                // the table's left edge
  int baslikUst = 0;          // top of the column headings in the page header
  int grupYuksekligi = 0;     // height of the group headings' row
  int baslikYuksekligi = 0;   // the headings, group row included
  int satirYuksekligi = 255;  // one line of a cell
  int toplamSatirYuksekligi = 0;  // one line of the totals; 0: as a cell's
  int satirSayisi = 1;        // lines of a cell
  double yazi = 6.5, baslikYazisi = 6;
  // An amount total that its own box does not hold with this many digits before the decimals at
  // 6 points (a count total: five digits) takes the room of the column before it: neighbouring
  // such totals alternate between two rows of their line (the line then as tall as two rows), each
  // set to its column's right edge; one with no room before it reaches over the next column from
  // its own left edge.
  int toplamHanesi = 7;
  int kaydirmaSatiri = 0;  // one of the two rows; 0: a line of the totals' type
};

class CokSatirliBordro : public mvx::liste::ListeRaporu {
 public:
  // Landscape A4 less the 300 twips every printer prints round it and half a rule's weight on
  // either side (a rule's ink is half outside its line): a layout that keeps its blocks within
  // this room (from the left margin a4Yatay sets) is printed as laid out, not scaled down, so its
  // 6-point texts print at 6 points.
  static constexpr int kA4YatayGenislik = 16838 - 2 * 300 - 10;
  static constexpr int kA4YatayYukseklik = 11906 - 2 * 300 - 10;

  // The running total of a field (by its detail name) after the lines printed so far.
  Para toplam(const QString& alan) const;
  // The left edge and width of a column.
  int kolonX(int kolon) const { return x_.at(size_t(kolon)); }
  int kolonGenisligi(int kolon) const { return genislikler_.at(size_t(kolon)); }
  int tabloSagi() const { return sag_; }
  // The height of the totals' lines at the top of the group footer (the layout's own lines go under).
  int toplamBandi() const { return toplamBandi_; }

  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  // The layout reads every row of `bilgi`.
  CokSatirliBordro(const QString& ad, const mvx::grid::Sheet& bilgi, QObject* parent = nullptr);

  // Builds headings, cells, the group (keyed by `grupAlani`, with the zero-size box `grupKutusu`)
  // and the totals; the group footer's height is then the totals' lines.
  void kolonlariKur(const QList<BordroKolonu>& kolonlar, const BordroGeometrisi& g, const QString& grupAlani,
                    const QString& grupKutusu);
  // Replaces a running total (a total the layout works out otherwise); the footer prints it.
  void toplamAyarla(const QString& alan, const Para& deger);
  // The name each printed line hands to the document's table of contents: the text of this field.
  void setIcindekilerAlani(const QString& alan) { icindekilerAlani_ = alan; }

  // The counters and totals start at 0, then the layout's own start.
  void listeBasladi() override;
  // Fills the cells from the grid row; a layout that prints every row keeps this.
  bool satirDoldur(int satir) override;
  virtual void bordroBasladi() {}
  // After a printed line's amounts were added to the totals.
  virtual void satirBasildi() {}
  // After the group footer's totals were written: the layout's own lines of the footer.
  virtual void toplamlarYazildi() {}
  void reportEnd() override;

  const mvx::grid::Sheet& bilgi() const { return *tablo(); }
  // A4 landscape for the page and the printer, 300 twips of margin round the room above.
  void a4Yatay();
  // A caption or field of the layout's blocks.
  rpt::Control& etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin, double boy,
                       bool kalin = false, rpt::HAlign hiza = rpt::HAlign::Left);
  rpt::Control& kutu(rpt::Section& s, const QString& ad, const QRect& r, double boy, bool kalin = false,
                     rpt::HAlign hiza = rpt::HAlign::Left);
  // The four approval blocks of the contract payrolls side by side over `genislik`, from y, lines
  // of `h`: "DÜZENLEYEN" (Label48, TxtMutemetAdi, TxtMutemetUnvani), "TAHAKKUK AMİRİ" (Label49,
  // TxtTahakkukAdi, TxtTahakkukUnvani), fldOnay31..33 and fldOnay41..43; and their texts, slot k of
  // the list's approvals in block k (every line written, also an empty one).
  void onayBloklariKur(rpt::Section& s, int y, int genislik, int h);
  // The same with the blocks' names (caption, name, title of each) and design captions.
  using OnayAdlari = std::array<std::array<const char*, 3>, 4>;
  void onayBloklariKur(rpt::Section& s, int y, int genislik, int h, const OnayAdlari& adlar,
                       const std::array<const char*, 4>& tasarim);
  void onaylariYaz(const mvx::liste::OnayMetinleri& onaylar);
  // A rule of the table's weight.
  rpt::Control& cizgi(rpt::Section& s, int x1, int y1, int x2, int y2);

 private:
  struct AlanDurumu {
    BordroAlani alan;
    rpt::Control* detay = nullptr;
    rpt::Control* toplam = nullptr;
    Para deger;   // printed on the current line
    Para toplamDeger;
  };
  AlanDurumu* bul(const QString& alan);
  const AlanDurumu* bul(const QString& alan) const;
  void satirToplamlari();
  void toplamlariYaz();

  std::vector<AlanDurumu> alanlar_;
  std::vector<int> x_, genislikler_;
  int sag_ = 0;
  int toplamBandi_ = 0;
  int cizgiNo_ = 0;
  QString icindekilerAlani_;
  OnayAdlari onayAdlari_{};
};

}  // namespace Listeler
