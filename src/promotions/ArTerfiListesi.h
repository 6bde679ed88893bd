#pragma once
// "TERFİ ALANLAR LİSTESİ": one line per promotion of the print grid vspBilgi of the promotion list
// (TerfiListesi.h): running number, accounting number, identity number and name, then the
// seniority, salary and retirement promotion dates each with its new value above its old one; a
// page for every block of 41 lines, and after the last line the signatures of the paying officer
// ("Düzenleyen") and the accrual officer (" Tahakkuk Memuru") of the working month.

#include "common/Donem.h"
#include "common/ListeRaporu.h"
#include "platform/grid/Sheet.h"

class ArTerfiListesi : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  ArTerfiListesi(const Donem& donem, const mvx::grid::Sheet& vspBilgi, QObject* parent = nullptr);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  void reportEnd() override;

 private:
  Donem donem_;
  const mvx::grid::Sheet& bilgi_;
};
