#pragma once
// The staff load table "TABLO-1" (frmTablo1) and its load-and-cadre form without a window.
//
//   * The person grid lists the salaried civil servants of the active month (kind 0, empty or
//     Null), every one ticked; a person who left or moved away ("02", "03") before the 15th of the
//     month is not listed, one on unpaid leave or military service ("04", "05") before the 15th is
//     listed with "99999999" in column 8 and counts as not paid.
//   * The counting adds the ticked persons into a counts value (Sayilar): the load-table group
//     (grades, seniority, additional indicators, position allowance, family and child rows,
//     language indicators and lump sums, extra payment, not paid) or the cadre group (service
//     classes and service-allowance rates). A value that is not in its table counts nowhere.
//   * ArTablo1 prints the load-table group on one page; the cadre group goes to the bulk
//     operations' arYukveKadroFormu1. Nothing is written to any database.
//   * Over several institutions (frmKrmTablo1) the counts of every ticked institution are summed
//     and one table is printed, in the chosen number of copies; an institution that could not be
//     counted is named, one without a payroll database of the year is passed over.

#include <QDate>
#include <QStringList>
#include <array>
#include <memory>

#include "bulk/YukKadroFormu.h"
#include "common/Donem.h"
#include "common/ListeKurumDongusu.h"
#include "common/ListeMotoru.h"

namespace YukTablosu {

inline const QString kListeAdi = QStringLiteral("frmTablo1");
inline const QString kKrmListeAdi = QStringLiteral("frmKrmTablo1");
inline const QString kBaslik = QStringLiteral("TABLO-1");
inline const QString kKrmBaslik = QStringLiteral("TABLO 1");
// The preview's title and the name of the layout's exports.
inline const QString kRaporBasligi = QStringLiteral("TABLO - 1");
inline const QString kAktarmaAdi = QStringLiteral("Tablo_1");
// The mark of a person listed as not paid this month.
inline const QString kMaasAlmayan = QStringLiteral("99999999");

// Which of the two counts a run makes and prints.
enum class Tur {
  Tablo,     // the load table, ArTablo1
  YukKadro,  // the load-and-cadre form, arYukveKadroFormu1
};

struct Sayilar {
  // The load-table group; the index is the row (grades 1..15, seniority 0..25, ...).
  std::array<int, 16> derece{};
  std::array<int, 26> kidem{};       // 25: 25 years and more
  std::array<int, 29> ekGosterge{};
  std::array<int, 12> makam{};
  std::array<int, 7> aileCocuk{};
  std::array<int, 8> dil{};
  std::array<int, 7> dilMaktu{};
  int maasAlmayan = 0;
  int ekOdemeAlan = 0;
  // The cadre group, as the load-and-cadre form takes it (row n of a rate table at index n - 1).
  YukKadroFormu::Sayilar kadro;

  // Sets the group of `tur` to 0; the other group keeps its counts.
  void sifirla(Tur tur);
};

// The row of a value in the tables of the counts; -1 when the value is not listed.
int ekGostergeSatiri(double gosterge);
int makamSatiri(double gosterge);
int dilSatiri(double gosterge);
int dilMaktuSatiri(double miktar);
int egitimOranSatiri(double oran);  // service class 5 (row 8 is never given)
int dinOranSatiri(double oran);     // service class 8
int mulkiOranSatiri(double oran);   // service class 2

// Whether a person of the month is listed and marked as not paid: the process code (first two
// characters of Per_Kadro_Durumu), the action date, the working year and month.
struct Listeleme {
  bool listelenir = true;
  bool maasAlmayan = false;
};
Listeleme ListelenirMi(const QString& kadroDurumu, const QVariant& islemTarihi, int yil, int ay);

class YukTablosuListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutun { sNo = 1, sAdSoyad, sGorev, sSec, sSaymanlikNo, sVergiNo, sSoyadAd, sMaasAlmayan };

  explicit YukTablosuListesi(const Donem& donem);
  ~YukTablosuListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  // The count a run of the list makes ("&Tablo1" or "&Yük ve Kadro Formu 1").
  void setTur(Tur tur) { tur_ = tur; }
  Tur tur() const { return tur_; }
  // The counts of the last run.
  const Sayilar& sayilar() const { return sayilar_; }

  // Add the ticked rows, in the grid's order, into the load-table or the cadre group of `sayilar`.
  void BilgiHazirla(Sayilar& sayilar, mvx::liste::ListeIlerleme& ilerleme);
  void BilgiHazirlaYukKadro(Sayilar& sayilar, mvx::liste::ListeIlerleme& ilerleme);

 protected:
  // The person grid of the month, every listed person ticked, in person-number order.
  void personelleriOku() override;
  // The group of the run's kind set to 0, then counted.
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Tur tur_ = Tur::Tablo;
  Sayilar sayilar_;
};

// The layout of the load table: one page from the counts. `saymanlikNo`: the institution's number
// at the accounting office; `tarih`: the working date printed under the table.
std::unique_ptr<rpt::Report> ArTablo1(const Sayilar& sayilar, const mvx::liste::OnayMetinleri& onaylar,
                                      const QString& saymanlikNo, const QDate& tarih);

// The layout of a run's kind for the period `donem` (the chosen institution).
std::unique_ptr<rpt::Report> Rapor(Tur tur, const Donem& donem, const Sayilar& sayilar,
                                   const mvx::liste::OnayMetinleri& onaylar);

// ---- over several institutions ---------------------------------------------------------------

struct KurumlarSonucu {
  std::unique_ptr<rpt::Report> rapor;  // the collecting report with the copies; nullptr: nothing to show
  Sayilar sayilar;                     // the summed counts
  QStringList atlananlar;              // "<number> - <name>: <why>" of every institution not counted
  QList<int> sayilan;                  // the institutions counted, in order
  bool iptalEdildi = false;
};

// Counts the listed persons of every institution in turn (all ticked) into one counts value and
// prints one table from it, `nusha` copies (0 or less: one) in one collecting report. The approval
// texts are those of the list frmKrmTablo1 for the chosen period `secili` (its institution and
// month), from which each institution's period is made. A cancel gives no report.
KurumlarSonucu KurumlardaSay(const Donem& secili, const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar, Tur tur, int nusha,
                             mvx::liste::ListeIlerleme& ilerleme,
                             const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &mvx::liste::KurumDongusu::kurumDonemi);

}  // namespace YukTablosu
