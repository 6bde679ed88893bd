#pragma once
// The parts the month-end and year-end screens share: the institution grid's headings, the
// frames "Dikkat Edilmesi Gerekenler" and "UYARI" (a panel), the "İptal" button of the progress
// frame, the refusal without the write right.

#include <QString>
#include <QStringList>

#include "closing/AySonu.h"
#include "platform/grid/Sheet.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace KapanisEkrani {

inline const QString kAySonuAyUyarisi =
    QStringLiteral("Ay sonu işlemi yalnız OCAK ile KASIM arasındaki aylardan yapılabilir.");

// The headings "No", "Kurum Adı", "Seç" of a three-column institution grid.
void KurumBasliklari(mvx::grid::Sheet& kurumlar);
// A read-only box for a month or year name.
QLineEdit* saltOkunurKutu(QWidget* sahip, const QString& ad);
// The frame of fixed notes.
QGroupBox* DikkatCercevesi(QWidget* sahip, const QStringList& notlar);

// The confirmation panel fraUyari (a panel under its screen's caption): lblUyari1, lblUyari2, Cmd_AyAktar (`aktarYazisi`) and
// Command2 "VAZGEÇ"; hidden until shown.
struct UyariCercevesi {
  UyariCercevesi(QWidget* sahip, const QString& aktarYazisi);
  QGroupBox* cerceve;
  QLabel *lblUyari1, *lblUyari2;
  QPushButton *aktar, *vazgec;
};

// "İptal" added under the bars of a progress frame.
QPushButton* IptalDugmesi(QGroupBox* ilerlemeCercevesi);

// The institutions a completed run carried, one a line under "Aktarılan kurumlar:" ("Aktarılan
// kurum yok." when none), and those passed over for want of a payroll database of the year.
QString AktarilanKurumlar(const Kapanis::KapanisRaporu& rapor);

// "Değişiklik yapma yetkiniz yok. ..." with the warning icon.
void YetkiYok(QWidget* sahip);

}  // namespace KapanisEkrani
