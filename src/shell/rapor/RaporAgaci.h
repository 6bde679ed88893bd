#pragma once
// The user-defined reports of the payroll program: the report tree filled from the design
// database `Rapor.mdb` of the program folder, and the hand-over to the report designer `Dizayn`
// (the design operations and the run of one design).
//
// Dizayn is the program of that name in the folder of the running Mavrolix. It is started with
// the arguments "--klasor <program folder> --devir", the hand-over (DizaynDosyasi.h) written into
// its standard input, a pipe of the two programs: no file holds it. The main window is hidden while it runs and shown again when it ends, whatever
// way it ends. Only one designer runs at a time: while it runs, every further request is ignored.
//
// These functions are what the program's main puts into AnaPencereBaglantilari (raporAgaciYukle,
// dizaynIslemi, raporCalistir, dizaynCalisiyor).

#include <QList>
#include <QString>
#include <optional>

#include "shell/kayit/RaporAgaci.h"

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace RaporAgaci {

// Node data: the node key ("MG" + group key, "MR" + design number, "MGD") in this role, the tag
// (the design number as text; empty for a group) in kEtiketRolu.
inline constexpr int kAnahtarRolu = 0x0100;      // Qt::UserRole
inline constexpr int kEtiketRolu = 0x0100 + 1;
inline constexpr const char* kDigerRaporlar = "Diğer Raporlar";

// Replaces the group and design nodes of the tree (keys "MG..."/"MR...") by those of `icerik`;
// other nodes stay.
void AgaciDoldur(QTreeWidget* agac, const Icerik& icerik);

// Rebuilds the report tree from Rapor.mdb of the program folder, making the file first when it is
// missing. A design database that cannot be read leaves the tree without report nodes (no
// message, the program goes on). The tree is remembered: a design operation rebuilds it when the
// designer has ended.
void Yukle(QTreeWidget* agac);
// A design operation by its menu text ("Yeni Rapor Oluşturmak", ...; DizaynDosyasi::IslemKodu):
// hands the active month over, starts the designer and waits, then rebuilds
// the remembered report tree. Nothing while the designer runs or for another text.
void DizaynIslemi(const QString& islem, QWidget* sahip);
// Runs the design of a report node (its tag, a number above 0): the hand-over carries the
// calendar month of the working period (for a difference period its base month). A group node,
// or any request while the designer runs, does nothing.
void RaporCalistir(QTreeWidgetItem* dugum, QWidget* sahip);
// True from just before the designer starts until it has ended.
bool DizaynCalisiyor();

// The designer program: Dizayn (Dizayn.exe on Windows) beside the running program, unless set.
QString DizaynProgrami();
// Replaces the designer program (tests); std::nullopt returns to the one beside the program.
void DizaynProgramiAyarla(std::optional<QString> program);

}  // namespace RaporAgaci
