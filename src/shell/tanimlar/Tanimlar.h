#pragma once
// The reference-code editor, the code picker and the working calendar of the payroll program.
//
//   Tanimlar::EkranlariKaydet();   // once at start-up: "Bilgi_Tanimlama", "Frm_Takvim"
//
//   // Another screen lets the user pick a code of a code table:
//   TanimSecimiKaydi secim;
//   if (Tanimlar::KodSec(this, QStringLiteral("SGK_BelgeTurleri"), secim))
//     txtBelgeTuru->setText(secim.SecilenKod);

#include <QString>

#include "shell/kayit/TanimKodlari.h"

class QWidget;

namespace Tanimlar {

// Registers the screens "Bilgi_Tanimlama" and "Frm_Takvim" with the screen registry.
void EkranlariKaydet();

// Shows the code picker frm_Tanim_Secimi modally over `sahip` for one of the code tables
// (KodTablolari(): ISKUR_MeslekKodlari, SGK_BelgeTurleri, BES_Sirketleri); `secim` receives the
// table's name and the choice. True when a code was chosen. A table that is not listed opens nothing and gives
// false with both choices empty.
bool KodSec(QWidget* sahip, const QString& tablo, TanimSecimiKaydi& secim);

}  // namespace Tanimlar
