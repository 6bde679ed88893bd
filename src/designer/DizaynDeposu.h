#pragma once
// The design open in the design window, held as records in memory: loaded from Rapor.mdb, changed
// by the canvas and the dialogs, written back by a save. Formulas and screen inputs are shared by
// every design of the file, so the store holds all of them and a save rewrites all of them.
// Nothing reaches the file until a save, but for the header, the defaults and the filter rows,
// which their dialogs write at once.
//
// Elements are kept by their number, so a stored design with gaps in its numbers loads as it is;
// a save numbers the elements 1..n in number order, and every reference to an element (texts,
// totals, mirror links) follows through one old -> new map.

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <map>
#include <optional>

#include "designer/DizaynKayitlari.h"
#include "platform/db/Database.h"

namespace Dizayn {

// Heights of the five sections (twips, multiples of 15 on the canvas) and the page width (twips).
struct BolumOlculeri {
  std::array<int, kBolumSayisi> yukseklik{};
  double genislik = 0;
  friend bool operator==(const BolumOlculeri&, const BolumOlculeri&) = default;
};

// A catalogue entry of TBLSAHATANIM.
struct KatalogKaydi {
  QString txtKey;
  QString txtAciklama;
  qint32 lngSahaNo = 0;
  int bytTip = 0;  // 0 number, 1 text, 2 date
  int bytToplanabilir = 0;
  int bytSifirla = 0;
};

// What a new element's canvas label says of it when it is placed.
struct YeniSahaEtiketi {
  qint32 no = 0;       // the label's index: the element number
  int bolum = 0;
  int tip = 0;
  qint32 sahaNo = -1;  // the tag of kinds 1, 5, 6, 7
  QRect alan;          // left, top, width, height in twips
  int hizalama = 0;
  QString fontAdi;
  int fontBoyu = 8;
  bool kalin = false, italik = false, altiCizili = false;
  bool gorunur = true;
};

class DizaynDeposu {
 public:
  explicit DizaynDeposu(mvx::db::Database rapor = {});
  const mvx::db::Database& rapor() const { return rapor_; }

  std::map<qint32, clsSaha> colSahalar;  // by element number
  QList<clsMetin> colMetinler;
  QList<clsToplam> colToplamlar;
  QList<clsYansitma> colYansitmalar;
  QList<clsEkranGirisi> colEkranGirisleri;      // every screen input of the file, by number
  QList<clsFormulBaslik> colFormulBasliklari;   // every formula of the file, by number
  QList<clsFormulDetay> colFormulDetaylari;     // their tokens, formula by formula, by position
  QList<qint32> colKopyalananlar;               // elements cut or copied
  QList<qint32> colSecilenler;                  // elements selected, in order of selection
  bool blnYansitmaNakliYekun = false;
  bool blnYansitmaSayfaSonu = false;
  BolumOlculeri bolumler;

  // ---- loading ----
  // Loads design d: the section layout, then every list anew (the clipboard and the selection
  // emptied), the file's screen inputs and formulas, the design's texts, totals, mirror links and
  // elements. A design that does not exist loads empty.
  void DizaynYukle(qint32 d);
  // The mirror switches, section heights (rounded down to 15 twips) and page width of design d.
  void BolumleriYukle(qint32 d);
  void EkranGirisleriniOku();
  void FormulleriOku();
  void MetinleriOku(qint32 d);
  void ToplamlariOku(qint32 d);
  void YansitmalariOku(qint32 d);
  // Empties the design's lists (a closed design).
  void Temizle();

  // ---- elements ----
  // Puts the record at its number, replacing the element of that number.
  void SahaGuncelle(const clsSaha& e);
  clsSaha* saha(qint32 no);
  const clsSaha* saha(qint32 no) const;
  // The number a new element gets: one above every element of the design, 1 for the first.
  qint32 YeniSahaNo() const;
  // The record of a new element with the defaults of its kind (its font and borders are the
  // caller's to set from the design's defaults).
  clsSaha SahaOlustur(const YeniSahaEtiketi& etiket, qint32 dizaynNo) const;

  clsMetin* metin(qint32 no);
  clsToplam* toplam(qint32 no);
  clsYansitma* yansitma(qint32 detayNo);
  const clsEkranGirisi* ekranGirisi(qint32 no) const;
  const clsFormulBaslik* formul(qint32 no) const;

  // ---- captions ----
  struct SahaGorunumu {
    QString baslik;   // caption of the element's label
    QString ipucu;    // tooltip
  };
  SahaGorunumu SahaGoster(const clsSaha& e) const;

  // The catalogue of the file (read once).
  const KatalogKaydi* katalog(qint32 sahaNo) const;
  QString katalogAciklamasi(const QString& txtKey) const;
  const QList<KatalogKaydi>& katalogSahalari() const;

  // ---- the file's other designs ----
  // The name of design `no` as stored; empty when there is none.
  QString DizaynAdi(qint32 no) const;
  // The largest formula / screen-input number stored in the file from `enAz` on; nothing when the
  // file holds none there. Database errors throw.
  std::optional<qint32> KayitliEnBuyukFormulNo(qint32 enAz) const;
  std::optional<qint32> KayitliEnBuyukEkranGirisNo(qint32 enAz) const;
  // Whether a design other than `dizaynNo` places an element of kind `tip` taking `sahaNo`.
  bool BaskaDizayndaKullaniliyor(qint32 dizaynNo, qint32 sahaNo, int tip) const;

  // ---- saving ----
  // Saves the open design d in one unit of work: its element rows are written anew with the
  // elements numbered 1..n (deleted ones, and totals of deleted elements, dropped), the section
  // heights (+1 twip) and the page width, then every screen input and formula of the file.
  // The lists then hold the design as saved. A failure leaves the file as it was.
  void DizaynKaydet(qint32 d);

  // Whether the design held differs from the one loaded or last saved (elements, texts, totals,
  // mirror links, formulas, screen inputs, the mirror switches and the sections; the selection
  // and the clipboard are no part of it).
  bool Degisti() const;
  // The design held counts as the one loaded or saved (a load, a save and Temizle do this).
  void KaydedilmisSay();

 private:
  struct Hal {
    std::map<qint32, clsSaha> sahalar;
    QList<clsMetin> metinler;
    QList<clsToplam> toplamlar;
    QList<clsYansitma> yansitmalar;
    QList<clsEkranGirisi> ekranGirisleri;
    QList<clsFormulBaslik> formulBasliklari;
    QList<clsFormulDetay> formulDetaylari;
    bool yansitmaNakliYekun = false;
    bool yansitmaSayfaSonu = false;
    BolumOlculeri bolumler;
    friend bool operator==(const Hal&, const Hal&) = default;
  };
  Hal hal() const;
  Hal kaydedilen_;
  void katalogOku() const;
  mvx::db::Database rapor_;
  mutable bool katalogOkundu_ = false;
  mutable QList<KatalogKaydi> katalog_;
  mutable QHash<qint32, int> katalogNo_;
  mutable QHash<QString, int> katalogAnahtar_;
};

// The element kinds that have no value of their own in a run (lines, boxes, totals, the page
// number of kind 6).
bool DegersizSaha(int tip, qint32 sahaNo);

}  // namespace Dizayn
