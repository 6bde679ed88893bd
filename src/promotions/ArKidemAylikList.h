#pragma once
// "KIDEM AYLIĞI LİSTESİ": a ruled line per printed person of the seniority pay list
// (KidemListesi.h) under the institution, accounting office and month; after every 36 persons and
// after the last the running totals of the indicator and the amount from the first person on, the
// four approval blocks and the working date.

#include "deductions/ArTabloluListe.h"
#include "platform/money/Para.h"

namespace Terfi {
class KidemListesi;
}

class ArKidemAylikList : public ArTabloluListe {
  Q_OBJECT
 public:
  explicit ArKidemAylikList(const Terfi::KidemListesi& liste, QObject* parent = nullptr);

  // The amounts printed by the last run, as they were printed.
  Para tutarToplami() const { return toplam(QStringLiteral("Field18")); }

 protected:
  void baslat() override;
  bool doldur(int satir) override;

 private:
  const Terfi::KidemListesi& liste_;
  double katsayi_ = 0;
  qint64 puan_ = 0;
};
