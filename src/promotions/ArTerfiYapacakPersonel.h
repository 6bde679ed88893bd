#pragma once
// "Terfi Yapacak Personel Listesi": the persons whose automatic seniority promotion falls due in
// the working month, one line per row of the list form's grid (number, name, seniority and
// actual-grade promotion dates, the kind's caption, the new seniority years), in grid order.

#include "common/ListeRaporu.h"
#include "platform/grid/Sheet.h"

class ArTerfiYapacakPersonel : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  explicit ArTerfiYapacakPersonel(const mvx::grid::Sheet& vaSpread1, QObject* parent = nullptr);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  void reportEnd() override;

 private:
  const mvx::grid::Sheet& kaynak_;
};
