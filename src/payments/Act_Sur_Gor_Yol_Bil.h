#pragma once
// "YURTİÇİ SÜREKLİ GÖREV YOLLUĞU BİLDİRİMİ" on Letter paper, landscape: the person block with the
// appointment date and the advance, ten lines always (one per traveller row of the grid), the total
// line (the vehicle-fare total included, so it adds up), the closing sentence with the grand total
// and the signature blocks.

#include "common/ListeRaporu.h"
#include "payments/Yolluk.h"

namespace Odeme {

struct SurekliYollukBildirimi {
  QString adSoyad, tcKimlikNo, ibanNo, unvan, dereceGosterge;
  Para gundelik;
  QString daire, butceYili, oncekiAvans, atamaTarihi, nereden, nereye, yetkiliAdSoyad, yetkiliUnvan;
  QString paraBirimi = QStringLiteral("TL");
  QList<SurekliSatir> satirlar;
};

QString SurekliGorevCumlesi(const SurekliYollukBildirimi& b, const Para& genelToplam);

class Act_Sur_Gor_Yol_Bil : public mvx::liste::ListeRaporu {
  Q_OBJECT
 public:
  static inline constexpr int kSatir = 10;
  explicit Act_Sur_Gor_Yol_Bil(const SurekliYollukBildirimi& b);

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;

 protected:
  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  void reportEnd() override;

 private:
  SurekliYollukBildirimi b_;
  mvx::grid::Sheet satirlar_;
};

}  // namespace Odeme
