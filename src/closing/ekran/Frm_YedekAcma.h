#pragma once
// "YEDEK BİLGİLERİNİN AÇILMASI": lists the archives of the chosen kind on disk or on the removable
// medium; the row clicked names the archive (rebuilt from its text), which is checked whole before
// anything is put back. A completed restore ends the program; a refused one changes nothing,
// reopens the databases and leaves the form idle.

#include "closing/ekran/YedekFormu.h"

class Frm_YedekAcma : public YedekEkrani::YedekFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_YedekAcma");

  explicit Frm_YedekAcma(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Frm_YedekAcma() override;

  void cmdYedekAc_Click();
  // The archive name (without ".ZIP") of the selected row and the chosen kind.
  QString SelectedBackupName() const;
  QPushButton* yedekAcDugmesi() const { return cmdYedekAc_; }

 protected:
  void turDegisti() override;

 private:
  void bosta();
  QPushButton* cmdYedekAc_;
  QLabel* Label4_;
};
