#pragma once
// "EK DERS BORDROSU": the persons of the month's extra-lesson payroll, the layout it is printed in
// ("6 Ek Derslik Bordro", with the pay per kind, "18 Ek Derslik Bordro", "32 Ek Derslik Bordro"),
// the sort order and what the lines show. A month of fewer than seven kinds offers the six-kind
// layouts (the one with pays only when each kind's pay is rounded by itself), else 18 and 32.

#include <array>

#include "extralessons/ekran/EkDersListeSecimi.h"

class Frm_EkdersBordrosu : public EkDersEkrani::ListeSecimFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("Frm_EkdersBordrosu");
  explicit Frm_EkdersBordrosu(const EkranIstegi& istek);

  // The layout chosen on the form.
  Module_EkDers::BordroDuzeni duzen() const;
  // The chosen layout over the form's selection (also run by callers that print without showing
  // the form).
  std::unique_ptr<rpt::Report> rapor() const;

 public slots:
  void CMD_YAZDIR_Click() override;

 protected:
  void kurulumYuklendi() override;
  void listelendi() override;

 private:
  void sirala(int secim);

  std::array<QRadioButton*, 4> OPT_SIRALAMA{};
  QRadioButton *OPT_6EKDERS, *OPT_6EKDERS_2, *OPT_GENEL, *OPT_GENEL_2;
  QCheckBox* CHK_GOREV_YERI;
};
