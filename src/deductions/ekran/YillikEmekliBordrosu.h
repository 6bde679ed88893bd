#pragma once
// Handing persons to the yearly pension payroll ("frmYillikEmekliBordrosu", a screen of the other
// payrolls). The pension-fund screens fill its persons and options and let it print; while no such
// screen is registered their print buttons are greyed.
//
// The screen is opened modally through the registry with these values in EkranIstegi::ozellikler:
//   "Personeller"        QVariantList of QVariantMap {"No": person number, "Adi": name, "Gorevi": duty,
//                        "TcKimlikNo": identity number}: each person as the handing screen listed
//                        him; the payroll prints only while his number is still his
//   "Kusak"              the numbering generation the handing screen read before its persons
//   "Chk_Maas", "Chk_Kistel", "chk_Terfi", "Chk_Fark", "chkBagimsizEmekli"   bool
//   "optA4"              true: the A4 layout, false: the wide continuous form; absent: the
//                        screen's own choice as it opens (A4)
//   "TumFarklar"         true: every difference period of its list selected
//   "Yazdir"             true: it prints at once ("&Liste Al (F7)") and closes.

#include <QList>
#include <QString>
#include <optional>

#include "shell/Haklar.h"

class QWidget;

namespace YillikEmekliBordrosu {

inline const QString kFormAdi = QStringLiteral("frmYillikEmekliBordrosu");

struct Kisi {
  qint32 no = 0;
  QString adi, gorevi;
  QString tcKimlikNo;  // as listed; empty: the name tells who he is
};
struct Istek {
  QList<Kisi> kisiler;
  bool maas = false, kistel = false, terfi = false, fark = false;
  bool bagimsiz = false;  // "Bağımsız Girilen Emekli Kesenekleri"
  // The layout: A4 or the wide continuous form; unset leaves the screen's own choice (A4).
  std::optional<bool> a4;
  qint64 kusak = -1;  // the numbering generation the handing screen read before its persons (-1: none)
};

// True when the yearly payroll screen is registered.
bool Var();
// The values the screen receives.
QVariantMap Ozellikler(const Istek& istek);
// Opens it modally over `sahip` to print the persons. Nothing when it is not registered.
void Yazdir(const Istek& istek, const EkranHaklari& haklar, QWidget* sahip);

}  // namespace YillikEmekliBordrosu
