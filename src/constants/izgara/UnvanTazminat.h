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
// The rules are plain functions below, usable without a window.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "constants/izgara/SabitIzgarasi.h"
#include "platform/db/Database.h"

class QLabel;
class QPushButton;

namespace SabitIzgara {

// ---- rules ----------------------------------------------------------------------------------

inline constexpr int kUnvanDereceSayisi = 20;
inline constexpr int kTazminatSutunSayisi = 10;

enum class DegerSutunu { Puan, Oran, Tutar };
// "P", "E", "G", "C" -> Sb_Puan; "O", "A", "B" -> Sb_Oran; any other (also none) -> Sb_Tutar.
DegerSutunu HarfinDegerSutunu(const QString& harf);
QString DegerSutunuAdi(DegerSutunu sutun);  // "Sb_Puan", "Sb_Oran", "Sb_Tutar"
// Points and rates up to 999999 with the four places their columns hold (a whole number shown
// without places); two decimals up to 99999999999,99 for amounts.
SayiBicimi DegerSutunuBicimi(DegerSutunu sutun);

// One allowance column: its name and letter (both trimmed).
struct TazminatSutunu {
  QString ad;
  QString harf;
  QString baslik() const;  // "<ad> (<harf>)"
  bool operator==(const TazminatSutunu&) const = default;
};
using TazminatSutunlari = std::array<std::optional<TazminatSutunu>, kTazminatSutunSayisi>;
// The month's allowances by Sb_Taz_Sira (1..10; other numbers are passed over).
TazminatSutunlari TazminatSutunlariOku(const mvx::db::Database& bordroDb, int ay);

// The non-empty duty codes (trimmed) of a duty group, in GorevSiraNo order (shared database).
QStringList GorevKodlariOku(const mvx::db::Database& sabitDb, const QString& gorevGrubu);

// [grade - 1][column - 1]; std::nullopt for an empty cell.
using UnvanDegerleri = std::array<std::array<std::optional<Para>, kTazminatSutunSayisi>, kUnvanDereceSayisi>;
// The title's values of the month for the headed columns: rows of grade 1..20 whose three values
// are not all 0, each in its column's value column.
UnvanDegerleri UnvanDegerleriOku(const mvx::db::Database& bordroDb, int ay, const QString& unvan,
                                 const TazminatSutunlari& sutunlar);
// The copy (and the cell edit): for every headed column, 20 rows of the title, each row's three
// values set to 0 and then its letter's column to the cell (empty 0). One unit of work.
void UnvanDegerleriYaz(const mvx::db::Database& bordroDb, int ay, const QString& unvan,
                       const TazminatSutunlari& sutunlar, const UnvanDegerleri& degerler);
// The save of the shown month: every cell of all ten columns, a column without heading counting
// as an amount column; an existing row gets only its letter's column, a new row zeros besides.
// One unit of work.
void UnvanHucreleriniYaz(const mvx::db::Database& bordroDb, int ay, const QString& unvan,
                         const TazminatSutunlari& sutunlar, const UnvanDegerleri& degerler);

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
