#pragma once
// The approval documents of the promotions falling due in the working month:
//
//   KademeListesi  "KADEME TERFİSİ GELENLER LİSTESİ" (Form_Terfi_Onay_Listesi, ArTerfiOnayList):
//                  one row per person, due by the start date of the actual grade and step;
//   KademeFormu    "PERSONELE AİT KADEME TERFİ ONAY FORMU" (frmKademeOnayFormuTekKisi,
//                  arKademeOnayFormuTekKisi): a page per person, with the file number typed into
//                  the grid;
//   DereceFormu    "DERECE YÜKSELME ONAYI" (frmDereceYukselmeOnayFormu, actDereceYukselmeOnayFormu):
//                  two lines per person, the actual and the retirement grade and step.
// The two forms take a person due by either start date, the actual or the retirement one.
//
// Listed are the planned persons of the month who are normal civil servants (Per_Ucretli 0) in a
// listed staff status (empty, or a leading number above 5) and whose start date is due: a day
// below 15 in the working month, or a day from 15 on in the month before (December for January).
// Only the month and day count, never the year.

#include <QDate>
#include <QString>
#include <optional>

#include "common/Donem.h"
#include "common/ListeMotoru.h"

namespace Terfi {

enum class OnayBelgesi { KademeListesi, KademeFormu, DereceFormu };

// Whether a start date falls due in the working month (see above); a missing date never does.
bool VadesiGeliyor(const std::optional<QDate>& tarih, int aktifAy);
// Whether a staff status is listed: empty, or its first two characters a number above 5.
bool KadroDurumuListelenir(const QString& kadroDurumu);
// The date of the step held before a promotion: the promotion date text one calendar year
// earlier (29 February gives 28 February); empty when the text holds no date.
QString EskiKademeTarihi(const QString& terfiTarihi);

// The header boxes of the approval forms, filled from the month's constants and editable until
// printing. `Unvan` is the spending authority's title: on the list it is the caption of the label
// of the name box (" OKUL MÜDÜRÜ" without a constants row, "Okul Müdürü" for an empty title), on
// the two forms a box of its own (empty for an empty title).
struct OnayBasligi {
  QString Il, Ilce, Mudur, Unvan;
};
inline const QString kMudurEtiketi = QStringLiteral(" OKUL MÜDÜRÜ");
OnayBasligi OnayBasligiOku(const Donem& donem, OnayBelgesi belge);

// What the approval layouts print of a person: the personnel row of the month and the plan.
struct OnayKisisi {
  bool personelVar = false;
  QString MebsisNo, KurulusSicilNo, TcKimlikNo, AdSoyad, GorevYeri, Brans, MezunOkul, Sinifi, Unvani, Kadro,
      EmekliSicilNo, OgrenimDurumu;
  int Derece = 0, Kademe = 0, MuktesepDerece = 0, MuktesepKademe = 0;
  bool planVar = false;
  int YDerece = 0, YKademe = 0, YEmekliDerece = 0, YEmekliKademe = 0;
  QString TarFiili, TarEmekli;  // the plan's promotion dates as texts
  // "Sicil No": the MEBSİS number, else the institution's registry number.
  QString sicilNo() const { return MebsisNo.isEmpty() ? KurulusSicilNo : MebsisNo; }
};
// The person's row of the working month (the place of duty falls back to the institution's
// name, the service class is its name or empty for 0) and plan. Database errors throw.
OnayKisisi OnayKisisiOku(const Donem& donem, qint32 perNo);

class TerfiOnayListesi : public mvx::liste::ListeMotoru {
 public:
  // The grid SprPersonnel.
  enum Sutun { kNo = 1, kAdSoyad, kGorev, kDosyaNo, kSec };
  static QString listeAdi(OnayBelgesi belge);

  TerfiOnayListesi(OnayBelgesi belge, const Donem& donem);

  OnayBelgesi belge() const { return belge_; }
  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return kNo; }
  // The header as the layouts print it; the form writes its boxes here before printing.
  OnayBasligi& baslik() { return baslik_; }
  const OnayBasligi& baslik() const { return baslik_; }
  // The header from the month's constants.
  void basligiYukle() { baslik_ = OnayBasligiOku(donem_, belge_); }


  // The date the documents are signed on.
  QDate basimTarihi = QDate::currentDate();

 protected:
  // The due persons of the month in number order, ticked. Database errors throw.
  void personelleriOku() override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  OnayBelgesi belge_;
  Donem donem_;
  OnayBasligi baslik_;
};

}  // namespace Terfi
