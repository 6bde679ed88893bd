#pragma once
// Selecting on the canvas without widgets: presses on elements with or without the multi-select
// key, the rubber band, the place of a dropped element, and deleting the selection with what
// belongs to it. The selection is the store's colSecilenler (the last entry the last selected).

#include <QString>
#include <functional>

#include "designer/TuvalGeometrisi.h"

namespace Dizayn {

class DizaynDeposu;

// The element a drop or a command adds: bytEklenecekSahaTip, lngEklenecekSaha, txtEklenecekSaha
// and txtEklenecekToolTipText of the design window.
struct EklenecekSaha {
  int bytEklenecekSahaTip = 0;  // 1 catalogue field, 2 text, 5 formula, 7 screen input, 8 total
  qint32 lngEklenecekSaha = -1;
  QString txtEklenecekSaha;
  QString txtEklenecekToolTipText;
  friend bool operator==(const EklenecekSaha&, const EklenecekSaha&) = default;
};

class TuvalSecimi {
 public:
  explicit TuvalSecimi(DizaynDeposu& depo) : depo_(depo) {}

  int gecerliBolum = 0;  // the section last pressed or dropped on

  // A left press on element `no` (on it or on its frame). Without the key the element alone
  // becomes the selection and a move starts (true); with the key an unselected element is added
  // (when the selection lies in its section) and a selected one is taken out.
  bool Bas(qint32 no, bool coklu);
  // A press on an empty place of a section: without the key the selection is emptied.
  void BolumeBas(int bolum, bool coklu);
  // The rubber band released in section `bolum` (CerceveIleSec): every element of the section
  // that is not deleted and that the band overlaps or touches is selected, or with the key
  // toggled.
  void CerceveIleSec(int bolum, const Dikdortgen& bant, bool coklu);
  // Deletes every selected element (UnloadLblGezen with blnSil): totals that sum a deleted
  // element go with it, and with a mirror on the counterparts of a detail element; texts and
  // totals mark their own records; the selection is emptied.
  void SecimiSil();

  // The section of the selection (that of its last element), -1 for none.
  int secimBolumu() const;

  // A move of the selection by (dx, dy) or a resize by a handle dragged to (x, y), released: each
  // element takes its outline, kept inside its section of the given size on its own; a detail
  // element's counterparts in the mirroring sections follow. Refused (false) while the selection
  // lies in a section that mirrors the detail.
  bool Tasi(int dx, int dy, int bolumGenisligi, int bolumYuksekligi);
  bool Boyutlandir(Tutamak t, int x, int y, int bolumGenisligi, int bolumYuksekligi);
  // Any other change of every selected element's rectangle (the arrow keys), applied as a move is.
  bool CerceveUygula(const std::function<Dikdortgen(const Dikdortgen&)>& cerceve) { return uygula(cerceve); }
  // True while the selection lies in a section that mirrors the detail.
  bool yansitmadaMi() const;

  // The alignment and size commands of two or more selected elements outside the mirroring
  // sections, against the last selected one (false when they do not apply).
  enum class Hizalama { Ust, Alt, Sol, Sag, Yukseklik, Genislik, HerIkisi };
  bool Hizala(Hizalama h, int bolumGenisligi, int bolumYuksekligi);
  // "&Nakli Yekün Bölümüne" (section 1) / "&Sayfa Sonu Bölümüne" (section 3): under every selected
  // detail element, a carried-forward total of it at its place in the target section (an empty
  // text for what cannot be summed); the selection is emptied.
  void NakliYekunEkle(qint32 dizaynNo, int hedefBolum, int hedefYukseklik);

  // The clipboard (colKopyalananlar): copy and cut take the selection's numbers (a cut element
  // stays in the list as deleted until the design is saved); paste puts a copy of each into
  // section `bolum` at its place (pulled up when it would reach past the section's bottom) with
  // the design's defaults, its text or total, and counterparts in a mirrored detail; the pasted
  // elements become the selection. No paste into a section that mirrors the detail (false).
  void Kopyala();
  void Kes();
  bool Yapistir(qint32 dizaynNo, int bolum, int bolumYuksekligi);

  // Creates the element dropped into section `bolum` at `cerceve` (YeniSahaOlustur): in the detail
  // when the section mirrors it, with the new-element defaults of design `dizaynNo`, its text or
  // total record, its counterparts in the mirroring sections and their mirror record; it becomes
  // the selection. A total gets `toplamTipi` and sums `toplanacak`. Returns its number.
  qint32 YeniSahaOlustur(qint32 dizaynNo, int bolum, const Dikdortgen& cerceve, const EklenecekSaha& saha, int toplamTipi = 0,
                         qint32 toplanacak = 0);

 private:
  void sil(qint32 no);
  bool uygula(const std::function<Dikdortgen(const Dikdortgen&)>& cerceve);
  bool toplanabilir(int tip, qint32 sahaNo) const;
  // SahaKaydiEkle: the new element's record with the design's defaults, appended.
  void sahaKaydiEkle(qint32 dizaynNo, qint32 no, int bolum, int tip, qint32 sahaNo, const Dikdortgen& cerceve);
  void karsiliklariOlustur(qint32 dizaynNo, qint32 no, int tip, qint32 sahaNo, const Dikdortgen& cerceve);
  DizaynDeposu& depo_;
};

// The rubber band between the anchor and the pointer brought inside the section.
Dikdortgen BantCercevesi(QPoint capa, QPoint fare, int bolumGenisligi, int bolumYuksekligi);
// Where an outline w × h dropped at (x, y) lands in a section: centred on the point, snapped,
// and kept inside the section (one twip short of its right and bottom edges).
Dikdortgen DusurmeCercevesi(int x, int y, int w, int h, int bolumGenisligi, int bolumYuksekligi);

}  // namespace Dizayn
