#pragma once
// "EK DERS ÇİZELGESİ": the persons and kinds of the month's extra-lesson chart. The chart shows
// every ticked kind of the ticked persons in one, or with "Liste Ek Ders Bazında Çıksın" one chart
// per ticked kind with hours, one after another.

#include "extralessons/EkDersCizelgesi.h"
#include "extralessons/ekran/EkDersListeSecimi.h"

class frmEkdersCizelgesi : public EkDersEkrani::ListeSecimFormu {
  Q_OBJECT
 public:
  static inline const QString kAd = QStringLiteral("frmEkdersCizelgesi");
  explicit frmEkdersCizelgesi(const EkranIstegi& istek);

  // The chart's selection: the form's persons, options and ticked kinds.
  Module_EkDers::EkDersCizelgeSecimi cizelgeSecimi() const;

 public slots:
  void CMD_YAZDIR_Click() override;

 protected:
  void kurulumYuklendi() override;

 private:
  QCheckBox* CHK_EKDERS_BAZINDA;
};
