#pragma once
// "YEDEK BİLGİLERİNİN AÇILMASI": lists the archives of the chosen kind on disk or on the removable
// medium; the row clicked names the archive (rebuilt from its text), which is checked whole before
// anything is put back. A pending restore that could not be completed may be dropped here. A completed restore ends the program; a refused one changes nothing,
// reopens the databases and leaves the form idle.

#include "closing/ekran/YedekFormu.h"

class Frm_YedekAcma : public YedekEkrani::YedekFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_YedekAcma");

  explicit Frm_YedekAcma(const EkranIstegi& istek, QWidget* parent = nullptr);
  ~Frm_YedekAcma() override;

  // "Yedek Aç". A restore that stopped half-way and could not be completed is offered to be
  // dropped first (the officer told what stays as it is); while it stays, no restore starts.
  void cmdYedekAc_Click();
  // The archive name (without ".ZIP") of the selected row and the chosen kind.
  QString SelectedBackupName() const;
  QPushButton* yedekAcDugmesi() const { return cmdYedekAc_; }

 protected:
  void turDegisti() override;

 private:
  void bosta();
  // True when no restore is pending any more (none was, or the officer dropped it).
  bool yarimKalaniBirak();
  QPushButton* cmdYedekAc_;
  QLabel* Label4_;
};
