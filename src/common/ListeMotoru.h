#pragma once
// One list of the pattern without a window: the selection grid with its ticks, the hidden print
// grid, the approvals and the print run up to the layout. The list form shows it; the bulk
// listings drive it directly: they replace the selection grid's rows, run it and take the pages.
//
//   class AskerlikListesi : public mvx::liste::ListeMotoru {
//    public:
//     AskerlikListesi(const Donem& d) : ListeMotoru("frmAskerlikKesintiListesi", 4), donem_(d) {}
//     const Donem& donem() const override { return donem_; }
//     std::optional<int> kisiSutunu() const override { return 1; }
//    protected:
//     void personelleriOku() override { ... secim().satirEkle() ... }
//     std::unique_ptr<rpt::Report> raporOlustur(ListeIlerleme& i) override { ... }
//   };
//
//   AskerlikListesi liste(donem);          // without a window
//   liste.personelYukle();
//   KayitliIlerleme ilerleme;
//   auto rapor = liste.calistir(ilerleme); // rapor->document() holds the pages
//
// A list acts on the persons it shows (common/ListeKisileri.h). personelYukle() takes the persons
// of the list's month as listed before the list reads its rows, and every print runs in an act on
// the ticked rows' persons: when one of them no longer holds the number he was listed at (another
// copy cancelled, moved or renumbered persons, or restored a backup), nothing is printed and
// hazirla()/calistir() throw Numaralama::NumaraKaydi naming them; the list form then reads the list
// anew (yenidenYukle: each person keeps his tick) and says so. A list says which column of its grid
// holds the person's number (kisiSutunu), or that its rows are no persons; nothing else is needed
// of it.

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "common/ListeIlerleme.h"
#include "common/ListeKisileri.h"
#include "common/ListeSecimi.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Report.h"

#include <QStringList>
#include <memory>
#include <optional>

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

  // Fills the selection grid (a row per person of the list's month, ticked): the month's persons
  // as listed (yukleme()), then the list's rows (personelleriOku).
  void personelYukle();
  // The same, each person listed before keeping his tick (found by who he is where the numbers
  // moved since): the list read anew after a refused print.
  void yenidenYukle();
  // The period whose persons the list shows: its payroll database and month.
  virtual const Donem& donem() const = 0;
  // The selection grid's column that holds each row's person number; std::nullopt for a list whose
  // rows are no persons of the month (institutions, or no rows at all): it reads no person by the
  // grid's numbers.
  virtual std::optional<int> kisiSutunu() const = 0;
  // The persons of the selection grid as listed.
  const Numaralama::ListeYuklemesi& yukleme() const { return yukleme_; }

  // The print run up to the layout: loads the list's approvals for the month of donem(), counts the
  // ticked rows, clears the person bar, prepares the print grid (satirlariHazirla) and builds the
  // layout, in an act on the ticked rows' persons as listed (Numaralama::ListeEylemi: a person who
  // moved refuses it with NumaraKaydi). nullptr when the run was cancelled or there is nothing to
  // show.
  std::unique_ptr<rpt::Report> hazirla(ListeIlerleme& ilerleme);
  // hazirla() and a run of the layout without a preview, both in the one act; the pages are in its
  // document(). The person bar is cleared at the end.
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
  // The list's rows into the selection grid (personelYukle runs it after taking the load).
  virtual void personelleriOku() = 0;
  // A list that fills its selection grid by another way (one person's row) takes the month's
  // persons as listed first, through this; rows handed over by another screen come with that
  // screen's load (its persons as it listed them).
  void kisileriListele();
  void kisileriListele(const Numaralama::ListeYuklemesi& yukleme) { yukleme_ = yukleme; }
  // Lists that prepare their lines: fill bilgi() from the ticked rows. Nothing by default (the
  // layout reads the selection grid).
  virtual void satirlariHazirla(ListeIlerleme& ilerleme) {}
  // The layout of this run, reading personel() or bilgi() and reporting to ilerleme.
  virtual std::unique_ptr<rpt::Report> raporOlustur(ListeIlerleme& ilerleme) = 0;
  // False to show nothing (lists that show their layout only when the print grid has rows).
  virtual bool raporGerekli() const { return true; }

 private:
  std::unique_ptr<rpt::Report> hazirla(ListeIlerleme& ilerleme, bool calistir);

  QString listeAdi_;
  Numaralama::ListeYuklemesi yukleme_;
  mvx::grid::Sheet personel_;
  mvx::grid::Sheet bilgi_;
  ListeSecimi secim_;
  OnayMetinleri onaylar_;
  int isaretliSayisi_ = 0;
};

}  // namespace mvx::liste
