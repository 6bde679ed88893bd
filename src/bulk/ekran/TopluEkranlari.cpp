/*
 * Ties screen names to functions that build the screens, so a form is constructed when its name is
 * asked for and not at registration. Kaydet then has the wizard's three groups of services
 * register themselves.
 */
#include "bulk/ekran/TopluEkranlari.h"

#include "bulk/ekran/Form_PerNo_Duzenleme.h"
#include "bulk/ekran/Form_Per_Nakil_Bildirimi.h"
#include "bulk/ekran/Form_TopluGirisler.h"
#include "bulk/ekran/Frm_Per_Kayit_Iptal.h"
#include "bulk/ekran/HizliBilgiGirisi.h"
#include "bulk/ekran/frmCocukSayilariGuncelle.h"
#include "bulk/ekran/frmDevamsizlikGirisi.h"
#include "bulk/ekran/frmIzinBildirimFormu.h"
#include "bulk/ekran/TopluListeFormlari.h"
#include "bulk/ekran/frmKrmPersonelAktarimi.h"
#include "bulk/ekran/frmTopluBilgiDegistirme.h"
#include "bulk/ekran/Frm_TopluIslemlerSihirbazi.h"
#include "shell/EkranKaydi.h"

namespace TopluEkranlari {

namespace {
template <class Form>
void kaydet(const QString& ad) {
  // The form gets no parent argument; whoever calls the function receives the new widget as a
  // plain pointer.
  Ekranlar::Kaydet(ad, [](const EkranIstegi& istek) -> QWidget* { return new Form(istek); });
}
}  // namespace

void Kaydet() {
  kaydet<Form_TopluGirisler>(Form_TopluGirisler::kAd);
  kaydet<Form_Per_Nakil_Bildirimi>(Form_Per_Nakil_Bildirimi::kAd);
  kaydet<Form_Hizli_Bilgi_Girisi>(Form_Hizli_Bilgi_Girisi::kAd);
  kaydet<Form_Hizli_Bilgi_Girisi_EkOdeme>(Form_Hizli_Bilgi_Girisi_EkOdeme::kAd);
  kaydet<Frm_Hizli_SabitEkOdeme_Girisi>(Frm_Hizli_SabitEkOdeme_Girisi::kAd);
  kaydet<Form_PerNo_Duzenleme>(Form_PerNo_Duzenleme::kAd);
  kaydet<Frm_Per_Kayit_Iptal>(Frm_Per_Kayit_Iptal::kAd);
  kaydet<frmKrmPersonelAktarimi>(frmKrmPersonelAktarimi::kAd);
  kaydet<frmCocukSayilariGuncelle>(frmCocukSayilariGuncelle::kAd);
  kaydet<frmDevamsizlikGirisi>(frmDevamsizlikGirisi::kAd);
  kaydet<frmIzinBildirimFormu>(frmIzinBildirimFormu::kAd);
  // This screen brings its own opening function in place of a plain construction.
  Ekranlar::Kaydet(frmTopluBilgiDegistirme::kAd, &frmTopluBilgiDegistirme::Ac);
  // From here four forms register under their list's kListeAdi; the first three also pass that
  // name to OnaySecimiAc.
  kaydet<Form_GelirVergisiMatrahi_Lst>(GelirVergisiMatrahi::kListeAdi);
  kaydet<frmasgarigecimcocuksayisi>(AgiCocukSayisi::kListeAdi);
  kaydet<frmYabanciDilListesi>(YabanciDilTazminati::kListeAdi);
  kaydet<frmKadroAylikRaporu>(KadroAylikRaporu::kListeAdi);
  kaydet<Frm_TopluIslemlerSihirbazi>(Frm_TopluIslemlerSihirbazi::kAd);
  // The account group fills rows 1 to 6, the bank group rows 11 and 13 and the e-mail.
  TopluIslemlerSihirbazi::ListeServisleriniKaydet();
  TopluIslemlerSihirbazi::HesapServisleriniKaydet();
  TopluIslemlerSihirbazi::BankaServisleriniKaydet();
}

}  // namespace TopluEkranlari
