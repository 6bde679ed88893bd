#pragma once
// "MALİYE DEĞİŞİKLİK LİSTESİ": the finance change list the comparisons print, one line per row of
// the change grid they fill (columns 1 to 7: institution, tax number, accounting card number or
// identity number, name, change, old value, new value; every cell trimmed), in the grid's order.
// The layout forms its own page groups of 42 lines, each on a new page; a page number a grid may
// carry in column 8 is not read. The header carries the month's name and the year and the running
// page number. Portrait on the paper of code 1 before the list's page settings are applied.
//
// The page footer band is reserved on the pages the grid's count gives (the rows whose column 3
// reads "1", 42 a page) and dropped on the others.

#include "common/ListeRaporu.h"
#include "platform/grid/Sheet.h"

class ArKrmMaliyeDegisiklikListesi : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  enum Sutun { kKurum = 1, kVergiNo, kSaymanlikNo, kAdSoyad, kDegisiklik, kEski, kYeni };
  static constexpr int kGrupSatiri = 42;

  // `donemMetni`: the month's name, "/" and the year ("ŞUBAT/2026"). The grid must outlive the runs.
  ArKrmMaliyeDegisiklikListesi(const mvx::grid::Sheet& vspBilgi, const QString& donemMetni, QObject* parent = nullptr);

  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  void reportEnd() override;
  void pageStart() override;

 private:
  const mvx::grid::Sheet& bilgi_;
  QString donemMetni_;
  int sayfaSayisi_ = 0;
};
