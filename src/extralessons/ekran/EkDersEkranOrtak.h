#pragma once
// What the extra-lesson screens share: the person filters above their person lists (the letter
// tabs TabStrip1, TXT_NO, TXT_ADSOYAD, CMB_PERSONEL_TURU and, on the entry screen,
// CMB_GOREV_YERI), the pictures that tick or untick every row, the month caption and the
// registration of the screens.

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

#include "extralessons/EkDersGirisi.h"
#include "platform/money/Para.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace mvx::grid {
class GridView;
}
namespace mvx::ui {
class LetterTabBar;
}

namespace EkDersEkrani {

// The colour of cells that take no entry (days outside the period, columns without a kind).
inline const QColor kGri{192, 192, 192};

// The filters of a person list; `degisti` is emitted on every change the user makes (a tab, the
// number, the name, a kind or a duty place), never while the owner fills them.
class KisiSuzgeci : public QWidget {
  Q_OBJECT
 public:
  KisiSuzgeci(bool gorevYeri, QWidget* parent = nullptr);
  Module_EkDers::PersonelFiltresi filtre() const;
  // The simplified main window lists insured persons only.
  void sadeMenu();
  void gorevYerleriniDoldur(const QStringList& yerler);
  void setYukleniyor(bool y) { yukleniyor_ = y; }

  mvx::ui::LetterTabBar* TabStrip1;
  QLineEdit* TXT_NO;
  QLineEdit* TXT_ADSOYAD;
  QComboBox* CMB_PERSONEL_TURU;
  QComboBox* CMB_GOREV_YERI = nullptr;

 signals:
  void degisti();

 private:
  void bildir();
  bool yukleniyor_ = false;
};

// The two pictures that tick (picSelect1) and untick (picDeselect1) every row of column `sutun`;
// the one not just used lies on top.
QWidget* IsaretResimleri(QWidget* sahip, mvx::grid::GridView* izgara, int sutun, const QString& secAd = QStringLiteral("picSelect1"),
                         const QString& kaldirAd = QStringLiteral("picDeselect1"));

// The month name, " ( ", the period's dates, " )".
QString AyBasligi(int ay, const QDate& baslangic, const QDate& bitis);

// An amount as the results panel shows it: empty for 0, else "##,##0.00".
QString Tutar(const Para& p);
// A panel box's text back as an amount (empty or unreadable: 0).
Para TutarOku(const QString& metin);

// The names of the personnel kinds (Per_Ucretli 0..12).
QString PersonelTuruAdi(int tur);

// True when the screen was opened from the simplified main window.
bool SadeMenuden(const QWidget* sahip);

// Registers every extra-lesson screen under its form name.
void Kaydet();

}  // namespace EkDersEkrani
