#pragma once
// "VERGİ LİSTESİ" on A4: one line per person with income tax in the month (sequence, tax number,
// name, cumulative base, the month's base, the base and the tax of each bracket of the month headed
// by its rate, under the minimum-wage exemption's rules the exemption of the tax, the month's tax),
// and at the end "PERSONEL SAYISI" and "TOPLAM " with the totals of every ticked person, printed or
// not. The brackets' taxes less the exemption add up to the tax, line by line and in the totals.
// Texts are never under 6 points: a table wider than the portrait page turns the paper.

#include "lists/CokSatirliBordro.h"
#include "lists/GelirVergisiListesi.h"

namespace ArGelirVergisiListesiDetay {
// The lines printed, made before the layout that reads them.
struct Tablo {
  mvx::grid::Sheet satirlar;
};
}  // namespace ArGelirVergisiListesiDetay

class ArGelirVergisiListesi : private ArGelirVergisiListesiDetay::Tablo, public Listeler::CokSatirliBordro {
 public:
  ArGelirVergisiListesi(const Donem& donem, const GelirVergisiListesi::Sonuc& sonuc, const QDate& tarih,
                        QObject* parent = nullptr);

  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void bordroBasladi() override;

 private:
  QString kurumAdi_, saymanlikNo_, ayAdi_, tarih_;
  std::vector<Para> toplamlar_;
  int basilan_ = 0;
};
