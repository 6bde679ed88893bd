/*
 * Gives the payroll table names one shared spelling, so that code handing a table name to a
 * database call takes a constant instead of repeating the text. Being inline, each constant is one
 * object for every source that includes it.
 */
#pragma once
// Names of the payroll tables that several upgrade steps change.

#include <QString>

namespace Sema::tablo {

inline const QString kSabit = QStringLiteral("Sabit_Bilgiler");
inline const QString kFark = QStringLiteral("Sabit_Fark_Katsayilari");
inline const QString kDilimler = QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri");
inline const QString kGenel = QStringLiteral("Personel_Genel");
inline const QString kAylik = QStringLiteral("Personel_Aylik_Hesap");
inline const QString kKistel = QStringLiteral("Personel_Kistel");
inline const QString kTerfi = QStringLiteral("Personel_Terfii");
inline const QString kFisBaslik = QStringLiteral("TBLNAKITFISIBASLIK_2004");
inline const QString kFisDetay = QStringLiteral("TBLNAKITFISIDETAY_2004");

}  // namespace Sema::tablo
