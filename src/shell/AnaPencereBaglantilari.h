#pragma once
// What a main window (the menu-tree window `anaform`, the tabbed window `ANA_FORM`) asks of the
// other screens of the shell. The program's main fills it; tests give their own. A missing
// function skips its step.

#include <QString>
#include <functional>

class QWidget;
class QTreeWidget;
class QTreeWidgetItem;

struct AnaPencereBaglantilari {
  // The login (frmLogin) shown modally over `sahip`; it returns after the login and the
  // institution selection that follows it. Leaving the login ends the program.
  std::function<void(QWidget* sahip)> giris;
  // The institution selection for a change (Form_Kurum_Secim with KurumSecimKomutu
  // "OKUL DEGISTIR KOMUTU"), modal.
  std::function<void(QWidget* sahip)> kurumSecimi;
  // The menu-style choice (Frm_MenuSecimi), modal.
  std::function<void(QWidget* sahip)> menuSecimi;
  // Fills the report tree (tree 8 of the menu-tree window) from the design database.
  std::function<void(QTreeWidget* agac)> raporAgaciYukle;
  // A report-designer operation of tree 7, by its caption ("Yeni Rapor Oluşturmak", ...).
  std::function<void(const QString& islem, QWidget* sahip)> dizaynIslemi;
  // Runs the report of a report-tree node (its tag is the design number).
  std::function<void(QTreeWidgetItem* dugum, QWidget* sahip)> raporCalistir;
  // True while the report designer runs (its operations and report runs are then refused).
  std::function<bool()> dizaynCalisiyor;
};
