#pragma once
// "YURTİÇİ GEÇİCİ GÖREV YOLLUĞU BİLDİRİMİ" on Letter paper, landscape (the narrow list of the
// temporary-duty travel allowance; the wide list on its own paper): the person block, ten lines always (one per entry row of the
// grid, empty rows blank), the total line, the closing sentence with the grand total and the
// signature blocks of the unit superior and the traveller.
//
// The layout prints the values it is given (`YollukBildirimi`); the person is read once by the
// caller.

#include "common/ListeRaporu.h"
#include "payments/Yolluk.h"

namespace Odeme {

struct YollukBildirimi {
  QString adSoyad, tcKimlikNo, ibanNo, unvan, dereceGosterge;  // from the person's month row
  Para gundelik;
  QString daire, butceYili, aciklama, yetkiliAdSoyad, yetkiliUnvan, paraBirimi = QStringLiteral("TL");
  QList<GeciciSatir> satirlar;  // rows 1..10 of the grid, empty ones included
};

// The closing sentence: the explanation (15 blanks when empty), the first and the last date of
// the rows, the grand total.
QString GeciciGorevCumlesi(const QString& aciklama, const QList<GeciciSatir>& satirlar, const Para& genelToplam);

class Act_Gec_Gor_Yol_Bil : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  static inline constexpr int kSatir = 10;
  // `genis`: the wide list (Act_Gec_Gor_Yol_BilA3) on its own paper of 20241.9 x 15989.4 twips,
  // capital captions, vehicle kind and class in two cells, no identity, account or currency columns.
  explicit Act_Gec_Gor_Yol_Bil(const YollukBildirimi& b, bool genis = false);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  void reportEnd() override;

 private:
  YollukBildirimi b_;
  bool genis_ = false;
  mvx::grid::Sheet satirlar_;
};

}  // namespace Odeme
