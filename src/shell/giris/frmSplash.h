#pragma once
// The start form of the payroll program. The program's main first makes sure no other copy runs
// (Kabuk::TekKopyaMi), then shows this form. Its load sets the path of the menu-style file,
// reads the menu style (genelmodule::SadeMenuOku) and applies the regional settings; half a
// second later, or at a click on imgLogo, it closes and calls `anaPencereAc` once with the menu
// style: true opens the tabbed window ANA_FORM, false the menu-tree window anaform.
//
//   if (!Kabuk::TekKopyaMi()) return 0;                 // the message has been shown
//   auto* acilis = new frmSplash([](bool sade) { /* show ANA_FORM or anaform, modeless */ });
//   acilis->setAttribute(Qt::WA_DeleteOnClose);
//   acilis->show();
//   return app.exec();

#include <QWidget>
#include <functional>

class QTimer;

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  using AnaPencereAcici = std::function<void(bool sade)>;

  explicit frmSplash(AnaPencereAcici anaPencereAc, QWidget* parent = nullptr);

  // True when the simplified tabbed window is to be used (SadeMenuKullan); read once at load.
  bool SadeMenuKullan() const { return sade_; }

  // What the timer and a click on the logo do: close the form and open the main window (once).
  void Timer1_Timer();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  AnaPencereAcici anaPencereAc_;
  QTimer* Timer1_;
  bool sade_ = false;
  bool bitti_ = false;
};
