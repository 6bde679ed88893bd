#pragma once
// The layouts of the promotion approval documents (TerfiOnayListesi.h). Each reads the ticked
// rows of the list's grid in grid order, the person's row of the working month and plan, and the
// header the form's boxes hold when printing starts.
//
//   ArTerfiOnayList              "KADEME TERFİSİ GELENLER LİSTESİ": a ruled row per person with the
//                                old and new salary grade, step and step date, the authority's
//                                signature after the last;
//   arKademeOnayFormuTekKisi     "PERSONELE AİT KADEME TERFİ ONAY FORMU": a page per person;
//   actDereceYukselmeOnayFormu   "DERECE YÜKSELME ONAYI": two lines per person, 1 the actual and 2
//                                the retirement grade and step; a line without a rise is blank
//                                but for its number.
// The old step date is the new one a calendar year earlier.

#include "promotions/TerfiOnayRaporu.h"

namespace Terfi {
class TerfiOnayListesi;
struct OnayKisisi;
}  // namespace Terfi

class ArTerfiOnayList : public TerfiOnayRaporu {
  Q_OBJECT
 public:
  explicit ArTerfiOnayList(const Terfi::TerfiOnayListesi& liste, QObject* parent = nullptr);

 protected:
  void onBasla() override;
  bool satirDoldur(int satir) override;

 private:
  const Terfi::TerfiOnayListesi& liste_;
};

class arKademeOnayFormuTekKisi : public TerfiOnayRaporu {
  Q_OBJECT
 public:
  explicit arKademeOnayFormuTekKisi(const Terfi::TerfiOnayListesi& liste, QObject* parent = nullptr);

 protected:
  void onBasla() override;
  bool satirDoldur(int satir) override;

 private:
  const Terfi::TerfiOnayListesi& liste_;
};

class actDereceYukselmeOnayFormu : public TerfiOnayRaporu {
  Q_OBJECT
 public:
  explicit actDereceYukselmeOnayFormu(const Terfi::TerfiOnayListesi& liste, QObject* parent = nullptr);

 protected:
  void onBasla() override;
  bool satirDoldur(int satir) override;

 private:
  const Terfi::TerfiOnayListesi& liste_;
  int sira_ = 0;
};
