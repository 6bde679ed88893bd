#pragma once
// The menu-style choice: one check box that says whether the simplified tabbed window is used.
// The choice is the user's own: his SGK_MENU_SECIMI.INI (Durum::MenuSecimDosyasi, in his settings
// folder), one line holding 0 or 1; it takes effect at his next start of the program.

#include <QDialog>

class QCheckBox;
class QPushButton;

class Frm_MenuSecimi : public QDialog {
  Q_OBJECT
 public:
  explicit Frm_MenuSecimi(QWidget* sahip = nullptr);

  // "TAMAM" (also Esc): asks before a changed choice is written; No keeps the form open.
  void CMD_CIKIS_Click();

 protected:
  void showEvent(QShowEvent* olay) override;

 private:
  void SecimiOku();
  bool SecimiYaz();

  QCheckBox* CHK_SGK_MENU_;
  QPushButton* CMD_CIKIS_;
  int yuklenenDeger_ = 0;  // the box as loaded from the file, 0 or 1
};
