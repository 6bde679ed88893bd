#pragma once
// The general summary payroll ("%1 BORDROSU GENEL İCMALİ"): one page that adds up, for the chosen
// persons of the institution and month, the stored results of the chosen runs (normal salary,
// partial month, chosen difference periods, promotion differences, overtime) into its summary
// lines, with the approval blocks at the foot. It computes no tax: every amount is a stored
// column.
//
// Its input is an explicit selection (GenelIcmalSecimi) that the summary's selection form and
// the bulk listing fill; the approval blocks come with it. The work is done by hesapla() (also at
// the start of a run when it was not called first), so a caller can surface a failure before a
// preview opens, and read the totals after a run without one:
//
//   ArGenelMaasIcmalBordrosu icmal(donem, secim, onaylar, &ilerleme);
//   icmal.run();
//   if (!icmal.gelirlerToplami().isZero() || !icmal.giderlerToplami().isZero()) ...
//
// Rules kept from the form it replaces: every amount line keeps its running total rounded to two
// decimals at each addition; the three state shares of the right column are the left column's;
// the salary indicator counts once per result row (a normal month and two periods: three times);
// promotion rows add only their own columns. "PERSONEL SAYISI" counts each person with a normal or
// partial-month row once. In a difference period the date and the year's base are those of the
// month the period belongs to.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "common/ListeIlerleme.h"
#include "platform/money/Para.h"
#include "platform/report/Report.h"

class SonucSatiri;

struct GenelIcmalSecimi {
  QList<qint32> kisiler;  // the ticked persons (Per_Sira_No), in the grid's order
  bool maas = true;        // Chk_Maas: Personel_Aylik_Hesap of the month
  bool kistel = false;     // Chk_Kıstel: Personel_Kistel
  bool fark = false;       // chk_Fark with the chosen periods of Cmb_Fark
  QList<int> farkNolari;
  bool terfi = false;      // chk_Terfi: Personel_Terfii
  bool fazlaMesai = false; // Chk_FazlaMesai: Personel_FazlaMesai
  int ilerlemeToplami = 0; // the progress total; 0: the number of persons
};

// One summary line of the page.
struct GenelIcmalSatiri {
  enum class Tur {
    Tutar,     // an amount, "##,##0.00", empty for 0
    Sayi,      // the person count, a plain whole number
    Gosterge,  // an indicator sum, "#,###", empty for 0
  };
  QString alan;
  QString baslik;
  int y = 0;
  bool sag = false;        // right column
  QStringList sonuc;       // columns a salary, partial-month or difference row adds ("-" subtracts)
  QStringList terfi;       // columns a promotion row adds
  QStringList fazlaMesai;  // columns the overtime row adds
  Tur tur = Tur::Tutar;
  // Which months print the line: every month, only months before the minimum-wage exemption (the
  // minimum living allowance, working years before 2022), or only months under the exemption.
  enum class Donemi { Her, AgiDonemi, IstisnaDonemi };
  Donemi donemi = Donemi::Her;
};
// The lines, left column first, top to bottom.
const QList<GenelIcmalSatiri>& GenelIcmalSatirlari();

class ArGenelMaasIcmalBordrosu : public rpt::Report {
  Q_OBJECT
 public:
  ArGenelMaasIcmalBordrosu(const Donem& donem, GenelIcmalSecimi secim, mvx::liste::OnayMetinleri onaylar,
                           mvx::liste::ListeIlerleme* ilerleme = nullptr, QObject* parent = nullptr);

  // The whole computation: AktarReset, ReadStables, then every chosen person. A read that fails
  // throws IsHatasi naming the step ("ArGenelMaasIcmalBordrosu:General(Aktar)"). False when the
  // user stopped it (the totals are then incomplete and must not be shown).
  bool hesapla();

  // The steps, as the summary has always named them.
  void AktarReset();
  void ReadStables();
  Para YillikMatrahGetir(qint32 kisiNo);
  // One result row; `fark`: a difference-period row. `genel` is the person's Personel_Genel row.
  void Aktar(const SonucSatiri& satir, bool fark, const SonucSatiri& genel);
  void Aktar_Terfii(const QList<SonucSatiri>& satirlar, const SonucSatiri& genel);
  void Aktar_FazlaMesai(qint32 kisiNo, int ay);
  static QString TutarFormatla(const Para& deger);
  static QString SayiFormatla(const Para& deger);

  // A line's total as computed (amounts, counts and indicators alike).
  Para toplam(const QString& alan) const { return toplamlar_.value(alan); }
  Para gelirlerToplami() const { return toplam(QStringLiteral("TxtGelirlerTop")); }
  Para giderlerToplami() const { return toplam(QStringLiteral("TxtGiderlerTop")); }
  // The date of the title and the certification line ("15.3.2012").
  const QString& tarihMetni() const { return tarih_; }

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 protected:
  void reportStart() override;
  void reportEnd() override;

 private:
  void ekle(const QString& alan, const Para& deger);
  void ekleSutunlar(const SonucSatiri& satir, QStringList GenelIcmalSatiri::*kaynak);
  void devletPayiniKopyala();
  // "DİĞER ÖDEMELER" and "DİĞER KESİNTİLER": what the earnings and deductions totals hold beyond
  // the lines above them (the contract and assignment allowances, the other deductions ...), so
  // that both totals add up from what is printed.
  void kalanlariBul();
  void alanlariYaz();

  Donem donem_;
  GenelIcmalSecimi secim_;
  mvx::liste::OnayMetinleri onaylar_;
  mvx::liste::ListeIlerleme* ilerleme_;
  QHash<QString, Para> toplamlar_;
  QSet<qint32> sayilanlar_;
  QHash<qint32, Para> yillikMatrahlar_;
  Para kidemPuani_;
  QString tarih_;
  bool hesaplandi_ = false;
};
