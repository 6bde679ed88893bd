#pragma once
// The bulk listing (frmTopluListeleme) and the bulk listing over institutions
// (frmKrmDigerListeler) without a window: one run prints many of the standard monthly lists of an
// institution, each in its own number of copies, into one collecting report.
//
//   * The catalogue is 19 fixed rows; the row number names a list everywhere. Each row has its
//     copies (whole numbers 0 to 255; 0 prints nothing) and its tick. It is stored per form in
//     ListeBilgileri (ListeAltSira = the row) by a bulk run, with the write right only.
//   * The lists themselves belong to their subsystems: the program registers, by row, how to make
//     a list's engine (a ListeMotoru) for a period and the salary-kind options, and when a run's
//     pages are kept. A row without a registered list prints nothing (its button is greyed).
//   * A list prints for the ticked persons of the bulk listing's person grid, in its order; each
//     list loads its own approvals. A list that fails is named before the preview and the run goes
//     on with the next one; a cancel drops the run's pages.
//
//   TopluListeleme::Motor motor(donem);
//   motor.PersonelYukle();
//   auto sonuc = TopluListeleme::TopluCalistir(motor, katalog, ilerleme);  // sonuc.rapor: the collector

#include <QList>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "common/ListeKisileri.h"
#include "common/ListeKurumDongusu.h"
#include "common/ListeMotoru.h"
#include "common/ListeSecimi.h"
#include "deductions/KesintiKaynaklari.h"
#include "platform/grid/Sheet.h"
#include "reporting/ArDigerListelerBos.h"

namespace TopluListeleme {

inline const QString kListeAdi = QStringLiteral("frmTopluListeleme");
inline const QString kKrmListeAdi = QStringLiteral("frmKrmDigerListeler");
inline const QString kBaslik = QStringLiteral("TOPLU LİSTELEME");
inline const QString kKrmBaslik = QStringLiteral("TOPLU LİSTELEME (TÜM KURUMLAR)");
inline const QString kRaporBasligi = QStringLiteral("LİSTELER / TOPLU LİSTELEME");
inline const QString kAktarmaAdi = QStringLiteral("Toplu_Listelemeler");
inline constexpr int kSatirSayisi = 19;

// A row of the catalogue: its name in the catalogue grid and the caption of its button ("Tek Tek
// Seçim"); the button of row 17 is hidden.
struct KatalogSatiri {
  QString ad;
  QString dugme;
  bool dugmeGorunur = true;
  bool varsayilanIsaretli = true;
};
// Row 1..19 (index 0 unused).
const KatalogSatiri& Satir(int satir);

// The copies and the tick of each row, index 1..19.
struct Secim {
  int nusha = 1;
  bool isaretli = false;
};
using Katalog = std::array<Secim, kSatirSayisi + 1>;

// Rows 1 to 15 ticked, one copy each.
Katalog VarsayilanKatalog();
// The stored catalogue of the form `formAdi` over the defaults: a stored 0 or empty copies read as
// 1; rows without a stored row, or with ListeAltSira 0, keep their defaults. Database errors throw.
Katalog KatalogOku(const mvx::db::Database& sabitDb, const QString& formAdi);
// Stores every row (copies 0 stored as 1) in one unit of work. Database errors throw and store
// nothing.
void KatalogKaydet(const mvx::db::Database& sabitDb, const QString& formAdi, const Katalog& katalog);
// The copies a cell takes: a whole number 0 to 255; std::nullopt for anything else.
std::optional<int> NushaOku(const QString& hucre);

// A list registered by its subsystem for a row.
struct Liste {
  // Makes the list's engine for the period with the salary-kind options of the run.
  std::function<std::unique_ptr<mvx::liste::ListeMotoru>(const Donem& donem, const Kesintiler::KaynakSecimi& secenekler)>
      motor;
  // False for a list that prints for the whole institution, whatever the persons ticked.
  bool kisilereGore = true;
  // After the run: whether its pages are kept (a list whose total is 0 adds nothing). Unset: kept.
  std::function<bool(const mvx::liste::ListeMotoru& motor, const rpt::Report& rapor)> sayfalarEklenir;
  // A list that prints its own sets (the union list: one per union) prints once for any copies
  // above 0.
  bool tekNusha = false;
};
void ListeKaydet(int satir, Liste liste);
// The list of a row; nullptr when none is registered.
const Liste* ListeBul(int satir);
// Forgets every registration (tests).
void ListeleriTemizle();

// The list bar of a bulk run (besides the person and institution bars of the run's sink): a text
// such as "5/2 (7-İlksan Listesi)" and the part done; ("", 0) clears.
using ListeCubugu = std::function<void(const QString& metin, double oran)>;

// The bulk listing of one institution: its person grid and its salary-kind options.
class Motor {
 public:
  enum Sutun { sNo = 1, sAdSoyad, sGorev, sSec, sSaymanlikNo, sVergiNo, sSoyadAd };

  explicit Motor(const Donem& donem);
  Motor(const Motor&) = delete;
  Motor& operator=(const Motor&) = delete;

  const Donem& donem() const { return donem_; }
  mvx::grid::Sheet& personel() { return personel_; }
  const mvx::grid::Sheet& personel() const { return personel_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }
  Kesintiler::KaynakSecimi& secenekler() { return secenekler_; }

  // The salaried staff of the month (kind 0, empty or Null) in number order, all ticked; the
  // month's persons taken as listed before the rows (yukleme()).
  void PersonelYukle();
  const Numaralama::ListeYuklemesi& yukleme() const { return yukleme_; }
  // Prints row `satir` with `nusha` copies into `toplayici` (0 copies: nothing). A failure of the
  // list is thrown (its message names nothing: the caller names the list).
  void ListeleriYazdir(int satir, int nusha, rpt::Document& toplayici, mvx::liste::ListeIlerleme& ilerleme);

 private:
  Donem donem_;
  mvx::grid::Sheet personel_;
  mvx::liste::ListeSecimi secim_;
  Kesintiler::KaynakSecimi secenekler_;
  Numaralama::ListeYuklemesi yukleme_;
};

// The collecting report of the bulk listings.
class ArTopluListeleme : public ArDigerListelerBos {
  Q_OBJECT
 public:
  explicit ArTopluListeleme(QObject* parent = nullptr);
  void toolbarClick(rpt::Tool& tool) override;
};

struct Sonuc {
  std::unique_ptr<rpt::Report> rapor;  // the collector with the run's pages (none on a cancel)
  QStringList hatalar;                 // "<row>-<list>: <why>" (over institutions "<number> - <name>, ...")
  bool iptalEdildi = false;
};

// The ticked rows of the catalogue in catalogue order, each with its copies. The run is an act on
// the ticked persons as the person grid listed them (Numaralama::ListeEylemi): when one of them no
// longer holds his number, nothing is printed and Numaralama::NumaraKaydi names them.
Sonuc TopluCalistir(Motor& motor, const Katalog& katalog, mvx::liste::ListeIlerleme& ilerleme, const ListeCubugu& liste = {});
// One row, one copy.
Sonuc TekCalistir(Motor& motor, int satir, mvx::liste::ListeIlerleme& ilerleme, const ListeCubugu& liste = {});

// For each institution in turn (its persons of the month, all ticked, and the options given), the
// rows given in order with their copies, each institution's period made from the chosen period
// `secili`. Institutions without a payroll database are passed over.
Sonuc KurumlardaCalistir(const Donem& secili, const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar, const Kesintiler::KaynakSecimi& secenekler,
                         const QList<std::pair<int, int>>& satirlarVeNushalar, mvx::liste::ListeIlerleme& ilerleme,
                         const ListeCubugu& liste = {},
                         const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &mvx::liste::KurumDongusu::kurumDonemi);

}  // namespace TopluListeleme
