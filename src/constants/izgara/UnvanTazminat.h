#pragma once
// The tab "Tazminat Bilgileri" of the constants editor: the titles list `vspGorevler` (the duty
// codes of the institution's duty group) and the title-by-allowance grid `SpTablo` (grades 1..20
// by the month's ten allowances), which reads and writes Sabit_UnvanTazminat_Bilgileri itself:
// a cell holds Sb_Puan, Sb_Oran or Sb_Tutar, as the allowance's letter says.
//
//   auto* tazminat = new SabitIzgara::UnvanTazminatPaneli(istek.haklar, sekme);
//   tazminat->yukle(ay);                  // GorevVeTazminatBasliklariOku: titles, columns, first title
//   ... a cell edit stores the shown title's grid into the loaded month at once ...
//   tazminat->kaydet(ay);                 // the save of the shown month: every cell
//   tazminat->aylaraKaydet(hedefAy);      // the copy to other months: the headed columns
//   connect(tazminat, &SabitIzgara::UnvanTazminatPaneli::varsayilanIstendi, ...);  // its button
//
// The values' reading and writing are plain functions of the constants library
// (constants/UnvanTazminatDegerleri.h); the grid's own rules are below.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "constants/UnvanTazminatDegerleri.h"
#include "constants/izgara/SabitIzgarasi.h"

class QLabel;
class QPushButton;

namespace SabitIzgara {

// ---- rules ----------------------------------------------------------------------------------

// Points and rates up to 999999 with the four places their columns hold (a whole number shown
// without places); two decimals up to 99999999999,99 for amounts.
SayiBicimi DegerSutunuBicimi(DegerSutunu sutun);

// Where a key moves in the grid: Down or Enter on grade 20 to grade 1 of the next column (10 ->
// 1); Enter on grades 1..19 to the next grade; Up on grade 1 to grade 20 of the previous column
// (1 -> 10). std::nullopt: the grid's own move (or not a key of this rule).
struct HucreKonumu {
  int satir = 0;
  int sutun = 0;
  bool operator==(const HucreKonumu&) const = default;
};
std::optional<HucreKonumu> UnvanIzgarasiTusHedefi(int tus, int satir, int sutun);

// ---- the panel ------------------------------------------------------------------------------

inline const QString kKoseMetni = QStringLiteral("De re ce");

class UnvanTazminatPaneli : public SabitIzgarasi {
  Q_OBJECT

 public:
  explicit UnvanTazminatPaneli(const EkranHaklari& haklar, QWidget* parent = nullptr);

  // Titles of durum().AktifGorevGrubu, the month's allowance columns, then the first title.
  void yukle(int ay);
  int ay() const { return ay_; }
  // Shows another title (as a click in the titles list does).
  void unvanSec(const QString& unvan);
  QString unvan() const;  // lblGorev
  const TazminatSutunlari& sutunlar() const { return sutunlar_; }
  UnvanDegerleri degerler() const;

  // The save of month `ay` (every cell of the shown title). Throws DbError.
  void kaydet(int ay) const;
  // The copy of the shown title into month `ay` (headed columns, zeros included). Throws DbError.
  void aylaraKaydet(int ay) const;

  mvx::grid::GridView& gorevler() const { return *gorevler_; }
  QPushButton* varsayilanDugmesi() const { return varsayilan_; }
  void temizle() override;

 signals:
  // "Varsayılan Bilgileri Yükle" was clicked (the duty and allowance defaults are the form's).
  void varsayilanIstendi();

 protected:
  bool hucreKabulEdildi(int sutun, int satir) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void sutunlariKur();
  void degerleriGoster();
  mvx::grid::GridView* gorevler_;
  QLabel* lblGorev_;
  QPushButton* varsayilan_;
  TazminatSutunlari sutunlar_;
  int ay_ = 0;
};

}  // namespace SabitIzgara
