// The extra-lesson screens under their form names.

#include <QWidget>

#include "common/ekran/Komut.h"
#include "extralessons/ekran/EkDersEkranOrtak.h"
#include "extralessons/ekran/Frm_EkdersBordrosu.h"
#include "extralessons/ekran/Frm_EkdersGirisi.h"
#include "extralessons/ekran/Frm_Excel_Ekders_Aktarimi.h"
#include "extralessons/ekran/Frm_Ekders_Tanimlari.h"
#include "extralessons/ekran/Frm_EkdersHaftalikProgram.h"
#include "extralessons/ekran/frmEkDersParametreleri.h"
#include "extralessons/ekran/frmEkDersSaatleriTopluIptali.h"
#include "extralessons/ekran/frmEkdersCizelgesi.h"
#include "extralessons/ekran/frm_EkdersOzelAktarim.h"
#include "shell/EkranKaydi.h"

namespace EkDersEkrani {

namespace {

// A screen whose data cannot be read says so and does not open.
template <class F>
QWidget* yap(const QString& ad, F f) {
  QWidget* ekran = nullptr;
  Komut::Calistir(ad + QStringLiteral(":Form_Load"), [&] { ekran = f(); }, Komut::HataDavranisi::Uyari);
  return ekran;
}

}  // namespace

void Kaydet() {
  Ekranlar::Kaydet(frmEkDersParametreleri::kAd, [](const EkranIstegi& istek) -> QWidget* {
    return yap(frmEkDersParametreleri::kAd, [&] { return new frmEkDersParametreleri(istek.haklar, istek.sahip); });
  });
  Ekranlar::Kaydet(Frm_EkdersGirisi::kAd, [](const EkranIstegi& istek) -> QWidget* {
    return yap(Frm_EkdersGirisi::kAd, [&] { return new Frm_EkdersGirisi(istek); });
  });
  Ekranlar::Kaydet(Frm_EkdersBordrosu::kAd, [](const EkranIstegi& istek) -> QWidget* {
    return yap(Frm_EkdersBordrosu::kAd, [&] { return new Frm_EkdersBordrosu(istek); });
  });
  Ekranlar::Kaydet(frmEkdersCizelgesi::kAd, [](const EkranIstegi& istek) -> QWidget* {
    return yap(frmEkdersCizelgesi::kAd, [&] { return new frmEkdersCizelgesi(istek); });
  });
  Ekranlar::Kaydet(frmEkDersSaatleriTopluIptali::kAd, [](const EkranIstegi& istek) -> QWidget* {
    return yap(frmEkDersSaatleriTopluIptali::kAd, [&] { return new frmEkDersSaatleriTopluIptali(istek); });
  });
  Ekranlar::Kaydet(Frm_EkdersHaftalikProgram::kAd, [](const EkranIstegi& istek) -> QWidget* {
    return yap(Frm_EkdersHaftalikProgram::kAd, [&] { return new Frm_EkdersHaftalikProgram(istek); });
  });
  Ekranlar::Kaydet(Frm_Excel_Ekders_Aktarimi::kAd, [](const EkranIstegi& istek) -> QWidget* {
    return yap(Frm_Excel_Ekders_Aktarimi::kAd, [&] { return new Frm_Excel_Ekders_Aktarimi(istek); });
  });
  Ekranlar::Kaydet(frm_EkdersOzelAktarim::kAd, [](const EkranIstegi& istek) -> QWidget* {
    return yap(frm_EkdersOzelAktarim::kAd, [&] { return new frm_EkdersOzelAktarim(istek); });
  });
  Ekranlar::Kaydet(Frm_Ekders_Tanimlari::kAd, [](const EkranIstegi& istek) -> QWidget* {
    return yap(Frm_Ekders_Tanimlari::kAd, [&] { return new Frm_Ekders_Tanimlari(istek); });
  });
}

}  // namespace EkDersEkrani
