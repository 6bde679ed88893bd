#pragma once
// "VERGİ LİSTESİ" on paper of code 1: one line per person with income tax in the month (sequence,
// tax number, name, cumulative base, the month's base, the base and the tax of brackets 1 to 4 headed
// by their rates, the month's tax), and at the end "PERSONEL SAYISI" and "TOPLAM " with the totals
// of every ticked person, printed or not.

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
  std::array<Para, 11> toplamlar_{};
  int basilan_ = 0;
};
