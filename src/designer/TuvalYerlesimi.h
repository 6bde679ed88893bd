#pragma once
// The layout of the design window's canvas in twips, without widgets: the five section areas
// stacked under their title bars with a splitter under each, the width handle at their right, the
// limits of dragging a splitter or the handle, and the scrolling. The heights and the width are
// the store's (DizaynDeposu::bolumler), so what is laid out here is what a save stores.

#include <QRect>
#include <array>

#include "designer/DizaynKayitlari.h"

namespace Dizayn {

class DizaynDeposu;

class TuvalYerlesimi {
 public:
  static constexpr int kBaslikYuksekligi = 255;   // a section's title bar
  static constexpr int kAyiriciYuksekligi = 180;  // a splitter
  static constexpr int kSol = 120;                // left of title bars and areas
  static constexpr int kIlkAlanUst = 216;         // section 0's area
  static constexpr int kTutamakGenisligi = 255;   // the width handle
  static constexpr int kKaydirmaAdimi = 200;      // one step of the vertical scroll bar
  static constexpr int kEnBuyukKaydirma = 32767;

  explicit TuvalYerlesimi(DizaynDeposu& depo);

  // Stacks the sections from the store's heights (after loading a design's header).
  void Yerlestir();

  // Places, before scrolling: a section's title bar, area and splitter.
  QRect baslik(int bolum) const;
  QRect alan(int bolum) const;
  QRect ayirici(int bolum) const;
  int genislik() const;            // of the sections (the page width in twips)
  int tabanGenisligi() const;      // of the canvas base
  int tutamakSol() const;          // the width handle's left
  int yatayKaydirmaAraligi() const;

  // The splitter of `bolum` released at y: the section ends there (never negative, a multiple of
  // 15 twips), a mirroring section and the detail keep one height, the sections are stacked again.
  void SizeControls(int y, int bolum);
  // The width handle released at x.
  void SizeControlsVertical(int x);
  // Where the splitter's bar stands for the mouse at y: never above the lowest element of the section.
  int AyiriciSurukle(int bolum, int y) const;
  // Where the width handle's bar stands for the mouse at x: never left of the rightmost element.
  int GenislikSurukle(int x) const;

  // The vertical scroll bar: its range covers the stacked sections in a view `gorunur` twips high;
  // each step moves the sections by kKaydirmaAdimi.
  int dikeyKaydirmaAraligi(int gorunur) const;
  void DikeyKaydir(int deger) { dikeyDeger_ = deger; }
  int dikeyKayma() const { return -dikeyDeger_ * kKaydirmaAdimi; }

 private:
  DizaynDeposu& depo_;
  std::array<int, kBolumSayisi> baslikUst_{};
  int tabanGenisligi_ = 0;
  int tutamakSol_ = 0;
  int dikeyDeger_ = 0;
};

}  // namespace Dizayn
