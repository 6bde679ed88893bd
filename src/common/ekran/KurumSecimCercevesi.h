#pragma once
// The frame "Kurum Seçimi" of the screens that work over chosen institutions: the institution
// grid vspKurumlar with its tick column, the range boxes txtKurumBaslangic "Başlangıç" and
// txtKurumBitis "Bitiş" with their up-downs UpDown2 and UpDown3, and the buttons "Tümü İşaretli"
// and "Tümü İşaretsiz" at the end of the range row. The rules are KurumSecimKurali's; the grid
// keeps the list's own behaviour (ListeSecimBaglayici: a click or Space turns a tick, a header
// click sorts).
//
// A screen that lays the parts out otherwise asks for it (KurumSecimAyarlari::yerlesim) and puts
// the range row (aralikSatiri()) or the buttons into a layout of its own before the frame is
// shown; they keep their behaviour wherever they stand.
//
//   auto* kurum = new mvx::liste::KurumSecimCercevesi(motor_.secim(), {}, this);
//   motor_.KurumYukle(durum().SabitDb);
//   kurum->yenile();                         // the range "1" .. rows, the up-downs' maximum

#include "common/KurumSecimKurali.h"

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class UpDownArrows;
}

namespace mvx::liste {

class ListeSecimBaglayici;

struct KurumSecimAyarlari {
  enum class Yerlesim {
    Birlikte,      // the grid; under it the range, then the two buttons at the right end
    DugmelerAyri,  // the grid and the range: the caller places the buttons
    YalnizIzgara   // the grid only: the caller places the range row and the buttons
  };
  Yerlesim yerlesim = Yerlesim::Birlikte;
  QString cerceveAdi = QStringLiteral("fraKurumSecimi");
  QString isaretliAdi = QStringLiteral("Cmd_Isaretli");
  QString isaretliYazisi = QStringLiteral("Tümü İşaretli");
  QString isaretsizAdi = QStringLiteral("Cmd_Isaretsiz");
  QString isaretsizYazisi = QStringLiteral("Tümü İşaretsiz");
  int kutuHanesi = 5;          // the range boxes are as wide as this many digits
  bool sadeceRakam = false;    // the range boxes take digits only
  int gorunurSatir = 0;        // the rows the grid asks room for; 0: the grid's own choice
  int noSutunu = 1, adSutunu = 2;
};

class KurumSecimCercevesi : public QGroupBox {
  Q_OBJECT
 public:
  // The grid shows secim's sheet; the range boxes start as "1" .. its rows.
  KurumSecimCercevesi(ListeSecimi& secim, const KurumSecimAyarlari& ayarlar = {}, QWidget* parent = nullptr);

  // After the rows were (re)loaded: the range "1" .. rows and the up-downs' maximum.
  void yenile();

  mvx::grid::GridView* izgara() const { return izgara_; }
  QLineEdit* baslangic() const { return baslangic_; }
  QLineEdit* bitis() const { return bitis_; }
  QPushButton* isaretliDugmesi() const { return isaretli_; }
  QPushButton* isaretsizDugmesi() const { return isaretsiz_; }
  // The labels, boxes and up-downs of the range.
  QWidget* aralikSatiri() const { return aralikSatiri_; }
  ListeSecimBaglayici* baglayici() const { return baglayici_; }
  KurumSecimKurali& kural() { return kural_; }
  const KurumSecimKurali& kural() const { return kural_; }

  KurumSecimKurali::Aralik aralik() const;

 public slots:
  void tumuIsaretli();
  void tumuIsaretsiz();

 private:
  // Writes the boxes without applying them again: the ticks already agree.
  void aralikYaz(const KurumSecimKurali::Aralik& aralik);

  KurumSecimKurali kural_;
  mvx::grid::GridView* izgara_;
  QWidget* aralikSatiri_;
  QLineEdit *baslangic_, *bitis_;
  QPushButton *isaretli_, *isaretsiz_;
  ListeSecimBaglayici* baglayici_;
};

}  // namespace mvx::liste
