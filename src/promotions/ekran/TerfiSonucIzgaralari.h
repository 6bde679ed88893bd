#pragma once
// The result grids of the promotion screens: the tab "GELİRLER" (vspGelirler and its totals
// txtGelirToplam_2..11) and "KESİNTİLER" (vspKesintiler and txtKesintiToplam_2..9), one row per
// stored promotion-difference month, the grid row being the row's sequence number.
//
// Each grid row stands for a whole result row (TerfiSonucu): the columns the grids do not show
// (the tax base, the five brackets' parts and taxes, contract pay, premiums and the rest) stay in
// the row. The two income-tax columns follow the row's own brackets (VergiSutunlariniBul): the
// right one its highest taxed bracket, the left one the brackets below it; their headers are those
// of the last row with a tax. "Tazminat" is the sum of the nine allowance differences.
//
// On the promotion screen the grids are editable: an edit recomputes the row's totals and net, a
// tax edit lands on the bracket its column is headed with, and the allowance detail
// (fraTazminatlar with vspTazminatlar) edits the nine allowances of the active income row. On the
// plan screen they are read-only.

#include <QList>
#include <QStringList>
#include <QTabWidget>

#include "promotions/TerfiSonuclari.h"

class QGroupBox;
class QLineEdit;

namespace mvx::grid {
class GridView;
}

class TerfiSonucIzgaralari : public QTabWidget {
  Q_OBJECT
 public:
  struct Ayarlar {
    bool duzenlenebilir = true;
    int enAzSatir = 8;
    QString gelirToplamBasligi = QStringLiteral("Gelirler Top");
    QString lojmanBasligi = QStringLiteral("Lojm.");
  };
  enum GelirSutunu { gTarih = 1, gTutar, gEkTutar, gKidem, gEmDev, gArtis, gTazminat, gLojman, gMakam, gToplam, gNet };
  enum KesintiSutunu { kTarih = 1, kEmDev, kEmKisi, kArtis, kVergiSol, kVergiSag, kDamga, kToplam, kNet };

  explicit TerfiSonucIzgaralari(const Ayarlar& ayarlar, QWidget* parent = nullptr);

  // Shows the stored rows: grid row = the row's sequence number (gaps stay empty), at least
  // enAzSatir rows.
  void goster(const QList<Terfi::TerfiSonucu>& satirlar);
  // Puts rows back as they were in the grids (unsaved edits kept over a reload of the person).
  void geriYukle(const QList<Terfi::TerfiSonucu>& satirlar);
  // The rows in grid order (empty grid rows as empty rows).
  QList<Terfi::TerfiSonucu> satirlar() const { return satirlar_; }
  // The names of allowances 2..10 (nine entries; an empty one keeps the design caption).
  void setTazminatAdlari(const QStringList& adlar);

  // "Satır Ekle": an empty row before the current row (with zero allowances); "Satır Sil": the
  // current row, after the question. The current row is the active row of the grid on the visible
  // tab.
  void satirEkle();
  bool satirSil(QWidget* soranPencere);

  mvx::grid::GridView* gelirler() const { return vspGelirler_; }
  mvx::grid::GridView* kesintiler() const { return vspKesintiler_; }
  mvx::grid::GridView* tazminatlar() const { return vspTazminatlar_; }
  QGroupBox* tazminatCercevesi() const { return fraTazminatlar_; }
  // Opens the allowance detail of the income grid's active row.
  void TazminatDetayiniGoster();

 signals:
  // A hand edit (or a row added or deleted).
  void duzenlendi();

 private:
  int aktifSatir() const;
  void satiriYaz(int r);
  void tumunuYaz();
  void toplamlariGoster();
  void gelirDuzenlendi(int sutun, int satir);
  void kesintiDuzenlendi(int sutun, int satir);
  void tazminatDuzenlendi(int satir);
  void tazminatDetayiniKapat(int yon);

  Ayarlar ayarlar_;
  mvx::grid::GridView* vspGelirler_;
  mvx::grid::GridView* vspKesintiler_;
  mvx::grid::GridView* vspTazminatlar_ = nullptr;
  QGroupBox* fraTazminatlar_ = nullptr;
  QList<QLineEdit*> gelirToplamlari_, kesintiToplamlari_;
  QList<Terfi::TerfiSonucu> satirlar_;
  QList<Terfi::VergiSutunlari> vergiler_;
  bool yaziliyor_ = false;
  int tazminatSatiri_ = 0;
};
