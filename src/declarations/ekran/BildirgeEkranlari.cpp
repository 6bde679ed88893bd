#include "declarations/ekran/BildirgeEkranlari.h"

#include <QDialog>

#include "declarations/ekran/Frm_BeyannameBilgileri.h"
#include "declarations/ekran/Frm_EBeyanname_Bordro_3308.h"
#include "declarations/ekran/Frm_IseGirisCikisXML.h"
#include "declarations/ekran/Frm_PersonelBilgileriSGK.h"
#include "declarations/ekran/frmSGKAylikPrimXmlHazirlama.h"
#include "declarations/ekran/TopluPersonelEkranlari.h"
#include "declarations/ekran/frmEmekliSandigiDisketiHazirla.h"
#include "declarations/ekran/frmSGKEksikGunBildirimFormu.h"
#include "declarations/ekran/frmSskPrimListesi.h"
#include "declarations/ekran/frmSGKTanimlari.h"

namespace BildirgeEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(QStringLiteral("frmSGKAylikPrimXmlHazirlama"),
                   [](const EkranIstegi& i) -> QWidget* { return frmSGKAylikPrimXmlHazirlama::Ac(i); });
  Ekranlar::Kaydet(QStringLiteral("frmSGKTanimlari"),
                   [](const EkranIstegi& i) -> QWidget* { return new frmSGKTanimlari(i.haklar, i.sahip); });
  Ekranlar::Kaydet(QStringLiteral("Frm_BeyannameBilgileri"),
                   [](const EkranIstegi& i) -> QWidget* { return new Frm_BeyannameBilgileri(i.haklar, i.sahip); });
  Ekranlar::Kaydet(QStringLiteral("Frm_EBeyanname_Bordro_3308"),
                   [](const EkranIstegi& i) -> QWidget* { return Frm_EBeyanname_Bordro_3308::Ac(i); });
  Ekranlar::Kaydet(QStringLiteral("Frm_IseGirisCikisXML"),
                   [](const EkranIstegi& i) -> QWidget* { return Frm_IseGirisCikisXML::Ac(i); });
  Ekranlar::Kaydet(Frm_PersonelBilgileriSGK::kFormAdi,
                   [](const EkranIstegi& i) -> QWidget* { return new Frm_PersonelBilgileriSGK(i.haklar, i.sahip); });
  TopluPersonelEkranlari::Kaydet();
  Ekranlar::Kaydet(frmSGKEksikGunBildirimFormu::kFormAdi,
                   [](const EkranIstegi& i) -> QWidget* { return new frmSGKEksikGunBildirimFormu(i.haklar, i.sahip); });
  Ekranlar::Kaydet(frmEmekliSandigiDisketiHazirla::kFormAdi,
                   [](const EkranIstegi& i) -> QWidget* { return new frmEmekliSandigiDisketiHazirla(i.haklar, i.sahip); });
  Ekranlar::Kaydet(frmSskPrimListesi::kFormAdi,
                   [](const EkranIstegi& i) -> QWidget* { return new frmSskPrimListesi(i.haklar, i.sahip); });
}

}  // namespace BildirgeEkranlari
