#pragma once
// The window the mailers over chosen institutions share (bank branches, payrolls, unions): it
// refuses to close while its progress frame sends, stays maximized and grows to the full screen
// when shown. The progress frame is the mailer's own; the base only asks it.

#include <QDialog>

class QCloseEvent;
class QShowEvent;
namespace mvx::liste {
class ListeIlerlemeCercevesi;
}

class KurumPostaPenceresi : public QDialog {
 public:
  using QDialog::QDialog;

  mvx::liste::ListeIlerlemeCercevesi* fraIslemEkrani = nullptr;

 protected:
  void closeEvent(QCloseEvent* olay) override;
  void changeEvent(QEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
};
