#pragma once
// "ASGARİ GEÇİM İNDİRİMİNE AİT BORDRO" ("EK:2"): the minimum-living-allowance payroll of the month,
// the layout of the allowance list (AgiBordrosu::AgiListesi, form Form_AGI), on landscape paper of
// code 1: one line per ticked person with the allowance rate, the yearly base, the monthly
// allowance worked out from them, and the allowance received in each month of the year; 26 lines a
// page group, running totals in every group footer, the four approval blocks. A previewed run is
// exported to PDF at its end through the save dialog (setPdfAktar).
//
// AgiBordrosuYap gathers the lines (every source read once) and makes the layout; it is the
// allowance list's layout maker (AgiBordrosu::RaporUreticisiKaydet). A ticked person without a
// personnel row of the month is left out and named.

#include <QDate>
#include <memory>

#include "lists/CokSatirliBordro.h"
#include "payrolls/AgiBordrosu.h"

namespace AgiDokumu {

enum Bilgi { bSira = 1, bAdSoyad, bOran, bEsas, bAgi, bAy1, bGrup = bAy1 + 12 };

// The rate, yearly base and monthly allowance of a person: the rate from the family (Hesaplama's
// rule), the base 12 x the month's gross minimum wage x rate / 100, the allowance the base at the
// lowest bracket's rate (a whole number) divided by 12, each step rounded to two decimals.
struct AgiHesabi {
  Para oran, esas, aylik;
};
AgiHesabi Hesapla(const Para& asgariUcret, int ilkDilimOrani, const QString& medeniHal, int esDurumu, int cocukSayisi);

// "Ait Olduğu Dönem": the extra-lesson period of the list's month (its parts in January and July).
QString DonemMetni(const Module_EkDers::EkDersDonemBilgisi& kayit);

std::unique_ptr<rpt::Report> AgiBordrosuYap(AgiBordrosu::AgiListesi& liste, mvx::liste::ListeIlerleme& ilerleme);

}  // namespace AgiDokumu

class ArAgiBordrosu : public Listeler::CokSatirliBordro {
  Q_OBJECT
 public:
  struct Ust {
    QString kurumAdi, ayAdi, donem, yillikAsgariUcret;
    QDate tarih;  // the date printed as the day of printing
    mvx::liste::OnayMetinleri onaylar;
  };
  ArAgiBordrosu(const mvx::grid::Sheet& bilgi, const Ust& ust, QObject* parent = nullptr);
  // The day printed as the date of printing (today unless set).
  void setTarih(const QDate& tarih) { ust_.tarih = tarih; }

  void setPdfAktar(bool aktar) { pdfAktar_ = aktar; }
  void toolbarClick(rpt::Tool& tool) override;

 protected:
  void bordroBasladi() override;
  void reportEnd() override;

 private:
  Ust ust_;
  bool pdfAktar_ = false;
};
