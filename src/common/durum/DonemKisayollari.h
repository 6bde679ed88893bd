#pragma once
// The screens' shorthands on the program state: the common library's functions given the period in
// force (durum()), its user's menu file and its currency names. Only screens and the shell call
// these; logic is given the period, the database or the year as an argument and calls the common
// library's functions of the same name that take them.

#include <QString>

#include "common/Donem.h"
#include "platform/money/Para.h"

namespace Module_Ortak {
// Fills Durum::PersonelTuruAdlari.
void PersonelTurleriDoldur();
// Module_Ortak::BesSirketAdi / IskurMeslekTanimi on the shared database in force.
QString BesSirketAdi(int kod);
QString IskurMeslekTanimi(const QString& kod);
// Module_Ortak::ResetTableFromTemplate on the shared database in force and the template SABIT.MDX,
// found as the database opener finds it (genelmodule::SablonBul; none: the program folder's, which
// names the failure).
void ResetTableFromTemplate(const QString& tablo);
}  // namespace Module_Ortak

namespace genelmodule {
// genelmodule::FormCaption with the month (`ay` < 0: the active month) and year in force.
QString FormCaption(const QString& baslik, int ay = -1);
// genelmodule::SadeMenuOku with the user's menu file (Durum::MenuSecimDosyasi) and the program
// folder in force. Read by the start form and the choice form only: the screens follow the window
// in use (Durum::SadeMenuKullan).
bool SadeMenuOku();
// The program folder's menu-style file.
QString KlasorMenuSecimDosyasi();
// Close one database of the period in force and clear its handle; errors are ignored.
void CloseSabitDb();
void CloseBordroDb();
// Closes both databases of the period in force (every database opened through them); errors
// are ignored.
void CloseWorkspace();
}  // namespace genelmodule

namespace INFRA {
// Closes every connection of the database layer (open cursors first) and clears both handles of
// the period in force. Errors are ignored.
void CloseAllDatabases();
}  // namespace INFRA

namespace Genel_Module_1 {
// Genel_Module_1::TutarYaziyla with the currency unit names of the working year in force.
QString TutarYaziyla(const Para& tutar, bool kurus, bool diyez);
// "<first name> <surname>" of the person in the active month; an empty text when there is none.
QString PersonelAdiGetir(long perSiraNo);
}  // namespace Genel_Module_1

namespace CalismaDonemi {
// Sets the program-wide working period: CalismaTarihi, AktifAy, CalismaYili and the currency
// unit names.
void CalismaDoneminiAyarla(int ay, int yil);
}  // namespace CalismaDonemi

namespace Kabuk {
// Kabuk::DonemNesneleriniYukle on the period in force (durum().donem).
void DonemNesneleriniYukle(DonemOlayi olay);
}  // namespace Kabuk
