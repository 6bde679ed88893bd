#pragma once
// One list of the pattern without a window: the selection grid with its ticks, the hidden print
// grid, the approvals and the print run up to the layout. The list form shows it; the bulk
// listings drive it directly: they replace the selection grid's rows, run it and take the pages.
//
//   class AskerlikListesi : public mvx::liste::ListeMotoru {
//    public:
//     AskerlikListesi() : ListeMotoru("frmAskerlikKesintiListesi", 4) {}
//     void personelYukle() override { ... secim().satirEkle() ... }
//    protected:
//     std::unique_ptr<rpt::Report> raporOlustur(ListeIlerleme& i) override { ... }
//   };
//
//   AskerlikListesi liste;                 // without a window
//   liste.personelYukle();
//   KayitliIlerleme ilerleme;
//   auto rapor = liste.calistir(ilerleme); // rapor->document() holds the pages

#include "common/ListeBilgileri.h"
#include "common/ListeIlerleme.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Report.h"

#include <QStringList>
#include <memory>

namespace mvx::liste {

class ListeMotoru {
 public:
  // listeAdi: the list form's name, the key of its print settings (ListeBilgileri.ListeAdi).
  ListeMotoru(const QString& listeAdi, int isaretSutunu);
  virtual ~ListeMotoru();
  ListeMotoru(const ListeMotoru&) = delete;
  ListeMotoru& operator=(const ListeMotoru&) = delete;

  const QString& listeAdi() const { return listeAdi_; }
  mvx::grid::Sheet& personel() { return personel_; }       // the selection grid
  const mvx::grid::Sheet& personel() const { return personel_; }
  ListeSecimi& secim() { return secim_; }
  mvx::grid::Sheet& bilgi() { return bilgi_; }             // the hidden print grid
  const mvx::grid::Sheet& bilgi() const { return bilgi_; }

  // Fills the selection grid (a row per person of the active month, ticked).
  virtual void personelYukle() = 0;

  // The print run up to the layout: loads the list's approvals for the active month, counts the
  // ticked rows, clears the person bar, prepares the print grid (satirlariHazirla) and builds the
  // layout. nullptr when the run was cancelled or there is nothing to show.
  std::unique_ptr<rpt::Report> hazirla(ListeIlerleme& ilerleme);
  // hazirla() and a run of the layout without a preview; the pages are in its document().
  // The person bar is cleared at the end.
  std::unique_ptr<rpt::Report> calistir(ListeIlerleme& ilerleme);

  // A refusal before the run (an impossible date typed in a box): the message, empty when the
  // list may run. hazirla() refuses with it (IsHatasi); the form says it and runs nothing.
  virtual QString denetle() const { return {}; }
  // What the last run could not read or left out, one line each, shown before the preview.
  virtual QStringList uyarilar() const { return {}; }

  // As loaded by the last hazirla().
  const OnayMetinleri& onaylar() const { return onaylar_; }
  int isaretliSayisi() const { return isaretliSayisi_; }

 protected:
  // Lists that prepare their lines: fill bilgi() from the ticked rows. Nothing by default (the
  // layout reads the selection grid).
  virtual void satirlariHazirla(ListeIlerleme& ilerleme) {}
  // The layout of this run, reading personel() or bilgi() and reporting to ilerleme.
  virtual std::unique_ptr<rpt::Report> raporOlustur(ListeIlerleme& ilerleme) = 0;
  // False to show nothing (lists that show their layout only when the print grid has rows).
  virtual bool raporGerekli() const { return true; }

 private:
  QString listeAdi_;
  mvx::grid::Sheet personel_;
  mvx::grid::Sheet bilgi_;
  ListeSecimi secim_;
  OnayMetinleri onaylar_;
  int isaretliSayisi_ = 0;
};

}  // namespace mvx::liste
